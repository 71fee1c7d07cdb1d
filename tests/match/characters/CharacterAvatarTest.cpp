#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class CharacterAvatarTest : public ::Testing::EngineTest {
protected:
    CharacterAvatarTest() {
        Engine::ControllerDefinition definition;
        definition.Parameters(Engine::ParameterType::Float, {"Speed"});
        definition.State("Base Layer.Idle", {.length = 1.0f, .loop = true});
        definition.State("BaseLayer.Pitcher.IdleBefore", {.length = 1.0f, .loop = true});
        animator = model->AddComponent<Engine::Animator>();
        animator->SetController(std::make_shared<Engine::AnimatorController>(std::move(definition)));
        avatar = body->AddComponent<GameCharacterAvatar>();
    }

    Ref<SceneObject> body = SceneObject::Create("Umpire");
    Ref<SceneObject> model = SceneObject::Create("body", body);
    Ref<Engine::Animator> animator;
    Ref<GameCharacterAvatar> avatar;
};

TEST_F(CharacterAvatarTest, ParameterWritesAreGuardedByActivityAndRaiseTheMotionFlag) {
    EXPECT_EQ(avatar->MyAnimator(), animator);  // found among the children
    avatar->SetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed, 3);
    EXPECT_FLOAT_EQ(avatar->GetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed), 3);
    EXPECT_TRUE(avatar->IsNeedMotionUpdate());

    avatar->MotionUpdated();
    model->SetActive(false);
    avatar->SetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed, 5);
    EXPECT_TRUE(avatar->IsNeedMotionUpdate());
    EXPECT_FLOAT_EQ(avatar->GetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed), 0);

    avatar->MotionUpdated();
    model->SetActive(true);
    body->SetActive(false);
    avatar->SetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed, 5);
    EXPECT_FALSE(avatar->IsNeedMotionUpdate());
}

TEST_F(CharacterAvatarTest, EntryStatesAreChosenByGroupAndTheHeadLookRestoresItsWeight) {
    avatar->ForcePlayAnimationEntrypoint(GameCharacterAvatar::AnimationGroup::Umpire);
    animator->Step(0);
    EXPECT_EQ(avatar->FullPathHash(), GameCharacterAvatar::Hash_UmpireIdle);
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    avatar->ForcePlayAnimationEntrypoint(GameCharacterAvatar::AnimationGroup::PitcherCommon);
    animator->Step(0);
    EXPECT_EQ(avatar->FullPathHash(), GameCharacterAvatar::Hash_PitcherIdleBefore);
    avatar->ForcePlayAnimationEntrypoint(GameCharacterAvatar::AnimationGroup::OutGameCommon);
    animator->Step(0);
    EXPECT_EQ(avatar->FullPathHash(), GameCharacterAvatar::Hash_PitcherIdleBefore);

    avatar->SetHeadLookAtWeight(0.3f);
    avatar->EndHeadLook();
    EXPECT_FLOAT_EQ(avatar->CurrentLookAtWeight(), 0.3f);
    avatar->BeginHeadLook({1, 2, 3});
    EXPECT_FLOAT_EQ(avatar->CurrentLookAtWeight(), 0.54f);
    avatar->EndHeadLook();
    EXPECT_FLOAT_EQ(avatar->CurrentLookAtWeight(), 1.0f);
}

TEST_F(CharacterAvatarTest, SkinnedMeshesAreGatheredOnceThereAreAny) {
    EXPECT_TRUE(avatar->SkinRenderers().empty());
    const Ref<SceneObject> hidden = SceneObject::Create("bodyA", model);
    hidden->AddComponent<Engine::SkinnedMeshRenderer>();
    hidden->SetActive(false);
    ASSERT_EQ(avatar->SkinRenderers().size(), 1u) << "gathered again while empty, inactive ones too";
    SceneObject::Create("shin", model)->AddComponent<Engine::SkinnedMeshRenderer>();
    EXPECT_EQ(avatar->SkinRenderers().size(), 1u) << "kept once gathered";
}

}  // namespace
}  // namespace Korvex
