/*
 * Turns batting requests such as a swing, a step, a look at a pitch, a bunt or an idle into
 * animator parameters, direct state plays and cross-fades. What gets played often depends on match
 * state read at the moment of the call: the current batter, the pitched ball, the umpire's call
 * and the ball count. Those objects may be absent, so the lookups are tested and fall back to
 * neutral values. Flags raised here stay up until something lowers them; ResetParameters lowers
 * them together and also rearms the events that CheckSwingEvents hands out once.
 */
#include "src/match/characters/batter/BatterAvatarSkelton.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "src/core/time/TimeManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/batter/BatterServices.h"
#include "src/match/characters/batter/BattingConfig.h"
#include "src/match/characters/pitcher/CatcherAvatarSkelton.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(BatterAvatarSkelton)

namespace {

constexpr int kIdleShortHash = Engine::NameHash("Idle");

/// The batter at the plate: the character manager's current batter, or, before it can tell, this body's own.
Ref<BatterControllerSkelton> CurrentBatter(const Component& self) {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        if (const Ref<BatterControllerSkelton> batter =
                characters->CurrentBatterController().As<BatterControllerSkelton>()) {
            return batter;
        }
    }
    // Reached without a manager and also when its current batter is not of this type. The result
    // can still be null, so callers test it.
    return self.GetComponent<BatterControllerSkelton>();
}

/// The pitched ball while it flies.
Ref<SceneObject> FlyingPitchedBall() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    return shots ? shots->Ball() : nullptr;
}

}  // namespace

void BatterAvatarSkelton::Initialize() {
    GameCharacterAvatar::Initialize();
    m_ConfigBatterRunnerAcceleration = BattingConfig::Find(ConfigParameter::BatterRunnerAcceleration);
}

void BatterAvatarSkelton::PlayMove(float speed) {
    // A body on the match's event controller stays in its scene.
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I(); characters && MyAnimator()) {
        const std::shared_ptr<Engine::AnimatorController> event = characters->EventAC();
        // The null test matters: a missing event controller would equal the null controller of a
        // body that has none, and the move would be dropped.
        if (event && MyAnimator()->Controller() == event) return;
    }
    GameCharacterAvatar::PlayMove(speed);
}

// Returns whether the request was handled; false means there is no animator or the type has no
// case here.
bool BatterAvatarSkelton::PlayAnimationImpl(CommonAnimationType type) {
    if (!MyAnimator()) return false;
    switch (type) {
        // Reports success without touching the animator.
        case CommonAnimationType::BatterIdle: return true;
        case CommonAnimationType::Swing:
            SetAnimParamTrigger(ParamTrg_Swing);
            SetAnimParamBool(ParamBoo_Step, false);
            SetAnimParamBool(ParamBoo_StepEnd, false);
            // Advances the animator at once, so the trigger and the lowered step flags are acted
            // on within this call rather than at the next regular update.
            if (const Ref<TimeManager> time = TimeManager::I()) MyAnimator()->Step(time->DeltaTime3D());
            return true;
        case CommonAnimationType::Step: SetAnimParamBool(ParamBoo_Step, true); return true;
        case CommonAnimationType::StepEnd: SetAnimParamBool(ParamBoo_StepEnd, true); return true;
        case CommonAnimationType::Look: SetAnimParamBool(ParamBoo_Look, true); return true;
        case CommonAnimationType::Miss: {
            const Ref<BatterControllerSkelton> batter = CurrentBatter(*this);
            SetAnimParamInt(ParamInt_MissType, batter ? batter->MissType() : 0);
            return true;
        }
        case CommonAnimationType::Impact: SetAnimParamBool(ParamBoo_Impact, true); return true;
        case CommonAnimationType::Pose_On: SetAnimParamBool(ParamBoo_Pose, true); return true;
        case CommonAnimationType::Pose_Off: SetAnimParamBool(ParamBoo_Pose, false); return true;
        case CommonAnimationType::OutEndWalk: SetAnimParamBool(ParamBoo_OutEndWalk, true); return true;
        default: return false;
    }
}

bool BatterAvatarSkelton::IsPlaying(CommonAnimationType type) const {
    if (!MyAnimator()) return false;
    // A type without a case keeps -1, which is then compared like a real hash and is not expected
    // to match.
    int state = -1;
    switch (type) {
        case CommonAnimationType::BatterIdle:
        // Both types mean the pose state; the state named Idle answers to SwingIdle instead.
        case CommonAnimationType::Pose_On: state = StateHash_Pose; break;
        case CommonAnimationType::SwingIdle: state = StateHash_Idle; break;
        case CommonAnimationType::Swing: state = StateHash_Swing; break;
        case CommonAnimationType::SwingBlend: state = StateHash_SwingBlend; break;
        case CommonAnimationType::Step: state = StateHash_Step; break;
        case CommonAnimationType::StepLoop: state = StateHash_StepLoop; break;
        case CommonAnimationType::StepEnd: state = StateHash_StepEnd; break;
        case CommonAnimationType::Impact: state = StateHash_Impact; break;
        case CommonAnimationType::Noswing_501: state = StateHash_501_noswing; break;
        case CommonAnimationType::Noswing_502: state = StateHash_502_noswing; break;
        case CommonAnimationType::Noswing_503: state = StateHash_503_noswing; break;
        case CommonAnimationType::Noswing_504: state = StateHash_504_noswing; break;
        case CommonAnimationType::ball4: state = StateHash_ball4; break;
        case CommonAnimationType::BuntIdle: state = StateHash_BuntIdle; break;
        case CommonAnimationType::BuntPose: state = StateHash_BuntPose; break;
        case CommonAnimationType::BuntImpact: state = StateHash_BuntImpact; break;
        default: break;
    }
    return CurrentFullPathHash() == state;
}

int BatterAvatarSkelton::CurrentFullPathHash() const {
    return FullPathHash();
}

void BatterAvatarSkelton::ForcePlayIdle() {
    // Bodies are always animated here, whether seen or not: there is no culling to switch off.
    ResetParameters();
    // Runs after the reset because the other branch raises ParamBoo_Pose, which the reset lowers;
    // in the opposite order the pose would be lost.
    if (BatterServices::IsTutorialEnd(TutorialId::Pitching)) {
        ForcePlayAnimationEntrypoint(Object().Tag() == "Runner" ? AnimationGroup::RunningCommon
                                                                : AnimationGroup::BatterCommon);
    } else {
        SetAnimParamBool(ParamBoo_Pose, true);
        // An animator already in an Idle state is left alone, so repeated calls do not issue the
        // play again.
        if (MyAnimator() && MyAnimator()->CurrentState().shortNameHash != kIdleShortHash) {
            SetAnimPlay(Hash_BatterIdle, Engine::Animator::kKeepTime, 1.0f);
        }
    }
    // A step of zero time applies the new parameters and state now without moving the animation
    // forward.
    if (MyAnimator()) MyAnimator()->Step(0.0f);
}

void BatterAvatarSkelton::ResetParameters() {
    SetApplyRootMotion(false);
    for (const int flag : {ParamBoo_Step, ParamBoo_StepEnd, ParamBoo_Look, ParamBoo_Bunt, ParamBoo_Idle,
                           ParamBoo_Impact, ParamBoo_ImpactFoul}) {
        SetAnimParamBool(flag, false);
    }
    SetAnimParamInt(ParamInt_LookType, 0);
    SetAnimParamInt(ParamInt_MissType, 0);
    SetAnimParamFloat(ParamFlt_SwingBlend, 0.0f);
    for (const int flag :
         {ParamBoo_Pose, ParamBoo_BuntIdle, ParamBoo_BuntImpact, ParamBoo_BuntLook, ParamBoo_OutEndWalk}) {
        SetAnimParamBool(flag, false);
    }
    ResetAnimParamTrigger(ParamTrg_BehindWalk);
    SetAnimParamBool(ParamBoo_Follow, false);
    // An unused trigger stays pending, so one left from an earlier swing could start a new swing
    // after the reset.
    ResetAnimParamTrigger(ParamTrg_Swing);
    // Rearms the events, so CheckSwingEvents accepts each index once more.
    m_Swing.fill(false);
    RunnerAvatarSkelton::ResetParameters();
}

// Flips the horizontal blend by the batter's registered hand and by which side the user plays. For
// a right-hander, swingX 0.5 becomes -0.5 while the user pitches and stays 0.5 otherwise; for a
// batter not registered as RIGHT it is the reverse. A missing batter counts as not right, and a
// missing game manager as not pitching.
void BatterAvatarSkelton::SetSwingParameter(float swingX, float swingY) {
    const Ref<BatterControllerSkelton> batter = CurrentBatter(*this);
    const bool registeredRight =
        batter && batter->MyData() && batter->MyData()->BattingHands() == Baseball::Hand::RIGHT;
    const bool userPitches = InGameManager::I() && InGameManager::IsPitchingPhase();
    const bool mirrored = userPitches ? registeredRight : !registeredRight;
    SetAnimParamFloat(ParamFlt_SwingX, mirrored ? -swingX : swingX);
    SetAnimParamFloat(ParamFlt_SwingY, swingY);
}

void BatterAvatarSkelton::BeginBunt() {
    SetAnimParamBool(ParamBoo_Bunt, true);
    // The fixed-step mode lasts until EndBunt sets Normal again; lowering ParamBoo_Bunt alone does
    // not restore it.
    if (MyAnimator()) MyAnimator()->SetUpdateMode(Engine::AnimatorUpdateMode::FixedStep);
}

void BatterAvatarSkelton::EndBunt() {
    SetAnimParamBool(ParamBoo_Bunt, false);
    PlayAnimation(CommonAnimationType::Pose_Off);
    if (MyAnimator()) MyAnimator()->SetUpdateMode(Engine::AnimatorUpdateMode::Normal);
}

void BatterAvatarSkelton::BuntImpact() {
    SetAllowIK(false);
    SetAnimParamBool(ParamBoo_BuntImpact, true);
}

void BatterAvatarSkelton::SetBuntBlend(const Vector2& blend) {
    // Bunts share the swing's blend parameters, and so its mirroring too.
    if (MyAnimator()) SetSwingParameter(blend.x, blend.y);
}

void BatterAvatarSkelton::Play4Ball() {
    if (MyAnimator()) MyAnimator()->CrossFade(StateHash_ball4, 0.25f);
}

void BatterAvatarSkelton::OnDecideJudge() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // Enters the same state as Play4Ball, but only once the score shows four balls, and with a
    // shorter blend.
    if (score && score->IsFourBall() && MyAnimator()) MyAnimator()->CrossFade(StateHash_ball4, 0.1f, 0.05f);
}

void BatterAvatarSkelton::SetLookMotion() {
    // A look already chosen is kept until the type returns to 0, as ResetParameters does, so
    // repeated calls cannot change it midway.
    if (GetAnimParamInt(ParamInt_LookType) != 0) return;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    // Without an umpire the call matches neither branch: the look type stays 0, but the flags
    // below are still lowered.
    const UmpireJudgeType call = umpire ? umpire->GetLocalStrikeOrBall() : UmpireJudgeType::Num;
    if (call == UmpireJudgeType::Strike) {
        const bool flying = static_cast<bool>(FlyingPitchedBall());
        // While the ball flies, the count does not yet include this strike, so two strikes mean
        // this is the third. Once the ball is gone, the score's own strikeout result decides. A
        // strike in flight at a count of one gives look 1, at two gives look 3.
        const bool third = score && ((flying && score->BallCount().strike == 2) || (!flying && score->IsStrikeOut()));
        SetAnimParamInt(ParamInt_LookType, third ? 3 : 1);
    } else if (call == UmpireJudgeType::Ball) {
        // With three balls already counted the dodge is skipped and the ordinary look 1 is used,
        // however close the pitch came.
        if (score && score->BallCount().ball <= 2 && CheckDangerousBall()) {
            const Ref<SceneObject> ball = FlyingPitchedBall();
            SetAnimParamFloat(ParamFlt_BallY, ball ? ball->LocalPosition().y : 0.0f);
            SetAnimParamInt(ParamInt_LookType, 2);
        } else {
            SetAnimParamInt(ParamInt_LookType, 1);
        }
    }
    for (const int flag : {ParamBoo_Step, ParamBoo_StepEnd, ParamBoo_Idle, ParamBoo_Pose})
        SetAnimParamBool(flag, false);
    // The catcher leaves his ready stance, when he runs the match's catcher controller.
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // Each lookup yields null when the one before it did, so a non-null body implies that
    // characters is non-null below.
    const Ref<GameCharacterController> catcher = characters ? characters->CurrentCatcherController() : nullptr;
    const Ref<CatcherAvatarSkelton> body = catcher ? catcher->MyAvatar().As<CatcherAvatarSkelton>() : nullptr;
    if (body && body->MyAnimator()) {
        const std::shared_ptr<Engine::AnimatorController>& controller = body->MyAnimator()->Controller();
        if (controller && (controller == characters->CatcherAC() || controller == characters->CatcherAC_L())) {
            body->SetAnimParamBool(body->ParamBoo_C_Ready, false);
        }
    }
}

bool BatterAvatarSkelton::CheckDangerousBall() const {
    const Ref<MitManager> mit = MitManager::I();
    const Ref<SceneObject> ball = FlyingPitchedBall();
    const Ref<Engine::BoxCollider> collider = mit ? mit->StrikeZoneCollider() : nullptr;
    if (!ball || !collider) return false;
    const float x = ball->LocalPosition().x;
    // Sets the limit at 0.6 of the zone's width from its centre, a little beyond the edge at 0.5.
    // With a width of 0.5 and a scale of 1, h is 0.3: around a centre of 0, a right-hander's pitch
    // counts below -0.3 and a left-hander's above 0.3.
    const float h = collider->GetBounds().Size().x * mit->Strikezone()->LocalScale().x * 0.6f;
    const float c = mit->Strikezone()->LocalPosition().x;
    const Ref<BatterControllerSkelton> batter = CurrentBatter(*this);
    const Baseball::Hand hand = batter ? batter->CurrentBattingHands() : Baseball::Hand::BOTH;
    if (hand == Baseball::Hand::RIGHT) return x < c - h;
    if (hand == Baseball::Hand::LEFT) return x > c + h;
    // BOTH lands here, including when no batter was found; the pitch is then reported as not
    // dangerous.
    Engine::Log::Error("Error?:BattingHandType");
    return false;
}

void BatterAvatarSkelton::SetImpactFoul() {
    SetAnimParamBool(ParamBoo_Pose, false);
    SetAnimParamBool(ParamBoo_Impact, true);
    SetAnimParamBool(ParamBoo_ImpactFoul, true);
}

void BatterAvatarSkelton::PlayImpact(bool isFollow) {
    SetAllowIK(false);
    // Jumps straight to the state from its start instead of waiting for a transition.
    // IsPlaying(Impact) recognises only the variant without follow.
    SetAnimPlay(isFollow ? StateHash_ImpactFollow : StateHash_Impact, 0.0f, 1.0f);
}

void BatterAvatarSkelton::PlayBunt(bool isPowerful) {
    // A swing trigger still pending could pull the animator out of the bunt state started below.
    ResetAnimParamTrigger(ParamTrg_Swing);
    // Without its row the bunt plays at its own speed rather than standing still.
    const float speed = m_ConfigBatterRunnerAcceleration ? m_ConfigBatterRunnerAcceleration->param3 : 1.0f;
    SetAnimPlay(isPowerful ? StateHash_PushBunt : StateHash_NormalBunt, 0.0f, speed);
}

bool BatterAvatarSkelton::IsFollow() const {
    // An inactive body or disabled animator answers false, whatever its follow flag last held.
    if (!Object().ActiveInHierarchy() || !MyAnimator() || !MyAnimator()->IsActiveAndEnabled()) return false;
    return MyAnimator()->GetBool(ParamBoo_Follow);
}

// Latches each event: the first call with a valid index returns true, later ones false until
// ResetParameters. An index out of range returns false and changes nothing; the sign is tested
// before the cast, which would turn a negative into a huge index.
bool BatterAvatarSkelton::CheckSwingEvents(int eve) {
    if (eve < 0 || eve >= static_cast<int>(m_Swing.size())) return false;
    if (m_Swing[static_cast<size_t>(eve)]) return false;
    m_Swing[static_cast<size_t>(eve)] = true;
    return true;
}

}  // namespace Korvex
