/*
 * Declares the fielder's avatar along with the hashes that tie it to its animation assets. Callers
 * choose a motion with the parameter and trigger methods or enter a state directly, then follow
 * its progress through the state tests, which compare the animator's current state with the
 * hashes. The parameters live in the animator and keep their values from one motion to the next,
 * so a play method writes the selectors it depends on and ResetParameters is needed between plays.
 * Throw release and runner touch come back from the animation through two reflected methods.
 */
#pragma once

#include "engine/animation/NameHash.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/MotionDefine.h"

namespace Korvex {

// The number of the chosen kind is written straight into ParamInt_IdleKind, so the order of the
// names has to agree with the conditions in the animation assets. ForcePlayIdle goes back to
// Default.
NAMED_ENUM(IdleKind, int, Default, Outfield, Infield)
NAMED_ENUM(BaseCatchTouchOutKind, int, None, Safe, Out)

/// The body of a fielder: idle, walk and run, the catches, throws, base touches and the catcher's throw-ready poses
/// on the fielders' animation assets, and the pitcher's and catcher's own before a ball is in play.
class DefenseAvatarSkelton : public GameCharacterAvatar {
public:
    // Parameter hashes are worked out from the names at compile time, so a misspelled name still
    // builds and simply fails to match the parameter in the asset. The triggers that
    // ResetParameters clears are spelled a second time in its list, so a rename has to be made in
    // both places.
    static constexpr int ParamInt_IdleKind = Engine::NameHash("D_Enum_IdleKind");
    static constexpr int ParamInt_RunSide = Engine::NameHash("D_Enum_RunSide");
    static constexpr int ParamTrg_CatchIn = Engine::NameHash("D_Trg_CatchIn");
    static constexpr int ParamTrg_CatchOut = Engine::NameHash("D_Trg_CatchOut");
    // Shared by the plain, base, first-base and relay catches. The last value stays, which is why
    // each of those catch-in methods writes it before firing its trigger.
    static constexpr int ParamInt_CatchHeight = Engine::NameHash("D_Enum_CatchHeight");
    static constexpr int ParamInt_CatchSide = Engine::NameHash("D_Enum_CatchSide");
    static constexpr int ParamTrg_BaseCatchTouchIn = Engine::NameHash("D_Trg_BaseCatchTouchIn");
    static constexpr int ParamTrg_BaseCatchTouchOut = Engine::NameHash("D_Trg_BaseCatchTouchOut");
    static constexpr int ParamTrg_Throw = Engine::NameHash("D_Trg_Throw");
    static constexpr int ParamTrg_ThrowFeint = Engine::NameHash("D_Trg_ThrowFeint");
    static constexpr int ParamTrg_QuickThrow = Engine::NameHash("D_Trg_QuickThrow");
    // The words stand in the other order in the asset's name; the string is what counts.
    static constexpr int ParamTrg_ThrowReverse = Engine::NameHash("D_Trg_ReverseThrow");
    // One selector for the plain, quick, step, relay and reverse throws and the toss. Some methods
    // narrow it: PlayThrow and PlayReverseThrow write only Back or Center, PlayToss only one of
    // the two hands.
    static constexpr int ParamInt_ThrowSide = Engine::NameHash("D_Enum_ThrowSide");
    static constexpr int ParamTrg_ThrowAssist = Engine::NameHash("D_Trg_ThrowAssist");
    static constexpr int ParamTrg_Toss = Engine::NameHash("D_Trg_Toss");
    static constexpr int ParamTrg_StepThrow = Engine::NameHash("D_Trg_StepThrow");
    static constexpr int ParamTrg_BallPresent = Engine::NameHash("D_Trg_BallPresent");
    static constexpr int ParamTrg_BaseCatchIn = Engine::NameHash("D_Trg_BaseCatchIn");
    static constexpr int ParamTrg_BaseCatchForceIn = Engine::NameHash("D_Trg_BaseCatchForceIn");
    static constexpr int ParamTrg_BaseCatchOut = Engine::NameHash("D_Trg_BaseCatchOut");
    // Holds the last kind given to PlayBaseTouchOut; ResetParameters does not change it.
    static constexpr int ParamInt_BaseCatchTouchOutKind = Engine::NameHash("D_Enum_BaseCatchTouchOutKind");
    static constexpr int ParamTrg_RelayIn = Engine::NameHash("D_Trg_RelayIn");
    static constexpr int ParamTrg_RelayOut = Engine::NameHash("D_Trg_RelayOut");
    static constexpr int ParamTrg_DivingCatch = Engine::NameHash("D_Trg_DivingCatch");
    static constexpr int ParamTrg_JumpingCatch = Engine::NameHash("D_Trg_JumpingCatch");
    static constexpr int ParamTrg_SlidingCatch = Engine::NameHash("D_Trg_SlidingCatch");
    static constexpr int ParamTrg_RunStop = Engine::NameHash("D_Trg_RunStop");
    static constexpr int ParamTrg_RunCatchBack = Engine::NameHash("D_Trg_RunCatchBack");
    static constexpr int ParamTrg_ComeBacker = Engine::NameHash("P_Trg_ComeBacker");
    static constexpr int ParamTrg_TurnRound = Engine::NameHash("P_Trg_TurnRound");
    static constexpr int ParamTrg_NoComeBacker = Engine::NameHash("P_Trg_NoComeBacker");
    static constexpr int ParamTrg_GiveUp = Engine::NameHash("D_Trg_GiveUp");
    static constexpr int ParamTrg_GiveUpWithCatch = Engine::NameHash("D_Trg_GiveUpWithCatch");
    static constexpr int ParamTrg_GiveUpSlidingCatch = Engine::NameHash("D_Trg_GiveUpSlidingCatch");
    // The one parameter this class also reads back, in IsSetForceMove.
    static constexpr int ParamBoo_ForceRun = Engine::NameHash("D_Boo_ForceRun");
    // Raised by PlayWalk and lowered by EndWalk. ResetParameters leaves it as it is.
    static constexpr int ParamBoo_Walk = Engine::NameHash("D_Boo_Walk");
    static constexpr int ParamFlt_BodyDirection = Engine::NameHash("D_Flt_BodyDirection");
    // The string is spelled as in the reset list. Changing one alone would stop a pending request
    // from being cleared between plays.
    static constexpr int ParamTrg_WaitThrow = Engine::NameHash("C_Trg_WaitlThrow");
    static constexpr int ParamTrg_CancelThrow = Engine::NameHash("C_Trg_CancelThrow");
    // Works as a latch: once raised by BaseTouchNoTouch it holds until ResetParameters lowers it.
    static constexpr int ParamBoo_BaseCatchTouchNoTouch = Engine::NameHash("D_Boo_BaseCatchTouchNoTouch");

    // These two are constant members of each object, not static ones. Every avatar carries its own
    // copy, and the class cannot be copy-assigned by default.
    const int ParamFlt_D_CatchX = Engine::NameHash("D_CatchX");
    const int ParamFlt_D_CatchY = Engine::NameHash("D_CatchY");

    // State hashes cover the full path, with layer and group, because the tests compare them with
    // the full path hash of the current state. Moving a state to another group in the asset
    // changes its hash even if its own name stays the same.
    static constexpr int Hash_InfieldIdleIn = Engine::NameHash("BaseLayer.Infield_Idle.I_Idle_In");
    static constexpr int Hash_InfieldIdle = Engine::NameHash("BaseLayer.Infield_Idle.I_Idle");
    static constexpr int Hash_InfieldIdleOut = Engine::NameHash("BaseLayer.Infield_Idle.I_Idle_Out");
    static constexpr int Hash_OutfieldIdleIn = Engine::NameHash("BaseLayer.Outfield_Idle.O_Idle_In");
    static constexpr int Hash_OutfieldIdle = Engine::NameHash("BaseLayer.Outfield_Idle.O_Idle");
    static constexpr int Hash_OutfieldIdleOut = Engine::NameHash("BaseLayer.Outfield_Idle.O_Idle_Out");
    // Entered directly by ForcePlayRun and also the main state behind IsPlayingRun.
    static constexpr int Hash_Run = Engine::NameHash("BaseLayer.Move.A_Run");
    static constexpr int Hash_GiveUp = Engine::NameHash("BaseLayer.Move.I_GiveUp");
    static constexpr int Hash_GiveUpWithCatch = Engine::NameHash("BaseLayer.Move.I_GiveUpWithCatch");
    static constexpr int Hash_GiveUpSlidingCatch = Engine::NameHash("BaseLayer.Move.I_GiveUpSliding");
    static constexpr int Hash_BackWalk = Engine::NameHash("BaseLayer.Move.Back.A_BackWalk");
    static constexpr int Hash_BackRun = Engine::NameHash("BaseLayer.Move.Back.A_BackRun");
    static constexpr int Hash_BackRunDmntHand = Engine::NameHash("BaseLayer.Move.Back.A_BackRun_DmntHand");
    static constexpr int Hash_BackRunNonDmntHand = Engine::NameHash("BaseLayer.Move.Back.A_BackRun_NonDmntHand");
    // A throw state added here counts as throwing only once it is listed in IsPlayingThrow as
    // well.
    static constexpr int Hash_Throw = Engine::NameHash("BaseLayer.Throw.A_Throw");
    static constexpr int Hash_QuickThrowDominant = Engine::NameHash("BaseLayer.Throw.I_QuickThrow_DmntHand");
    static constexpr int Hash_QuickThrowNonDominant = Engine::NameHash("BaseLayer.Throw.I_QuickThrow_NonDmntHand");
    static constexpr int Hash_QuickThrowCenter = Engine::NameHash("BaseLayer.Throw.I_QuickThrow");
    static constexpr int Hash_StepThrowCenter = Engine::NameHash("BaseLayer.Throw.I_StepThrow");
    static constexpr int Hash_StepThrowNonDominant = Engine::NameHash("BaseLayer.Throw.I_StepThrow_NonDmntHand");
    static constexpr int Hash_ThrowBack = Engine::NameHash("BaseLayer.Throw.O_ThrowBack");
    static constexpr int Hash_TossNonDominant = Engine::NameHash("BaseLayer.Throw.I_Toss_NonDmntHand");
    static constexpr int Hash_TossDominant = Engine::NameHash("BaseLayer.Throw.I_Toss_DmntHand");
    static constexpr int Hash_ReverseThrow = Engine::NameHash("BaseLayer.Throw.I_Throw_RevSingle");
    static constexpr int Hash_ReverseThrowHold = Engine::NameHash("BaseLayer.Throw.I_Throw_RevSingle_Hold");
    // Has a test of its own and is part of both the throw test and the catch test.
    static constexpr int Hash_AssistThrow = Engine::NameHash("BaseLayer.Throw.O_AssistThrow");
    // Lies in the catch group by its path, yet neither IsPlayingCatch nor IsPlayingThrow covers
    // it; only IsPlayingThrowCancel does.
    static constexpr int Hash_ThrowCancel = Engine::NameHash("BaseLayer.Catch.A_Catch_ThrowCancel");
    // Each height has three states: the way in, the hold and the way out. All nine belong to
    // IsPlayingBaseCatch.
    static constexpr int Hash_BaseCatch_In_High = Engine::NameHash("BaseLayer.BaseCatch.High.I_BaseCatch_High_In");
    static constexpr int Hash_BaseCatch_High = Engine::NameHash("BaseLayer.BaseCatch.High.I_BaseCatch_High");
    static constexpr int Hash_BaseCatch_Out_High = Engine::NameHash("BaseLayer.BaseCatch.High.I_BaseCatch_High_Out");
    static constexpr int Hash_BaseCatch_In_Mid = Engine::NameHash("BaseLayer.BaseCatch.Mid.I_BaseCatch_Mid_In");
    static constexpr int Hash_BaseCatch_Mid = Engine::NameHash("BaseLayer.BaseCatch.Mid.I_BaseCatch_Mid");
    static constexpr int Hash_BaseCatch_Out_Mid = Engine::NameHash("BaseLayer.BaseCatch.Mid.I_BaseCatch_Mid_Out");
    static constexpr int Hash_BaseCatch_In_Low = Engine::NameHash("BaseLayer.BaseCatch.Low.I_BaseCatch_Low_In");
    static constexpr int Hash_BaseCatch_Low = Engine::NameHash("BaseLayer.BaseCatch.Low.I_BaseCatch_Low");
    static constexpr int Hash_BaseCatch_Out_Low = Engine::NameHash("BaseLayer.BaseCatch.Low.I_BaseCatch_Low_Out");
    // Force catches have their own states, entered through PlayFirstBaseCatchIn, and count as base
    // catches like the others.
    static constexpr int Hash_BaseCatchForceIn = Engine::NameHash("BaseLayer.BaseCatch.Force.I_BaseCatchForce_In");
    static constexpr int Hash_BaseCatchForce = Engine::NameHash("BaseLayer.BaseCatch.Force.I_BaseCatchForce");
    static constexpr int Hash_BaseCatchForceOut = Engine::NameHash("BaseLayer.BaseCatch.Force.I_BaseCatchForce_Out");
    static constexpr int Hash_BaseCatchForce_Low_In =
        Engine::NameHash("BaseLayer.BaseCatch.Force.I_BaseCatchForce_Low_In");
    static constexpr int Hash_BaseCatchForce_Low = Engine::NameHash("BaseLayer.BaseCatch.Force.I_BaseCatchForce_Low");
    static constexpr int Hash_BaseCatchForce_Low_Out =
        Engine::NameHash("BaseLayer.BaseCatch.Force.I_BaseCatchForce_Low_Out");
    static constexpr int Hash_BaseCatchTouch_In = Engine::NameHash("BaseLayer.BaseCatch.I_BaseCatchTouch_In");
    static constexpr int Hash_BaseCatchTouch_Out = Engine::NameHash("BaseLayer.BaseCatch.I_BaseCatchTouch_Out");
    // The two touch results still count as a base catch, so IsPlayingBaseCatch does not turn false
    // when the result is shown.
    static constexpr int Hash_BaseCatchTouch_TouchSafe =
        Engine::NameHash("BaseLayer.BaseCatch.I_BaseCatchTouch_Out_Safe");
    static constexpr int Hash_BaseCatchTouch_TouchOut =
        Engine::NameHash("BaseLayer.BaseCatch.I_BaseCatchTouch_Out_TouchOut");
    // Catches made standing, in three sets of in, hold and out. IsPlayingStopCatch covers exactly
    // these nine.
    static constexpr int Hash_CatchMidIn = Engine::NameHash("BaseLayer.Catch.A_Catch_Mid_In");
    static constexpr int Hash_CatchMid = Engine::NameHash("BaseLayer.Catch.A_Catch_Mid");
    static constexpr int Hash_CatchMidOut = Engine::NameHash("BaseLayer.Catch.A_Catch_Mid_Out");
    static constexpr int Hash_CatchLowIn = Engine::NameHash("BaseLayer.Catch.A_Catch_Low_In");
    static constexpr int Hash_CatchLow = Engine::NameHash("BaseLayer.Catch.A_Catch_Low");
    static constexpr int Hash_CatchLowOut = Engine::NameHash("BaseLayer.Catch.A_Catch_Low_Out");
    static constexpr int Hash_CatchFlyIn = Engine::NameHash("BaseLayer.Catch.A_FlyCatch_In");
    static constexpr int Hash_CatchFly = Engine::NameHash("BaseLayer.Catch.A_FlyCatch");
    static constexpr int Hash_CatchFlyOut = Engine::NameHash("BaseLayer.Catch.A_FlyCatch_Out");
    // DH and NDH stand for the DmntHand and NonDmntHand parts of the paths. The run catches
    // without either have no hand suffix in the path.
    static constexpr int Hash_RunCatch_DH_Low = Engine::NameHash("BaseLayer.Move.RunCatch.A_RunCatch_DmntHand_Low");
    static constexpr int Hash_RunCatch_DH_Mid = Engine::NameHash("BaseLayer.Move.RunCatch.A_RunCatch_DmntHand_Mid");
    static constexpr int Hash_RunCatch_DH_High = Engine::NameHash("BaseLayer.Move.RunCatch.A_RunCatch_DmntHand_High");
    static constexpr int Hash_RunCatch_NDH_Low = Engine::NameHash("BaseLayer.Move.RunCatch.A_RunCatch_NonDmntHand_Low");
    static constexpr int Hash_RunCatch_NDH_Mid = Engine::NameHash("BaseLayer.Move.RunCatch.A_RunCatch_NonDmntHand_Mid");
    static constexpr int Hash_RunCatch_NDH_High =
        Engine::NameHash("BaseLayer.Move.RunCatch.A_RunCatch_NonDmntHand_High");
    static constexpr int Hash_RunCatch_Low = Engine::NameHash("BaseLayer.Move.RunCatch.A_RunCatch_Low");
    static constexpr int Hash_RunCatch_Mid = Engine::NameHash("BaseLayer.Move.RunCatch.A_RunCatch_Mid");
    static constexpr int Hash_RunCatch_High = Engine::NameHash("BaseLayer.Move.RunCatch.A_RunCatch_High");
    static constexpr int Hash_BackCatch = Engine::NameHash("BaseLayer.Move.RunCatch.A_RunCatch_High");
    static constexpr int Hash_RunBackCatch_DH_High =
        Engine::NameHash("BaseLayer.Move.RunCatch.A_RunBackCatch_DmntHand_High");
    static constexpr int Hash_RunBackCatch_NDH_High =
        Engine::NameHash("BaseLayer.Move.RunCatch.A_RunBackCatch_NonDmntHand_High");
    static constexpr int Hash_RunBackCatch = Engine::NameHash("BaseLayer.Move.RunCatch.A_RunBackCatch");
    // Diving and jumping catches have separate tests and are not part of IsPlayingCatch.
    static constexpr int Hash_DivingCatch_DH = Engine::NameHash("BaseLayer.Move.DiveCatch.A_DivingCatch_DmntHand");
    static constexpr int Hash_DivingCatch_NDH = Engine::NameHash("BaseLayer.Move.DiveCatch.A_DivingCatch_NonDmntHand");
    static constexpr int Hash_JumpingCatch_DH = Engine::NameHash("BaseLayer.Move.JumpingCatch.A_JumpingCatch_DmntHand");
    static constexpr int Hash_JumpingCatch_NDH =
        Engine::NameHash("BaseLayer.Move.JumpingCatch.A_JumpingCatch_NonDmntHand");
    // Unlike the dive and the jump, the slide is part of IsPlayingCatch besides having its own
    // test.
    static constexpr int Hash_SlidingCatch = Engine::NameHash("BaseLayer.Move.SlidingCatch.O_SlidingCatch_Center");
    // The two relay throws belong to IsPlayingThrow, while the four relay catches below belong to
    // IsPlayingRelayCatch and not to IsPlayingCatch.
    static constexpr int Hash_RelayThrow = Engine::NameHash("BaseLayer.Relay.I_CutCatch_Throw");
    static constexpr int Hash_RelayThrowShort = Engine::NameHash("BaseLayer.Relay.I_CutCatch_ThrowShort");
    static constexpr int Hash_RelayCatchLoop = Engine::NameHash("BaseLayer.Relay.I_CutCatch_Loop");
    static constexpr int Hash_RelayCatch = Engine::NameHash("BaseLayer.Relay.I_CutCatch");
    static constexpr int Hash_RelayCatchLoop_Low = Engine::NameHash("BaseLayer.Relay.I_CutCatch_Loop_Low");
    static constexpr int Hash_RelayCatch_Low = Engine::NameHash("BaseLayer.Relay.I_CutCatch_Low");
    static constexpr int Hash_TurnRoundCenter = Engine::NameHash("BaseLayer.ComeBacker.P_TurnRound_Center");
    static constexpr int Hash_TurnRoundDominantHand = Engine::NameHash("BaseLayer.ComeBacker.P_TurnRound_DmntHand");
    static constexpr int Hash_TurnRoundDominantHand_M = Engine::NameHash("BaseLayer.ComeBacker.P_TurnRound_DmntHand_M");
    static constexpr int Hash_TurnRoundDominantHand_H = Engine::NameHash("BaseLayer.ComeBacker.P_TurnRound_DmntHand_H");
    static constexpr int Hash_TurnRoundNonDominantHand =
        Engine::NameHash("BaseLayer.ComeBacker.P_TurnRound_NonDmntHand");
    static constexpr int Hash_TurnRoundNonDominantHand_M =
        Engine::NameHash("BaseLayer.ComeBacker.P_TurnRound_NonDmntHand_M");
    static constexpr int Hash_TurnRoundNonDominantHand_H =
        Engine::NameHash("BaseLayer.ComeBacker.P_TurnRound_NonDmntHand_H");
    // Common starting state of PlayCatchComeBacker and PlayTurnRound, played before their triggers
    // are fired.
    static constexpr int Hash_PitcherEnd = Engine::NameHash("BaseLayer.ComeBacker.P_Pitcher_End");
    static constexpr int Hash_Walk = Engine::NameHash("BaseLayer.Staging.A_Walk");
    // TransToDefense hashes the same two transition paths in place, so a renamed state has to be
    // changed there too.
    static constexpr int Hash_TransPitcher = Engine::NameHash("BaseLayer.Transition.Pitcher");
    static constexpr int Hash_TransCatcher = Engine::NameHash("BaseLayer.Transition.Catcher");

    // Side given to the latest SetCatchParam, Center until then. ResetParameters does not touch
    // it, so it can still hold the side from an earlier play. The type is written with its
    // namespace because the field has the same name.
    Korvex::CatchSide CatchSide = Korvex::CatchSide::Center;

    void OnMove(Vector3 dir) override;
    void ForcePlayIdle() override;
    // Meant for the time between plays: it withdraws pending triggers, so a motion requested just
    // before the call may never start.
    void ResetParameters() override;
    // Returns true when the type has been dealt with here, even if nothing needed playing; other
    // types get the base class's answer.
    bool PlayAnimationImpl(CommonAnimationType type) override;

    // Parameters

    void ChangeIdleMotion(IdleKind kind);
    using GameCharacterAvatar::SetBodyDirection;
    // Declaring this overload would hide the base class's methods of the same name, so the using
    // line above is needed to keep them callable on this type.
    void SetBodyDirection(float dir);
    // Chooses the form of the next catch without starting it; one of the catch triggers has to
    // follow.
    void SetCatchParam(CatchHeight catchHeight, Korvex::CatchSide catchSide);
    // Both values go to the animator as given, with no clamping, so any limit is up to the caller.
    void SetCatchXY(float CatchX, float CatchY);
    void SetForceRun(bool isOn);
    // Does nothing while the event controller is in place.
    void SetRunSide(RunSide side);
    void EndWalk();
    void BaseTouchNoTouch();

    // Triggers

    void PlayCatch();
    // Pair this with PlayCatchOut when the moment of leaving the catch is decided later; PlayCatch
    // fires both together.
    void PlayCatchIn();
    void PlayCatchOut();
    void PlayDivingCatch();
    void PlayJumpingCatch();
    void PlaySlidingCatch();
    void PlayRunStop();
    void PlayRunCatchBack();
    void PlayGiveUpCatch(TryCatchMotionKind tryType);
    void PlayGiveUpCatcherSliding();
    void PlayBaseCatchIn(CatchHeight catchHeight);
    // Accepts any kind, but only the force kinds choose between forms of the motion; the rest
    // share one fixed value.
    void PlayFirstBaseCatchIn(ThrowCatchMotionKind kind);
    void PlayBaseCatchOut();
    void PlayBaseTouchIn();
    // Give the result of the touch here, since the way out is chosen along with it.
    void PlayBaseTouchOut(BaseCatchTouchOutKind kind);
    void PlayRelayCatchIn(CatchHeight catchHeight);
    void PlayRelayCatchOut();
    void PlayQuickThrow(ThrowSide throwSide);
    void PlayStepThrow(ThrowSide throwSide);
    // isBack picks the throw side, and isDispBall decides whether the batting ball is visible from
    // this call on, before the release notice arrives.
    void PlayThrow(bool isBack, bool isDispBall);
    void PlayRelayThrow(bool isShort);
    void PlayReverseThrow(bool isWithRun);
    // Anything but DominantHand is tossed with the other hand.
    void PlayToss(ThrowSide throwSide);
    void PlayAssistThrow();
    void PlayThrowFeint();
    // Useful only while the feint is still waiting to be taken up by the animator.
    void CancelThrowFeint();
    // Fires its trigger from whatever state is running, with no jump to the pitcher's end state,
    // unlike PlayCatchComeBacker.
    void NoPlayCatchComeBacker();
    void PlayBallPresent();
    // Also withdraws a pending cancel, so call PlayCatcherCancelThrow after this and not before
    // it.
    void PlayCatcherWaitlThrow();
    void PlayCatcherCancelThrow();

    // State plays

    void PlayIdle();
    // Enters the run state without touching the speed parameter or the force-run flag; those have
    // to be set separately.
    void ForcePlayRun();
    // Needs a matching EndWalk, because the walk flag is not lowered by ResetParameters.
    void PlayWalk();
    /// Into the fielders' idle from the battery's own motion.
    void TransToDefense(RoleType role);
    // Replaces the running motion at once and overwrites the catch height and side, so values set
    // beforehand with SetCatchParam are lost.
    void PlayCatchComeBacker(CatchMotionKind motKind);
    // Besides playing the motion, this moves the object itself to where its hips were, so a
    // position read before the call may no longer hold.
    void PlayTurnRound(Korvex::CatchSide catchSide, CatchHeight catchHeight);

    // State tests

    bool IsPlayingIdle() const;
    bool IsPlayingRun() const;
    // True during relay throws and the assist throw as well, not just for the states of PlayThrow.
    bool IsPlayingThrow() const;
    bool IsPlayingAssistThrow() const { return IsCurrentState(Hash_AssistThrow); }
    bool IsPlayingThrowCancel() const { return IsCurrentState(Hash_ThrowCancel); }
    bool IsPlayingBaseCatch() const;
    bool IsPlayingRelayCatch() const;
    bool IsPlayingStopCatch() const;
    // Ask IsPlayingDivingCatch, IsPlayingJumpingCatch and IsPlayingRelayCatch too when every kind
    // of catch matters.
    bool IsPlayingCatch() const;
    bool IsPlayingNonDominantCatch() const;
    bool IsPlayingDivingCatch() const;
    bool IsPlayingJumpingCatch() const;
    bool IsPlayingSlidingCatch() const { return IsCurrentState(Hash_SlidingCatch); }
    bool IsPlayingTurnRound() const;
    // Reports the flag held by the animator, not the last argument of SetForceRun. The two differ
    // when that call was skipped on the event controller.
    bool IsSetForceMove();
    /// Whether the animation controller runs one of the character manager's fielder assets.
    bool IsDefenseController() const;

    // Animation notices, raised on every fielder notice receiver of the object

    void OnThrowReleaseFromAnimation();
    // Reaches each receiver on the avatar's own object; receivers on child or parent objects are
    // not asked for.
    void OnTouchRunnerFromAnimation();

    // The two notice methods are listed so that they can be found by name. If one is renamed, this
    // list and the animation events that name it have to follow.
    REFLECT(DefenseAvatarSkelton, GameCharacterAvatar, OnThrowReleaseFromAnimation, OnTouchRunnerFromAnimation)
};

}  // namespace Korvex
