#pragma once

#include <optional>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

class GameCharacterController;
class SwingZone;

/// What the shot manager reads of the characters, the batting judge and the screens of a match, in one place.
/// Each answer is the neutral one (no pitcher, no batter, an empty zone) where its source is missing.
namespace ShotServices {

/// The current pitcher's top speed in km/h, or nothing without a pitcher.
std::optional<float> CurrentPitcherSpeed();
Baseball::Hand CurrentPitcherHand();
/// Whether the current batter bats left-handed now, or nothing without a batter.
std::optional<bool> IsCurrentBatterLeftHanded();
StrikezoneAreaAttribute CurrentBatterAreaAttribute(PitchCourseDirection direction);

/// The point of the strike zone at which the pitch is aimed.
Vector3 ReleaseStrike();
/// The ball bone of the pitcher's throwing hand, and its right axis.
Vector3 ReleaseStartPosition();
Vector3 ReleaseStartRight();
/// A point relative to the strike-zone rectangle: -1 to 1 spans it on each axis.
Vector2 StrikeZoneRate(const Vector3& point, bool clamp);
float StrikeZoneZ();
void SetMitIntersect(const Vector3& point);
/// The impact point marker on the strike zone, or nothing without the batting judge.
std::optional<Vector3> ImpactPosition();
void UpdateImpactPositionXY(const Vector3& point);
TimingType CalcSwingTiming(float z);
Ref<SwingZone> GetSwingZone();
Ref<SwingZone> GetLockZone();

/// The batting screen's strike-area widget: its size in screen units and its transform's world scale.
struct ScreenArea {
    float width = 0.0f;
    float height = 0.0f;
    Vector3 scale;
};
std::optional<ScreenArea> BattingStrikeArea();

bool IsReplayRecording();
bool IsReplayPlaying();

void StartCatching(float ballSpeed);
void CatchingMoveStrikePosToCatchPos(float ratio);
/// Whether the character's avatar is hidden, or nothing when it has none.
std::optional<bool> IsAvatarHidden(const Ref<GameCharacterController>& character);

}  // namespace ShotServices

}  // namespace Korvex
