#pragma once

#include "engine/reflect/Enum.h"

// The choices that one scene hands to the next through the preferences.
namespace Korvex {

NAMED_ENUM(MainGameMode, int, Match, Pvp, Quest, Career, Solo, Cpu)
NAMED_ENUM(InGameMode, int, Normal, Quest, Training, Tutorial, Digest)
/// The side the player takes.
NAMED_ENUM(StartMode, int, Away, Home)
/// Whether a match is played against another person, and whether that person is a friend.
NAMED_ENUM(PvpMode, int, None, Pvp, Friend)
NAMED_ENUM(InGamePlayMode, int, Player, Manager)
NAMED_ENUM(SkyType, int, Day_Sunny, Night, Sunny2, Cloudy, Evening)

}  // namespace Korvex
