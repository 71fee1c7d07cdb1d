/*
 * Measures how TimeSlice spreads a long routine over frames. Steps moves the clock by a
 * millisecond and notes the frame at every step, Run hands the job to an owner wrapped in
 * TimeSlice::Routine, and StepsPerFrame turns the notes into counts that show where the slices
 * ended.
 */
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "src/core/util/TimeSlice.h"
#include "tests/support/EngineTest.h"

namespace Tovasi {
namespace {

using Engine::Routine;
using Engine::Time;
using testing::ElementsAre;

// At a millisecond a step, 16 steps (0.016) stay below this budget and the 17th (0.017) goes past
// it.
constexpr float kBudget = 0.016666668F;

/// Jobs whose steps each take a millisecond of real time; they note the frame of every step.
class TimeSliceTest : public Testing::EngineTest {
public:
    Routine Steps(int count) {
        for (int i = 0; i < count; ++i) {
            // The time passes before the marker, so the check made there already includes this
            // step.
            Time::SkipVirtualTime(0.001);
            m_Frames.push_back(Time::FrameCount());
            co_await LightYield{};
        }
    }

protected:
    void Run(Routine job, float budget, int frames = 5) {
        m_Owner->StartRoutine(TimeSlice::Routine(std::move(job), budget));
        RunFrames(frames);
    }

    /// How many steps ran in each frame that ran any.
    std::vector<int> StepsPerFrame() const {
        // The map sorts by frame number, so the counts come out in the order the frames ran.
        std::map<int, int> counts;
        for (int frame : m_Frames) ++counts[frame];
        std::vector<int> result;
        for (const auto& [frame, count] : counts) result.push_back(count);
        return result;
    }

    Engine::Ref<Engine::Component> m_Owner = Engine::SceneObject::Create("owner")->AddComponent<Engine::Component>();
    std::vector<int> m_Frames;
};

TEST_F(TimeSliceTest, MarkersPassUntilTheFramesBudgetIsSpent) {
    Run(Steps(40), kBudget);
    EXPECT_THAT(StepsPerFrame(), ElementsAre(17, 17, 6));
}

TEST_F(TimeSliceTest, WithNoBudgetEveryMarkerCostsAFrame) {
    Run(Steps(3), 0);
    EXPECT_THAT(StepsPerFrame(), ElementsAre(1, 1, 1));
}

TEST_F(TimeSliceTest, AnyOtherWaitEndsTheSliceAndTheBudgetStartsAfresh) {
    // The routine gets the test as a parameter, not as a capture: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda.
    Run(
        [](TimeSliceTest* test) -> Routine {
            co_await test->Steps(3);
            co_await Engine::NextFrame{};
            co_await test->Steps(20);
        }(this),
        kBudget);
    // The wait cuts the first slice at 3 steps; the 20 that follow start with a full budget and
    // split into 17 and 3.
    EXPECT_THAT(StepsPerFrame(), ElementsAre(3, 17, 3));
}

TEST_F(TimeSliceTest, ANestedJobRunsInlineAndSharesTheBudget) {
    Run(
        [](TimeSliceTest* test) -> Routine {
            co_await TimeSlice::Nest(test->Steps(2));
            // An empty nested job costs neither a frame nor any budget: 2 + 15 steps fill the
            // first frame and 5 are left.
            co_await TimeSlice::Nest([]() -> Routine { co_return; }());
            co_await test->Steps(20);
        }(this),
        kBudget);
    EXPECT_THAT(StepsPerFrame(), ElementsAre(17, 5));
}

TEST_F(TimeSliceTest, AConditionPausesOnlyWhileItStillWaits) {
    bool open = false;
    Run(
        [](TimeSliceTest* test, bool* open) -> Routine {
            co_await test->Steps(1);
            co_await Engine::Until([] { return true; });
            co_await test->Steps(1);
            co_await Engine::Until([open] { return *open; });
            co_await test->Steps(1);
        }(this, &open),
        kBudget, 3);
    // The condition that already holds lets the second step run in the same frame; the closed one
    // holds back the third.
    EXPECT_THAT(StepsPerFrame(), ElementsAre(2));
    open = true;
    RunFrames(2);
    EXPECT_THAT(StepsPerFrame(), ElementsAre(2, 1));
}

}  // namespace
}  // namespace Tovasi
