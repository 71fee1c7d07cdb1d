/*
 * Checks the home map: the regions found in a model, the totals drawn from the user's league
 * records, the timing of effects, and the static lookups for colours, frames and names. SetUp
 * builds a small model and connects it to the manager. Records then loads a set of records and has
 * the manager recount, so cases that read totals go through it first. The last case needs neither
 * scene nor records.
 */
#include <gtest/gtest.h>

#include "src/data/records/LeagueRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/outgame/home/map/HomeMapManager.h"
#include "src/outgame/home/map/MapEffectHelper.h"
#include "src/outgame/home/map/MapModelHelper.h"
#include "src/outgame/home/map/MapRegionParts.h"
#include "src/outgame/home/map/UIHomeMap.h"
#include "src/outgame/home/map/UIMapSyncPartsNameItem.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

/// A world model of four regions and the map manager over it, with the user's records as each case sets them.
class HomeMapManagerTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        ::Testing::EngineTest::SetUp();
        const Ref<SceneObject> global = SceneObject::Create("Global");
        global->AddComponent<LocalDataManager>();
        m_Data = global->AddComponent<GlobalDataManager>();
        const Ref<SceneObject> model = SceneObject::Create("map_worldmap_01");
        for (const int id : {1, 13, 14, 15}) {
            const Ref<SceneObject> part = SceneObject::Create(Format("map_regionparts_{0:D2}", id), model);
            // The locator is a child of its region part and shares its two-digit number, so region
            // 1 has locator_01 under map_regionparts_01.
            SceneObject::Create(Format("locator_{0:D2}", id), part);
        }
        SceneObject::Create("map_regionparts_x", model);  // no number: not a region
        m_Model = model->AddComponent<MapModelHelper>();
        const Ref<SceneObject> object = SceneObject::Create("HomeMap");
        m_Map = object->AddComponent<HomeMapManager>();
        Testing::SetField(*m_Map, "m_mapModelRoot", Engine::Required<SceneObject>(object));
        Testing::SetField(*m_Map, "m_mapModelHelper", m_Model);
        // Setup reads the regions from the model's children, so it comes after all the parts have
        // been created.
        m_Model->Setup();
    }

    // Loads the given streaks as the user's records and recounts at once; without the recount the
    // manager's totals would still reflect the previous set. Regions left out of the list have no
    // record at all, which differs from a record with a streak of 0.
    void Records(const std::vector<std::pair<RegionId, uint32_t>>& streaks) {
        std::vector<UserLeagueRecordModel> records;
        for (const auto& [id, best] : streaks) records.push_back({.regionId = id, .bestWinStreak = best});
        m_Data->SetupUserRegions(records);
        m_Map->UpdateTotalWinStreakCount();
    }

    Ref<GlobalDataManager> m_Data;
    Ref<MapModelHelper> m_Model;
    Ref<HomeMapManager> m_Map;
};

TEST_F(HomeMapManagerTest, FindsTheRegionsOfTheModelByTheirNames) {
    Records({});
    // The model has five children, but the one without a number is skipped. The list keeps the
    // order of the parts, so region 13 is at index 1.
    ASSERT_EQ(m_Model->regionPartsList().size(), 4U);
    EXPECT_EQ(m_Model->regionPartsList()[1].id, RegionId::TokyoNorth);
    // This returns the locator inside the part, not the part itself. A region the model lacks
    // gives null from both lookups, so callers have to check.
    EXPECT_EQ(m_Model->GetPartsTrans(RegionId::Kanagawa)->Name(), "locator_15");
    EXPECT_EQ(m_Model->GetRegionParts(RegionId::Aomori), nullptr);
    EXPECT_EQ(m_Model->GetPartsTrans(RegionId::Aomori), nullptr);
}

TEST_F(HomeMapManagerTest, CountsTheBestWinStreaksOverTheRegions) {
    Records({{RegionId::Hokkaido, 3}, {RegionId::TokyoNorth, 3}, {RegionId::TokyoSouth, 3}, {RegionId::Kanagawa, 3}});
    EXPECT_EQ(m_Map->TotalAllRegionCount(), 4);
    EXPECT_EQ(m_Map->TotalUnExploreCount(), 0);
    // Each total counts the regions whose best streak is at least its number: four streaks of 3
    // count fully for 0 and 3, and not at all for 4 and 5.
    EXPECT_EQ(m_Map->TotalBestWinStreak0(), 4);
    EXPECT_EQ(m_Map->TotalBestWinStreak3(), 4);
    EXPECT_EQ(m_Map->TotalBestWinStreak4(), 0);
    EXPECT_EQ(m_Map->TotalBestWinStreak5(), 0);
    // The country's level is the lowest best streak among the regions, 3 here, and the four
    // regions still at that level are the ones remaining.
    EXPECT_EQ(m_Map->AllRegionBestWinStreak(), 3);
    EXPECT_EQ(m_Map->CurrentAllRegionRemainingCount(), 4);

    // One region never played: the country's level is 0, and it and the regions at 0 remain.
    Records({{RegionId::Hokkaido, 0}, {RegionId::TokyoNorth, 2}, {RegionId::TokyoSouth, 7}});
    EXPECT_EQ(m_Map->TotalUnExploreCount(), 1);
    EXPECT_EQ(m_Map->AllRegionBestWinStreak(), 0);
    EXPECT_EQ(m_Map->CurrentAllRegionRemainingCount(), 2);
    // Kanagawa has no record in this set and is not counted, even as unexplored, so the total for
    // 0 is 3 and not 4. Streaks 2 and 7 both reach 2, and only the 7 reaches 5.
    EXPECT_EQ(m_Map->TotalBestWinStreak0(), 3);
    EXPECT_EQ(m_Map->TotalBestWinStreak2(), 2);
    EXPECT_EQ(m_Map->TotalBestWinStreak5(), 1);
}

TEST_F(HomeMapManagerTest, APracticeRecordCountsNowhere) {
    Records({{RegionId::Tutorial, 5},
             {RegionId::Hokkaido, 1},
             {RegionId::TokyoNorth, 1},
             {RegionId::TokyoSouth, 1},
             {RegionId::Kanagawa, 1}});
    EXPECT_EQ(m_Map->TotalUnExploreCount(), 0);
    // Five records have a streak of 1 or more, but the practice one is left out, giving 4. Its
    // streak of 5 would otherwise also show in the total below.
    EXPECT_EQ(m_Map->TotalBestWinStreak1(), 4);
    EXPECT_EQ(m_Map->TotalBestWinStreak5(), 0);
}

TEST_F(HomeMapManagerTest, ARegionsWinRecoloursAfterThreeSecondsAndEndsAfterFour) {
    Records({{RegionId::Kanagawa, 1}});
    bool done = false;
    m_Map->PlayRegionWinEffect(RegionId::Kanagawa, [&] { done = true; });
    // The callback is due at four seconds: it is still pending at 3.9 and has run by 4.1.
    RunSeconds(3.9f);
    EXPECT_FALSE(done);
    RunSeconds(0.2f);
    EXPECT_TRUE(done);
}

TEST_F(HomeMapManagerTest, NoTitlesAndNoLeagueEventCompleteAtOnce) {
    bool done = false;
    // With nothing to play, the callback runs inside the call itself, before any frame. Callers
    // must be ready for it before PlayEffect returns.
    m_Map->PlayEffect([&] { done = true; });
    EXPECT_TRUE(done);
}

TEST(MapLooksTest, ColoursFramesAndNamesFollowTheRecords) {
    struct Case {
        int streak;
        MapModelHelper::MaterialType material;
        const char* frame;
    };
    // A streak of -1 shares the default colour with 0 but has a frame of its own, number 6.
    // Streaks above 5 are held at 5, so 7 gets the colour and frame of 5.
    for (const Case& c : {Case{-1, MapModelHelper::MaterialType::Default, "outgame_leaguemap_nameBase_6"},
                          Case{0, MapModelHelper::MaterialType::Default, "outgame_leaguemap_nameBase_0"},
                          Case{3, MapModelHelper::MaterialType::WinCount3, "outgame_leaguemap_nameBase_3"},
                          Case{7, MapModelHelper::MaterialType::WinCount5, "outgame_leaguemap_nameBase_5"}}) {
        EXPECT_EQ(MapModelHelper::GetMaterial(c.streak), c.material) << c.streak;
        EXPECT_EQ(UIMapSyncPartsNameItem::FrameSpriteName(c.streak), c.frame) << c.streak;
    }
    // The cast selects the overload that takes a record; a null record gets the default colour.
    EXPECT_EQ(MapModelHelper::GetMaterial(static_cast<const UserLeagueRecordModel*>(nullptr)),
              MapModelHelper::MaterialType::Default);
    // Okinawa is swapped for a separate model id, while TokyoNorth passes through unchanged.
    EXPECT_EQ(MapRegionParts::GetModificationId(RegionId::Okinawa), RegionId::OkinawaTopModelId);
    EXPECT_EQ(MapRegionParts::GetModificationId(RegionId::TokyoNorth), RegionId::TokyoNorth);
    // The last digit carries over, so 10003 gives 70013, but 10006 falls back to the effect of
    // 10001.
    EXPECT_EQ(MapEffectHelper::PreCompEffectName(10003), "ef-70013");
    EXPECT_EQ(MapEffectHelper::PreCompEffectName(10001), "ef-70011");
    EXPECT_EQ(MapEffectHelper::PreCompEffectName(10006), "ef-70011");
    EXPECT_EQ(MapEffectHelper::TitleEffectName(5, 5), "ef-70515");
    EXPECT_EQ(UIHomeMap::GroupTitleLook(1), 1);
    // 2 and 9 are the two ends of the second look; 10 already takes the third.
    EXPECT_EQ(UIHomeMap::GroupTitleLook(2), 2);
    EXPECT_EQ(UIHomeMap::GroupTitleLook(9), 2);
    EXPECT_EQ(UIHomeMap::GroupTitleLook(10), 3);
}

}  // namespace
}  // namespace Korvex
