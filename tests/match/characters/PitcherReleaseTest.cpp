/*
 * Times a delivery from the request to the moment the ball leaves the hand. StartPitchingMotion
 * begins a wind-up after a wait, ExecPitchingAction decides the pitch, and the throw clip's event
 * releases the ball if the pitch is decided by then. The tests step scaled time and compare the
 * measured seconds within about a frame, with freezes, time-outs, cancels and resets put between
 * the steps. ResetPitching opens each pitch and drops whatever is left of the one before.
 */
#include "tests/match/characters/PitcherFixture.h"
#include "tests/pack/GeneratedControllers.h"

namespace Korvex {
namespace {

using Testing::PitcherFixture;

class PitcherReleaseTest : public PitcherFixture {
protected:
    void SetUp() override {
        PitcherFixture::SetUp();
        m_Data->SetConfig(ConfigParameter::Pitching_TimingGaugeSettings, {1.0f, 1.5f, 1.7f, 0.4f});
        m_Data->SetConfig(ConfigParameter::Batting_PreCourse_Ballance0, {0.5f});
    }

    /// Runs until the wind-up has started, and gives the seconds that took.
    float RunUntilWindUp(const Ref<PitcherControllerSkelton>& pitcher) {
        // Scaled game time, the clock that the frames advance. If the limit of 5 seconds runs out,
        // the expectation fails and the time so far is still returned.
        const double start = Time::Scaled();
        EXPECT_TRUE(RunUntil([&] { return pitcher->IsPitchingMotionStarted(); }, 5));
        return static_cast<float>(Time::Scaled() - start);
    }

    /// Runs until the ball has left the hand, and gives the seconds that took.
    float RunUntilRelease(const Ref<PitcherControllerSkelton>& pitcher) {
        const double start = Time::Scaled();
        EXPECT_TRUE(RunUntil([&] { return pitcher->IsBallRelease(); }, 10));
        return static_cast<float>(Time::Scaled() - start);
    }
};

constexpr float kFrame = 1.0f / 60;

TEST_F(PitcherReleaseTest, TheWindUpWaitsSoThatAShortDeliveryTakesNoLessThanTheShortestTime) {
    struct Case {
        float releaseTenths;
        float wait;
    };
    // The wait is 0.4 s plus whatever the release time lacks of 1.7 s. At 1.5 s that is 0.4 + 0.2
    // = 0.6, so the delivery lasts 2.1 s in all, as it does at 1.7 s; at 2.0 s nothing is lacking
    // and the wait stays 0.4.
    for (const Case c : {Case{15, 0.6f}, Case{20, 0.4f}, Case{17, 0.4f}}) {
        const Ref<PitcherControllerSkelton> pitcher = MakePitcher(c.releaseTenths);
        EXPECT_FLOAT_EQ(m_Avatar->GetReleaseTime(), c.releaseTenths / 10);
        pitcher->ResetPitching();
        pitcher->StartPitchingMotion(pitcher->releaseMinTime(), pitcher->pitchingWaitTime());
        EXPECT_TRUE(pitcher->IsPlayingPrePitchingAction());
        EXPECT_NEAR(RunUntilWindUp(pitcher), c.wait, kFrame) << c.releaseTenths;
        EXPECT_TRUE(pitcher->IsPitching());
        EXPECT_FALSE(pitcher->IsPlayingPrePitchingAction());
        Destroy(Ref<SceneObject>(pitcher->Object()));
        RunFrames(1);
    }
}

TEST_F(PitcherReleaseTest, TheBallLeavesTheHandAtTheThrowClipsReleaseEventOnce) {
    // The parameter says 1.7 s and the clip's event 1.2 s, so the time measured below shows that
    // the event decides.
    const Ref<PitcherControllerSkelton> pitcher = MakePitcher(17, 1.2f);
    pitcher->ResetPitching();
    pitcher->ExecPitchingAction(false);
    // True while the release is still to come, and false once the ball has gone. Executing the
    // pitch also starts the wind-up at once when none is under way.
    EXPECT_TRUE(pitcher->CheckExecBallRelease());
    EXPECT_TRUE(pitcher->IsPitchingMotionStarted());
    // The throw state starts two steps after the wind-up, one for each trigger.
    EXPECT_NEAR(RunUntilRelease(pitcher), 1.2f + 2 * kFrame, 1.5f * kFrame);
    EXPECT_FALSE(pitcher->CheckExecBallRelease());
    EXPECT_TRUE(m_Animator->CurrentState().IsName("BaseLayer.Pitcher.Release"));

    // A second release request of the same pitch does nothing, and the next pitch starts afresh.
    pitcher->OnBallReleaseFromAnimation_Func();
    EXPECT_TRUE(pitcher->IsBallRelease());
    pitcher->ResetPitching();
    EXPECT_FALSE(pitcher->IsBallRelease());
    EXPECT_FALSE(pitcher->IsPitching());
}

TEST_F(PitcherReleaseTest, WithThePlayersOwnControllerTheBallLeavesAtItsReleaseTime) {
    const Ref<PitcherControllerSkelton> pitcher = MakePitcher(17);
    m_Animator->SetController(::Testing::GeneratedController("player"));
    RunFrames(1);
    pitcher->ResetPitching();
    pitcher->ExecPitchingAction(false);
    // The expected time comes from the avatar and not from a constant: in this asset the clip's
    // event and its ReleaseTime have to agree.
    EXPECT_NEAR(RunUntilRelease(pitcher), m_Avatar->GetReleaseTime() + 2 * kFrame, 1.5f * kFrame);
}

TEST_F(PitcherReleaseTest, AWindUpFrozenByThePreCircleReleasesAsMuchLater) {
    const Ref<PitcherControllerSkelton> pitcher = MakePitcher(17, 1.2f);
    pitcher->ResetPitching();
    pitcher->ExecPitchingAction(false);
    const double start = Time::Scaled();
    RunSeconds(0.5f);
    // Stops the animator alone while scaled time runs on. The clip's event moves back by the 0.5 s
    // of the freeze, so the ball leaves after 1.2 + 0.5 s and the two trigger steps.
    pitcher->StopAnimator();
    EXPECT_EQ(m_Animator->Speed(), 0);
    RunSeconds(0.5f);
    pitcher->PlayAnimator();
    EXPECT_EQ(m_Animator->Speed(), 1);
    EXPECT_TRUE(RunUntil([&] { return pitcher->IsBallRelease(); }));
    EXPECT_NEAR(static_cast<float>(Time::Scaled() - start), 1.2f + 0.5f + 2 * kFrame, 1.5f * kFrame);
}

TEST_F(PitcherReleaseTest, APitchStillUndecidedAtTheReleaseWaitsForItAndThenForThePreCircle) {
    const Ref<PitcherControllerSkelton> pitcher = MakePitcher(17, 1.2f);
    pitcher->ResetPitching();
    // Starts the wind-up with no wait and no decided pitch. The 2 seconds that follow take the
    // clip past its event at 1.2 s, and the ball has to stay in the hand.
    pitcher->StartPitchingMotion(1.7f, 0);
    RunUntilWindUp(pitcher);
    RunSeconds(2.0f);
    EXPECT_FALSE(pitcher->IsBallRelease());
    // Passing true adds the pre-circle, so the late release comes half a second after the
    // decision, the length set in SetUp, and not at once.
    pitcher->ExecPitchingAction(true);
    EXPECT_NEAR(RunUntilRelease(pitcher), 0.5f, 1.5f * kFrame);
}

TEST_F(PitcherReleaseTest, AResetBeforeTheReleaseCancelsIt) {
    const Ref<PitcherControllerSkelton> pitcher = MakePitcher(17, 1.2f);
    pitcher->ResetPitching();
    pitcher->ExecPitchingAction(false);
    RunSeconds(0.6f);
    // The reset comes at 0.6 s, halfway to the event. The 1.5 s after it run well past 1.2 s, so a
    // release left pending would show.
    pitcher->ResetPitching();
    RunSeconds(1.5f);
    EXPECT_FALSE(pitcher->IsBallRelease());
}

TEST_F(PitcherReleaseTest, AWindUpWaitingForATimeOutStartsAfterItUnlessThePauseOrAResetDropsIt) {
    const Ref<InGameManager> manager = InGameManager::I();
    ASSERT_TRUE(manager);
    enum class Then { Nothing, Cancel, Reset };
    for (const Then then : {Then::Nothing, Then::Cancel, Then::Reset}) {
        const Ref<PitcherControllerSkelton> pitcher = MakePitcher(17, 1.2f);
        pitcher->ResetPitching();
        // The pause is requested before the wind-up, so the wait of 0.4 s does not lead to a start
        // even after a full second. The pitch is decided during the pause and has to be
        // remembered.
        manager->RequestTimePause(true);
        pitcher->StartPitchingMotion(1.7f, 0.4f);
        pitcher->ExecPitchingAction(true);
        RunSeconds(1.0f);
        EXPECT_FALSE(pitcher->IsPitchingMotionStarted());
        if (then == Then::Cancel) pitcher->CancelPitchingMotion();
        if (then == Then::Reset) pitcher->ResetPitching();
        manager->EndTimePause();
        // Long enough for the whole delivery: the wait of 0.4 s, the pre-circle of 0.5 s and the
        // clip's 1.2 s come to 2.1 s. A dropped pitch therefore had time to appear if it were
        // still alive.
        RunSeconds(2.5f);
        const bool delivered = then == Then::Nothing;
        EXPECT_EQ(pitcher->IsPitchingMotionStarted(), delivered) << static_cast<int>(then);
        EXPECT_EQ(pitcher->IsBallRelease(), delivered) << static_cast<int>(then);
        // Dropping the pitch must also end the state before the wind-up, or the pitcher would seem
        // to be still preparing.
        if (!delivered) EXPECT_FALSE(pitcher->IsPlayingPrePitchingAction());
        Destroy(Ref<SceneObject>(pitcher->Object()));
        RunFrames(1);
    }
}

TEST_F(PitcherReleaseTest, TheAvatarAnswersForTheDeliveryStates) {
    MakePitcher(17);
    using Type = GameCharacterAvatar::CommonAnimationType;
    EXPECT_TRUE(m_Avatar->IsPlaying(Type::PitchingIdleBefore));
    // Play requests for the delivery set triggers, so the new state is there after a frame and not
    // right after the call.
    m_Avatar->PlayAnimation(Type::PitchingToIdle);
    RunFrames(1);
    EXPECT_TRUE(m_Avatar->IsPlaying(Type::PitchingIdle));
    m_Avatar->PlayAnimation(Type::PitchingThrow);
    RunFrames(1);
    EXPECT_TRUE(m_Avatar->IsPlaying(Type::PitchingThrow));

    // A tired pitcher's idle is the tired one; the pending return to the idle is cancelled first.
    m_Avatar->ToIdle();
    // With the trigger still set, the next step would take him to the plain Idle and away from the
    // tired stance.
    m_Avatar->SetTiring(2);
    EXPECT_FALSE(m_Animator->GetBool(GameCharacterAvatar::ParamTrg_PitchingBefore));
    m_Avatar->PlayAnimation(Type::PitchingIdleBefore);
    RunFrames(1);
    EXPECT_TRUE(m_Animator->CurrentState().IsName("BaseLayer.Pitcher.IdleTiring2"));
    // The question is about the kind of idle: the tired variant also answers as the idle before
    // the pitch.
    EXPECT_TRUE(m_Avatar->IsPlaying(Type::PitchingIdleBefore));

    // Both values are written at once, so no frame is needed before reading them, and they stay
    // until the parameters are reset.
    m_Avatar->PlayAnimation(Type::PitcherWinAfterIdle);
    m_Avatar->PlayAnimation(Type::PitcherFourBall);
    EXPECT_EQ(m_Animator->GetInt(GameCharacterAvatar::ParamInt_PitcherWinAfter), 2);
    EXPECT_TRUE(m_Animator->GetBool(GameCharacterAvatar::ParamBoo_FourBall));
    m_Avatar->ResetPitcherParameters();
    EXPECT_EQ(m_Animator->GetInt(GameCharacterAvatar::ParamInt_PitcherWinAfter), 0);
    EXPECT_FALSE(m_Animator->GetBool(GameCharacterAvatar::ParamBoo_FourBall));
}

}  // namespace
}  // namespace Korvex
