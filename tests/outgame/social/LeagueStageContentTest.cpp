#include <set>
#include <string>
#include <vector>

#include "engine/assets/PackedContent.h"
#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "server/MasterData.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// The league stage sways the logo that stands for a region's stadium: a club's, the municipal or the farm ground's,
/// or the plain league badge where no side stands for it. Each of them is in the packed content, whichever region the
/// player turns to.
class LeagueStageContentTest : public Testing::EngineTest {};

TEST_F(LeagueStageContentTest, EveryRegionAndGroupHasTheLogoOfItsStadium) {
    const Server::MasterData master(Engine::PackedContent::Directory());
    std::set<int> logos;
    for (const RegionMasterModel& region : master.Tables().regions) logos.insert(region.StadiumLogoId());
    for (const GroupMasterModel& group : master.Tables().groups) logos.insert(group.StadiumLogoId());
    ASSERT_TRUE(logos.contains(30) && logos.contains(0)) << "the tables no longer hold a municipal stadium";
    std::vector<std::string> bundles;
    for (const int logo : logos) bundles.push_back(Engine::Format("Common/Logos/{0:D2}/swish", logo));
    ::Testing::PackedBundles packed;
    ASSERT_TRUE(packed.Load(bundles));
    for (const std::string& bundle : bundles) {
        EXPECT_TRUE(AssetBundleManager::I()->Get<Engine::SceneObject>(bundle, "3D_Logo")) << bundle;
    }
}

/// The versus board of a league match stands over a picture of the ground it is played at: every ground has one.
TEST_F(LeagueStageContentTest, EveryGroundHasItsPictureOnTheVersusBoard) {
    const Server::MasterData master(Engine::PackedContent::Directory());
    ASSERT_FALSE(master.Tables().stadiums.empty());
    ::Testing::PackedBundles packed;
    ASSERT_TRUE(packed.Load({"UI/Pvp/Stadium"}));
    for (const StadiumModel& stadium : master.Tables().stadiums) {
        const std::string picture = Engine::Format("{0:D2}", static_cast<int>(stadium.id));
        EXPECT_TRUE(AssetBundleManager::I()->Get<Engine::Texture>("UI/Pvp/Stadium", picture)) << picture;
    }
}

}  // namespace
}  // namespace Korvex
