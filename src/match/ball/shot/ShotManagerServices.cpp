/*
 * Gives the shot code one place to ask about the current pitcher, batter, catcher, strike zone and
 * replay without handling the managers behind them. Nothing is stored here: objects are looked up
 * again on every call, so a change of player or scene shows at once. When a link in a lookup is
 * absent, the functions return an empty or neutral value, and those that only pass on an action do
 * nothing.
 */
#include "src/match/ball/shot/ShotManagerServices.h"

#include "engine/widgets/Sprite.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/match/ball/zone/SwingZone.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::ShotServices {

std::optional<float> CurrentPitcherSpeed() {
    const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
    // An empty result keeps a pitcher without data apart from one whose speed is 0.
    if (!pitcher || !pitcher->MyData()) return std::nullopt;
    return static_cast<float>(pitcher->MyData()->Speed());
}

Baseball::Hand CurrentPitcherHand() {
    const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
    // Right is assumed when there is no pitcher or no data, so callers get a usable hand in every
    // case.
    return pitcher && pitcher->MyData() ? pitcher->MyData()->PitchingHands() : Baseball::Hand::RIGHT;
}

std::optional<bool> IsCurrentBatterLeftHanded() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
    if (!batter) return std::nullopt;
    const Ref<BatterControllerSkelton> skelton = batter->GetComponent<BatterControllerSkelton>();
    // A batter without the batting component counts as right-handed; the result is empty only when
    // there is no batter.
    return skelton && skelton->IsCurrentLeftHandBatting();
}

StrikezoneAreaAttribute CurrentBatterAreaAttribute(PitchCourseDirection direction) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
    const std::shared_ptr<PlayerStats> stats = batter ? batter->MyStats() : nullptr;
    // None covers an absent batter and absent stats alike, so callers cannot tell the two apart.
    return stats ? stats->GetAreaAttribute(direction) : StrikezoneAreaAttribute::None;
}

Vector3 ReleaseStrike() {
    const Ref<MitManager> mit = MitManager::I();
    return mit ? mit->ReleaseStrike() : Vector3::Zero;
}

namespace {

/// The ball bone of the current pitcher's throwing hand.
Ref<SceneObject> ReleaseBone() {
    const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
    const Ref<GameCharacterAvatar> avatar = pitcher ? pitcher->MyAvatar() : nullptr;
    // An avatar can only come from an existing pitcher, so the pitcher needs no second test here.
    // The data is needed to choose the hand.
    if (!avatar || !pitcher->MyData()) return nullptr;
    const bool isLeft = pitcher->MyData()->PitchingHands() == Baseball::Hand::LEFT;
    return avatar->GetBone(isLeft ? KorvexBodyBones::LeftBall : KorvexBodyBones::RightBall);
}

}  // namespace

Vector3 ReleaseStartPosition() {
    // Follows the hand of the animated pitcher, so the answer depends on the moment of the call.
    // The manager's fixed release point is used only when no bone is found.
    if (const Ref<SceneObject> bone = ReleaseBone()) return bone->Position();
    const Ref<MitManager> mit = MitManager::I();
    return mit ? mit->ReleaseStart() : Vector3::Zero;
}

Vector3 ReleaseStartRight() {
    const Ref<SceneObject> bone = ReleaseBone();
    // Comes from the same bone as ReleaseStartPosition, so position and sideways axis belong
    // together; without a bone it is the world's right.
    return bone ? bone->Right() : Vector3::Right;
}

Vector2 StrikeZoneRate(const Vector3& point, bool clamp) {
    const Ref<MitManager> mit = MitManager::I();
    // Zero here can also be a genuine rate, so it does not tell callers that the manager is
    // absent.
    if (!mit) return Vector2::Zero;
    return clamp ? mit->GetPositionRateOnStrikeZoneClamp(point) : mit->GetPositionRateOnStrikeZone(point);
}

float StrikeZoneZ() {
    const Ref<MitManager> mit = MitManager::I();
    // Co_BallAnimation reads this once before the flight and takes the crossing as the first frame
    // with the ball's z at or below it. Without a zone that plane lies at 0.
    return mit && mit->Strikezone() ? mit->Strikezone()->Position().z : 0.0f;
}

void SetMitIntersect(const Vector3& point) {
    if (const Ref<MitManager> mit = MitManager::I()) mit->SetMitIntersect(point);
}

std::optional<Vector3> ImpactPosition() {
    const Ref<MitManager> mit = MitManager::I();
    // Kept empty instead of zero, because the origin could be a real position.
    if (!mit) return std::nullopt;
    return mit->GetImpactPosition();
}

void UpdateImpactPositionXY(const Vector3& point) {
    // Called on every pass of the pitch loop, with the live ball first and the fixed strike zone
    // point after the crossing.
    if (const Ref<MitManager> mit = MitManager::I()) mit->UpdateImpactPositionXY(point);
}

TimingType CalcSwingTiming(float z) {
    const Ref<MitManager> mit = MitManager::I();
    return mit ? mit->CalcSwingTiming(z) : TimingType::None;
}

Ref<SwingZone> GetSwingZone() {
    const Ref<MitManager> mit = MitManager::I();
    // May be null. The pitch loop then skips the lock step, and IsLockZonePlacedAhead answers
    // false.
    return mit ? mit->SwingZone() : nullptr;
}

Ref<SwingZone> GetLockZone() {
    const Ref<MitManager> mit = MitManager::I();
    return mit ? mit->LockZone() : nullptr;
}

std::optional<ScreenArea> BattingStrikeArea() {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UINormalBatting> batting = ui ? ui->UIBatting() : nullptr;
    const Ref<Engine::Sprite> area = batting ? batting->BattingStrikeArea() : nullptr;
    if (!area) return std::nullopt;
    // Width and height are the sprite's own and the world scale is handed over beside them, not
    // multiplied in; callers have to combine them for a size on screen.
    return ScreenArea{.width = static_cast<float>(area->Width()),
                      .height = static_cast<float>(area->Height()),
                      .scale = area->Object().WorldScale()};
}

bool IsReplayRecording() {
    // Without a replay manager nothing is recorded.
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    return replay && replay->IsRecordMode();
}

bool IsReplayPlaying() {
    // Asked of the class itself, so unlike the recording test it needs no manager instance.
    return InGameReplayManager::IsReplayMode();
}

namespace {

// Null when the manager, the catcher or its component is absent; both catching calls below then do
// nothing, and the ball's flight goes on without a moving catcher.
Ref<CatcherControllerSkelton> CurrentCatcher() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> catcher = characters ? characters->CurrentCatcherController() : nullptr;
    return catcher ? catcher->GetComponent<CatcherControllerSkelton>() : nullptr;
}

}  // namespace

void StartCatching(float ballSpeed) {
    if (const Ref<CatcherControllerSkelton> catcher = CurrentCatcher()) catcher->StartCatching(ballSpeed);
}

void CatchingMoveStrikePosToCatchPos(float ratio) {
    // The ratio is passed on as given. The pitch loop starts it at about 0 and does not cap it at
    // 1.
    if (const Ref<CatcherControllerSkelton> catcher = CurrentCatcher()) catcher->CatchingMoveStrikePosToCatchPos(ratio);
}

// Three answers: hidden, shown, or empty when there is no character or no avatar to ask.
std::optional<bool> IsAvatarHidden(const Ref<GameCharacterController>& character) {
    if (!character) return std::nullopt;
    const Ref<GameCharacterAvatar> avatar = Ref<GameCharacterController>(character)->MyAvatar();
    if (!avatar) return std::nullopt;
    return avatar->IsHidden();
}

}  // namespace Korvex::ShotServices
