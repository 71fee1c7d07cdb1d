/*
 * Gathers compile-time limits, lengths, layer numbers and object names, with a hash that turns an
 * atlas name into a number during compilation. Apart from the layer masks and the atlas hashes,
 * which are computed from other entries, the values are independent literals, so related ones have
 * to be changed together.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Vector3.h"

/// Game-wide constants. Lengths are in metres.
namespace Korvex::GameSpec {

// Equals InfielderNum plus OutfielderNum, 6 + 3; the six infielders include pitcher and catcher,
// as in InGameExtension::IsInfield.
inline constexpr int DefenseRequiredNumber = 9;
inline constexpr int InfielderNum = 6;
inline constexpr int OutfielderNum = 3;
// Matches 9 + 5 + 5 + 5 + 1, the required defense and the four maximums below, but does not follow
// them when they change.
inline constexpr int TeamMemberMax = 25;
inline constexpr int BenchFielderMax = 5;
inline constexpr int StarterMax = 5;
inline constexpr int RelieverMax = 5;
inline constexpr int CloserMax = 1;
inline constexpr int UmpireRequiredNumber = 4;

// In baseball these are the counts that end an at-bat or a half-inning, so a count still in play
// stays below them.
inline constexpr int StrikeCountMax = 3;
inline constexpr int BallCountMax = 4;
inline constexpr int OutCountMax = 3;
inline constexpr int DefaultInning = 2;
inline constexpr int InningMax = 9;
inline constexpr int InningMin = 1;
inline constexpr int TrialGameNeedWinCount = 2;
inline constexpr int ScoreMax = 99;

// Regulation sizes converted from feet and inches: 60 ft 6 in is 18.44 m, and the 10 in mound is
// 0.254 m.
inline constexpr float FieldHomeToMoundLength = 18.44f;
inline constexpr float MoundHeight = 0.254f;
inline constexpr float StageScaleRate = 1.0f;
inline constexpr float BetweenBasesLength = 27.431f;
inline constexpr float BaseRadius = 0.2f;
inline constexpr float InFieldLength = 40.0f;

/// The ends of the pitch speed gauge, in km/h.
inline constexpr float BallSpeedGaugeMax = 170.0f;
inline constexpr float BallSpeedGaugeMin = 100.0f;

inline constexpr float UIScreenWidth = 640.0f;
inline constexpr float UIScreenHeight = 1136.0f;
inline constexpr float UIVirtualScreenWidth = 960.0f;
inline constexpr float UIVirtualScreenHeight = 1280.0f;

// Layer numbers serve as bit positions in the masks below, so they must stay distinct and small
// enough for an int shift.
inline constexpr int Layer_Default = 0;
inline constexpr int Layer_UI3D = 8;
inline constexpr int Layer_UI = 9;
inline constexpr int Layer_Stage = 13;
inline constexpr int Layer_Character = 14;
inline constexpr int Layer_Ball = 15;
inline constexpr int Layer_Transition = 16;
inline constexpr int Layer_Homerun = 17;
inline constexpr int Layer_Foul = 18;
inline constexpr int Layer_UI3DChara = 23;
inline constexpr int Layer_UIBackground = 24;
inline constexpr int Layer_Invisible = 27;
inline constexpr int Layer_Board = 28;
inline constexpr int Layer_UISystem = 29;
// A mask has the single bit of its layer set, here 1 << 13 = 8192, so masks can be joined with a
// bitwise or.
inline constexpr int Layer_Stage_Mask = 1 << Layer_Stage;
inline constexpr int Layer_Homerun_Mask = 1 << Layer_Homerun;
inline constexpr int Layer_Foul_Mask = 1 << Layer_Foul;

inline constexpr char Tag_Stage[] = "Stage";
inline constexpr char Tag_MainBackScreen[] = "MainScreen";
inline constexpr char Tag_SubBackScreen[] = "SubScreen";
inline constexpr char NameCollisionFence[] = "collision_fence";
inline constexpr char NameCollisionRiver[] = "collision_river";
inline constexpr char NameCollisionPole[] = "collision_pole";
inline constexpr char InGameNormalModeSceneName[] = "InGameNormal";
inline constexpr char SST_SceneName[] = "SafetySceneTransition";

/// Where objects are parked out of sight.
inline constexpr Engine::Vector3 OUTDISPLAY3D_POSITION{0.0f, 0.0f, -1000000.0f};
inline constexpr Engine::Vector3 OUTDISPLAY2D_POSITION{0.0f, 1000000.0f, 0.0f};

/// The 32-bit FNV-1a hash of an atlas's name.
constexpr uint32_t AtlasHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name) {
        // The cast keeps a char above 0x7F from being sign-extended where char is signed, which
        // would change the hash. The xor has to precede the multiplication for FNV-1a, and the
        // unsigned product wraps modulo 2^32 by design.
        hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    }
    return hash;
}

inline constexpr uint32_t AtlasHash_System = AtlasHash("system_Atlas");
inline constexpr uint32_t AtlasHash_Common = AtlasHash("common_Atlas");

}  // namespace Korvex::GameSpec
