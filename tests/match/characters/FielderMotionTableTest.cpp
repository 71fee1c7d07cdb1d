/*
 * Plays the generated fielder motion table step by step and checks that its states, triggers and
 * events agree with the frame numbers in MotionDefine. The tests pause the animator and advance it
 * by hand in steps of a sixtieth of a second, so a count of steps can be compared directly with a
 * frame number. Throws are checked for the frame of their release and for the states they can
 * start from, catches for how long they last and how they get back to idle.
 */
#include <array>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/FielderMotionTable.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

// Counts release events instead of keeping a flag, so that a clip releasing the ball twice is
// noticed.
struct ReleaseProbe : Component {
    int releases = 0;
    void OnThrowRelease_Wrapper() { ++releases; }

    REFLECT(ReleaseProbe, Component, OnThrowRelease_Wrapper)
};

REGISTER(ReleaseProbe)

using FielderMotionTableTest = Testing::EngineTest;

TEST_F(FielderMotionTableTest, EveryThrowReleasesOnItsTableFrameAndReturnsToIdle) {
    const auto controller = std::make_shared<Engine::AnimatorController>(FielderMotionTable::Build());
    const Ref<SceneObject> body = SceneObject::Create("Fielder");
    const Ref<Engine::Animator> animator = body->AddComponent<Engine::Animator>();
    animator->SetController(controller);
    const Ref<GameCharacterAvatar> avatar = body->AddComponent<GameCharacterAvatar>();
    const Ref<ReleaseProbe> probe = body->AddComponent<ReleaseProbe>();
    // Keeps the frame run below from advancing the animation. The explicit Step calls still move
    // it.
    avatar->PauseAnimator();
    RunFrames(1);

    for (int kind = 0; kind < MotionDefine::ThrowMotionCount; ++kind) {
        const auto motion = static_cast<ThrowMotionKind>(kind);
        // The assist throw follows its own catch.
        const int expected = motion == ThrowMotionKind::Assist
                                 ? MotionDefine::CatchFrame(CatchMotionKind::Assist) + MotionDefine::ThrowFrame(motion)
                                 : MotionDefine::ThrowFrame(motion);
        animator->Play(Engine::AnimationId(FielderMotionTable::ThrowState(motion)), 0.0f);
        // A step of no length lets Play take effect without spending a frame. Events from that or
        // from the previous throw are then flushed and the count cleared, so the loop starts from
        // zero.
        animator->Step(0.0f);
        avatar->EventWrapper()->ManualUpdate();
        probe->releases = 0;
        int releasedAt = -1;
        int step = 0;
        // The limit of 400 steps ends the loop for a throw that never gets back to idle, and the
        // check on A_Idle then reports it.
        for (; step < 400 && !animator->CurrentState().IsName("A_Idle"); ++step) {
            animator->Step(1.0f / 60);
            avatar->EventWrapper()->ManualUpdate();
            // `step` counts from 0 while frames count from 1, so a release in the first step is
            // frame 1. Only the first release is kept here.
            if (probe->releases > 0 && releasedAt < 0) releasedAt = step + 1;
        }
        EXPECT_EQ(releasedAt, expected) << FielderMotionTable::ThrowState(motion);
        EXPECT_EQ(probe->releases, 1) << FielderMotionTable::ThrowState(motion);
        EXPECT_TRUE(animator->CurrentState().IsName("A_Idle")) << FielderMotionTable::ThrowState(motion);
    }
}

TEST_F(FielderMotionTableTest, TheBodysTriggersReachEachThrowFromIdleARunOrACatch) {
    const auto controller = std::make_shared<Engine::AnimatorController>(FielderMotionTable::Build());
    const Ref<SceneObject> body = SceneObject::Create("Fielder");
    const Ref<Engine::Animator> animator = body->AddComponent<Engine::Animator>();
    animator->SetController(controller);
    animator->SetPaused(true);
    struct Case {
        std::string_view from;
        const char* trigger;
        int side;
        ThrowMotionKind expected;
    };
    // The throw depends on the state, the trigger and the side together: D_Trg_QuickThrow leads to
    // three different throws below, according to the catch it comes out of and the side given.
    const Case cases[] = {
        {"BaseLayer.A_Idle", "D_Trg_Throw", 1, ThrowMotionKind::Normal},
        {"BaseLayer.Move.A_Run", "D_Trg_Throw", 3, ThrowMotionKind::Back},
        {FielderMotionTable::CatchState(CatchMotionKind::CatchStopMiddle), "D_Trg_QuickThrow", 0,
         ThrowMotionKind::QuickNonDominantHand},
        {FielderMotionTable::CatchState(CatchMotionKind::RunCatchDominantHandLow), "D_Trg_QuickThrow", 2,
         ThrowMotionKind::QuickDominantHand},
        {FielderMotionTable::ReceiveState(ThrowCatchMotionKind::Relay), "D_Trg_QuickThrow", 1,
         ThrowMotionKind::RelayShort},
        {"BaseLayer.A_Idle", "D_Trg_Toss", 2, ThrowMotionKind::TossDominantHand},
        {"BaseLayer.A_Idle", "D_Trg_ThrowAssist", 1, ThrowMotionKind::Assist},
    };
    for (const Case& c : cases) {
        // One animator serves all the cases, so Speed has to be set anew or a case would inherit
        // the run's 6.
        animator->SetFloat("Speed", c.from == "BaseLayer.Move.A_Run" ? 6.0f : 0.0f);
        animator->Play(Engine::AnimationId(c.from), 0.0f);
        animator->Step(1.0f / 60);
        // Set before the trigger and with no step between them, so the side is already there when
        // the transition is chosen.
        animator->SetInt("D_Enum_ThrowSide", c.side);
        animator->SetTrigger(Engine::AnimationId(c.trigger));
        // A tenth of a second: enough to arrive in the throw, too short for the throw to be over.
        for (int step = 0; step < 6; ++step) animator->Step(1.0f / 60);
        EXPECT_TRUE(animator->CurrentState().IsName(FielderMotionTable::ThrowState(c.expected)))
            << c.from << " " << c.trigger << ": " << animator->CurrentState().path;
    }
}

TEST_F(FielderMotionTableTest, EveryCatchStillPlaysWhenItsActionEndsAndReturnsToIdle) {
    const auto controller = std::make_shared<Engine::AnimatorController>(FielderMotionTable::Build());
    const Ref<SceneObject> body = SceneObject::Create("Fielder");
    const Ref<Engine::Animator> animator = body->AddComponent<Engine::Animator>();
    animator->SetController(controller);
    animator->SetPaused(true);
    const auto stepTo = [&](int steps) {
        for (int step = 0; step < steps; ++step) animator->Step(1.0f / 60);
    };
    for (int kind = 0; kind < MotionDefine::CatchMotionCount; ++kind) {
        const auto motion = static_cast<CatchMotionKind>(kind);
        const std::string path(FielderMotionTable::CatchState(motion));
        // An assertion, because playing a state the table lacks would make the checks after it
        // meaningless.
        ASSERT_NE(controller->FindState(Engine::NameHash(path)), nullptr) << path;
        EXPECT_LE(MotionDefine::CatchFrame(motion), MotionDefine::CatchEndFrame(motion)) << path;
        const std::string name = Engine::EnumName(motion);
        // The catches out of which a throw may be made: the standing, running and sliding ones.
        const bool throwsOut = name.starts_with("CatchStop") || name.starts_with("RunCatch") || name == "BackCatch" ||
                               name.starts_with("Sliding");
        // The remaining catches are checked only for having a state and for not ending before the
        // ball is caught.
        if (!throwsOut) continue;
        animator->Play(Engine::AnimationId(path), 0.0f);
        animator->Step(0.0f);
        // The step in which the catch action completes: the catch is still on, so a throw may come out of it.
        stepTo(MotionDefine::CatchEndFrame(motion));
        // Compares the beginning of the path, because by now the catch may have passed into a
        // state that adds a suffix to the same name, such as "_Out".
        EXPECT_TRUE(animator->CurrentState().path.starts_with(path)) << path << ": " << animator->CurrentState().path;
        stepTo(120);
        EXPECT_TRUE(animator->CurrentState().IsName("A_Idle")) << path << ": " << animator->CurrentState().path;
    }
}

TEST_F(FielderMotionTableTest, AStandingCatchWaitsSetUntilAskedAndComesOutThroughItsOutState) {
    const auto controller = std::make_shared<Engine::AnimatorController>(FielderMotionTable::Build());
    const Ref<SceneObject> body = SceneObject::Create("Fielder");
    const Ref<Engine::Animator> animator = body->AddComponent<Engine::Animator>();
    animator->SetController(controller);
    animator->SetPaused(true);
    const auto stepTo = [&](int steps) {
        for (int step = 0; step < steps; ++step) animator->Step(1.0f / 60);
    };
    // The position in this list is the number given to D_Enum_CatchHeight: 0 is high, 1 middle and
    // 2 low. Reordering it would ask for the wrong catch.
    constexpr std::array<CatchMotionKind, 3> kByHeight = {
        CatchMotionKind::CatchStopHigh, CatchMotionKind::CatchStopMiddle, CatchMotionKind::CatchStopLow};
    for (int height = 0; height < 3; ++height) {
        const CatchMotionKind motion = kByHeight[static_cast<size_t>(height)];
        const std::string path(FielderMotionTable::CatchState(motion));
        animator->SetFloat("Speed", 0.0f);
        animator->Play(Engine::AnimationId("BaseLayer.A_Idle"), 0.0f);
        animator->Step(1.0f / 60);
        animator->SetInt("D_Enum_CatchHeight", height);
        animator->SetTrigger(Engine::AnimationId("D_Trg_CatchIn"));
        // A second and a half without a further trigger: the body must still be waiting in the
        // "_In" state.
        stepTo(90);
        EXPECT_TRUE(animator->CurrentState().IsName(path + "_In")) << path << ": " << animator->CurrentState().path;
        animator->SetTrigger(Engine::AnimationId("D_Trg_CatchOut"));
        // One step has to be enough to leave the wait, so that the frames counted from here match
        // the catch's own numbers.
        animator->Step(1.0f / 60);
        EXPECT_TRUE(animator->CurrentState().IsName(path)) << animator->CurrentState().path;
        // After the catch's end frame the body is in "_Out", and one more second must bring it to
        // idle without another trigger.
        stepTo(MotionDefine::CatchEndFrame(motion));
        EXPECT_TRUE(animator->CurrentState().IsName(path + "_Out")) << path << ": " << animator->CurrentState().path;
        stepTo(60);
        EXPECT_TRUE(animator->CurrentState().IsName("A_Idle")) << path << ": " << animator->CurrentState().path;
    }
}

}  // namespace
}  // namespace Korvex
