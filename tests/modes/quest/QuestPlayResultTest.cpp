#include <memory>

#include "engine/input/Input.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/modes/quest/QuestBattingStatePlayResultCommon.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using DirectorState = QuestBattingDirectorState;
using Step = QuestBattingStatePlayResultCommon::State;

/// A judge state that goes on to the next play or to the game set, as the mode's judge states do.
class JudgeProbe final : public QuestBattingStatePlayResultCommon {
public:
    explicit JudgeProbe(float shown, DirectorState next = DirectorState::Next)
        : QuestBattingStatePlayResultCommon(DirectorState::JudgeSniper, nullptr), m_Next(next) {
        SetCommonDefaultTime(shown);
    }

    void OnGotoNextState() override {
        ++m_Leaves;
        Finish(m_Next);
        QuestBattingStatePlayResultCommon::OnGotoNextState();
    }

    int Leaves() const { return m_Leaves; }

private:
    DirectorState m_Next;
    int m_Leaves = 0;
};

class QuestPlayResultTest : public ::Testing::EngineTest {
protected:
    QuestPlayResultTest() {
        const Ref<SceneObject> object = SceneObject::Create("Managers");
        m_Data = object->AddComponent<GlobalDataManager>();
        m_Time = object->AddComponent<TimeManager>();
    }

    void SetAutoSkip(float seconds) { m_Data->SetConfig(ConfigParameter::Online_AutoSkipSettings, {seconds}); }

    /// One frame of the director: the engine's frame, then the state's stay step, with a finger going down first when
    /// `touch` is set.
    static void Step(JudgeProbe& state, bool touch = false) {
        if (touch) Engine::Input::Press({360, 640});
        RunFrames(1);
        if (touch) Engine::Input::Release({360, 640});
        state.OnUpdate();
    }

    /// Frames from entry until the judge state leaves, touching on the frames that `touchAt` picks.
    static int FramesToLeave(JudgeProbe& state, const std::function<bool(int)>& touchAt) {
        state.OnBegin();
        for (int frame = 1; frame < 1000; ++frame) {
            // A release needs its own frame, so that the next press goes down again.
            const bool touch = touchAt(frame);
            Step(state, touch);
            if (touch) RunFrames(1);
            if (state.Leaves() > 0) return frame;
        }
        return -1;
    }

    Ref<GlobalDataManager> m_Data;
    Ref<TimeManager> m_Time;
};

TEST_F(QuestPlayResultTest, WithNothingToShowOrWaitForTheStepLeavesOnItsSecondFrame) {
    SetAutoSkip(0);
    JudgeProbe judge(0);
    judge.OnBegin();
    EXPECT_EQ(judge.CurrentState(), Step::Common);
    Step(judge);
    EXPECT_EQ(judge.CurrentState(), Step::WaitTouch);
    EXPECT_EQ(judge.RequestNext(), DirectorState::Next);
    Step(judge);
    // No capture to wait for here: the state may go at once, and does at the next step.
    EXPECT_EQ(judge.CurrentState(), Step::Next);
    EXPECT_TRUE(judge.IsGoToNext());
    EXPECT_EQ(judge.Leaves(), 0);
    Step(judge);
    EXPECT_EQ(judge.Leaves(), 1);
    EXPECT_TRUE(judge.IsFinished());
    EXPECT_EQ(m_Time->CurrentTimeScale(), 1);

    // A finger that goes down on the frame the wait would end holds the step for that frame.
    JudgeProbe touched(0);
    touched.OnBegin();
    Step(touched);
    Step(touched, true);
    EXPECT_EQ(touched.CurrentState(), Step::WaitTouch);
    RunFrames(1);
    Step(touched);
    EXPECT_EQ(touched.CurrentState(), Step::Next);
}

TEST_F(QuestPlayResultTest, TouchesNeverShortenTheWaitAndEachTouchedFrameAddsNothingToIt) {
    SetAutoSkip(0.5F);
    for (const float shown : {0.0F, 0.8F, JudgeProbe::kDefaultCommonTime}) {
        SCOPED_TRACE(shown);
        JudgeProbe quiet(shown);
        const int untouched = FramesToLeave(quiet, [](int) { return false; });
        ASSERT_GT(untouched, 0);
        JudgeProbe tapped(shown);
        int taps = 0;
        const int withTaps = FramesToLeave(tapped, [&taps, &tapped](int frame) {
            const bool tap = tapped.CurrentState() == Step::WaitTouch && frame % 2 == 0;
            taps += tap ? 1 : 0;
            return tap;
        });
        EXPECT_GT(taps, 0);
        // Each frame in which a finger goes down is one more frame, and adds nothing to the wait.
        EXPECT_EQ(withTaps, untouched + taps);
    }
}

TEST_F(QuestPlayResultTest, TheLongerShownTimeAndTheAutoSkipTimeAddUp) {
    SetAutoSkip(0.5F);
    JudgeProbe none(0);
    JudgeProbe pitching(0.8F);
    const int fast = FramesToLeave(none, [](int) { return false; });
    const int slow = FramesToLeave(pitching, [](int) { return false; });
    EXPECT_NEAR(slow - fast, 0.8F / TimeManager::DeltaTime3D(), 1.5F);
}

TEST_F(QuestPlayResultTest, WithoutTheConfigurationRowTheWaitOfTheLastEntryStays) {
    JudgeProbe judge(0);
    judge.OnBegin();
    EXPECT_EQ(judge.AutoSkipTime(), 0);
    SetAutoSkip(2.5F);
    judge.OnBegin();
    EXPECT_EQ(judge.AutoSkipTime(), 2.5F);
    m_Data->SetConfigList({});
    judge.OnBegin();
    EXPECT_EQ(judge.AutoSkipTime(), 2.5F);
}

TEST_F(QuestPlayResultTest, TheGameSetAndTheNextPlayBothLeaveThroughTheJudgeState) {
    SetAutoSkip(0);
    for (const DirectorState next : {DirectorState::Next, DirectorState::GameSet}) {
        JudgeProbe judge(0, next);
        EXPECT_GT(FramesToLeave(judge, [](int) { return false; }), 0);
        EXPECT_EQ(judge.RequestNext(), next);
        EXPECT_EQ(judge.Leaves(), 1);
    }
}

}  // namespace
}  // namespace Korvex
