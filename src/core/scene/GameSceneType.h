#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex {

// A scene is loaded by its member's name, and its root object is named "<member>Scene". Unknown also means "no scene".
NAMED_ENUM(GameSceneType, int, Unknown, Title, HomeLeague, OutgameMenu, InGameNormal, Town, Dugout, Training, Gacha,
           CameraEditor, DebugTop, ServerConnectSetting, Hexmap, Register, Matching, Adventure, Friend, Pvp, LoginBonus,
           Challenge, CareerMenu, CareerBoot, CareerPlayer, CareerMonth, OpeningStart, GameEntrance)

}  // namespace Korvex
