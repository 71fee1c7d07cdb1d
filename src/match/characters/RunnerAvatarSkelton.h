/*
 * Gives a runner's body its vocabulary of animator parameters and states, and the requests and
 * queries built on them. Names are hashed at compile time, and the inline queries compare those
 * hashes with the state now playing. The class keeps no fields of its own, so what the body is
 * doing is read back from the animator rather than remembered here. It includes the controller's
 * header for the slide kinds, while that header only forward-declares this class, which keeps the
 * two from including each other.
 */
#pragma once

#include "engine/animation/NameHash.h"
#include "src/data/records/CareerEnums.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"

namespace Korvex {

/// The animated body of a base runner, and through the batter's body of every batter: leads, the start from the
/// lead, run, jog and walk, run-stop, slides, U-turns, the after-play idles and the celebration of a run.
class RunnerAvatarSkelton : public GameCharacterAvatar {
public:
    NESTED_ENUM(RunnerAnimationType, int, Halt)
    NESTED_ENUM(IdleAfterType, int, After01 = 1, After03 = 3)

    static constexpr int ParamTrg_Lead = Engine::NameHash("R_Lead");
    // Each hash covers the exact string, so a renamed parameter has to change here and in the
    // animator together. The constant's own name plays no part in it.
    static constexpr int ParamTrg_RunToRight = Engine::NameHash("R_RunToRight");
    static constexpr int ParamTrg_Sliding = Engine::NameHash("R_Sliding");
    static constexpr int ParamTrg_UTurn = Engine::NameHash("R_UTurn");
    static constexpr int ParamTrg_IdleAfter = Engine::NameHash("R_IdleAfter");
    static constexpr int ParamInt_IdleAfterType = Engine::NameHash("R_IdleAfterType");
    static constexpr int ParamInt_SlidingKind = Engine::NameHash("R_SlidingKind");
    static constexpr int ParamBoo_HomeIn = Engine::NameHash("R_HomeIn");
    static constexpr int ParamFlt_MoveMotionSwitch = Engine::NameHash("R_MoveMotionSwitch");
    static constexpr int ParamTrg_RunStop = Engine::NameHash("R_RunStop");
    static constexpr int ParamTrg_JogFromStop = Engine::NameHash("R_JogFromStop");
    static constexpr int ParamBoo_ForceRun = Engine::NameHash("R_Boo_ForceRun");
    static constexpr int ParamTrg_SecondLead = Engine::NameHash("R_Trg_SecondLead");
    // The string is shorter than the constant's name suggests: the parameter is R_Trg_Out, with no
    // mention of home or sliding.
    static constexpr int ParamTrg_HomeSlidingOut = Engine::NameHash("R_Trg_Out");
    static constexpr int ParamInt_AddPoint = Engine::NameHash("R_AddPoint");
    // State hashes cover the whole path from the layer down, not just the last name. Moving a
    // state into another group changes its hash even if the state keeps its name.
    static constexpr int Hash_LeadIdle = Engine::NameHash("BaseLayer.Batter.Running.LeadIdle");
    static constexpr int Hash_LeadIdleBefore = Engine::NameHash("BaseLayer.Batter.Running.LeadIdleBefore");
    static constexpr int Hash_SecondLead = Engine::NameHash("BaseLayer.Batter.Running.LeadSecond");
    static constexpr int Hash_Halt = Engine::NameHash("BaseLayer.Batter.Running.Halt");
    // The three slides are separate states under one Slide group, so a test against one hash
    // misses the other two.
    static constexpr int Hash_Sliding = Engine::NameHash("BaseLayer.Batter.Running.Slide.NormalSliding");
    static constexpr int Hash_HomeSliding = Engine::NameHash("BaseLayer.Batter.Running.Slide.HomeSliding");
    static constexpr int Hash_TurnSliding = Engine::NameHash("BaseLayer.Batter.Running.Slide.TurnSliding");
    // The start of the run is a state apart from Run, so IsPlayingRun is false while it plays and
    // IsPlayingStartRun is true.
    static constexpr int Hash_RunToRight = Engine::NameHash("BaseLayer.Batter.Running.RunToRight");
    static constexpr int Hash_Run = Engine::NameHash("BaseLayer.Batter.Running.Run");
    static constexpr int Hash_Jog = Engine::NameHash("BaseLayer.Batter.Running.Jog");
    static constexpr int Hash_Walk = Engine::NameHash("BaseLayer.Batter.Running.Walk");
    static constexpr int Hash_RunStop = Engine::NameHash("BaseLayer.Batter.Running.RunStop");
    // The numbers follow IdleAfterType, whose values are 1 and 3 with no 2 between them.
    static constexpr int Hash_IdleAfter01 = Engine::NameHash("BaseLayer.Batter.Running.IdleAfter.IdleAfter01");
    static constexpr int Hash_IdleAfter03 = Engine::NameHash("BaseLayer.Batter.Running.IdleAfter.IdleAfter03");
    // The first celebration's state has no digit in its path, unlike the six after it, so these
    // paths can't be built by appending a number.
    static constexpr int Hash_AddPoint1 = Engine::NameHash("BaseLayer.Batter.Running.IdleAfter.AddPoint.AddPoint");
    static constexpr int Hash_AddPoint2 = Engine::NameHash("BaseLayer.Batter.Running.IdleAfter.AddPoint.AddPoint2");
    static constexpr int Hash_AddPoint3 = Engine::NameHash("BaseLayer.Batter.Running.IdleAfter.AddPoint.AddPoint3");
    static constexpr int Hash_AddPoint4 = Engine::NameHash("BaseLayer.Batter.Running.IdleAfter.AddPoint.AddPoint4");
    static constexpr int Hash_AddPoint5 = Engine::NameHash("BaseLayer.Batter.Running.IdleAfter.AddPoint.AddPoint5");
    static constexpr int Hash_AddPoint6 = Engine::NameHash("BaseLayer.Batter.Running.IdleAfter.AddPoint.AddPoint6");
    static constexpr int Hash_AddPoint7 = Engine::NameHash("BaseLayer.Batter.Running.IdleAfter.AddPoint.AddPoint7");
    static constexpr int AddPointCameraStartNo = 1;
    static constexpr int AddPointCameraNum = 5;
    // One past the last number: five cameras counted from 1 are 1 to 5, and 1 + 5 gives 6. A loop
    // over them must stop before this value.
    static constexpr int AddPointCameraEndNo = AddPointCameraStartNo + AddPointCameraNum;

    void ResetParameters() override;
    // Answers true only for BatterIdle, which it plays by setting the speed parameter to 0. Any
    // other type changes nothing here and gives false.
    bool PlayAnimationImpl(CommonAnimationType type) override;
    using GameCharacterAvatar::PlayAnimation;
    // Declaring this overload would hide the base class's PlayAnimation, which is why the using
    // line above brings those back.
    void PlayAnimation(RunnerAnimationType type);
    // The animator's speed parameter, not a speed measured from movement; it reads 0 once
    // BatterIdle has been requested through PlayAnimationImpl.
    float GetSpeed() const { return GetAnimParamFloat(ParamFlt_Speed); }
    void PlayRunStopAnimation();
    void SwitchMoveMotion(bool isGoAway);
    void SetForceRun(bool isOn);
    void SwitchHomeInMotion(bool on);
    void StartLead();
    void PlaySecondLead();
    void StartRunFromLead();
    /// Plays the start of the run from the lead from its first frame, at once, with no cross-fade.
    void PlayStartRunFromLead();
    void StartSliding(SlidingKind kind);
    void DoHomeSlidingOut();
    void StartUTurn();
    void StartRunStop();
    void StartJogFromRunStop();
    void CancelJogFromRunStop();
    void IdleAfter(IdleAfterType type);
    void PlayIdleAfter(IdleAfterType type);
    /// The celebration of a run scored, chosen by the score and the base; answers the staging code of the scene.
    int PlayAddPointMotion(bool isHome, BaseType baseType);
    /// The same choice for a given draw from 0 to 9: the motion and the staging code.
    static std::pair<int, int> ChooseAddPointMotion(int own, int other, int added, BaseType baseType, int draw);
    void PlayQuestResultMotion(bool isLeft, bool isSuccess);
    void PlayCareerHighResultMotion(bool isLeft, bool isSuccess, Career::Condition condition);
    void OnForwardDirectionFromAnimation() {}
    // Applies the current rotation itself and does not go through the empty method above.
    void OnForwardDirectionFromAnimation_Wrapper() { ApplyCurrentRotation(); }

    // The second lead, the lead idle and the idle before it are three distinct states, so code
    // asking whether he is in any lead pose has to check all three.
    bool IsPlayingSecondLead() const { return IsCurrentState(Hash_SecondLead); }
    bool IsPlayingLeadIdle() const { return IsCurrentState(Hash_LeadIdle); }
    bool IsPlayingLeadIdleBefore() const { return IsCurrentState(Hash_LeadIdleBefore); }
    bool IsPlayingHalt() const { return IsCurrentState(Hash_Halt); }
    bool IsPlayingRun() const { return IsCurrentState(Hash_Run); }
    bool IsPlayingJog() const { return IsCurrentState(Hash_Jog); }
    bool IsPlayingWalk() const { return IsCurrentState(Hash_Walk); }
    /// The start of the run from the lead.
    bool IsPlayingStartRun() const { return IsCurrentState(Hash_RunToRight); }
    bool IsPlayingSliding() const;
    bool IsPlayingIdleAfter() const;

    // Both rotation methods are listed by name, so renaming either one means changing this list as
    // well.
    REFLECT(RunnerAvatarSkelton, GameCharacterAvatar, OnForwardDirectionFromAnimation,
            OnForwardDirectionFromAnimation_Wrapper)
};

}  // namespace Korvex
