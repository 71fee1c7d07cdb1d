/*
 * Switches the career stage between its camera groups, its scenario camera and its condition
 * effects, and reads back which scene objects are on. The fixture makes the data, resource and
 * career managers first, then loads the stage prefab and runs Setup, so the test body starts with
 * a stage that is ready. The test is one long sequence: a block starts from the state that the
 * block before it left, so the order of the blocks matters.
 */
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/career/CareerCharaManager.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// The calendar's stage without a career player: the camera rig and the two cameras.
class CareerStageTest : public Testing::EngineTest {
protected:
    CareerStageTest() {
        const Ref<SceneObject> data = SceneObject::Create("Data");
        data->AddComponent<GlobalDataManager>();
        data->AddComponent<ResourceManager>();
        data->AddComponent<CareerDataManager>();
        const Ref<SceneObject> stage =
            Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Test/Career/CareerStage"));
        m_Stage = stage->GetComponent<CareerCharaManager>();
        m_Stage->Setup();
    }

    /// The names of the rig's active groups.
    std::vector<std::string> ActiveGroups() const {
        // Looks at the rig's direct children alone, so a camera that is on inside a group adds no
        // name. Comparing the result with a list of one name therefore proves both that this group
        // is on and that no other is.
        std::vector<std::string> names;
        for (const Ref<SceneObject>& group : m_Stage->CameraRig()->Children()) {
            if (group->ActiveSelf()) names.push_back(group->Name());
        }
        return names;
    }

    Ref<CareerCharaManager> m_Stage;
};

TEST_F(CareerStageTest, TheRigShowsOneCameraGroupAtATimeAndTheManagerHasHisOwn) {
    ASSERT_TRUE(m_Stage->CameraRig()) << "the rig is made under the player camera";
    EXPECT_EQ(m_Stage->CameraRig()->Parent(), m_Stage->PlayerCamera());
    EXPECT_TRUE(m_Stage->PlayerCamera()->ActiveSelf());
    EXPECT_FALSE(m_Stage->KantokuCamera()->ActiveSelf());

    m_Stage->SetPlayCameraAction("Hit");
    EXPECT_EQ(ActiveGroups(), std::vector<std::string>{"Action"});
    const Ref<SceneObject> action = m_Stage->CameraRig()->Find("Action");
    EXPECT_TRUE(action->Find("Hit")->ActiveSelf());
    m_Stage->SetPlayCameraAction("Out");
    EXPECT_TRUE(action->Find("Hit")->ActiveSelf()) << "a second cut while the group is on changes nothing";
    EXPECT_FALSE(action->Find("Out")->ActiveSelf());

    // Action is still on from the cuts above, so this also checks that the result group replaces
    // it.
    m_Stage->SetPlayCameraResult();
    EXPECT_EQ(ActiveGroups(), std::vector<std::string>{"Result"});
    const Ref<SceneObject> result = m_Stage->CameraRig()->Find("Result");
    EXPECT_TRUE(result->Find("ResultCam_R")->ActiveSelf()) << "a right-sided player's result camera";
    EXPECT_FALSE(result->Find("ResultCam_L")->ActiveSelf());

    // Starting the scenario swaps the two cameras and ending it swaps them back.
    m_Stage->StartScenario();
    EXPECT_TRUE(m_Stage->KantokuRoot()->ActiveSelf());
    EXPECT_TRUE(m_Stage->KantokuCamera()->ActiveSelf());
    EXPECT_FALSE(m_Stage->PlayerCamera()->ActiveSelf());
    m_Stage->EndScenario();
    EXPECT_FALSE(m_Stage->KantokuRoot()->ActiveSelf());
    EXPECT_TRUE(m_Stage->PlayerCamera()->ActiveSelf());

    // Without a figure the staging does nothing, and the conditions note their effect.
    m_Stage->PlayConditionEffect(Career::Condition::Great);
    EXPECT_EQ(m_Stage->PlayingEffect(), 0) << "great and best share the best mood";
    m_Stage->PlayConditionEffect(static_cast<Career::Condition>(4));
    // 0 was a real effect just above, so "no effect noted" needs a value outside the usual
    // numbers, here INT_MIN.
    EXPECT_EQ(m_Stage->PlayingEffect(), INT_MIN) << "an unknown condition only hides the noted effect";
    EXPECT_FALSE(m_Stage->IsActionAfterAnim());
}

}  // namespace
}  // namespace Korvex
