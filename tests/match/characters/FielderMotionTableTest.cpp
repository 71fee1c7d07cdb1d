#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/FielderMotionTable.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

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
    avatar->PauseAnimator();
    RunFrames(1);

    for (int kind = 0; kind < MotionDefine::ThrowMotionCount; ++kind) {
        const auto motion = static_cast<ThrowMotionKind>(kind);
        // The assist throw follows its own catch.
        const int expected = motion == ThrowMotionKind::Assist
                                 ? MotionDefine::CatchFrame(CatchMotionKind::Assist) + MotionDefine::ThrowFrame(motion)
                                 : MotionDefine::ThrowFrame(motion);
        animator->Play(Engine::AnimationId(FielderMotionTable::ThrowState(motion)), 0.0f);
        animator->Step(0.0f);
        avatar->EventWrapper()->ManualUpdate();
        probe->releases = 0;
        int releasedAt = -1;
        int step = 0;
        for (; step < 400 && !animator->CurrentState().IsName("A_Idle"); ++step) {
            animator->Step(1.0f / 60);
            avatar->EventWrapper()->ManualUpdate();
            if (probe->releases > 0 && releasedAt < 0) releasedAt = step + 1;
        }
        EXPECT_EQ(releasedAt, expected) << FielderMotionTable::ThrowState(motion);
        EXPECT_EQ(probe->releases, 1) << FielderMotionTable::ThrowState(motion);
        EXPECT_TRUE(animator->CurrentState().IsName("A_Idle")) << FielderMotionTable::ThrowState(motion);
    }
}

TEST_F(FielderMotionTableTest, EveryCatchLastsItsTableLengthAndCatchesWithinIt) {
    const Engine::AnimatorController controller(FielderMotionTable::Build());
    for (int kind = 0; kind < MotionDefine::CatchMotionCount; ++kind) {
        const auto motion = static_cast<CatchMotionKind>(kind);
        const auto* state = controller.FindState(Engine::NameHash(FielderMotionTable::CatchState(motion)));
        ASSERT_NE(state, nullptr) << kind;
        const float steps = state->motions.front().clip->Length() * 60.0f;
        EXPECT_NEAR(steps, MotionDefine::CatchEndFrame(motion), 1e-3f) << FielderMotionTable::CatchState(motion);
        EXPECT_LE(MotionDefine::CatchFrame(motion), MotionDefine::CatchEndFrame(motion));
        EXPECT_FALSE(state->transitions.empty()) << "no way back to idle from " << state->path;
    }
}

}  // namespace
}  // namespace Korvex
