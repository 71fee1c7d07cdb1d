#pragma once

#include <string_view>

#include "engine/reflect/Enum.h"

namespace Korvex::IO {

/// A family of resources with one directory and one source, built in or bundles.
NAMED_ENUM(Category, int, Unknown = -1, CharacterController, AvatarJson, AvatarParts, AvatarFaceTex,
           AvatarAnimatorController, AnimatorController, StateMachine, Accessory, Cap, Bat, Glove, Shadow, Stage, UI,
           System, PostEffect, Material, Logo3D, Audio, Etc, Movie, Home, Quest, Npc, NpcAnimatorController, Machine,
           QuestPinball, QuestStruck, QuestPowerful, QuestBoard, QuestSniper, HexMap, Card, Num)

/// Where a load was served from, and how it ended: the fields of a load's log record.
NAMED_ENUM(Location, int, BuildIn, Local, Web, Assetbundle)
NAMED_ENUM(LoadResultType, int, Wait, Success, Failed_Exception, Failed_NotFound)

inline constexpr std::string_view ScreenShotDirectory = "ScreenShot";
inline constexpr std::string_view DebugDataDirectory = "DebugConfig";

/// Empty for a category that has none.
std::string_view DirectoryOf(Category category);
bool IsBundled(Category category);

}  // namespace Korvex::IO
