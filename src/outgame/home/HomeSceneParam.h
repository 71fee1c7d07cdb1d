#pragma once

#include "src/core/scene/SceneParameter.h"
#include "src/outgame/home/HomeDirector.h"

namespace Korvex {

/// Where the home scene opens.
struct HomeSceneParam : SceneParameter {
    HomeDirector::State toState{};
    bool showScout = false;
    bool isStateLeagueStartPitcher = false;
};

}  // namespace Korvex
