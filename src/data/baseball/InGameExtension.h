#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/BattingResultType.h"
#include "src/data/baseball/InGameDefine.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/data/records/CareerEnums.h"

namespace Engine {
class SceneObject;
}

/// The questions that match code asks of its enumerations, and vector helpers for the ground plane.
namespace Korvex::InGameExtension {

// Bases, in running order.

BaseType Next(BaseType base);
BaseType Previous(BaseType base);
/// True when `lhs` lies further along than `rhs`; home counts as the furthest.
bool IsInFrontOf(BaseType lhs, BaseType rhs);

// Batting results.

bool IsHit(BattingResultType result);
bool IsSingleHit(BattingResultType result);
bool IsDoubleHit(BattingResultType result);
bool IsTripleHit(BattingResultType result);
bool IsDoubleHitAndOver(BattingResultType result);
bool IsHomeRun(BattingResultType result);
bool IsInfieldHit(BattingResultType result);
bool IsLeftHit(BattingResultType result);
bool IsCenterHit(BattingResultType result);
bool IsRightHit(BattingResultType result);
bool IsFourBall(BattingResultType result);
/// A completed plate appearance that is no official at-bat: a walk, a hit batter or any sacrifice.
bool IsWalk(BattingResultType result);
bool IsAnOfficialAtBat(BattingResultType result);
bool IsSacrificeBunt(BattingResultType result);
bool IsSacrificeFly(BattingResultType result);
bool IsError(BattingResultType result);
/// The batter reaches base. DeadBall, which also marks a record without a result, does not count.
bool IsForwardBase(BattingResultType result);
bool IsStrikeOut(BattingResultType result);
bool IsGrounder(BattingResultType result);
/// Fair and foul flies, but no liners.
bool IsFlyOut(BattingResultType result);
bool IsOutfieldFlyOut(BattingResultType result);
bool IsDoublePlay(BattingResultType result);
bool IsEasyOut(BattingResultType result);
/// An easy out on a batted ball.
bool IsEasyOutHit(BattingResultType result);
/// The result may credit runs batted in.
bool IsWithRbi(BattingResultType result);
/// The error result of a fielder; RightError for a role that is none.
BattingResultType GetErrorResult(RoleType role);

// Batted balls, roles and phases.

bool IsBigShot(BattedBallProperty property);
bool IsHitProperty(BattedBallProperty property);
bool IsDefense(RoleType role);
/// Pitcher and catcher count as infielders.
bool IsInfield(RoleType role);
bool IsOutfield(RoleType role);
bool IsBatting(InGamePhaseType phase);
bool IsPitching(InGamePhaseType phase);
bool IsUnnecessaryRunner(InGamePhaseType phase);

// Deck positions. Every test is false for an absent position.

/// A real slot of the pitching staff, not one of the group values.
bool IsPitcher(std::optional<Baseball::Position> position);
bool IsStarter(std::optional<Baseball::Position> position);
bool IsReliever(std::optional<Baseball::Position> position);
bool IsCloser(std::optional<Baseball::Position> position);
bool IsFielder(std::optional<Baseball::Position> position);
bool IsBench(std::optional<Baseball::Position> position);
bool IsPitcher(Career::CareerPosition position);
std::string PosToString(std::optional<Baseball::Position> position);
std::string PosToShortString(std::optional<Baseball::Position> position);
std::string PosToPitcherShortString(std::optional<Baseball::Position> position);

// Pitches, sides and stadiums.

bool IsMiss(PitchingTimingResult timing);
PitchCategory Category(PitchType type);
PitchCategory3 Category3(PitchType type);
PitchCurveType CurveType(PitchType type);
HomeAway OtherSide(HomeAway side);
bool IsQuestData(ContinueDataType type);
FieldLargeness Largeness(FieldType field);
/// A club's home ground, or a neutral one for a team that has none.
FieldType TeamToStadium(Baseball::Team team);
std::string TeamToStadiumString(Baseball::Team team);
std::string FieldToString(FieldType field);

/// Unlike std::clamp this allows `min` above `max`; the lower bound is tested first.
template <typename T>
constexpr T Clamp(const T& value, const T& min, const T& max) {
    return value < min ? min : max < value ? max : value;
}

/// The number of fixed steps that covers the time.
int ConvertToFrame(float seconds);

// One component of an object's world position, local position or Euler angles.

void SetPositionX(Engine::Ref<Engine::SceneObject> object, float value);
void SetPositionY(Engine::Ref<Engine::SceneObject> object, float value);
void SetPositionZ(Engine::Ref<Engine::SceneObject> object, float value);
void SetLocalPositionX(Engine::Ref<Engine::SceneObject> object, float value);
void SetLocalPositionY(Engine::Ref<Engine::SceneObject> object, float value);
void SetLocalPositionZ(Engine::Ref<Engine::SceneObject> object, float value);
void AddPositionX(Engine::Ref<Engine::SceneObject> object, float value);
void AddPositionY(Engine::Ref<Engine::SceneObject> object, float value);
void AddPositionZ(Engine::Ref<Engine::SceneObject> object, float value);
void SetEulerX(Engine::Ref<Engine::SceneObject> object, float value);
void SetEulerY(Engine::Ref<Engine::SceneObject> object, float value);
void SetEulerZ(Engine::Ref<Engine::SceneObject> object, float value);

// Copies of a vector with one component changed.

[[nodiscard]] inline Engine::Vector3 SetX(const Engine::Vector3& v, float x) {
    return {x, v.y, v.z};
}
[[nodiscard]] inline Engine::Vector3 SetY(const Engine::Vector3& v, float y) {
    return {v.x, y, v.z};
}
[[nodiscard]] inline Engine::Vector3 SetZ(const Engine::Vector3& v, float z) {
    return {v.x, v.y, z};
}
[[nodiscard]] inline Engine::Vector3 AddX(const Engine::Vector3& v, float x) {
    return SetX(v, v.x + x);
}
[[nodiscard]] inline Engine::Vector3 AddY(const Engine::Vector3& v, float y) {
    return SetY(v, v.y + y);
}
[[nodiscard]] inline Engine::Vector3 AddZ(const Engine::Vector3& v, float z) {
    return SetZ(v, v.z + z);
}

// The ground plane: heights are ignored.

[[nodiscard]] inline Engine::Vector3 Horizontal(const Engine::Vector3& v) {
    return SetY(v, 0.0f);
}
inline float HorizontalMagnitudeSqr(const Engine::Vector3& v) {
    return v.x * v.x + v.z * v.z;
}
float HorizontalMagnitude(const Engine::Vector3& v);
bool IsZeroHorizontal(const Engine::Vector3& v);
float HorizontalLength(const Engine::Vector3& src, const Engine::Vector3& dst);
float HorizontalLengthSqr(const Engine::Vector3& src, const Engine::Vector3& dst);
/// A unit vector, except that a vector of almost no length comes back unscaled.
Engine::Vector3 HorizontalDirection(const Engine::Vector3& v);
Engine::Vector3 HorizontalDirection(const Engine::Vector3& src, const Engine::Vector3& dst);
/// True when the cross product of `from` and `to` points down.
bool IsRightSide(const Engine::Vector3& from, const Engine::Vector3& to);
std::string ToDetailString(const Engine::Vector3& v);

}  // namespace Korvex::InGameExtension
