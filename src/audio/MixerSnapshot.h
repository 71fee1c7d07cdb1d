#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex {

/// The snapshots of the main mixer, under their names there. With `Keep` a scene leaves the mix as it is.
NAMED_ENUM(MixerSnapshot, int, Default, InGameBgmMain, InGameCareer, InGameCarrerDigest, InGameDefault, InGameLiveMain,
           InGameMatch, InGameResult, OutGameCarreer, QuestEnd, Keep)

}  // namespace Korvex
