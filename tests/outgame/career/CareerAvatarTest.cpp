/*
 * Checks which animator parameters the career and menu avatars send when their state changes. The
 * fixture builds a body, avatar and model hierarchy with a hand-made controller, and both avatars
 * drive it through the same OutGameCharaControllerSkelton. No time is run, so each test reads the
 * parameters just as the calls left them.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/OutGameCharaControllerSkelton.h"
#include "src/outgame/career/stage/CareerHighAvatar.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// A figure whose body runs a small career set: the body triggers and the menu's slot number, and no state leaves
/// its own, so a trigger stays set until the test looks at it.
class CareerAvatarTest : public ::Testing::EngineTest {
protected:
    CareerAvatarTest() {
        Engine::ControllerDefinition definition;
        definition.Parameters(Engine::ParameterType::Trigger, {"Idle", "Hit", "Jog", "Action"});
        definition.Parameters(Engine::ParameterType::Int, {"Slot", "BoxInType"});
        definition.State("BaseLayer.Idle", {.length = 1.0f, .loop = true});
        m_Animator = m_Model->AddComponent<Engine::Animator>();
        m_Animator->SetController(std::make_shared<Engine::AnimatorController>(std::move(definition)));
        m_Avatar->AddComponent<GameCharacterAvatar>();
        m_Controller = m_Body->AddComponent<OutGameCharaControllerSkelton>();
    }

    // Reading a trigger does not clear it, so a test that expects a second send must reset it
    // first.
    bool Triggered(const char* name) const { return m_Animator->GetBool(name); }

    // The order of these three matters: each object is created under the one declared before it,
    // and all exist before the constructor body adds components.
    Ref<SceneObject> m_Body = SceneObject::Create("Player");
    Ref<SceneObject> m_Avatar = SceneObject::Create("Avatar", m_Body);
    Ref<SceneObject> m_Model = SceneObject::Create("body", m_Avatar);
    Ref<Engine::Animator> m_Animator;
    Ref<OutGameCharaControllerSkelton> m_Controller;
};

TEST_F(CareerAvatarTest, ABodyTriggerGoesOutOnlyWhenTheStateChanges) {
    const Ref<CareerHighAvatar> career = m_Body->AddComponent<CareerHighAvatar>();
    career->Setup(m_Controller);
    career->Idle();
    EXPECT_FALSE(Triggered("Idle")) << "the figure starts at rest";
    career->Hit();
    EXPECT_TRUE(Triggered("Hit"));
    // Nothing consumes the trigger here, so without this reset the next check would see the first
    // hit's value.
    m_Animator->ResetTrigger("Hit");
    career->Hit();
    EXPECT_FALSE(Triggered("Hit")) << "a second hit in a row sets nothing";
    EXPECT_EQ(career->CurrentState(), CareerHighAvatar::State::Hit);
    career->ChangeState(CareerHighAvatar::State::Idle);
    career->Hit();
    EXPECT_TRUE(Triggered("Hit")) << "after the state is noted as changed, the trigger goes out again";
    EXPECT_FALSE(career->IsActionAfterAnim()) << "the small set has no after-states";
}

TEST_F(CareerAvatarTest, AMenuFiguresReactionSelectsItsSlotAndActs) {
    const Ref<CareerMenuAvatar> menu = m_Body->AddComponent<CareerMenuAvatar>();
    menu->Setup(m_Controller);
    menu->SetSelectUnSelected(2);
    // The slot number is the index plus one: 2 gives 3. Starting from 3 also shows that Reaction
    // really writes the 0 expected below.
    EXPECT_EQ(m_Animator->GetInt("Slot"), 3);
    menu->ChangeState(CareerMenuAvatar::State::Jog);
    menu->Reaction();
    EXPECT_EQ(m_Animator->GetInt("Slot"), 0);
    // As triggers stay set, this also shows that ChangeState to Jog only recorded the state and
    // sent nothing itself.
    EXPECT_FALSE(Triggered("Jog")) << "already jogging";
    EXPECT_TRUE(Triggered("Action"));
    EXPECT_EQ(menu->CurrentState(), CareerMenuAvatar::State::Action);
}

}  // namespace
}  // namespace Korvex
