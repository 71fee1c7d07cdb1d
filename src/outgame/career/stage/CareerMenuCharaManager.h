#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The career menu's reporter: her bundles and her figure under the menu's place for her. The menu scene's data calls
/// it.
class CareerMenuCharaManager final : public SingletonComponent<CareerMenuCharaManager> {
public:
    /// The reporter of the career menu, and the motions she moves by.
    static constexpr int kReporterId = 2;
    static constexpr const char* kReporterAnimator = "HomeGirl";

    /// Builds the reporter under her place, keeping its local pose.
    void Setup();
    /// Loads the reporter's bundle and her motions, then calls back.
    void LoadNpcAssetBundle(Action onComplete);

private:
    Ref<SceneObject> m_reporterRoot;

    REFLECT(CareerMenuCharaManager, Component, m_reporterRoot, Setup)
};

/// The career menu's camera manager; it has no behaviour of its own.
class CareerMenuCameraManager final : public SingletonComponent<CareerMenuCameraManager> {
    REFLECT(CareerMenuCameraManager, Component)
};

}  // namespace Korvex
