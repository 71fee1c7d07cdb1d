/*
 * Loads the master tables into a catalog, copies the catalog's config rows into a
 * GlobalDataManager, and checks that a fielder and a runner controller get usable speeds from
 * them. One PlayerInfo sets up both controllers in each round, so the two speeds are compared for
 * the same ability.
 */
#include "src/data/master/MasterCatalog.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/server/MasterFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class RunningAbilitiesTest : public ::Testing::EngineTest {};

TEST_F(RunningAbilitiesTest, TheShippedConfigurationLetsEveryPlayerRunAccelerateAndLeadOff) {
    // Without these rows every fielder stands still: his run to any ball takes "no frame" and no play can end.
    MasterCatalog catalog;
    ASSERT_TRUE(Engine::FromValue(::Testing::ReadMasterTables(), catalog));
    const Ref<GlobalDataManager> data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
    for (const MasterCatalog::ConfigRow& row : catalog.config) data->SetConfig(row.id, row.values);

    const Ref<DefenseControllerSkelton> fielder =
        SceneObject::Create("Fielder")->AddComponent<DefenseControllerSkelton>();
    const Ref<RunnerControllerSkelton> runner = SceneObject::Create("Runner")->AddComponent<RunnerControllerSkelton>();
    // Holds the runner's speed from the round before. As the abilities rise through 1, 50 and 100,
    // the speed may stay level but must not drop.
    float slowest = 0;
    for (const int running : {1, 50, 100}) {
        auto player = std::make_shared<PlayerInfo>(Testing::MakeCard(11, Baseball::Position::SHORT));
        player->SetRunning(running);
        fielder->Setup(player, RoleType::Short, HomeAway::HOME);
        runner->Setup(player, RoleType::Runner, HomeAway::AWAY);
        const std::string what = "running " + std::to_string(running);
        EXPECT_GT(fielder->RunningSpeed(), 3.0f) << what;
        // Strictly less: with the same player, the runner must outrun the fielder, and equal
        // speeds fail.
        EXPECT_LT(fielder->RunningSpeed(), runner->RunningSpeed()) << what;
        EXPECT_GE(runner->RunningSpeed(), slowest) << what;
        slowest = runner->RunningSpeed();
        EXPECT_GT(runner->AccelerationTime(), 0.0f) << what;
        EXPECT_GT(runner->Acceleration(), 0.0f) << what;
        EXPECT_GT(runner->LeadDistance(), 0.0f) << what;
    }
}

}  // namespace
}  // namespace Korvex
