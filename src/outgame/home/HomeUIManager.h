#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The home scene's screens. Not built yet.
class HomeUIManager : public SingletonComponent<HomeUIManager> {
public:
    /// Presses the footer's league button and then the league view's event button. False without those two screens.
    bool PushLeagueEvent() {
        Engine::Unimplemented();
        return false;
    }
};

}  // namespace Korvex
