/*
 * Checks how an avatar drives the animator of its model: parameter writes, entry states, the
 * weight of the head look, states played before it is set up, and the gathering of skinned meshes.
 * The animator sits on a child of the avatar's object, so the two can be deactivated separately,
 * and the tests use that to tell the guards apart. After a state is played, a step of zero time
 * makes it current before its hash is read.
 */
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
        // The two states spell their layer differently. The full path goes into the hash, so the
        // spelling has to stay as it is for the avatar's constants to match.
        definition.State("BaseLayer.Pitcher.IdleBefore", {.length = 1.0f, .loop = true});
        animator = model->AddComponent<Engine::Animator>();
        animator->SetController(std::make_shared<Engine::AnimatorController>(std::move(definition)));
        avatar = body->AddComponent<GameCharacterAvatar>();
    }

    Ref<SceneObject> body = SceneObject::Create("Umpire");
    // Members are initialised in the order they are declared, so body has to stand above model,
    // which takes it as parent.
    Ref<SceneObject> model = SceneObject::Create("body", body);
    Ref<Engine::Animator> animator;
    Ref<GameCharacterAvatar> avatar;
};

TEST_F(CharacterAvatarTest, ParameterWritesAreGuardedByActivityAndRaiseTheMotionFlag) {
    EXPECT_EQ(avatar->MyAnimator(), animator);  // found among the children
    avatar->SetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed, 3);
    EXPECT_FLOAT_EQ(avatar->GetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed), 3);
    EXPECT_TRUE(avatar->IsNeedMotionUpdate());

    // Lowers the flag, so that the next check shows what the next write does.
    avatar->MotionUpdated();
    model->SetActive(false);
    avatar->SetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed, 5);
    // With only the model inactive the flag still goes up, but the value does not reach the
    // animator, and reading gives 0 rather than the earlier 3.
    EXPECT_TRUE(avatar->IsNeedMotionUpdate());
    EXPECT_FLOAT_EQ(avatar->GetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed), 0);

    avatar->MotionUpdated();
    model->SetActive(true);
    body->SetActive(false);
    avatar->SetAnimParamFloat(GameCharacterAvatar::ParamFlt_Speed, 5);
    // With the avatar's own object inactive the write is dropped altogether and the flag stays
    // down.
    EXPECT_FALSE(avatar->IsNeedMotionUpdate());
}

TEST_F(CharacterAvatarTest, EntryStatesAreChosenByGroupAndTheHeadLookRestoresItsWeight) {
    avatar->ForcePlayAnimationEntrypoint(GameCharacterAvatar::AnimationGroup::Umpire);
    // Takes up the requested state without moving time on.
    animator->Step(0);
    EXPECT_EQ(avatar->FullPathHash(), GameCharacterAvatar::Hash_UmpireIdle);
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    avatar->ForcePlayAnimationEntrypoint(GameCharacterAvatar::AnimationGroup::PitcherCommon);
    animator->Step(0);
    EXPECT_EQ(avatar->FullPathHash(), GameCharacterAvatar::Hash_PitcherIdleBefore);
    avatar->ForcePlayAnimationEntrypoint(GameCharacterAvatar::AnimationGroup::OutGameCommon);
    animator->Step(0);
    // This group has no entry state, so the pitcher's idle from the call before goes on.
    EXPECT_EQ(avatar->FullPathHash(), GameCharacterAvatar::Hash_PitcherIdleBefore);

    avatar->SetHeadLookAtWeight(0.3f);
    avatar->EndHeadLook();
    // Ending a look that was never begun leaves the weight alone.
    EXPECT_FLOAT_EQ(avatar->CurrentLookAtWeight(), 0.3f);
    avatar->BeginHeadLook({1, 2, 3});
    EXPECT_FLOAT_EQ(avatar->CurrentLookAtWeight(), 0.54f);
    avatar->EndHeadLook();
    // The end of a look sets full weight; it does not bring back the 0.3 from before.
    EXPECT_FLOAT_EQ(avatar->CurrentLookAtWeight(), 1.0f);
}

TEST_F(CharacterAvatarTest, ABodyNotYetSetUpPlaysNothingAndOneWithoutAnAnimatorSaysSo) {
    // The waiting pitcher of the side at bat, built while every character is hidden: his avatar is set up only
    // when he is first shown, and a state played before then is no missing animator.
    const Ref<SceneObject> hiddenCast = SceneObject::Create("MatchCharacters");
    // Hidden before the pitcher is added, so his components are created under an inactive parent
    // and are not set up yet.
    hiddenCast->SetActive(false);
    const Ref<SceneObject> waiting = SceneObject::Create("Pitcher", hiddenCast);
    const Ref<Engine::Animator> waitingAnimator =
        SceneObject::Create("body", waiting)->AddComponent<Engine::Animator>();
    Engine::ControllerDefinition definition;
    definition.State("Base Layer.Idle", {.length = 1.0f, .loop = true});
    definition.State("Base Layer.PitcherIntro_R", {.length = 2.0f});
    waitingAnimator->SetController(std::make_shared<Engine::AnimatorController>(std::move(definition)));
    const Ref<GameCharacterAvatar> notSetUp = waiting->AddComponent<GameCharacterAvatar>();
    notSetUp->SetAnimPlay(Engine::NameHash("PitcherIntro_R"), Engine::Animator::kKeepTime, 1.0f);
    // No error is expected here either: an avatar that is not set up ignores the call without a
    // message.
    EXPECT_FALSE(notSetUp->IsNeedMotionUpdate());

    hiddenCast->SetActive(true);
    ASSERT_EQ(notSetUp->MyAnimator(), waitingAnimator) << "set up once shown";
    // The same call as before, now with effect. It takes the hash of the short name, while the
    // avatar reports that of the full path.
    notSetUp->SetAnimPlay(Engine::NameHash("PitcherIntro_R"), Engine::Animator::kKeepTime, 1.0f);
    waitingAnimator->Step(0);
    EXPECT_EQ(notSetUp->FullPathHash(), Engine::NameHash("Base Layer.PitcherIntro_R"));

    const Ref<GameCharacterAvatar> bare = SceneObject::Create("Bare")->AddComponent<GameCharacterAvatar>();
    // This object is active and therefore set up, so here the missing animator is a real error and
    // is logged.
    ExpectError("m_Animator is null !!");
    bare->SetAnimPlay(Engine::NameHash("Idle"), Engine::Animator::kKeepTime, 1.0f);
}

TEST_F(CharacterAvatarTest, SkinnedMeshesAreGatheredOnceThereAreAny) {
    // This first, empty result must not be kept, or the mesh added next would never be found.
    EXPECT_TRUE(avatar->SkinRenderers().empty());
    const Ref<SceneObject> hidden = SceneObject::Create("bodyA", model);
    hidden->AddComponent<Engine::SkinnedMeshRenderer>();
    hidden->SetActive(false);
    ASSERT_EQ(avatar->SkinRenderers().size(), 1u) << "gathered again while empty, inactive ones too";
    // Added after the list was filled, so it is left out: meshes have to be in place before the
    // first gathering that finds any.
    SceneObject::Create("shin", model)->AddComponent<Engine::SkinnedMeshRenderer>();
    EXPECT_EQ(avatar->SkinRenderers().size(), 1u) << "kept once gathered";
}

}  // namespace
}  // namespace Korvex
