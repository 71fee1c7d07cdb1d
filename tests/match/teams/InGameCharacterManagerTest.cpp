/*
 * Exercises the swap of a character's animator controller for a shared event controller, along
 * with the name lookup for controller bundles. The fixture adds the manager to the pitcher
 * fixture's managers object and hands it an event controller built in code, so no asset is loaded
 * for it. The tests then begin and end event animations on a pitcher and compare the animator's
 * controller with the one it had before.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerDefinition.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "tests/match/characters/PitcherFixture.h"

namespace Korvex::Testing {
namespace {

std::shared_ptr<Engine::AnimatorController> MakeEventController() {
    Engine::ControllerDefinition definition;
    // Each state is registered under its layer, for example "BaseLayer.BoxIn_R", while the test
    // below asks for it by the short name "BoxIn_R".
    for (const char* state : {"Default", "BoxIn_R", "ForceIn", "ForceIn2"}) {
        definition.State(std::string("BaseLayer.") + state, Engine::ClipDefinition{.length = 1, .loop = true});
    }
    return std::make_shared<Engine::AnimatorController>(std::move(definition));
}

class InGameCharacterManagerTest : public PitcherFixture {
protected:
    void SetUp() override {
        PitcherFixture::SetUp();
        m_Manager = m_Managers->AddComponent<InGameCharacterManager>();
        m_Event = MakeEventController();
        // The event controller goes in the fifth slot; the other shared controllers stay null
        // because these tests only start event animations.
        m_Manager->SetSharedControllers(nullptr, nullptr, nullptr, nullptr, m_Event, nullptr);
    }

    Ref<InGameCharacterManager> m_Manager;
    std::shared_ptr<Engine::AnimatorController> m_Event;
};

TEST_F(InGameCharacterManagerTest, AnEventAnimationGivesTheCharacterHisOwnControllerBack) {
    const Ref<PitcherControllerSkelton> pitcher = MakePitcher(12);
    // Taken before the first Begin, since afterwards the animator holds the event controller.
    const std::shared_ptr<Engine::AnimatorController> own = m_Animator->Controller();
    m_Manager->BeginEventAnimatorController(pitcher, InGameCharacterManager::EventState::BoxIn_R);
    RunFrames(1);
    EXPECT_EQ(m_Animator->Controller(), m_Event);
    EXPECT_TRUE(m_Animator->CurrentState().IsName("BoxIn_R"));
    // A second scene on the same character must not take the event controller for his own.
    m_Manager->BeginEventAnimatorController(pitcher, InGameCharacterManager::EventState::ForceIn);
    m_Manager->EndEventAnimatorController(pitcher);
    EXPECT_EQ(m_Animator->Controller(), own);
    // Ending again changes nothing.
    m_Manager->EndEventAnimatorController(pitcher);
    EXPECT_EQ(m_Animator->Controller(), own);
}

TEST_F(InGameCharacterManagerTest, AnEventAnimationStandsTheCharacterOnTheGround) {
    const Ref<PitcherControllerSkelton> pitcher = MakePitcher(12);
    pitcher->Object().SetLocalPosition({1, 2, 3});
    m_Manager->BeginEventAnimatorController(pitcher, InGameCharacterManager::EventState::ForceIn2);
    // Only the height is reset: y goes from 2 to 0, while x and z keep their values.
    EXPECT_EQ(pitcher->Object().LocalPosition(), Vector3(1, 0, 3));
}

TEST_F(InGameCharacterManagerTest, ControllerBundlesAreNamedWithoutTheFileSuffix) {
    EXPECT_EQ(InGameCharacterManager::GetAnimatorAssetBundleName("defense_l.controller"),
              "avatar/animatorcontroller/defense_l");
    EXPECT_EQ(m_Manager->GetAnimatorController("Event.controller"), nullptr);
}

}  // namespace
}  // namespace Korvex::Testing
