/*
 * Names the resource categories and gives each a source and, except for `Etc`, a directory. A
 * category's number is its row in the table behind `DirectoryOf` and `IsBundled`, so the
 * enumerators and the rows must keep the same order, and inserting one shifts the numbers after
 * it. `Unknown` (-1) and `Num` (33) lie outside the table, and both lookups answer for them
 * without reading it. The resource manager joins a category's path and a name with a slash to find
 * an asset.
 */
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

/// The directories of the categories: the folders of the built-in resources, or the paths of bundled ones.
inline constexpr std::string_view DIR_CHARACTERCONTROLLER = "Prefabs/CharacterController";
// The directories neither start nor end with a slash, because the join adds the one before the
// name: `a` in this one gives `Avatar/JSON/a`.
inline constexpr std::string_view DIR_AVATAR_JSON = "Avatar/JSON";
inline constexpr std::string_view DIR_AVATARPARTS = "Avatar/Prefabs/AvatarParts";
inline constexpr std::string_view DIR_AVATAR_FACE_TEX = "Avatar/Textures/face";
inline constexpr std::string_view DIR_AVATAR_ANIMATORCONTROLLER = "Avatar/AnimatorController";
inline constexpr std::string_view DIR_ANIMATORCONTROLLER = "AnimatorController";
inline constexpr std::string_view DIR_STATEMACHINE = "StateMachine";
inline constexpr std::string_view DIR_ACCESSORY = "Prefabs/Accessory";
// Lies inside `DIR_AVATARPARTS`: the cap `a` and the avatar part `met/a` both come to
// `Avatar/Prefabs/AvatarParts/met/a`.
inline constexpr std::string_view DIR_CAP = "Avatar/Prefabs/AvatarParts/met";
inline constexpr std::string_view DIR_BAT = "Prefabs/Bat";
inline constexpr std::string_view DIR_GLOVE = "Prefabs/Glove";
inline constexpr std::string_view DIR_SHADOW = "Prefabs/Shadow";
inline constexpr std::string_view DIR_STAGE = "Prefabs/Stage";
inline constexpr std::string_view DIR_UI = "Prefabs/UI";
inline constexpr std::string_view DIR_SYSTEM = "System";
inline constexpr std::string_view DIR_POSTEFFECT = "Prefabs/PostEffect";
inline constexpr std::string_view DIR_MATERIALS = "Avatar/Materials";
inline constexpr std::string_view DIR_LOGO3D = "Prefabs/Logo";
inline constexpr std::string_view DIR_AUDIO = "Audio";
inline constexpr std::string_view DIR_MOVIE = "Movie";
inline constexpr std::string_view DIR_HOME = "Home";
inline constexpr std::string_view DIR_QUEST = "Quest";
inline constexpr std::string_view DIR_NPC = "AvatarNpc";
inline constexpr std::string_view DIR_NPC_ANIMATORCONTROLLER = "AvatarNpc/AnimatorController";
inline constexpr std::string_view DIR_MACHINE = "InGame/Models/Quest/Minigame/Machine";
inline constexpr std::string_view DIR_QUEST_PINBALL = "InGame/Models/Quest/Minigame/Pinball";
inline constexpr std::string_view DIR_QUEST_STRUCK = "InGame/Models/Quest/Minigame/Struck";
inline constexpr std::string_view DIR_QUEST_POWERFUL = "InGame/Models/Quest/Minigame/Powerful/Prefabs";
inline constexpr std::string_view DIR_QUEST_BOARD = "InGame/Models/Quest/Minigame/Board";
inline constexpr std::string_view DIR_QUEST_SNIPER = "InGame/Models/Quest/Minigame/Sniper";
inline constexpr std::string_view DIR_HEXMAP = "HexMap";
inline constexpr std::string_view DIR_CARD = "Card";

// Neither this nor the next name belongs to a category, so `DirectoryOf` never returns them.
inline constexpr std::string_view ScreenShotDirectory = "ScreenShot";
inline constexpr std::string_view DebugDataDirectory = "DebugConfig";

/// Empty for a category that has none.
std::string_view DirectoryOf(Category category);
// False for `Etc` and also for a value outside the table, such as `Unknown`, so false alone does
// not mean that there is a built-in folder.
bool IsBundled(Category category);

}  // namespace Korvex::IO
