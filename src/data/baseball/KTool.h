#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/data/records/CardRecords.h"

/// The game's small helpers. Those on objects do nothing, or give nothing, for an object that does not exist. The
/// random ones use the general source, never a match's seeded streams.
namespace Korvex::KTool {

void SetActive(Ref<SceneObject> object, bool active);
void SetEnable(Ref<Component> component, bool enabled);
Ref<SceneObject> FindChild(Ref<SceneObject> object, std::string_view path);
inline Ref<SceneObject> FindChildSceneObject(Ref<SceneObject> object, std::string_view path) {
    return FindChild(object, path);
}

template <class T>
Ref<T> FindChildComponent(Ref<SceneObject> object, std::string_view path) {
    const Ref<SceneObject> child = FindChild(object, path);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<Ref<T>> FindChildComponents(Ref<SceneObject> object, std::string_view path) {
    const Ref<SceneObject> child = FindChild(object, path);
    return child ? child->GetComponents<T>() : std::vector<Ref<T>>();
}

/// Puts `object` at the origin of `parent`, unrotated, with its world scale kept.
void StockInto(Ref<SceneObject> parent, Ref<SceneObject> object);
/// The same with a local scale of one.
void StockAndInitialize(Ref<SceneObject> parent, Ref<SceneObject> object);
/// Joins with a "/" unless either side has one there, or is empty.
std::string CombineSceneObjectPath(std::string_view path1, std::string_view path2);
inline void ExecAction(const Action& action) {
    if (action) action();
}

/// Every role that is not a fielder's gives the pitcher.
DefenseIndex ConvertRoleToDI(RoleType type);
RoleType ConvertDIToRole(DefenseIndex index);
/// Wraps a value of at least `-max` into [0, max).
int Repeat(int max, int value);

/// In [0, num); draws nothing when `num` is below 2.
int Roll(uint32_t num);
/// True when a draw in [0, 1] is at least `rate`, so a higher rate hits less often.
bool Hit(float rate);
/// The hits among that many draws.
int Hit(float rate, int challengeCount);
/// The hits in a row, up to `max`.
int CountupHit(float rate, int max = std::numeric_limits<int>::max());
void ShuffleList(std::vector<int>& list);

using BreakingBall = UserCharaParamModel::UserCharaBreaking;
inline constexpr size_t kBreakingChartSlots = 6;

/// Arranges a pitcher's pitches on the chart: straight, slider, curve, fork, sinker and shoot for a right-hander,
/// mirrored for the others. The first pitch of a slot wins. An empty slot holds no pitch, the first a level-1 straight.
std::array<BreakingBall, kBreakingChartSlots> GetBraking(const std::vector<BreakingBall>& breakings,
                                                         Baseball::Hand pitchingHand);
/// Mirrors a spin with a sideways part for a left-hander.
PitchBallRotationDirectionType GetBallRotation(PitchBallRotationDirectionType ballRotation,
                                               Baseball::Hand pitchingHand);

namespace Pitching {
inline bool IsPerfectTiming(PitchingTimingResult timing) {
    return timing == PitchingTimingResult::Perfect;
}
}  // namespace Pitching

namespace RoutineUtilities {
/// Unlike `RealSeconds`, costs no frame for a delay of 0 or less.
Routine WaitForRealTime(float delay);
}  // namespace RoutineUtilities

}  // namespace Korvex::KTool
