#pragma once

#include <vector>

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// Loads the bodies and motions of the story scenes' characters.
class ScenarioCharaManager final : public SingletonComponent<ScenarioCharaManager> {
public:
    /// Requests the motion bundles of the story characters with the scene's other bundles.
    static void DownloadCharaMotionAssetBundle();
    /// Loads the bundles of those character models, then runs `onComplete`.
    static void DownloadCharaAssetBundle(const std::vector<int>& modelNumbers, Action onComplete);

    REFLECT(ScenarioCharaManager, Component)
};

}  // namespace Korvex
