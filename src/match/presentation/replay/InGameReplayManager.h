#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// Records the plays of a match and replays the scoring ones.
class InGameReplayManager final : public SingletonComponent<InGameReplayManager> {
public:
    /// False while the match director is in one of its replay states.
    bool IsReplayInGame() const;
    /// True while a recorded play is being replayed.
    static bool IsReplayMode() {
        Engine::Unimplemented();
        return false;
    }

    REFLECT(InGameReplayManager, Component)
};

}  // namespace Korvex
