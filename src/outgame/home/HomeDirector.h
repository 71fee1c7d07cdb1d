#pragma once

#include "src/core/director/DirectorBase.h"

namespace Korvex {

/// Runs the home scene.
class HomeDirector final : public DirectorBase {
public:
    NESTED_ENUM(State, int, LoginBonus = 1, Main = 10, League = 30, LeaguePanorama = 33, LeagueOwner = 34, Friend = 40, Map = 80, ConfirmTrophy = 100)
};

}  // namespace Korvex
