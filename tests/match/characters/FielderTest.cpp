#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/FielderMotionTable.h"
#include "tests/match/characters/FielderBody.h"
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
    // Without a throw solver the release ends the throw, so the record shows the frame of the release; he is his own
    // receiver.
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

TEST_F(FielderTest, AnIdleFielderIsPosedAlikeHoweverManyStepsAFrameHolds) {
    // The same fielder on a second client that draws half as many frames: two supervised steps to each late update.
    // Both clients must see the same pose at every step, or a glove or a throwing hand stands apart between them.
    const Ref<DefenseControllerSkelton> slow = ::Testing::MakeFielderBody(RoleType::Short, "Slow", true);
    const Ref<Engine::Animator> slowAnimator = slow->MyAnimator();
    slow->OnStartSupervised();
    for (const Ref<Engine::Animator>& each : {animator, slowAnimator}) {
        each->Play(DefenseAvatarSkelton::Hash_DefenseIdle, 0.0f);
    }
    float last = -1.0f;
    for (int step = 1; step <= 12; ++step) {
        fielder->UpdateMe();
        fielder->OnLateUpdate();
        slow->UpdateMe();
        if (step % 2 == 0) slow->OnLateUpdate();
        const float time = animator->CurrentState().normalizedTime;
        EXPECT_FLOAT_EQ(slowAnimator->CurrentState().normalizedTime, time) << "step " << step;
        EXPECT_GT(time, last) << "step " << step;  // every step moves the idle motion on
        last = time;
    }
}

TEST_F(FielderTest, ASupervisedFielderStandsOnTheGroundFromTheStartAndAfterEveryStep) {
    // A mound whose top stands at 0.2 on the field's collision layer; the fielder was put at his spot at height 0.
    const Ref<SceneObject> mound = SceneObject::Create("Mound");
    mound->SetLayer(13);
    mound->SetPosition({0, -0.3f, 0});
    mound->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});
    object->SetPosition({1, 0, 1});
    fielder->OnStartSupervised();
    EXPECT_NEAR(fielder->CurrentPosition().y, 0.2f, 1e-5f);
    // A step that leaves him off the ground ends with him on it, with no frame's late update in between.
    object->SetPosition({2, 1, 1});
    fielder->UpdateMe();
    EXPECT_NEAR(fielder->CurrentPosition().y, 0.2f, 1e-5f);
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
