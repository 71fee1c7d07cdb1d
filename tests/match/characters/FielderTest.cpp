#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/FielderMotionTable.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// A fielder on the fielders' generated animation asset, stepped by hand as the post-hit supervisor does.
class FielderTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        team = SceneObject::Create("Team")->AddComponent<InGameTeamMaster>();
        object->SetActive(false);
        animator = object->AddComponent<Engine::Animator>();
        animator->SetController(std::make_shared<Engine::AnimatorController>(FielderMotionTable::Build()));
        SceneObject::Create("RightHand", SceneObject::Create("Hips", object))->SetLocalPosition({0.3f, 1.5f, 0});
        avatar = object->AddComponent<DefenseAvatarSkelton>();
        fielder = object->AddComponent<DefenseControllerSkelton>();
        object->SetActive(true);
        fielder->ConnectAvatar(avatar);
        receiver = SceneObject::Create("Receiver")->AddComponent<DefenseControllerSkelton>();
        RunFrames(1);
        fielder->OnStartSupervised();
    }

    Ref<InGameTeamMaster> team;
    Ref<SceneObject> object = SceneObject::Create("Fielder");
    Ref<Engine::Animator> animator;
    Ref<DefenseAvatarSkelton> avatar;
    Ref<DefenseControllerSkelton> fielder;
    Ref<DefenseControllerSkelton> receiver;
};

TEST_F(FielderTest, TheSupervisedStepReleasesEachThrowOnItsTableFrame) {
    // Without a throw solver the release ends the throw, so the record shows the frame of the release. A fielder
    // with nothing due is stepped only when he holds the ball or receives the throw: here he is his own receiver.
    AllowError("Failed to StartThrow");
    for (const ThrowMotionKind motion :
         {ThrowMotionKind::Normal, ThrowMotionKind::QuickCenter, ThrowMotionKind::TossDominantHand}) {
        team->ReserveBallCatcher(fielder, Vector3(19, 1, 19));
        animator->Play(Engine::AnimationId(FielderMotionTable::ThrowState(motion)), 0.0f);
        avatar->ForceMotionUpdated();
        int releasedAt = -1;
        for (int step = 1; step <= 200 && releasedAt < 0; ++step) {
            fielder->UpdateMe();
            if (!team->IsReservedToThrow()) releasedAt = step;
        }
        EXPECT_EQ(releasedAt, MotionDefine::ThrowFrame(motion)) << EnumName(motion);
    }
}

TEST_F(FielderTest, AnIdleFielderPutsOffHisStepsUntilHisBodyIsDrawn) {
    animator->Play(DefenseAvatarSkelton::Hash_DefenseIdle, 0.0f);
    fielder->UpdateMe();
    const float before = animator->CurrentState().normalizedTime;
    for (int step = 0; step < 10; ++step) fielder->UpdateMe();
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, before);
    // The late-frame step applies the whole time at once.
    fielder->OnLateUpdate();
    EXPECT_GT(animator->CurrentState().normalizedTime, before);
}

TEST_F(FielderTest, ABaseCatchCountsAsFinishedFromSixTenthsOfItsMotion) {
    EXPECT_TRUE(fielder->IsEndBaseTouchCatch());
    for (const auto& [time, done] : std::vector<std::pair<float, bool>>{{0.0f, false}, {0.59f, false}, {0.6f, true}}) {
        animator->Play(DefenseAvatarSkelton::Hash_BaseCatch_Mid, time);
        animator->Step(0.0f);
        ASSERT_TRUE(avatar->IsPlayingBaseCatch());
        EXPECT_EQ(fielder->IsEndBaseTouchCatch(), done) << time;
    }
}

TEST_F(FielderTest, BodyRequestsWriteTheirParametersInRange) {
    avatar->OnMove(Vector3(0, 0, 250));
    EXPECT_FLOAT_EQ(avatar->GetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed), 100);
    avatar->SetBodyDirection(-3.0f);
    EXPECT_FLOAT_EQ(avatar->GetAnimParamFloat(DefenseAvatarSkelton::ParamFlt_BodyDirection), -1);
    avatar->PlayToss(ThrowSide::Center);
    EXPECT_EQ(avatar->GetAnimParamInt(DefenseAvatarSkelton::ParamInt_ThrowSide),
              static_cast<int>(ThrowSide::NonDominantHand));
    avatar->PlayFirstBaseCatchIn(ThrowCatchMotionKind::Relay);
    EXPECT_EQ(avatar->GetAnimParamInt(DefenseAvatarSkelton::ParamInt_CatchHeight), 2);
    avatar->PlayFirstBaseCatchIn(ThrowCatchMotionKind::ForceSemiLow);
    EXPECT_EQ(avatar->GetAnimParamInt(DefenseAvatarSkelton::ParamInt_CatchHeight), 3);
    AllowError("has no state");  // the come-backer is the pitcher's own asset's
    avatar->PlayCatchComeBacker(CatchMotionKind::ComeBackerUnder);
    EXPECT_EQ(avatar->GetAnimParamInt(DefenseAvatarSkelton::ParamInt_CatchHeight), static_cast<int>(CatchHeight::Low));
    EXPECT_EQ(avatar->CatchSide, CatchSide::Center);
}

}  // namespace
}  // namespace Korvex
