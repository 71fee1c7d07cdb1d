#include "src/match/ball/shot/ShotManagerServices.h"

#include "src/match/ball/zone/SwingZone.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/MitManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/teams/InGameCharacterManager.h"

namespace Korvex::ShotServices {

// The pitcher's and batter's player records are read through their controllers, which are still being built; until
// they exist there is no pitcher and no batter.

std::optional<float> CurrentPitcherSpeed() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters || !characters->CurrentPitcherController()) return std::nullopt;
    Engine::Unimplemented();  // the pitcher's `PlayerInfo.Speed`
    return std::nullopt;
}

Baseball::Hand CurrentPitcherHand() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters || !characters->CurrentPitcherController()) return Baseball::Hand::RIGHT;
    Engine::Unimplemented();  // the pitcher's `PlayerInfo.PitchingHands`
    return Baseball::Hand::RIGHT;
}

std::optional<bool> IsCurrentBatterLeftHanded() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters || !characters->CurrentBatterController()) return std::nullopt;
    Engine::Unimplemented();  // the batter's `IsCurrentLeftHandBatting`
    return std::nullopt;
}

StrikezoneAreaAttribute CurrentBatterAreaAttribute(PitchCourseDirection) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters || !characters->CurrentBatterController()) return StrikezoneAreaAttribute::None;
    Engine::Unimplemented();  // the batter's `PlayerStats.GetAreaAttribute`
    return StrikezoneAreaAttribute::None;
}

// The batting judge's markers and zones live on the strike-zone judge, which is still being built.

Vector3 ReleaseStrike() {
    if (!MitManager::I()) return Vector3::Zero;
    Engine::Unimplemented();  // `MitManager.ReleaseStrike`
    return Vector3::Zero;
}

Vector3 ReleaseStartPosition() {
    if (!MitManager::I()) return Vector3::Zero;
    Engine::Unimplemented();  // `MitManager.ReleaseStart`, the pitcher's ball bone
    return Vector3::Zero;
}

Vector3 ReleaseStartRight() {
    if (!MitManager::I()) return Vector3::Right;
    Engine::Unimplemented();
    return Vector3::Right;
}

Vector2 StrikeZoneRate(const Vector3&, bool) {
    if (!MitManager::I()) return Vector2::Zero;
    Engine::Unimplemented();  // `MitManager.GetPositionRateOnStrikeZone` and its clamped variant
    return Vector2::Zero;
}

float StrikeZoneZ() {
    if (!MitManager::I()) return 0.0f;
    Engine::Unimplemented();  // z of `MitManager.Strikezone`
    return 0.0f;
}

void SetMitIntersect(const Vector3&) {
    if (MitManager::I()) Engine::Unimplemented();
}

std::optional<Vector3> ImpactPosition() {
    if (!MitManager::I()) return std::nullopt;
    Engine::Unimplemented();  // `MitManager.GetImpactPosition`
    return std::nullopt;
}

void UpdateImpactPositionXY(const Vector3&) {
    if (MitManager::I()) Engine::Unimplemented();
}

TimingType CalcSwingTiming(float) {
    if (MitManager::I()) Engine::Unimplemented();
    return TimingType::None;
}

Ref<SwingZone> GetSwingZone() {
    if (MitManager::I()) Engine::Unimplemented();
    return nullptr;
}

Ref<SwingZone> GetLockZone() {
    if (MitManager::I()) Engine::Unimplemented();
    return nullptr;
}

std::optional<ScreenArea> BattingStrikeArea() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui) return std::nullopt;
    Engine::Unimplemented();  // `UINormalBatting.BattingStrikeArea`
    return std::nullopt;
}

bool IsReplayRecording() {
    // Without a replay manager nothing is recorded.
    if (!InGameReplayManager::I()) return false;
    Engine::Unimplemented();
    return false;
}

bool IsReplayPlaying() {
    if (!InGameReplayManager::I()) return false;
    Engine::Unimplemented();
    return false;
}

void StartCatching(float) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters && characters->CurrentCatcherController()) Engine::Unimplemented();  // the catcher's catch motion
}

void CatchingMoveStrikePosToCatchPos(float) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters && characters->CurrentCatcherController()) Engine::Unimplemented();
}

std::optional<bool> IsAvatarHidden(const Ref<GameCharacterController>& character) {
    if (!character || !character->MyAvatar()) return std::nullopt;
    Engine::Unimplemented();  // `GameCharacterAvatar.IsHidden`
    return std::nullopt;
}

}  // namespace Korvex::ShotServices
