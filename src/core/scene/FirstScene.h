#pragma once

#include <string_view>

#include "src/core/scene/GameSceneType.h"
#include "src/core/scene/SceneParameter.h"

namespace Korvex {

/// Where the entrance scene sends the player.
struct FirstScene {
    GameSceneType scene = GameSceneType::HomeLeague;
    SceneParameterPtr param = nullptr;
    /// An interrupted match is to be offered first.
    bool offerContinue = false;
};

/// Decides by the tutorial's progress, an interrupted match, the login, the league and last the host's launch
/// parameter, which may be "goto:" and the name of one of a few scenes.
FirstScene ChooseFirstScene(bool hasLogin, std::string_view launchParameter);

}  // namespace Korvex
