/*
 * Checks the easing functions by value, steps a SimpleTween by hand, and runs tweens for an owner
 * through SimpleTweenPlayer and SimpleTweenBehaviour. The hand-stepped tests move the virtual
 * clock and call update themselves, so every reported progress can be worked out; the delay test
 * lets the engine run frames instead.
 */
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "src/core/fenra/SimpleTweenPlayer.h"
#include "tests/support/EngineTest.h"

namespace Fenra {
namespace {

using Engine::Time;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

using SimpleTweenTest = Testing::EngineTest;

TEST_F(SimpleTweenTest, EasesKeepTheirClassicShapes) {
    // easeInQuad at 1.5 gives 10 * 1.5^2 = 22.5. easeInExpo starts at 1024 * 2^-10 = 1 and
    // easeOutExpo ends at 1024 - 1 = 1023. clerp goes 20 degrees forward from 350 to 10, so its
    // middle is 360, not folded back to 0.
    const struct {
        float (*ease)(float, float, float);
        float start, end, value, expected;
    } cases[] = {
        {SimpleTween::linear, 0, 10, 1.5F, 10},         // clamped
        {SimpleTween::easeInQuad, 0, 10, 1.5F, 22.5F},  // not clamped
        {SimpleTween::easeOutCubic, 0, 1, 0.5F, 0.875F},
        {SimpleTween::easeInExpo, 0, 1024, 0, 1},  // the exponential ones miss their ends
        {SimpleTween::easeOutExpo, 0, 1024, 1, 1023},
        {SimpleTween::easeOutSine, 0, 2, 1, 2},
        {SimpleTween::clerp, 350, 10, 0.5F, 360},  // the short way round
        {SimpleTween::bounce, 0, 1, 0.5F, 0.765625F},
        {SimpleTween::bounce, 0, 1, 1, 1},
        {SimpleTween::elastic, 3, 5, 0, 3},
        {SimpleTween::easeOutBack, 0, 1, 1, 1},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.ease(c.start, c.end, c.value), c.expected, 1e-4F) << c.value;
    // punch has no end value and so does not fit the table; it is at rest at both ends.
    EXPECT_EQ(SimpleTween::punch(1, 0), 0);
    EXPECT_EQ(SimpleTween::punch(1, 1), 0);
}

TEST_F(SimpleTweenTest, PingPongTurnsAtEachEndAndNeverCompletes) {
    std::vector<float> reported;
    int restarts = 0;
    int completions = 0;
    SimpleTween tween(
        0.5F, SimpleTween::LoopType::pingPong, [&](float p) { reported.push_back(p); }, [&] { ++restarts; },
        [&] { ++completions; });
    // SkipVirtualTime moves the real clock without running a frame, so the tween has to read real
    // time.
    tween.useRealTime = true;
    for (int i = 0; i < 7; ++i) {
        Time::SkipVirtualTime(0.3);
        tween.update();
    }
    // An update reports the progress that the one before it reached: 0.3 / 0.5 = 0.6, then 1.2 cut
    // to 1. The turn starts a new run backwards, hence the second 1.0, then 1 - 0.6 = 0.4.
    EXPECT_THAT(reported, Pointwise(FloatNear(1e-4F), {0.0F, 0.6F, 1.0F, 1.0F, 0.4F, 0.0F, 0.0F}));
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(completions, 0);
}

TEST_F(SimpleTweenTest, AZeroRunFinishesWithinPlayAndANegativeOneOnItsSecondStep) {
    std::vector<float> reported;
    std::vector<bool> finishes;
    SimpleTweenPlayer player;
    const auto owner = Engine::SceneObject::Create("owner")->AddComponent<Engine::Component>();
    // With no length to run, Play reports the end value and finishes before it returns, even
    // though the loop type asks for repeats.
    player.Play(
        owner, 0, 0, false, SimpleTween::LoopType::loop, [&](float p) { reported.push_back(p); }, {},
        [&](bool completed) { finishes.push_back(completed); });
    EXPECT_THAT(reported, ElementsAre(1));
    EXPECT_THAT(finishes, ElementsAre(true));
    player.Stop();  // a stop after the end still reports one
    EXPECT_THAT(finishes, ElementsAre(true, false));

    reported.clear();
    // A negative duration becomes 0, yet a tween stepped by hand still reports its start first.
    SimpleTween tween(-1, [&](float p) { reported.push_back(p); }, {});
    EXPECT_EQ(tween.time(), 0);
    tween.update();
    tween.update();
    EXPECT_THAT(reported, ElementsAre(0, 1));
    EXPECT_FALSE(tween.running);
}

TEST_F(SimpleTweenTest, ADelayedRoutineStepsAFrameBeforeTheFramePath) {
    const auto owner = Engine::SceneObject::Create("owner")->AddComponent<SimpleTweenBehaviour>();
    SimpleTweenPlayer player;
    int routineFrame = -1;
    int framePathFrame = -1;
    double routineTime = 0;
    // The first number is the delay, the second the duration; the behaviour's own Play below gets
    // the same two.
    player.Play(owner, 0.5F, 1, true,
                [&](float) {
                    if (routineFrame < 0) {
                        routineFrame = Time::FrameCount();
                        routineTime = Time::Scaled();
                    }
                },
                {});
    owner->Play(0.5F, 1, [&](float) { framePathFrame = framePathFrame < 0 ? Time::FrameCount() : framePathFrame; }, {});
    RunSeconds(0.45F);
    EXPECT_EQ(routineFrame, -1);
    RunSeconds(0.2F);
    ASSERT_GT(routineFrame, 0);
    // The delay can end only on a frame, so the first step may be off by one frame's length.
    EXPECT_NEAR(routineTime, 0.5, 1.0 / 60);
    EXPECT_EQ(framePathFrame, routineFrame + 1);
}

TEST_F(SimpleTweenTest, ChangingTheDurationKeepsTheProgress) {
    std::vector<float> reported;
    SimpleTween tween(1, [&](float p) { reported.push_back(p); }, {});
    tween.useRealTime = true;
    Time::SkipVirtualTime(0.25);
    tween.update();
    tween.SetTime(2);  // a quarter done, now of two seconds
    Time::SkipVirtualTime(0.5);
    tween.update();
    tween.update();
    // The first second-long stretch reaches 0.25; the next 0.5 s count against two seconds and add
    // another 0.25. The third update is needed to report that 0.5.
    EXPECT_THAT(reported, Pointwise(FloatNear(1e-4F), {0.0F, 0.25F, 0.5F}));
}

}  // namespace
}  // namespace Fenra
