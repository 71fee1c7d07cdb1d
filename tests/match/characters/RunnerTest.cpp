#include "engine/animation/Animator.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/RunnerAvatarSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "tests/pack/GeneratedControllers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"

namespace Korvex {
namespace {

/// A runner on the running part of the players' animation asset, with the bones down to his right toe. The field
/// has no bases laid out, so every base point is the origin.
class RunnerTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
        object->SetActive(false);
        animator = object->AddComponent<Engine::Animator>();
        animator->SetController(::Testing::GeneratedController("player"));
        toe = SceneObject::Create(
            "RightToeBase",
            SceneObject::Create(
                "RightFoot", SceneObject::Create(
                                 "RightLeg", SceneObject::Create("RightUpLeg", SceneObject::Create("Hips", object)))));
        avatar = object->AddComponent<RunnerAvatarSkelton>();
        runner = object->AddComponent<RunnerControllerSkelton>();
        object->SetActive(true);
        runner->ConnectAvatar(avatar);
        avatar->PauseAnimator();
        RunFrames(1);
    }
    void Step(int count) {
        for (int i = 0; i < count; ++i) {
            animator->Step(1.0f / 60);
            avatar->EventWrapper()->ManualUpdate();
        }
    }
    bool Is(std::string_view state) const { return animator->CurrentState().IsName(state); }

    Ref<SceneObject> object = SceneObject::Create("Runner");
    Ref<Engine::Animator> animator;
    Ref<SceneObject> toe;
    Ref<RunnerAvatarSkelton> avatar;
    Ref<RunnerControllerSkelton> runner;
};

TEST_F(RunnerTest, TouchesFreeForcedRunnersOnlyPastTheirBaseAndTheBatterRunnerGetsFirst) {
    runner->OnSpawn();
    EXPECT_EQ(runner->Duty(), RunnerDuty::Advance);
    EXPECT_TRUE(runner->IsForceRunning());
    EXPECT_EQ(runner->TargetOccupation(), BaseType::First);
    runner->OnBaseTouch(BaseType::First);
    EXPECT_EQ(runner->Duty(), RunnerDuty::None);
    EXPECT_TRUE(runner->IsGettingBase());
    EXPECT_EQ(runner->CurrentOccupation(), BaseType::First);

    // Forced from third, home does not free him: only his scoring does.
    runner->SetupOnBase(BaseType::Third);
    runner->UpdateDutyTo(RunnerDuty::Maybe);
    runner->UpdateDutyTo(RunnerDuty::Advance);
    ASSERT_EQ(runner->Duty(), RunnerDuty::Advance);
    EXPECT_EQ(runner->TargetOccupation(), BaseType::Home);
    runner->OnBaseTouch(BaseType::Home);
    EXPECT_EQ(runner->Duty(), RunnerDuty::Advance);
    EXPECT_TRUE(runner->IsWaitOnHome());
    EXPECT_EQ(runner->GetProgress(), 400);
    runner->OnHomein();
    EXPECT_EQ(runner->Duty(), RunnerDuty::None);
    EXPECT_TRUE(runner->IsHomeIn());
    EXPECT_FALSE(runner->IsAlive());

    // Forced from second, third frees him.
    runner->SetupOnBase(BaseType::Second);
    runner->UpdateDutyTo(RunnerDuty::Maybe);
    runner->UpdateDutyTo(RunnerDuty::Advance);
    runner->OnBaseTouch(BaseType::Third);
    EXPECT_EQ(runner->Duty(), RunnerDuty::None);
}

// A body that led off a base in an earlier half-inning came back to bat still marked as leading; as a batter-runner he
// then began an advance with the start from the lead, whose motion never came, and the play never ended.
TEST_F(RunnerTest, ABatterWhoBecomesARunnerIsNotLeading) {
    runner->SetupOnBase(BaseType::First);
    runner->StartLead();
    ASSERT_TRUE(runner->IsLeading());
    runner->OnSpawn();
    EXPECT_FALSE(runner->IsLeading());
}

// The two clients of a real-time match begin the lead at their own pitch starts and meet the ball at their own
// moments: from whatever phase he stands in, the aligned lead must be one animation state at one time, in place.
TEST_F(RunnerTest, AnAlignedLeadStandsInOnePhaseWhateverPhaseItCameFrom) {
    runner->SetupOnBase(BaseType::First);
    runner->StartLead();
    object->SetPosition(Vector3(1, 0, 2));
    std::vector<std::pair<int, float>> phases;
    for (const int before : {0, 7, 37, 85, 151}) {
        avatar->PlaySecondLead();
        Step(before);
        runner->AlignSecondLead(50);
        const Engine::StateInfo now = animator->CurrentState();
        phases.emplace_back(now.fullPathHash, now.normalizedTime);
        EXPECT_TRUE(Engine::Near(object->Position(), Vector3(1, 0, 2))) << before;
    }
    for (const auto& phase : phases) EXPECT_EQ(phase, phases.front());
    // The second lead has run through its set-up into the loop by then.
    EXPECT_TRUE(avatar->IsPlayingLeadIdle() || avatar->IsPlayingSecondLead());
    // Out of the lead, nothing is touched.
    animator->Play("BaseLayer.Batter.Running.Run", 0.25f);
    Step(1);
    const float time = animator->CurrentState().normalizedTime;
    runner->AlignSecondLead(50);
    EXPECT_TRUE(avatar->IsPlayingRun());
    EXPECT_EQ(animator->CurrentState().normalizedTime, time);
}

// A runner who leaves his lead with the pitch starts his run at each client's own pitch start: from whatever phase
// of the start or the run he stands in, the aligned run must be one animation state at one time, in place.
TEST_F(RunnerTest, ARunFromTheLeadAlignedStandsInOnePhaseWhateverPhaseItCameFrom) {
    runner->SetupOnBase(BaseType::First);
    runner->StartLead();
    Step(40);
    runner->RunFromLead();
    std::vector<std::pair<int, float>> phases;
    for (const int since : {0, 2, 15, 24, 41, 77}) {
        avatar->PlayStartRunFromLead();
        Step(since);
        object->SetPosition(Vector3(3, 0, 4));
        EXPECT_TRUE(runner->AlignRunFromLead(70)) << since;
        const Engine::StateInfo now = animator->CurrentState();
        EXPECT_EQ(animator->NextState().shortNameHash, 0) << since;
        phases.emplace_back(now.fullPathHash, now.normalizedTime);
        EXPECT_TRUE(Engine::Near(object->Position(), Vector3(3, 0, 4))) << since;
    }
    for (const auto& phase : phases) EXPECT_EQ(phase, phases.front());
    // By then the start is over and he runs.
    EXPECT_TRUE(avatar->IsPlayingRun());
    // A run still inside its start is put there too, and a lead is not a run.
    EXPECT_TRUE(runner->AlignRunFromLead(5));
    EXPECT_TRUE(avatar->IsPlayingStartRun());
    runner->SetupOnBase(BaseType::First);
    runner->StartLead();
    Step(3);
    const float time = animator->CurrentState().normalizedTime;
    EXPECT_FALSE(runner->AlignRunFromLead(70));
    EXPECT_FALSE(avatar->IsPlayingRun());
    EXPECT_EQ(animator->CurrentState().normalizedTime, time);
}

TEST_F(RunnerTest, EachRequestedDutyIsTakenOnlyFromTheDutiesItsRuleNames) {
    struct Case {
        BaseType began;
        RunnerDuty from;
        RunnerDuty requested;
        RunnerDuty result;
    };
    for (const Case& c : std::vector<Case>{
             {BaseType::First, RunnerDuty::Advance, RunnerDuty::None, RunnerDuty::None},
             {BaseType::First, RunnerDuty::Back, RunnerDuty::None, RunnerDuty::Back},
             {BaseType::First, RunnerDuty::None, RunnerDuty::Advance, RunnerDuty::None},
             {BaseType::First, RunnerDuty::Maybe, RunnerDuty::Advance, RunnerDuty::Advance},
             {BaseType::Home, RunnerDuty::None, RunnerDuty::Advance, RunnerDuty::Advance},
             {BaseType::First, RunnerDuty::Advance, RunnerDuty::Back, RunnerDuty::Advance},
             {BaseType::First, RunnerDuty::Advance, RunnerDuty::Maybe, RunnerDuty::Advance},
         }) {
        runner->SetupOnBase(c.began);
        if (c.from == RunnerDuty::Maybe || c.from == RunnerDuty::Advance) runner->UpdateDutyTo(RunnerDuty::Maybe);
        if (c.from == RunnerDuty::Advance) runner->UpdateDutyTo(RunnerDuty::Advance);
        if (c.from == RunnerDuty::Back) runner->UpdateDutyTo(RunnerDuty::Back);
        runner->SetPosition(Vector3(5, 0, 5));  // off his base
        ASSERT_EQ(runner->Duty(), c.from) << EnumName(c.from);
        runner->UpdateDutyTo(c.requested);
        EXPECT_EQ(runner->Duty(), c.result) << EnumName(c.from) << " -> " << EnumName(c.requested);
    }
}

TEST_F(RunnerTest, ASlideCarriesHimOntoTheBaseAndEndsHisMove) {
    // Linked to home, whose point is the origin; he slides in along +z.
    for (const auto& [kind, start] :
         std::vector<std::pair<SlidingKind, float>>{{SlidingKind::Normal, -3.2f}, {SlidingKind::Home, -3.9f}}) {
        runner->SetCurrentLinkBase(BaseType::Home);
        object->SetPosition(Vector3(0, 0, start));
        animator->SetApplyRootMotion(true);
        animator->Play("BaseLayer.Batter.Running.Run", 0.0f);
        Step(1);
        EXPECT_FALSE(runner->IsOnBase());
        runner->StartSliding(kind);
        Step(60);
        const float carried = object->Position().z - start;
        EXPECT_NEAR(carried, kind == SlidingKind::Home ? 3.5f : 2.8f, 0.1f) << EnumName(kind);
        EXPECT_LT(toe->Parent()->Position().Length(), 1.0f);
        EXPECT_TRUE(runner->IsOnBase()) << EnumName(kind);
    }
}

// The turn's root motion turned the body, but the recorded body direction stayed as it was: the run back then
// turned him by the whole turn once more, he ran back facing away from his base, and his slide carried him off it.
TEST_F(RunnerTest, AfterAUTurnHeFacesTheWayHeRunsBack) {
    object->SetRotation(Quaternion::Identity);
    avatar->ApplyCurrentRotation();
    animator->SetApplyRootMotion(true);
    animator->Play("BaseLayer.Batter.Running.Run", 0.0f);
    Step(1);
    runner->StartUTurn();
    int steps = 0;
    while (!avatar->IsPlayingRun() || steps < 10) {
        Step(1);
        ASSERT_LT(++steps, 120) << animator->CurrentState().path;
    }
    EXPECT_TRUE(Engine::Near(object->Forward(), Vector3::Back, 0.02f));
    EXPECT_TRUE(Engine::Near(avatar->BodyDirection(), object->Forward(), 0.02f));
    // The run back points him along his way home from here.
    avatar->PointBodyToDirection(Vector3::Back);
    EXPECT_TRUE(Engine::Near(object->Forward(), Vector3::Back, 0.02f));
}

TEST_F(RunnerTest, ARunStopJogsWhenTheJogIsAskedForAndHaltsOtherwise) {
    avatar->SetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed, 3.5f);
    for (const bool jog : {true, false}) {
        animator->Play("BaseLayer.Batter.Running.Run", 0.0f);
        Step(1);
        avatar->StartRunStop();
        if (jog) avatar->StartJogFromRunStop();
        Step(60);
        EXPECT_EQ(avatar->IsPlayingJog(), jog);
        EXPECT_EQ(avatar->IsPlayingHalt(), !jog);
    }
    // A cancelled jog halts.
    animator->Play("BaseLayer.Batter.Running.Run", 0.0f);
    Step(1);
    avatar->StartRunStop();
    avatar->StartJogFromRunStop();
    avatar->CancelJogFromRunStop();
    Step(60);
    EXPECT_TRUE(avatar->IsPlayingHalt());
}

// A runner standing in his after-play idle on a base, sent on by a later throw, glided in the idle pose and never
// started his slide, so the play never ended. From either idle he runs, walks, turns and slides as from the plain one.
TEST_F(RunnerTest, ARunnerStandingAfterAPlayCanBeSentOn) {
    using IdleAfterType = RunnerAvatarSkelton::IdleAfterType;
    for (const IdleAfterType type : {IdleAfterType::After01, IdleAfterType::After03}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto standAfterPlay = [&] {
            avatar->SetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed, 0.0f);
            animator->Play("BaseLayer.Batter.Running.Idle", 0.0f);
            Step(1);
            avatar->IdleAfter(type);
            Step(10);
            ASSERT_TRUE(avatar->IsPlayingIdleAfter()) << animator->CurrentState().path;
        };
        standAfterPlay();
        avatar->PlayMove(7.0f);
        Step(10);
        EXPECT_TRUE(avatar->IsPlayingRun()) << animator->CurrentState().path;

        standAfterPlay();
        avatar->PlayMove(2.75f);
        Step(10);
        EXPECT_TRUE(avatar->IsPlayingWalk()) << animator->CurrentState().path;

        standAfterPlay();
        runner->StartUTurn();
        Step(5);
        EXPECT_TRUE(Is("Running.UTurn")) << animator->CurrentState().path;

        // Sent on to home, whose point is the origin: his slide starts from the idle pose and carries him onto it.
        standAfterPlay();
        runner->SetCurrentLinkBase(BaseType::Home);
        object->SetPosition(Vector3(0, 0, -3.2f));
        object->SetRotation(Quaternion::Identity);
        avatar->ApplyCurrentRotation();
        animator->SetApplyRootMotion(true);
        runner->StartSliding(SlidingKind::Normal);
        Step(60);
        EXPECT_TRUE(runner->IsOnBase()) << animator->CurrentState().path;
        animator->SetApplyRootMotion(false);
    }
}

TEST_F(RunnerTest, TheCelebrationFollowsTheScoreAndTheBase) {
    struct Case {
        int own, other, added;
        BaseType base;
        int draw, motion, code;
    };
    for (const Case& c : std::vector<Case>{
             {1, 0, 1, BaseType::First, 4, 6, 2},
             {1, 0, 1, BaseType::Third, 4, 6, 3},
             {1, 0, 1, BaseType::Second, 4, 3, 1},
             {3, 5, 1, BaseType::Second, 7, 5, 0},
             {4, 4, 2, BaseType::Home, 9, 5, 1},
             {5, 2, 1, BaseType::Second, 0, 5, 0},
         }) {
        const auto [motion, code] = RunnerAvatarSkelton::ChooseAddPointMotion(c.own, c.other, c.added, c.base, c.draw);
        EXPECT_EQ(motion, c.motion) << c.own << "-" << c.other << " draw " << c.draw;
        EXPECT_EQ(code, c.code) << c.own << "-" << c.other << " draw " << c.draw;
    }
}

}  // namespace
}  // namespace Korvex
