// The catcher's receiving of pitches and his motions after a strike-out.

#include "src/match/characters/pitcher/CatcherControllerSkelton.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/pitcher/CatcherAvatarSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/ShareLocker.h"

namespace Korvex {

// Registers the class under its own name; the wrappers listed in the header's REFLECT block are
// the entry points for the ball events of his motions.
REGISTER(CatcherControllerSkelton)

namespace {

/// The catch-position record's value, or the value in force without a match.
float CatchPosParam(size_t index, float fallback) {
    // The fallback covers three cases alike: no match running, no data manager, and a record too
    // short for the index. Callers therefore always get a usable scale and need no check of their
    // own.
    if (!InGameManager::IsValid()) return fallback;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return fallback;
    const std::vector<float>& values = data->GetConfig(ConfigParameter::CatcherCatchPos);
    return index < values.size() ? values[index] : fallback;
}

// Turns seconds into a number of UpdateMotion(kFixedStep) calls in AlignCatchWithPitch. It has to
// agree with kFixedStep, or the replayed catch would cover a different span of time than the
// pitch.
constexpr float kFixedStepsPerSecond = 60.0f;

}  // namespace

// Keeps the body under its catcher type, beside the reference the base class holds. Both Setup and
// ConnectAvatar go through here, so the two references keep naming the same body; a new way of
// changing the avatar must do the same.
void CatcherControllerSkelton::StoreAvatar(Ref<GameCharacterAvatar> avatar) {
    m_Avatar = avatar.As<CatcherAvatarSkelton>();
}

void CatcherControllerSkelton::Setup(std::shared_ptr<PlayerInfo> data, RoleType type, HomeAway homeAway) {
    // The player data is moved into the base call, so `data` must not be read after this line.
    // MyAvatar() is asked only once the base has been set up.
    DefenseControllerSkelton::Setup(std::move(data), type, homeAway);
    StoreAvatar(MyAvatar());
}

void CatcherControllerSkelton::ConnectAvatar(Ref<GameCharacterAvatar> avatar) {
    DefenseControllerSkelton::ConnectAvatar(avatar);
    StoreAvatar(avatar);
}

void CatcherControllerSkelton::Reset() {
    DefenseControllerSkelton::Reset();
}

// Calls the Show of GameCharacterController directly, passing over DefenseControllerSkelton, and
// then picks the motion that fits the animator asset he has at that moment.
void CatcherControllerSkelton::Show() {
    GameCharacterController::Show();
    ResetMotion();
}

void CatcherControllerSkelton::ResetOnePlay() {
    // The pending wait goes first: left running, it could attach a new event ball after this reset
    // has cleared the old one.
    m_waitAttachCatcherBall.Stop();
    m_waitAttachCatcherBall = nullptr;
    if (m_Avatar) m_Avatar->ForcePlayIdle();
    DefenseControllerSkelton::ResetOnePlay();
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    if (shot && shot->EventBall()) {
        // A reference of its own keeps the ball at hand for the steps below, whatever becomes of
        // the manager's reference.
        const Ref<SceneObject> ball = shot->EventBall();
        if (const Ref<Engine::Body> body = ball->GetComponent<Engine::Body>()) {
            // A ball thrown by throwCatcherBall is still under gravity and moving. It is brought
            // to rest before it goes back to the pool, so that its next user does not receive a
            // flying ball.
            body->SetKinematic(true);
            body->SetUseGravity(false);
            body->SetVelocity(Vector3::Zero);
        }
        if (const Ref<PoolManager> pools = PoolManager::I()) pools->Despawn(ball);
        // While an event ball is set, OnAttachCatcherBall_Wrapper refuses to attach another, so
        // clearing it is what allows a return throw in the next play.
        shot->SetEventBall(nullptr);
        shot->ResetEventBallRoot();
    }
    SetActiveCatcherMask(true);
    // The target lies one unit along the world's forward axis from where he stands, so he faces
    // that axis wherever he is.
    LookAtTarget(Object().Position() + Vector3::Forward);
}

// Chooses the motion by the animator asset in use: the event asset is left as it is, either
// fielding asset leads to TransToDefense, and anything else, no asset included, gives the
// catcher's idle.
void CatcherControllerSkelton::ResetMotion() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<Engine::Animator> animator = m_Avatar ? m_Avatar->MyAnimator() : nullptr;
    if (!m_Avatar || !animator || !characters) return;
    const auto& asset = animator->Controller();
    if (asset && asset == characters->EventAC()) return;
    if (asset && (asset == characters->DefAC() || asset == characters->DefAC_L())) {
        TransToDefense();
        return;
    }
    m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::CatcherIdle);
}

void CatcherControllerSkelton::OnStartSupervised() {
    TransToDefense();
    DefenseControllerSkelton::OnStartSupervised();
}

// Works in two independent halves. The first turns him into a fielder when a ball is in the field;
// the second looks only at the umpire, and so also runs when there is no ball or the first half
// was passed over.
void CatcherControllerSkelton::TransToDefense() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    const Ref<DefenseAvatarSkelton> avatar = m_Avatar;
    // A ball that is going to be a home run leaves him in his catcher's motion.
    if (ball && !ball->IsScheduledToHomerun() && avatar && MyAvatar()) {
        SetDefenseAC();
        avatar->TransToDefense(MyRole());
        avatar->SetRunSide(RunSide::Center);
        // The mitt position of the catching motion is handed on, so the fielding motion starts
        // with the catch values he already had.
        avatar->SetCatchXY(m_Avatar->GetCatchX(), m_Avatar->GetCatchY());
    }
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // With no hit but a runner stealing or a squeeze under way, he goes into the waiting motion
    // for a throw.
    if (umpire && !umpire->IsBatted && (umpire->IsStealOccured() || umpire->IsSqueezeOccured())) {
        if (const Ref<DefenseAvatarSkelton> avatar = MyAvatarDefense()) avatar->PlayCatcherWaitlThrow();
    }
}

void CatcherControllerSkelton::ChangeReadyMotion() {
    // The ready position is written before the motion changes, so the stance starts with the
    // current target and not the previous pitch's.
    if (!m_Avatar) return;
    m_Avatar->SetReadyParameter(m_ReadyBallPos.x, m_ReadyBallPos.y);
    m_Avatar->ChangeReadyMotion();
}

void CatcherControllerSkelton::ChangeReadyLoop() {
    if (m_Avatar) m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::C_ReadyLoop);
}

// Scales both axes by entry 0 of the catch-position record before they reach the animator. With
// the fallback of 0.8, a position of (0.5, 1.0) becomes (0.4, 0.8). Callers pass unscaled
// positions.
void CatcherControllerSkelton::SetCatchParameter(float x, float y) {
    if (!m_Avatar) return;
    const float k = CatchPosParam(0, DEFAULT_CATCH_POS_SCALE);
    m_Avatar->SetCatchParameter(k * x, k * y);
}

void CatcherControllerSkelton::StartCatching(float ballSpeed) {
    SetCatchParameter(m_BallStrikePos.x, m_BallStrikePos.y);
    if (!m_Avatar || !m_Avatar->IsCatcherController()) return;
    m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::C_CatchBF);
    if (const Ref<Engine::Animator> animator = m_Avatar->MyAnimator()) {
        // Faster pitches speed the catch up, slower ones never slow it down: 154 km/h gives 154 /
        // 140 = 1.1, while 100 km/h stays at 1. The speed holds until
        // CatchingMoveStrikePosToCatchPos sets it back.
        animator->SetSpeed(std::max(1.0f, ballSpeed / DEFAULT_CATCHING_BALLSPEED));
    }
}

// Rebuilds in one call what StartCatching and the later frames would have produced by
// `flightSeconds`. Every refusal comes before the first change to the animator, so a false result
// leaves his motion as it was.
bool CatcherControllerSkelton::AlignCatchWithPitch(float flightSeconds, float totalSeconds, float ballSpeed) {
    const Ref<Engine::Animator> animator = m_Avatar ? m_Avatar->MyAnimator() : nullptr;
    if (!animator || !m_Avatar->IsCatcherController()) return false;
    // A NaN would slip through the comparison below, since comparing with it is false, and an
    // infinite time cannot be turned into a step count.
    if (!std::isfinite(flightSeconds) || !std::isfinite(totalSeconds) || !std::isfinite(ballSpeed)) return false;
    // A flight of 1.2 s starts the catch at 0.7 s; one of 0.4 s would start it before the release,
    // so it begins at 0.
    const float begin = std::max(totalSeconds - kCatchStartSeconds, 0.0f);
    if (flightSeconds < begin) return false;
    // Only the motion of the pitch: the ready stance, its loop, the catch and the return throw that follows it.
    const auto inPitch = [](const Engine::StateInfo& state) {
        return state.IsName("Catcher.Ready") || state.IsName("Catcher.ReadyLoop") || state.IsName("Catcher.CatchBF") ||
               state.IsName("Catcher.CatchAF") || state.IsName("Catcher.ThrowBack");
    };
    if (!inPitch(animator->CurrentState())) return false;
    // Never earlier than the start of the catch. For a flight of 0.1 s both are 0, and the whole
    // catch runs at its own speed.
    const float moving = std::max(totalSeconds - kCatchMoveSeconds, begin);
    // Rounds to the nearest step and gives none for a zero or negative span: 0.02 s is 1.2 steps
    // and becomes 1.
    const auto steps = [](float seconds) {
        return seconds > 0.0f ? static_cast<int>(seconds * kFixedStepsPerSecond + 0.5f) : 0;
    };
    // The animation may move the body by its root: the places that both clients share are kept.
    SceneObject* const moved[] = {&Object(), &animator->Object()};
    std::pair<Vector3, Quaternion> kept[2];
    for (int i = 0; i < 2; ++i) kept[i] = {moved[i]->Position(), moved[i]->Rotation()};
    SetCatchParameter(m_BallStrikePos.x, m_BallStrikePos.y);
    m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::C_CatchBF);
    // Time 0 puts the state on its first frame, so the steps below count from the beginning of the
    // catch even if it was already playing.
    animator->Play("Catcher.CatchBF", 0.0f);
    animator->SetSpeed(std::max(1.0f, ballSpeed / DEFAULT_CATCHING_BALLSPEED));
    // With a total of 1.2 s and 1.1 s flown, the catch began at 0.7 and the mitt moves from 1.05.
    // This loop covers 0.35 s in 21 steps at the catch's speed, and the next covers the remaining
    // 0.05 s in 3 steps at speed 1.
    for (int step = steps(std::min(flightSeconds, moving) - begin); step > 0; --step) UpdateMotion(kFixedStep);
    if (flightSeconds > moving) {
        animator->SetSpeed(1);
        for (int step = steps(flightSeconds - moving); step > 0; --step) UpdateMotion(kFixedStep);
    }
    for (int i = 0; i < 2; ++i) {
        moved[i]->SetPosition(kept[i].first);
        moved[i]->SetRotation(kept[i].second);
    }
    return true;
}

// The catch point is scaled by entry 1 of the record here and again by entry 0 in
// SetCatchParameter; the strike point gets only the latter. With fallbacks, strike x 0.2, catch x
// 0.6 and ratio 0.5, the blend of 0.2 and 0.54 is 0.37, and 0.296 reaches the animator. Ratios
// outside 0 to 1 are held at the ends.
void CatcherControllerSkelton::CatchingMoveStrikePosToCatchPos(float ratio) {
    const float k = CatchPosParam(1, DEFAULT_CATCH_POS_MOVE);
    const float t = std::clamp(ratio, 0.0f, 1.0f);
    SetCatchParameter(Math::Lerp(m_BallStrikePos.x, k * m_BallCatchPos.x, t),
                      Math::Lerp(m_BallStrikePos.y, k * m_BallCatchPos.y, t));
    if (const Ref<Engine::Animator> animator = m_Avatar ? m_Avatar->MyAnimator() : nullptr) animator->SetSpeed(1);
}

void CatcherControllerSkelton::OnCatchPitchingBall() {
    // A catch reported outside the pitching phase is ignored, so a ball already in play is not
    // pulled into the mitt.
    if (!InGameManager::IsValid() || !InGameExtension::IsPitching(InGameManager::Phase())) return;
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    if (!m_Avatar || !MyData()) return;
    const Ref<SceneObject> hand = m_Avatar->GetCatchHandBone(MyData()->PitchingHands());
    if (shot && shot->CurrentSelectPitchTiming() == PitchingTimingResult::Perfect) {
        // The perfect pitch flashes at the mitt.
        const Ref<InGameEffect> effects = InGameEffect::I();
        if (effects && hand) effects->PlayAndAttach(InGameEffect::OldEffectType::PitchingNormalPerfectMitt, hand);
    }
    const Ref<SceneObject> ball = shot ? shot->Ball() : nullptr;
    if (!ball || !hand) return;
    ball->SetParent(hand);
    // The offset is relative to the hand, hence the parenting first. The left-hand offset mirrors
    // the other in x: 0.145 against -0.145.
    ball->SetLocalPosition(IsCurrentLeftHandPitching() ? BallLocalPositionInHand_Left : BallLocalPositionInHand);
}

// Chooses what follows a strike-out by outs and runners. On the third out he leaves for the bench;
// otherwise empty bases give a throw to a corner, and a runner gives the C_Pinch motion.
Routine CatcherControllerSkelton::StrikeOut() {
    co_await Seconds(0.5f);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book && book->Out() > 2) {
        co_await Seconds(0.25f);
        if (m_Avatar) m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::C_Change);
        // Runs as a routine of its own, so this one ends without waiting for the walk.
        StartRoutine(movePosition());
        co_return;
    }
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!m_Avatar) co_return;
    // Without a character manager the bases count as empty and the batter as not left-handed,
    // which leads to C_OutFirst.
    if (!characters || characters->CurrentRunnerNum() < 1) {
        const bool isLeftBatter = characters && characters->GetCurrentBatterPlayingHand() == Baseball::Hand::LEFT;
        m_Avatar->PlayAnimation(isLeftBatter ? GameCharacterAvatar::CommonAnimationType::C_OutThird
                                             : GameCharacterAvatar::CommonAnimationType::C_OutFirst);
    } else {
        m_Avatar->PlayAnimation(GameCharacterAvatar::CommonAnimationType::C_Pinch);
    }
}

// Waits two frames and 0.9 s for the change motion, then gives the turn and the walk while he is
// placed at his hips. The position he had before is written back once both have been ordered.
Routine CatcherControllerSkelton::movePosition() {
    co_await NextFrame();
    co_await NextFrame();
    co_await Seconds(0.9f);
    const Vector3 old = Object().Position();
    if (const Ref<SceneObject> hips = m_Avatar ? m_Avatar->GetBone(KorvexBodyBones::Hips) : nullptr) {
        SetPosition(hips->Position());
    }
    const Vector3 bench = GetMyBenchPosition();
    LookAtTargetGradually(bench, RotateDirection::Default);
    WalkToBench(bench);
    SetPosition(old);
}

// Lets the event ball go from the throwing hand toward first, or toward third when `isFirst` is
// false. With no hand or no event ball, nothing happens.
void CatcherControllerSkelton::throwCatcherBall(bool isFirst) {
    if (!m_Avatar || !MyData()) return;
    const bool isLeft = MyData()->PitchingHands() == Baseball::Hand::LEFT;
    const Ref<SceneObject> hand = m_Avatar->GetBone(isLeft ? KorvexBodyBones::LeftBat : KorvexBodyBones::RightBat);
    if (!hand) return;
    const Vector3 p = hand->Position();
    // The target has the hand's height, so the throw starts level and gravity alone brings it
    // down. From a hand at x 0, z 0 toward first, the distance is about 28.3 and the velocity
    // about (13.4, 0, 14.8), a speed of 20.
    const Vector3 target = isFirst ? Vector3(19, p.y, 21) : Vector3(-19, p.y, 21);
    const Vector3 v = (target - p).Normalized() * 20.0f;
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    const Ref<SceneObject> ball = shot ? shot->EventBall() : nullptr;
    if (!ball) return;
    ball->SetPosition(p);
    if (const Ref<PoolManager> pools = PoolManager::I()) pools->StockIn(ball);
    if (const Ref<Engine::Body> body = ball->GetComponent<Engine::Body>()) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
        body->SetVelocity(v);
    }
    // 0.05 s of flight at once.
    ball->SetPosition(ball->Position() + v / 20.0f);
}

void CatcherControllerSkelton::OnAttachCatcherBall_Wrapper() {
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    if (!shot || shot->EventBall() || !m_Avatar) return;
    // The event ball takes the place of the pitched one, which must have been caught by then: the pitch's flight ends
    // and its catch is judged only at a frame, up to two frames after the ball reached the mitt, and at a slow frame
    // rate that comes after this moment of the return throw. Taking the ball still uncaught would leave the pitch
    // unjudged for good: it is taken once the catch has been judged, and not at all after a hit.
    if (shot->Ball()) {
        // Replaces an earlier wait, so at most one routine is pending to attach the ball.
        m_waitAttachCatcherBall.Stop();
        m_waitAttachCatcherBall = StartRoutine(AttachCatcherBallOnceCaught());
        return;
    }
    AttachCatcherBall();
}

Routine CatcherControllerSkelton::AttachCatcherBallOnceCaught() {
    // The manager is looked up anew at each check rather than captured, so the wait also ends when
    // the manager goes away.
    co_await Until([] { return !InGameBallShotManager::I() || !InGameBallShotManager::I()->Ball(); });
    m_waitAttachCatcherBall = nullptr;
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    // Everything is tested again, because the wait may have outlasted the conditions the wrapper
    // saw, and another event ball may have been attached meanwhile.
    if (!shot || !shot->IsPitchingBallCatched() || !shot->IsExistPitchingBall() || shot->EventBall() || !m_Avatar) {
        co_return;
    }
    AttachCatcherBall();
}

void CatcherControllerSkelton::AttachCatcherBall() {
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    if (!shot || !m_Avatar) return;
    const Ref<SceneObject> hand =
        m_Avatar->GetBone(IsCurrentLeftHandPitching() ? KorvexBodyBones::LeftBat : KorvexBodyBones::RightBat);
    if (!hand) return;
    shot->PutEventBall(hand, Ref<GameCharacterController>(this));
    // The ball takes its visibility from the catcher at this moment, so a hidden catcher does not
    // leave a ball hanging in the air.
    if (const Ref<SceneObject>& ball = shot->EventBall()) ball->SetActive(!m_Avatar->IsHidden());
}

void CatcherControllerSkelton::SetHomerun() {
    if (m_Avatar) m_Avatar->SetAnimParamBool(m_Avatar->ParamBoo_Homerun, true);
}

void CatcherControllerSkelton::SetActiveCatcherMask(bool enabled) {
    if (m_Avatar) m_Avatar->SetActiveCatcherMask(enabled);
}

void CatcherControllerSkelton::AttachCatcherProtector() {
    // A protector already held is kept, so repeated calls do not rent a second one.
    if (m_CatcherProtectorController) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<ShareLocker> locker = characters ? characters->Locker() : nullptr;
    if (!locker) return;
    m_CatcherProtectorController = locker->RentCatcherProtector(Ref<GameCharacterController>(this));
    if (m_CatcherProtectorController && m_Avatar && MyData()) {
        m_Avatar->AttachCatcherProtector(m_CatcherProtectorController, *MyData());
    }
}

void CatcherControllerSkelton::DetachCatcherProtector() {
    if (!m_CatcherProtectorController) return;
    // The body lets go of the protector before the reference is dropped; after that,
    // AttachCatcherProtector can rent again.
    if (m_Avatar) m_Avatar->DetachCatcherProtector();
    m_CatcherProtectorController = nullptr;
}

}  // namespace Korvex
