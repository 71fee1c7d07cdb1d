#include "engine/assets/AssetTypes.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class MatchManagersTest : public ::Testing::EngineTest {};

TEST_F(MatchManagersTest, TheMatchManagersKeepTheDefensesThrowRecordAndTheAIMaster) {
    // Without the throw record a fielder's release finds no receiver: the ball never leaves his hand and no throw
    // ever makes an out.
    SceneObject::Create("System")->AddComponent<ResourceManager>();
    const Ref<SceneObject> managers = Engine::TemplateRoot(
        ResourceManager::I()->Load(IO::Category::System, "InGameManagers", Engine::AssetType::Of<SceneObject>()));
    ASSERT_TRUE(managers);
    EXPECT_TRUE(managers->GetComponent<InGameTeamMaster>());
    EXPECT_TRUE(managers->GetComponentInChildren<AI::InGameAIMaster>(Engine::Inactive::Include));
}

}  // namespace
}  // namespace Korvex
