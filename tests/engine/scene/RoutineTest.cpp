/*
 * Drives coroutines and background work through whole frames and checks when each of them goes on.
 * The fixture's routines push frame numbers into m_Frames, a positive one where a wait ends and a
 * negative one where an awaited routine has ended, so order and timing can be read from one list.
 * The later tests use PendingWork, whose work runs on other threads, whose deliveries are checked
 * after running frames, and for which frames may wait.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/scene/Component.h"
#include "engine/scene/PendingWork.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Holds the routines under test. They note the frame number wherever they get to.
class RoutineTest : public Testing::EngineTest {
protected:
    Routine NoteAfter(Wait wait) {
        co_await wait;
        m_Frames.push_back(Time::FrameCount());
    }
    Routine Outer(Routine inner) {
        co_await inner;
        m_Frames.push_back(-Time::FrameCount());
    }
    // The action is called between two waits, so a test can stop, destroy or throw while this
    // routine runs and an outer one awaits it; nothing may be noted after that.
    Routine ActThenWait(Action act) {
        co_await NextFrame{};
        act();
        co_await NoteAfter(NextFrame{});
    }

    Ref<Component> m_Owner = SceneObject::Create("owner")->AddComponent<Component>();
    std::vector<int> m_Frames;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    const std::pair<Wait, int> cases[] = {
        {NextFrame{}, 1},
        {Seconds(0), 1},
        {Seconds(0.5F), 30},
        {RealSeconds(0.1F), 6},
        {FixedStep{}, 1},
        {EndOfFrame{}, 1},
        {Until([] { return true; }), 0},
    };
    // The expected counts follow from 60 frames a second: 0.5 s is 30 frames and 0.1 s is 6. A
    // condition that already holds costs no frame, so its note carries the number at which the
    // routine was started.
    for (const auto& [wait, frames] : cases) {
        const int start = Time::FrameCount();
        m_Owner->StartRoutine(NoteAfter(wait));
        RunFrames(40);
        EXPECT_THAT(std::exchange(m_Frames, {}), ElementsAre(start + frames)) << wait.Describe();
    }
}

TEST_F(RoutineTest, AtTimeScaleZeroOnlyUnscaledWaitsEnd) {
    Time::SetScale(0);
    m_Owner->StartRoutine(NoteAfter(Seconds(0.1F)));
    m_Owner->StartRoutine(NoteAfter(FixedStep{}));
    m_Owner->StartRoutine(NoteAfter(RealSeconds(0.1F)));
    RunFrames(60);
    // Only the real-time wait has ended, at frame 6; the other two are still listed as waiting.
    EXPECT_THAT(m_Frames, ElementsAre(6));
    EXPECT_THAT(RoutineScheduler::DescribeWaits(),
                ElementsAre(testing::HasSubstr("owner waits for 0.1 s at RoutineTest.cpp"), testing::_));
}

TEST_F(RoutineTest, AnOuterRoutineGoesOnInTheStepInWhichTheInnerEnds) {
    m_Owner->StartRoutine(Outer(Outer(NoteAfter(NextFrame{}))));
    RunFrames(3);
    // One positive note from the innermost routine, then a negative one from each of the two
    // around it, all made in frame 1.
    EXPECT_THAT(m_Frames, ElementsAre(1, -1, -1));
}

TEST_F(RoutineTest, ItSurvivesDisablingButNotDeactivation) {
    m_Owner->StartRoutine(NoteAfter(NextFrame{}));
    const RoutineHandle slow = m_Owner->StartRoutine(NoteAfter(Seconds(0.1F)));
    m_Owner->SetEnabled(false);
    RunFrames();
    m_Owner->Object().SetActive(false);
    // The second start is tried only if slow has ended, so the whole is false only when both
    // handles are.
    EXPECT_FALSE(slow || m_Owner->StartRoutine(NoteAfter(NextFrame{})));
    m_Owner->Object().SetActive(true);
    RunFrames(20);
    EXPECT_THAT(m_Frames, ElementsAre(1));
}

TEST_F(RoutineTest, ItMayStopOrDestroyItsOwnerFromInside) {
    // The call that stops the routines comes from inside one of them, with the outer one suspended
    // on it; neither may leave a note afterwards.
    m_Owner->StartRoutine(Outer(ActThenWait([this] { m_Owner->StopAllRoutines(); })));
    RunFrames(5);
    m_Owner->StartRoutine(Outer(ActThenWait([this] { DestroyImmediate(m_Owner->Object()); })));
    RunFrames(5);
    EXPECT_FALSE(m_Owner);
    EXPECT_THAT(m_Frames, ElementsAre());
}

TEST_F(RoutineTest, AnExceptionEndsItAndThoseAwaitingItButNoOther) {
    m_Owner->StartRoutine(Outer(ActThenWait([] { throw std::runtime_error("routine failed"); })));
    m_Owner->StartRoutine(NoteAfter(NextFrame{}));
    ExpectError("routine failed");
    RunFrames(5);
    EXPECT_THAT(m_Frames, ElementsAre(1));
}

TEST_F(RoutineTest, OnTheVirtualClockWorkIsDeliveredInStartOrderUnlessHeldBack) {
    std::vector<std::string> delivered;
    // Work is started as slow, held, quick. Delivery follows that order and not the 30 ms that
    // slow takes, while held is passed over until it is released.
    PendingWork::HoldBack("held");
    for (const auto [label, milliseconds] : {std::pair{"slow", 30}, {"held", 0}, {"quick", 0}}) {
        PendingWork::Run(
            label, [milliseconds] { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); },
            [&delivered, label] { delivered.emplace_back(label); });
    }
    // The returned ticket is dropped at once, so this work holds no frame.
    PendingWork::Begin("dropped");
    RunFrames();
    EXPECT_THAT(delivered, ElementsAre("slow", "quick"));
    PendingWork::ReleaseHeld();
    RunFrames();
    EXPECT_EQ(delivered.back(), "held");
}

/// The threads of this process.
size_t Threads() {
    size_t count = 0;
    // Linux lists one directory for each thread here.
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

TEST_F(RoutineTest, StoppingTheWorkersLetsTheirWorkFinishAndEndsTheirThreadsUntilWorkComesAgain) {
    // Workers left from earlier work would otherwise be counted in the number to compare with.
    PendingWork::StopWorkers();
    const size_t alone = Threads();
    std::vector<int> delivered;
    for (int job = 1; job <= 6; ++job) {
        PendingWork::Run(
            "job", [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); },
            [&delivered, job] { delivered.push_back(job); });
    }
    EXPECT_GT(Threads(), alone);
    PendingWork::StopWorkers();
    EXPECT_EQ(Threads(), alone) << "every worker has ended";
    RunFrames();
    EXPECT_THAT(delivered, ElementsAre(1, 2, 3, 4, 5, 6)) << "what they had begun is delivered as before";
    PendingWork::Run("again", [] {}, [&delivered] { delivered.push_back(7); });
    RunFrames();
    EXPECT_EQ(delivered.back(), 7);
}

TEST_F(RoutineTest, WorkOfOthersHoldsTheVirtualClockOnlyUpToItsWallTimeAndNotWhenKeptToWallTime) {
    using namespace std::chrono_literals;
    // An answer that comes after 150 ms of wall time: the frames wait for it, so no game time passes meanwhile.
    {
        const PendingWork::Ticket answer = PendingWork::Begin("answer", 10s);
        std::thread answering([answer] {
            std::this_thread::sleep_for(150ms);
            answer.Complete();
        });
        const double before = Time::Unscaled();
        RunFrames();
        answering.join();
        // One frame of game time may pass; the half frame on top leaves room for rounding.
        EXPECT_LE(Time::Unscaled() - before, 1.5 / Time::TargetFrameRate());
        EXPECT_TRUE(PendingWork::OutstandingLabels().empty());
    }
    // One that never comes holds the frames for its wall time, and is listed until dropped.
    {
        const PendingWork::Ticket silence = PendingWork::Begin("silence", 100ms);
        const auto started = std::chrono::steady_clock::now();
        RunFrames();
        EXPECT_GE(std::chrono::steady_clock::now() - started, 100ms);
        // The wall time of the ticket is used up, yet it stays in the list for as long as it is
        // held.
        RunFrames(30);
        EXPECT_THAT(PendingWork::OutstandingLabels(), ElementsAre("silence"));
    }
    RunFrames();
    EXPECT_TRUE(PendingWork::OutstandingLabels().empty());
    // Frames kept to wall time run on.
    PendingWork::SetKeptToWallTime(true);
    {
        const PendingWork::Ticket silence = PendingWork::Begin("silence", 10s);
        const auto started = std::chrono::steady_clock::now();
        RunFrames(2);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    }
    PendingWork::SetKeptToWallTime(false);
}

TEST_F(RoutineTest, BackgroundWorkHoldsUpNoFrameAndAResetWaitsForIt) {
    std::atomic<bool> release = false;
    std::atomic<bool> backgroundDone = false;
    PendingWork::RunInBackground([&] {
        while (!release) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        backgroundDone = true;
    });
    bool delivered = false;
    PendingWork::Run("load", [] {}, [&] { delivered = true; });
    RunFrames(2);
    EXPECT_TRUE(delivered);
    EXPECT_FALSE(backgroundDone) << "nothing has waited for it";
    // Has to come before Abandon, which waits for the background work and would otherwise not
    // return. That work reads locals of this test by reference, so it must be over before the test
    // ends.
    release = true;
    PendingWork::Abandon();
    EXPECT_TRUE(backgroundDone);
}

}  // namespace
}  // namespace Engine
