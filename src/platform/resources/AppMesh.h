#pragma once

#include <memory>
#include <string>

#include "src/Prelude.h"

namespace Engine {
class Material;
}

namespace Korvex {

/// Shows a texture from a bundle on its own renderer. Scene data calls `SetLabelName`.
class AppMesh : public Component {
public:
    /// Loads the asset `iName` of the bundle `iLabel` + `iName`. A failure leaves the renderer as it was.
    void SetLabelName(std::string iLabel, std::string iName, Action onComplete = {});

protected:
    void OnDestroyed() override;

private:
    std::string m_AssetLabel;
    std::string m_AssetName;
    Action m_onComplete;
    std::shared_ptr<Engine::Material> m_material;

    REFLECT(AppMesh, Component, m_AssetLabel, m_AssetName)
};

}  // namespace Korvex
