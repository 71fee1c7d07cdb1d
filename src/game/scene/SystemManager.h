#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The root of the system object, which carries the app-wide managers and survives scene loads. It creates the managers
/// that are templates of their own. A jump to the title destroys it all, and the next scene boots it again.
class SystemManager final : public SingletonComponent<SystemManager> {
public:
    /// Creates the asset-bundle manager, a root object of its own, unless it exists.
    static void EnsureAssetBundlePlugin();
    /// Call after every user download. After the first of the process it has the host make its reports.
    static void OnFirstUserDownloaded();

protected:
    void Initialize() override;

private:
    static void OnAppBoot();

    REFLECT(SystemManager, Component)
};

}  // namespace Korvex
