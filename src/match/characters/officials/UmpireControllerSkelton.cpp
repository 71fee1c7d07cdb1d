/*
 * Turns requests for umpire signals into calls on the avatars and, each frame, points the umpires
 * at the ball. The plate umpire can also sidestep a fly ball in a routine, and a flag suspends his
 * frame logic while it runs. A base umpire can be armed to watch a batted ball, and signals fair
 * himself once it has touched the ground far enough out. Both kinds are put back to their starting
 * state by ResetUmpire, which also clears these flags.
 */
#include "src/match/characters/officials/UmpireControllerSkelton.h"

#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/field/FieldLayouter.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/characters/officials/UmpireAvatarSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(UmpireControllerSkelton, BaseUmpireControllerSkelton)

namespace {

using UmpireType = UmpireAvatarSkelton::UmpireAnimationType;
using BaseUmpireType = BaseUmpireAvatarSkelton::BaseUmpireAnimationType;

/// The sidestep out of the way of a fly ball.
constexpr float kMoveFlyWait = 0.5f;
// A target x coordinate, not an offset: starting from x = 0 he walks 1.3, and a second call made
// at 1.3 plans a path to the same place.
constexpr float kMoveFlyX = 1.3f;
constexpr float kMoveFlyMaxSpeed = 1.5f;
constexpr float kMoveFlyAcceleration = 10.0f;
constexpr int kMoveFlyTurnSteps = 5;

// Does nothing when the field manager or its layouter is absent, so the umpire keeps his present
// place.
void LayoutAt(SceneObject& object, BaseType base) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<FieldLayouter> layouter = field ? field->Layouter() : nullptr;
    if (layouter) layouter->LayoutUmpire(Ref<SceneObject>(object), base);
}

}  // namespace

// Plate umpire

void UmpireControllerSkelton::Initialize() {
    GameCharacterController::Initialize();
}

void UmpireControllerSkelton::Setup(BaseType baseType) {
    m_MyBaseType = baseType;
    // The plate umpire walks during the sidestep, so his mover has to know this controller. The
    // base umpires' Setup has no such step.
    if (UnitMove()) UnitMove()->Setup(Ref<GameCharacterController>(this));
}

void UmpireControllerSkelton::OnLayout() {
    LayoutAt(Object(), m_MyBaseType);
}

void UmpireControllerSkelton::Show() {
    GameCharacterController::Show();
}

void UmpireControllerSkelton::Hide() {
    GameCharacterController::Hide();
}

void UmpireControllerSkelton::Visible() {
    GameCharacterController::Visible();
}

Ref<UmpireAvatarSkelton> UmpireControllerSkelton::UmpireAvater() const {
    // The const_cast lets this getter be const although it calls MyAvatar on a non-const object.
    // Callers test the result for null before using it.
    return const_cast<UmpireControllerSkelton*>(this)->MyAvatar().As<UmpireAvatarSkelton>();
}

// ResetPosition must run while m_waitMove is still set, because it ends the mover's walk only when
// it sees a pending sidestep. The flag is cleared by hand at the end: a stopped routine never
// reaches the line in WaitMove that would clear it, and OnFrame would stay suspended.
void UmpireControllerSkelton::ResetUmpire() {
    if (const Ref<UmpireAvatarSkelton> avatar = UmpireAvater()) avatar->ForcePlayIdle();
    ResetPosition();
    Show();
    StopAllRoutines();
    m_waitMove = nullptr;
    m_isMoveFlyDisable = false;
}

void UmpireControllerSkelton::ResetPosition() {
    if (m_waitMove) {
        m_waitMove.Stop();
        if (UnitMove()) UnitMove()->EndMove();
        m_waitMove = nullptr;
    }
    // Puts x and the yaw back to zero, which undoes the sidestep to 1.3 and the final turn of -32
    // degrees.
    const Vector3 position = Object().Position();
    Object().SetLocalPosition(Vector3(0, position.y, position.z));
    Object().SetLocalEulerAngles(Vector3::Zero);
}

// Takes an int because the header only forward-declares the avatar class, so its nested enum
// cannot be named there. The value must come from UmpireType, since the cast is unchecked.
void UmpireControllerSkelton::Play(int type) {
    if (const Ref<UmpireAvatarSkelton> avatar = UmpireAvater())
        avatar->PlayUmpireAnimation(static_cast<UmpireType>(type));
}

void UmpireControllerSkelton::PlayReadyAnimation() {
    Play(static_cast<int>(UmpireType::Ready));
}

void UmpireControllerSkelton::PlayStrikeAnimation() {
    Play(static_cast<int>(UmpireType::Strike));
}

void UmpireControllerSkelton::PlayStrikeOutAnimation() {
    Play(static_cast<int>(UmpireType::StrikeOut));
}

void UmpireControllerSkelton::PlayOutAnimation() {
    Play(static_cast<int>(UmpireType::BaseOut));
}

void UmpireControllerSkelton::PlayFoulAnimation() {
    Play(static_cast<int>(UmpireType::Foul));
}

void UmpireControllerSkelton::PlaySafeAnimation() {
    Play(static_cast<int>(UmpireType::Safe));
}

void UmpireControllerSkelton::PlayBallAnimation() {
    Play(static_cast<int>(UmpireType::Ball));
}

void UmpireControllerSkelton::PlayDelicateBallAnimation() {
    Play(static_cast<int>(UmpireType::DelicateBall));
}

void UmpireControllerSkelton::PlayTouchSafeAnimation() {
    Play(static_cast<int>(UmpireType::TouchSafe));
}

void UmpireControllerSkelton::PlayTouchOutAnimation() {
    Play(static_cast<int>(UmpireType::TouchOut));
}

void UmpireControllerSkelton::ResetReadyAnimation() {
    if (const Ref<UmpireAvatarSkelton> avatar = UmpireAvater()) avatar->ResetReady();
}

void UmpireControllerSkelton::SetActiveMask(bool enabled) {
    if (const Ref<UmpireAvatarSkelton> avatar = UmpireAvater()) avatar->SetActiveMask(enabled);
}

void UmpireControllerSkelton::SetActiveMic(bool enabled) {
    if (const Ref<UmpireAvatarSkelton> avatar = UmpireAvater()) avatar->SetActiveMic(enabled);
}

// A running sidestep is stopped before a new one starts, so two routines never move him at once.
// On an inactive object no new one is started.
void UmpireControllerSkelton::MoveFly() {
    m_waitMove.Stop();
    m_waitMove = nullptr;
    if (Object().ActiveInHierarchy()) m_waitMove = StartRoutine(WaitMove());
}

Routine UmpireControllerSkelton::WaitMove() {
    // Set before the wait, so he already stops following the ball during the half second in which
    // he stands still.
    m_isMoveFlyDisable = true;
    co_await Seconds(kMoveFlyWait);
    // Position and velocity are read after the wait, so the path starts from where he is and how
    // he moves at that moment.
    const Vector3 position = Object().Position();
    const Ref<UnitMoveCharacter> mover = UnitMove();
    const Vector3 velocity = mover ? mover->Velocity() : Vector3::Zero;
    SetPath(AI::PathPlanner::MakePathRunToTarget(Vector3(kMoveFlyX, position.y, position.z), position, velocity,
                                                 kMoveFlyMaxSpeed, kMoveFlyAcceleration));
    const Ref<UmpireAvatarSkelton> avatar = UmpireAvater();
    // Without a mover the loop is skipped and he only turns. The signal is raised again each
    // frame, so a reset of the parameters in the meantime does not end the walking motion for
    // good.
    while (mover && !mover->IsEnd()) {
        if (avatar) avatar->PlayUmpireAnimation(UmpireType::SideWalk);
        co_await NextFrame();
    }
    if (avatar) avatar->ResetSideWalk();
    // Spreads the turn over six angles and five frame waits: 0, -6.4, -12.8, -19.2, -25.6 and -32
    // degrees. The last angle is not followed by a wait, so OnFrame is released as soon as it is
    // reached.
    for (int step = 0; step <= kMoveFlyTurnSteps; ++step) {
        const float angle = MOVE_LASTANGLE * static_cast<float>(step) / static_cast<float>(kMoveFlyTurnSteps);
        Object().SetLocalEulerAngles(Vector3(0, angle, 0));
        if (step < kMoveFlyTurnSteps) co_await NextFrame();
    }
    m_waitMove = nullptr;
    m_isMoveFlyDisable = false;
}

void UmpireControllerSkelton::OnFrame() {
    if (m_isMoveFlyDisable) return;
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (!ball) return;
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    // While home is in the camera's view he turns to home base instead of the ball, and only if
    // home is his own base. A missing camera counts as home not being in view.
    if (!camera || !camera->IsHomeInCamera()) {
        LookAtTargetGradually(ball->GetRealPosition(), RotateDirection::Default);
    } else if (m_MyBaseType == BaseType::Home) {
        if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
            LookAtTargetGradually(field->GetBasePoint(BaseType::Home), RotateDirection::Default);
        }
    }
    // The stance is managed only while a runner occupies third. Otherwise the method ends here and
    // leaves the signals as they are.
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<RunnerControllerSkelton> runner = characters ? characters->GetRunnerOccupyBase(BaseType::Third) : nullptr;
    if (!runner) return;
    // The distance includes height: a ball 3 m away along the ground but 7 m up is about 7.6 m
    // off, which is too far for the ready stance.
    if ((ball->GetRealPosition() - runner->Object().Position()).Length() < UMPIRE_DISTANCE) {
        PlayReadyAnimation();
    } else if (const Ref<UmpireAvatarSkelton> avatar = UmpireAvater()) {
        // Runs every frame while the ball is farther away. The variant without turning is needed
        // here, or it would undo the gradual turn made above.
        avatar->ForcePlayIdelForUpdate();
    }
}

void UmpireControllerSkelton::OnFixedStep() {
    UpdateTR(kFixedStep);
}

// Base umpires

void BaseUmpireControllerSkelton::Initialize() {
    GameCharacterController::Initialize();
}

void BaseUmpireControllerSkelton::Setup(BaseType baseType) {
    m_MyBaseType = baseType;
}

void BaseUmpireControllerSkelton::OnLayout() {
    LayoutAt(Object(), m_MyBaseType);
}

Ref<BaseUmpireAvatarSkelton> BaseUmpireControllerSkelton::BaseUmpireAvater() const {
    return const_cast<BaseUmpireControllerSkelton*>(this)->MyAvatar().As<BaseUmpireAvatarSkelton>();
}

// This is the only place that switches looking at the ball back on after a foul signal has
// switched it off. It also disarms a pending fair check.
void BaseUmpireControllerSkelton::ResetUmpire() {
    if (const Ref<BaseUmpireAvatarSkelton> avatar = BaseUmpireAvater()) avatar->ForcePlayIdle();
    Object().SetActive(true);
    m_CheckingWhetherToBeFair = false;
    m_IsLookAtBall = true;
}

// Arms the check for one decision. It is disarmed by a catch, by the fair signal or by
// ResetUmpire.
void BaseUmpireControllerSkelton::StartCheckingWhetherBeFair() {
    m_CheckingWhetherToBeFair = true;
}

void BaseUmpireControllerSkelton::Play(int type) {
    if (const Ref<BaseUmpireAvatarSkelton> avatar = BaseUmpireAvater()) {
        avatar->PlayBaseUmpireAnimation(static_cast<BaseUmpireType>(type));
    }
}

void BaseUmpireControllerSkelton::PlayBaseSafeAnimation() {
    Play(static_cast<int>(BaseUmpireType::Safe));
}

void BaseUmpireControllerSkelton::PlayBaseOutAnimation() {
    Play(static_cast<int>(BaseUmpireType::Out));
}

void BaseUmpireControllerSkelton::PlayBaseReadyAnimation() {
    Play(static_cast<int>(BaseUmpireType::Ready));
}

void BaseUmpireControllerSkelton::PlayBaseReadyReturnAnimation() {
    Play(static_cast<int>(BaseUmpireType::ReadyReturn));
}

void BaseUmpireControllerSkelton::PlayBaseFairAnimation() {
    Play(static_cast<int>(BaseUmpireType::Fair));
}

void BaseUmpireControllerSkelton::PlayBaseFoulAnimation() {
    m_IsLookAtBall = false;
    Play(static_cast<int>(BaseUmpireType::Foul));
}

void BaseUmpireControllerSkelton::OnFrame() {
    // Runs before the look-at test, so the fair check does not depend on whether he still follows
    // the ball.
    CheckWhetherToBeFair();
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (ball && m_IsLookAtBall) LookAtTargetGradually(ball->GetRealPosition(), RotateDirection::Default);
}

void BaseUmpireControllerSkelton::CheckWhetherToBeFair() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // A foul already judged suppresses the check without disarming it.
    if ((umpire && umpire->JudgeFoul) || !m_CheckingWhetherToBeFair) return;
    const Ref<BattingBallBehaviour> ball = MatchBall::InPlay();
    if (!ball) return;
    // A caught ball can no longer be signalled fair by its landing, so the check ends here for
    // good.
    if (ball->IsCatchedOnce()) {
        m_CheckingWhetherToBeFair = false;
        return;
    }
    if (!ball->TouchedGround()) return;
    const Vector3 position = ball->GetRealPosition();
    // Height is left out and the squares are compared, which saves a root. A ball at x = 20, z =
    // 20 gives 800 and passes 752.46, while x = 15, z = 20 gives 625 and does not.
    const float sqrDistance = position.x * position.x + position.z * position.z;
    // These returns leave the check armed, so a ball that first touches the ground too close in is
    // tested again on later frames.
    if (sqrDistance < FAIR_CHECK_SQR_DISTANCE || ball->IsScheduledToFoul()) return;
    if (ball->GetBall() && ball->GetBall()->IsHitHomerunCollision()) return;
    PlayBaseFairAnimation();
    // Disarming right after the signal keeps the fair call and its on-screen result from being
    // repeated in the next frame.
    m_CheckingWhetherToBeFair = false;
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayHitResult(HitResultType::Fair, false, 0);
}

void BaseUmpireControllerSkelton::OnFixedStep() {
    UpdateTR(kFixedStep);
}

}  // namespace Korvex
