#pragma once

#include <optional>

#include "src/Prelude.h"
#include "src/data/GameModes.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/CareerEnums.h"
#include "src/match/ball/throw/ThrowballInfo.h"

namespace Korvex {
enum class UserControlType : int;
}

/// Conversions and ground geometry that the match's rules, balls and players share.
namespace Korvex::InGameUtility {

/// 0 for a speed of 0 or below.
inline float KmhToMs(float kmh) {
    return kmh <= 0.0f ? 0.0f : kmh * 1000.0f / 3600.0f;
}
inline float MsToKmh(float ms) {
    return ms <= 0.0f ? 0.0f : ms * 3600.0f / 1000.0f;
}

/// A throw aimed at a base keeps the base's number.
inline ThrowBallBaseType ConvertBaseTypeToThrowBaseType(BaseType base) {
    return static_cast<ThrowBallBaseType>(static_cast<int>(base));
}
/// The base of a throw, none for a throw to the relay man.
inline std::optional<BaseType> ConvertThrowBallBaseTypeToBaseType(ThrowBallBaseType type) {
    if (type == ThrowBallBaseType::Relay) return std::nullopt;
    return static_cast<BaseType>(static_cast<int>(type));
}

// Ground geometry: heights are ignored.

/// The target lies more than 120 degrees away from the direction, seen from the position; false for a target within
/// 0.01 m of the position.
bool IsBehind(const Vector3& direction, const Vector3& currentPosition, const Vector3& targetPosition);
/// The angle in degrees (0 to 180) between the ground parts of two directions; with `checkDirection`, negative when
/// the turn from `from` to `to` is to the left (the cross product points up).
float HAngle(const Vector3& from, const Vector3& to, bool checkDirection);
/// The two points lie nearer than `measure` on the ground.
bool IsCloseEnough(const Vector3& lhs, const Vector3& rhs, float measure);
/// The distance on the ground from the home plate.
float HDistanceFromHome(const Vector3& position);

// The computer players' strength and who plays each side.

/// Who plays the opponent's side.
NAMED_ENUM(OpponentStepInStatus, int, Player, Manager, Offline, Cpu)

/// Writes one side's four computer levels for a difficulty; any other value changes nothing.
void SetCpuLevel(Career::Difficulty difficulty, bool isHome);
/// Chooses both sides' computer levels from the mode, the league and who plays each side.
void UpdateCpuLevel(UserControlType userControlType);
/// The computer plays the user's side when the match manager gives the user no control.
InGamePlayMode GetInGamePlayMode();
void SetInGamePlayMode(InGamePlayMode mode);
OpponentStepInStatus GetOpponentStepInStatus(UserControlType userControlType);

}  // namespace Korvex::InGameUtility
