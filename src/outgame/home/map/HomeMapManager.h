#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The 3D map of the regions in the home scene. Not built yet.
class HomeMapManager final : public SingletonComponent<HomeMapManager> {
public:
    void LoadWorldModel(Action onComplete) {
        Engine::Unimplemented();
        if (onComplete) onComplete();
    }
    void UpdateTotalWinStreakCount() { Engine::Unimplemented(); }
    void Setup() { Engine::Unimplemented(); }
    /// Pauses or resumes the map under a covering screen.
    void SetCameraActive(bool /*active*/) { Engine::Unimplemented(); }
    void ResetCameraYPos() { Engine::Unimplemented(); }
    /// The lowest best win streak over every region.
    int AllRegionBestWinStreak() const {
        Engine::Unimplemented();
        return 0;
    }
    /// The regions still to be won at the next level.
    int CurrentAllRegionRemainingCount() const {
        Engine::Unimplemented();
        return 0;
    }
    int TotalAllRegionCount() const {
        Engine::Unimplemented();
        return 0;
    }
    void SetPlayOwnerTalkAfterFlag(bool /*value*/) { Engine::Unimplemented(); }
};

}  // namespace Korvex
