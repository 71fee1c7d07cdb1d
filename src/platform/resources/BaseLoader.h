#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// A bare loader that survives scene changes.
class BaseLoader : public Component {
public:
    static constexpr const char* kAssetBundlesPath = "/AssetBundles/";

protected:
    /// Run when the component starts: keeps the object across scene loads.
    virtual Routine Initialize();
    void OnStarted() override;

private:
    Routine Begin();

    REFLECT(BaseLoader, Component)
};

}  // namespace Korvex
