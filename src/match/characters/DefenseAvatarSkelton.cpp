/*
 * Turns fielding actions into animator parameters, triggers and direct state plays, and tells
 * which motion is playing by comparing the current state's full path hash with fixed lists. A
 * typical play method writes an integer selector and then fires a trigger; a few jump straight to
 * a state, and some of those step the animator at once. Several throws also show or hide the
 * batting ball, which is reached through the shot manager and not through the avatar. Notices from
 * the animation go the other way, out to receivers on the same object. ResetParameters puts the
 * parameters back between plays, but only while a fielder controller is in place.
 */
#include "src/match/characters/DefenseAvatarSkelton.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(DefenseAvatarSkelton)

namespace {

/// Reset in this order between plays, on the fielders' assets only.
constexpr std::array<int, 28> kResetTriggers = {
    Engine::NameHash("D_Trg_CatchIn"),
    Engine::NameHash("D_Trg_CatchOut"),
    Engine::NameHash("D_Trg_BaseCatchTouchIn"),
    Engine::NameHash("D_Trg_BaseCatchTouchOut"),
    Engine::NameHash("D_Trg_Throw"),
    Engine::NameHash("D_Trg_ThrowFeint"),
    Engine::NameHash("D_Trg_QuickThrow"),
    Engine::NameHash("D_Trg_StepThrow"),
    Engine::NameHash("D_Trg_ReverseThrow"),
    Engine::NameHash("D_Trg_ThrowAssist"),
    Engine::NameHash("D_Trg_BaseCatchIn"),
    Engine::NameHash("D_Trg_BaseCatchForceIn"),
    Engine::NameHash("D_Trg_BaseCatchOut"),
    Engine::NameHash("D_Trg_RelayIn"),
    Engine::NameHash("D_Trg_RelayOut"),
    Engine::NameHash("D_Trg_DivingCatch"),
    Engine::NameHash("D_Trg_JumpingCatch"),
    Engine::NameHash("D_Trg_RunStop"),
    Engine::NameHash("D_Trg_RunCatchBack"),
    Engine::NameHash("P_Trg_ComeBacker"),
    Engine::NameHash("P_Trg_TurnRound"),
    Engine::NameHash("P_Trg_NoComeBacker"),
    Engine::NameHash("D_Trg_GiveUp"),
    Engine::NameHash("D_Trg_GiveUpWithCatch"),
    Engine::NameHash("D_Trg_GiveUpSlidingCatch"),
    Engine::NameHash("D_Trg_SlidingCatch"),
    Engine::NameHash("C_Trg_WaitlThrow"),
    Engine::NameHash("C_Trg_CancelThrow"),
};

// A null animator, an absent character manager or an animator without a controller gives false.
// Testing the controller before comparing also keeps an empty controller from counting as equal to
// an empty event controller.
bool IsEventController(const Ref<Engine::Animator>& animator) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return animator && characters && animator->Controller() && animator->Controller() == characters->EventAC();
}

/// The ball of the shot manager, when it carries a ball component.
Ref<BallBehaviour> ShotBall() {
    // The lookup can end early in three ways: no shot manager, no batting ball, or a ball object
    // without the component. The result is then null, and ShowBall quietly does nothing.
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<SceneObject> ball = shots ? shots->BattingBall() : nullptr;
    return ball ? ball->GetComponent<BallBehaviour>() : nullptr;
}

// Acts on the shot manager's ball, not on something this avatar holds, so the change is seen
// whichever fielder asked for it.
void ShowBall(bool visible) {
    if (const Ref<BallBehaviour> ball = ShotBall()) ball->SetVisible(visible);
}

// N is deduced, so callers can list states in a braced std::array without counting them. The
// current hash is read once, so every comparison in a call is made against the same state.
template <size_t N>
bool IsAnyState(const DefenseAvatarSkelton& avatar, const std::array<int, N>& states) {
    const int current = avatar.FullPathHash();
    for (const int state : states) {
        if (state == current) return true;
    }
    return false;
}

}  // namespace

void DefenseAvatarSkelton::OnMove(Vector3 dir) {
    // The speed parameter is the length of the move vector, capped at 100: (30, 0, 40) gives 50,
    // while (90, 0, 120) has length 150 and gives 100. The base class below still gets the
    // uncapped vector.
    SetAnimParamFloat(ParamFlt_Speed, std::min(dir.Length(), 100.0f));
    GameCharacterAvatar::OnMove(dir);
}

void DefenseAvatarSkelton::SetBodyDirection(float dir) {
    // Values outside the range are pinned to its ends: 1.7 is written as 1, and -0.4 goes through
    // unchanged.
    SetAnimParamFloat(ParamFlt_BodyDirection, std::clamp(dir, -1.0f, 1.0f));
}

void DefenseAvatarSkelton::SetCatchParam(CatchHeight catchHeight, Korvex::CatchSide catchSide) {
    SetAnimParamInt(ParamInt_CatchHeight, static_cast<int>(catchHeight));
    SetAnimParamInt(ParamInt_CatchSide, static_cast<int>(catchSide));
    // Kept on the avatar as well, so the side of the latest catch can be read without asking the
    // animator.
    CatchSide = catchSide;
}

void DefenseAvatarSkelton::SetForceRun(bool isOn) {
    // Both values are dropped on the event controller, so a call with false clears nothing there
    // either.
    if (IsEventController(MyAnimator())) return;
    SetAnimParamBool(ParamBoo_ForceRun, isOn);
}

void DefenseAvatarSkelton::EndWalk() {
    SetAnimParamBool(ParamBoo_Walk, false);
}

void DefenseAvatarSkelton::BaseTouchNoTouch() {
    // There is no counterpart here that lowers the flag; ResetParameters does it.
    SetAnimParamBool(ParamBoo_BaseCatchTouchNoTouch, true);
}

// Fires both halves in one call, so the catch needs no second call to finish. PlayCatchIn leaves
// the way out to a later PlayCatchOut.
void DefenseAvatarSkelton::PlayCatch() {
    SetAnimParamTrigger(ParamTrg_CatchIn);
    SetAnimParamTrigger(ParamTrg_CatchOut);
}

void DefenseAvatarSkelton::PlayCatchIn() {
    SetAnimParamTrigger(ParamTrg_CatchIn);
}

void DefenseAvatarSkelton::PlayCatchOut() {
    SetAnimParamTrigger(ParamTrg_CatchOut);
}

void DefenseAvatarSkelton::PlayDivingCatch() {
    SetAnimParamTrigger(ParamTrg_DivingCatch);
}

void DefenseAvatarSkelton::PlayJumpingCatch() {
    SetAnimParamTrigger(ParamTrg_JumpingCatch);
}

void DefenseAvatarSkelton::PlaySlidingCatch() {
    SetAnimParamTrigger(ParamTrg_SlidingCatch);
}

void DefenseAvatarSkelton::PlayRunStop() {
    SetAnimParamTrigger(ParamTrg_RunStop);
}

void DefenseAvatarSkelton::PlayRunCatchBack() {
    SetAnimParamTrigger(ParamTrg_RunCatchBack);
}

void DefenseAvatarSkelton::PlayGiveUpCatch(TryCatchMotionKind tryType) {
    // Only Try picks the give-up with a catch attempt; every other kind gets the plain one.
    SetAnimParamTrigger(tryType == TryCatchMotionKind::Try ? ParamTrg_GiveUpWithCatch : ParamTrg_GiveUp);
}

void DefenseAvatarSkelton::PlayGiveUpCatcherSliding() {
    SetAnimParamTrigger(ParamTrg_GiveUpSlidingCatch);
}

void DefenseAvatarSkelton::PlayBaseCatchIn(CatchHeight catchHeight) {
    // Only the height changes. The catch side in the animator and the CatchSide field keep what
    // the last SetCatchParam wrote.
    SetAnimParamInt(ParamInt_CatchHeight, static_cast<int>(catchHeight));
    SetAnimParamTrigger(ParamTrg_BaseCatchIn);
}

void DefenseAvatarSkelton::PlayFirstBaseCatchIn(ThrowCatchMotionKind kind) {
    const int value = static_cast<int>(kind);
    // Only the two ends are tested, so ForceHigh to ForceLow must stay an unbroken run of values
    // in ThrowCatchMotionKind. A kind inserted between them would count as a force catch too.
    const bool isForce = value >= static_cast<int>(ThrowCatchMotionKind::ForceHigh) &&
                         value <= static_cast<int>(ThrowCatchMotionKind::ForceLow);
    // A force kind is sent as its own ThrowCatchMotionKind number, not converted to a CatchHeight,
    // although the parameter is the one the other catches use for heights. Any other kind is sent
    // as 2.
    SetAnimParamInt(ParamInt_CatchHeight, isForce ? value : 2);
    SetAnimParamTrigger(ParamTrg_BaseCatchForceIn);
}

void DefenseAvatarSkelton::PlayBaseCatchOut() {
    SetAnimParamTrigger(ParamTrg_BaseCatchOut);
}

void DefenseAvatarSkelton::PlayBaseTouchIn() {
    SetAnimParamTrigger(ParamTrg_BaseCatchTouchIn);
}

void DefenseAvatarSkelton::PlayBaseTouchOut(BaseCatchTouchOutKind kind) {
    SetAnimParamTrigger(ParamTrg_BaseCatchTouchOut);
    // The kind has a parameter of its own, so it does not disturb the height used by the base
    // catches.
    SetAnimParamInt(ParamInt_BaseCatchTouchOutKind, static_cast<int>(kind));
}

void DefenseAvatarSkelton::PlayRelayCatchIn(CatchHeight catchHeight) {
    SetAnimParamInt(ParamInt_CatchHeight, static_cast<int>(catchHeight));
    SetAnimParamTrigger(ParamTrg_RelayIn);
}

void DefenseAvatarSkelton::PlayRelayCatchOut() {
    SetAnimParamTrigger(ParamTrg_RelayOut);
}

void DefenseAvatarSkelton::PlayQuickThrow(ThrowSide throwSide) {
    // An earlier PlayThrow may have hidden the ball, so it is shown again before the motion is
    // triggered.
    ShowBall(true);
    SetAnimParamInt(ParamInt_ThrowSide, static_cast<int>(throwSide));
    SetAnimParamTrigger(ParamTrg_QuickThrow);
}

void DefenseAvatarSkelton::PlayStepThrow(ThrowSide throwSide) {
    ShowBall(true);
    SetAnimParamInt(ParamInt_ThrowSide, static_cast<int>(throwSide));
    SetAnimParamTrigger(ParamTrg_StepThrow);
}

void DefenseAvatarSkelton::PlayThrow(bool isBack, bool isDispBall) {
    // Always rewritten, so a hand side left by an earlier toss or quick throw does not carry over
    // into this throw.
    SetAnimParamInt(ParamInt_ThrowSide, static_cast<int>(isBack ? ThrowSide::Back : ThrowSide::Center));
    // The only throw here that can hide the ball; the others that touch it always show it.
    ShowBall(isDispBall);
    SetAnimParamTrigger(ParamTrg_Throw);
}

void DefenseAvatarSkelton::PlayRelayThrow(bool isShort) {
    SetAnimParamInt(ParamInt_ThrowSide, static_cast<int>(ThrowSide::Center));
    ShowBall(true);
    // With the side at Center, the short form does the same as PlayQuickThrow with Center, and the
    // long form the same as PlayThrow(false, true).
    SetAnimParamTrigger(isShort ? ParamTrg_QuickThrow : ParamTrg_Throw);
}

void DefenseAvatarSkelton::PlayReverseThrow(bool isWithRun) {
    ShowBall(true);
    // Back stands for the throw made on the run here, and Center for the one without it.
    SetAnimParamInt(ParamInt_ThrowSide, static_cast<int>(isWithRun ? ThrowSide::Back : ThrowSide::Center));
    SetAnimParamTrigger(ParamTrg_ThrowReverse);
}

void DefenseAvatarSkelton::PlayToss(ThrowSide throwSide) {
    ShowBall(true);
    // A toss has just two forms. DominantHand is kept and everything else falls to the other hand,
    // so Center is written as NonDominantHand.
    SetAnimParamInt(
        ParamInt_ThrowSide,
        static_cast<int>(throwSide == ThrowSide::DominantHand ? ThrowSide::DominantHand : ThrowSide::NonDominantHand));
    SetAnimParamTrigger(ParamTrg_Toss);
}

void DefenseAvatarSkelton::PlayAssistThrow() {
    // Neither the throw side nor the ball's visibility is touched here; both stay as the last
    // throw left them.
    SetAnimParamTrigger(ParamTrg_ThrowAssist);
}

void DefenseAvatarSkelton::PlayThrowFeint() {
    SetAnimParamTrigger(ParamTrg_ThrowFeint);
}

void DefenseAvatarSkelton::CancelThrowFeint() {
    // Withdraws a feint request that is still pending. It plays no state, so it does not by itself
    // replace a feint motion that has already begun.
    ResetAnimParamTrigger(ParamTrg_ThrowFeint);
}

void DefenseAvatarSkelton::PlayBallPresent() {
    SetAnimParamTrigger(ParamTrg_BallPresent);
}

void DefenseAvatarSkelton::PlayCatcherCancelThrow() {
    SetAnimParamTrigger(ParamTrg_CancelThrow);
}

void DefenseAvatarSkelton::PlayIdle() {
    SetAnimPlay(Hash_DefenseIdle, Engine::Animator::kKeepTime, 1.0f);
    // The step adds no animation time. It makes the animator process the state play within this
    // call instead of leaving it to a later update.
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->Step(0.0f);
}

void DefenseAvatarSkelton::ForcePlayRun() {
    SetAnimPlay(Hash_Run, Engine::Animator::kKeepTime, 1.0f);
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->Step(0.0f);
}

void DefenseAvatarSkelton::PlayWalk() {
    // The state is entered directly and the flag is raised after it. The flag stays up until
    // EndWalk, so each walk needs that call to close it.
    SetAnimPlay(Hash_Walk, Engine::Animator::kKeepTime, 1.0f);
    SetAnimParamBool(ParamBoo_Walk, true);
}

void DefenseAvatarSkelton::PlayCatchComeBacker(CatchMotionKind motKind) {
    // Middle and Center hold for any kind the switch does not name. ComeBackerUnder changes only
    // the height, so it ends as Low and Center; the two hand kinds end as Low with their own side.
    CatchHeight height = CatchHeight::Middle;
    Korvex::CatchSide side = Korvex::CatchSide::Center;
    switch (motKind) {
        case CatchMotionKind::ComeBackerNonDominantHand:
            height = CatchHeight::Low;
            side = Korvex::CatchSide::NonDominantHand;
            break;
        case CatchMotionKind::ComeBackerDominantHand:
            height = CatchHeight::Low;
            side = Korvex::CatchSide::DominantHand;
            break;
        case CatchMotionKind::ComeBackerUnder: height = CatchHeight::Low; break;
        default: break;
    }
    // The pitcher's end state is entered first, so the come-backer trigger below is raised with
    // the animator sent there, whatever motion was running before.
    SetAnimPlay(Hash_PitcherEnd, Engine::Animator::kKeepTime, 1.0f);
    // Height and side go in ahead of the trigger, so both are already set when the trigger is
    // acted on. This also updates the CatchSide field.
    SetCatchParam(height, side);
    SetAnimParamTrigger(ParamTrg_ComeBacker);
}

void DefenseAvatarSkelton::PlayTurnRound(Korvex::CatchSide catchSide, CatchHeight catchHeight) {
    // The place of the hips is read before any state is played, because the new pose may move
    // them. Without a hips bone the object's own position is used.
    const Ref<SceneObject> root = GetBone(KorvexBodyBones::Hips);
    const Vector3 position = root ? root->Position() : Object().Position();
    SetAnimPlay(Hash_PitcherEnd, Engine::Animator::kKeepTime, 1.0f);
    SetCatchParam(catchHeight, catchSide);
    SetAnimParamTrigger(ParamTrg_TurnRound);
    // Moves the turn 0.1 forward at once, so the parameters and trigger just written are processed
    // before the position is set below.
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->Step(0.1f);
    // Puts the object where the hips were before the turn. It comes after the step so that any
    // movement the step causes is overwritten. The whole position is taken, height included.
    Object().SetPosition(position);
}

bool DefenseAvatarSkelton::IsPlayingIdle() const {
    return IsAnyState(*this, std::array{Hash_DefenseIdle, Hash_InfieldIdleIn, Hash_InfieldIdle, Hash_InfieldIdleOut,
                                        Hash_OutfieldIdleIn, Hash_OutfieldIdle, Hash_OutfieldIdleOut});
}

bool DefenseAvatarSkelton::IsPlayingRun() const {
    // The two back runs with a hand suffix count as running; Hash_BackRun and Hash_BackWalk do
    // not.
    return IsAnyState(*this, std::array{Hash_Run, Hash_BackRunDmntHand, Hash_BackRunNonDmntHand});
}

bool DefenseAvatarSkelton::IsPlayingThrow() const {
    // The assist throw counts here and in IsPlayingCatch as well, so both tests are true during
    // it. Code that branches on the two must mind which it asks first.
    return IsPlayingAssistThrow() ||
           IsAnyState(*this, std::array{Hash_Throw, Hash_QuickThrowDominant, Hash_QuickThrowNonDominant,
                                        Hash_QuickThrowCenter, Hash_StepThrowCenter, Hash_StepThrowNonDominant,
                                        Hash_RelayThrow, Hash_RelayThrowShort, Hash_ThrowBack, Hash_TossDominant,
                                        Hash_TossNonDominant, Hash_ReverseThrow, Hash_ReverseThrowHold});
}

bool DefenseAvatarSkelton::IsPlayingBaseCatch() const {
    // Covers the way in, the hold and the way out, so it stays true until the fielder has left the
    // base catch altogether, touch results included.
    return IsAnyState(
        *this, std::array{Hash_BaseCatch_In_High, Hash_BaseCatch_High, Hash_BaseCatch_Out_High, Hash_BaseCatch_In_Mid,
                          Hash_BaseCatch_Mid, Hash_BaseCatch_Out_Mid, Hash_BaseCatch_In_Low, Hash_BaseCatch_Low,
                          Hash_BaseCatch_Out_Low, Hash_BaseCatchForceIn, Hash_BaseCatchForce, Hash_BaseCatchForceOut,
                          Hash_BaseCatchForce_Low_In, Hash_BaseCatchForce_Low, Hash_BaseCatchForce_Low_Out,
                          Hash_BaseCatchTouch_In, Hash_BaseCatchTouch_Out, Hash_BaseCatchTouch_TouchSafe,
                          Hash_BaseCatchTouch_TouchOut});
}

bool DefenseAvatarSkelton::IsPlayingRelayCatch() const {
    return IsAnyState(*this,
                      std::array{Hash_RelayCatch, Hash_RelayCatchLoop, Hash_RelayCatchLoop_Low, Hash_RelayCatch_Low});
}

bool DefenseAvatarSkelton::IsPlayingStopCatch() const {
    return IsAnyState(*this,
                      std::array{Hash_CatchMidIn, Hash_CatchMid, Hash_CatchMidOut, Hash_CatchLowIn, Hash_CatchLow,
                                 Hash_CatchLowOut, Hash_CatchFlyIn, Hash_CatchFly, Hash_CatchFlyOut});
}

bool DefenseAvatarSkelton::IsPlayingCatch() const {
    // Built on the narrower tests, so a state added to one of them counts here too. Diving,
    // jumping and relay catches are not included and have to be asked for separately.
    return IsPlayingBaseCatch() || IsPlayingAssistThrow() || IsPlayingStopCatch() ||
           IsAnyState(*this, std::array{Hash_RunCatch_DH_Low, Hash_RunCatch_DH_Mid, Hash_RunCatch_DH_High,
                                        Hash_RunCatch_NDH_Low, Hash_RunCatch_NDH_Mid, Hash_RunCatch_NDH_High,
                                        Hash_RunCatch_Low, Hash_RunCatch_Mid, Hash_RunCatch_High, Hash_RunBackCatch,
                                        Hash_RunBackCatch_DH_High, Hash_RunBackCatch_NDH_High, Hash_SlidingCatch});
}

bool DefenseAvatarSkelton::IsPlayingNonDominantCatch() const {
    return IsAnyState(*this, std::array{Hash_RunCatch_NDH_Low, Hash_RunCatch_NDH_Mid, Hash_RunCatch_NDH_High,
                                        Hash_RunCatch_Low, Hash_RunCatch_Mid, Hash_RunCatch_High});
}

bool DefenseAvatarSkelton::IsPlayingDivingCatch() const {
    return IsAnyState(*this, std::array{Hash_DivingCatch_DH, Hash_DivingCatch_NDH});
}

bool DefenseAvatarSkelton::IsPlayingJumpingCatch() const {
    return IsAnyState(*this, std::array{Hash_JumpingCatch_DH, Hash_JumpingCatch_NDH});
}

bool DefenseAvatarSkelton::IsPlayingTurnRound() const {
    return IsAnyState(*this, std::array{Hash_TurnRoundCenter, Hash_TurnRoundDominantHand, Hash_TurnRoundDominantHand_M,
                                        Hash_TurnRoundDominantHand_H, Hash_TurnRoundNonDominantHand,
                                        Hash_TurnRoundNonDominantHand_M, Hash_TurnRoundNonDominantHand_H});
}

bool DefenseAvatarSkelton::IsSetForceMove() {
    const Ref<Engine::Animator> animator = MyAnimator();
    // The flag is read only from an enabled animator whose own object and the avatar's object are
    // both active. In any other case the answer is false, whatever was last written.
    if (!Object().ActiveInHierarchy() || !animator || !animator->IsEnabled() ||
        !animator->Object().ActiveInHierarchy()) {
        return false;
    }
    return animator->GetBool(ParamBoo_ForceRun);
}

void DefenseAvatarSkelton::OnThrowReleaseFromAnimation() {
    // Receivers are looked up at each notice, so one added or removed since the last throw is
    // taken into account. With no receivers nothing happens.
    for (const Ref<IEventMotionDefense>& receiver : Object().GetComponents<IEventMotionDefense>()) {
        receiver->OnThrowRelease();
    }
}

void DefenseAvatarSkelton::OnTouchRunnerFromAnimation() {
    for (const Ref<IEventMotionDefense>& receiver : Object().GetComponents<IEventMotionDefense>()) {
        receiver->OnTouchRunner();
    }
}

void DefenseAvatarSkelton::TransToDefense(RoleType role) {
    // Catcher and pitcher each have a transition state that leads out of their own motion. Every
    // other role goes straight to the fielders' idle.
    const int state = role == RoleType::Catcher   ? Engine::NameHash("BaseLayer.Transition.Catcher")
                      : role == RoleType::Pitcher ? Engine::NameHash("BaseLayer.Transition.Pitcher")
                                                  : Hash_DefenseIdle;
    SetAnimPlay(state, Engine::Animator::kKeepTime, 1.0f);
}

void DefenseAvatarSkelton::ChangeIdleMotion(IdleKind kind) {
    SetAnimParamInt(ParamInt_IdleKind, static_cast<int>(kind));
}

void DefenseAvatarSkelton::SetCatchXY(float CatchX, float CatchY) {
    SetAnimParamFloat(ParamFlt_D_CatchX, CatchX);
    SetAnimParamFloat(ParamFlt_D_CatchY, CatchY);
}

void DefenseAvatarSkelton::SetRunSide(RunSide side) {
    // Same guard as in SetForceRun: the event controller's parameters are left alone.
    if (IsEventController(MyAnimator())) return;
    SetAnimParamInt(ParamInt_RunSide, static_cast<int>(side));
}

void DefenseAvatarSkelton::NoPlayCatchComeBacker() {
    SetAnimParamTrigger(ParamTrg_NoComeBacker);
}

void DefenseAvatarSkelton::PlayCatcherWaitlThrow() {
    SetAnimParamTrigger(ParamTrg_WaitThrow);
    // A cancel still pending from an earlier play could end the new waiting pose at once, so it is
    // cleared here.
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->ResetTrigger(ParamTrg_CancelThrow);
}

bool DefenseAvatarSkelton::IsDefenseController() const {
    const Ref<Engine::Animator> animator = MyAnimator();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // An animator without a controller is turned away first, so it cannot match a fielder asset
    // that is itself null.
    if (!animator || !characters || !animator->Controller()) return false;
    return animator->Controller() == characters->DefAC() || animator->Controller() == characters->DefAC_L();
}

void DefenseAvatarSkelton::ForcePlayIdle() {
    // The entry point of the common defence group and the default idle kind are set before the
    // base class plays the idle, so that idle does not start with the kind left from the last
    // play.
    ForcePlayAnimationEntrypoint(AnimationGroup::DefenseCommon);
    ChangeIdleMotion(IdleKind::Default);
    GameCharacterAvatar::ForcePlayIdle();
}

void DefenseAvatarSkelton::ResetParameters() {
    // Done under any controller. Everything after the next line is for the fielder assets alone,
    // whose parameters these are.
    ClearBodyRotation();
    if (!IsDefenseController()) return;
    SetAnimParamInt(ParamInt_RunSide, static_cast<int>(RunSide::Center));
    SetAnimParamInt(ParamInt_ThrowSide, static_cast<int>(RunSide::Center));
    SetAnimParamFloat(ParamFlt_Speed, 0);
    SetAnimParamBool(ParamBoo_ForceRun, false);
    SetAnimParamFloat(ParamFlt_BodyDirection, 0);
    SetAnimParamBool(ParamBoo_BaseCatchTouchNoTouch, false);
    const Ref<Engine::Animator> animator = MyAnimator();
    // No null test is needed: IsDefenseController has already returned false for a missing
    // animator. Clearing the triggers keeps a request from the last play from firing in the next
    // one.
    for (const int trigger : kResetTriggers) animator->ResetTrigger(trigger);
}

bool DefenseAvatarSkelton::PlayAnimationImpl(CommonAnimationType type) {
    switch (type) {
        case CommonAnimationType::DefenseIdle:
        // No state is played for either type; dropping the speed to 0 is the whole action.
        case CommonAnimationType::Catch: SetAnimParamFloat(ParamFlt_Speed, 0); return true;
        // Reported as handled with nothing done, which keeps the base class from acting on it.
        case CommonAnimationType::Catched: return true;
        // Only the trigger is fired. Unlike PlayThrow, this neither picks a throw side nor touches
        // the ball.
        case CommonAnimationType::Throw: SetAnimParamTrigger(ParamTrg_Throw); return true;
        case CommonAnimationType::Jump: SetAnimParamTrigger(ParamTrg_Jump); return true;
        default: return GameCharacterAvatar::PlayAnimationImpl(type);
    }
}

}  // namespace Korvex
