#pragma once

#include "src/game/director/PlayDirector.h"

namespace Korvex {

/// Drives the director of the match scene's current mode root, whatever its class.
class PlayDirectorNormalGame final : public PlayDirectorBase {
    Ref<DirectorBase> FindDirector() const override;
};
using PlayDirectorQuestBatting = PlayDirectorNormalGame;
using PlayDirectorQuestFreeRunning = PlayDirectorNormalGame;
using PlayDirectorTutorialGame = PlayDirectorNormalGame;

}  // namespace Korvex
