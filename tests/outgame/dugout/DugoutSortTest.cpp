/*
 * Checks how a dugout sort turns its mode, name and message key into a figure getter, labels and
 * sprite names, and what the saved sort data holds when fresh and after a save. The default sort's
 * labels depend on whether a DugoutUI stands in Directory mode, so that test reads them before it
 * creates the component and again afterwards. The saved data is driven directly through its own
 * calls, with no screen built.
 */
#include <gtest/gtest.h>

#include "src/data/records/CardRecords.h"
#include "src/data/storage/LocalRecords.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using SortMode = DugoutSort::SortMode;
using DugoutSortTest = Testing::EngineTest;

TEST_F(DugoutSortTest, AParamSortReadsTheFigureItNames) {
    UserCharaParamModel params;
    // The three figures differ, so a getter that reads the wrong one cannot pass by chance.
    params.soul = 300;
    params.meet = 71;
    params.speed = 148;
    struct Case {
        SortMode mode;
        const char* name;
        int expected;  // -1: no getter
    };
    // "soul" must find the same getter as "Soul". An unknown or empty name gives null, and so does
    // a known name under a mode other than Param.
    for (const Case& row :
         {Case{SortMode::Param, "Soul", 300}, Case{SortMode::Param, "Meet", 71}, Case{SortMode::Param, "Speed", 148},
          Case{SortMode::Param, "soul", 300}, Case{SortMode::Param, "Nothing", -1}, Case{SortMode::Param, "", -1},
          Case{SortMode::Rarity, "Soul", -1}}) {
        const DugoutSort sort(row.mode, row.name, "ORDER_SORT_SOUL");
        const DugoutSort::ParamGetterFn get = sort.ParamGetter();
        if (row.expected < 0) {
            EXPECT_EQ(get, nullptr) << row.name;
        } else {
            // A null getter has to end the test here, because the next line calls through it.
            ASSERT_NE(get, nullptr) << row.name;
            EXPECT_EQ(get(params), row.expected) << row.name;
        }
    }
}

TEST_F(DugoutSortTest, TheDefaultSortReadsAsTheBookWhileTheBookIsOnScreen) {
    const DugoutSort byGot(SortMode::Default, "", "ORDER_SORT_GET");
    const DugoutSort byRarity(SortMode::Rarity, "", "ORDER_SORT_RARITY");
    // Without a text table each label is its key.
    EXPECT_EQ(byGot.Message(), "ORDER_SORT_GET");
    EXPECT_EQ(byGot.OrderDescSpriteName(), "dugout_text_new");
    EXPECT_EQ(byGot.OrderAscSpriteName(), "dugout_text_old");
    EXPECT_EQ(byRarity.Message(), "ORDER_SORT_RARITY");
    EXPECT_EQ(byRarity.OrderDesc(), "ORDER_SORT_PARAM_DESC");
    EXPECT_EQ(byRarity.OrderAscSpriteName(), "dugout_text_low");

    // The two sorts are not rebuilt: the same byGot now answers differently, so its texts are
    // worked out at each call.
    const Ref<DugoutUI> ui = SceneObject::Create("DugoutUI")->AddComponent<DugoutUI>();
    ui->SetCurrentOrderMode(DugoutUI::OrderMode::Directory);
    EXPECT_EQ(byGot.Message(), "ORDER_SORT_DIRECTORY");
    EXPECT_EQ(byGot.OrderAsc(), "ORDER_SORT_DIRECTORY_ASC");
    EXPECT_EQ(byGot.OrderDescSpriteName(), "dugout_text_up");
    EXPECT_EQ(byGot.OrderAscSpriteName(), "dugout_text_down");
    EXPECT_EQ(byRarity.OrderDescSpriteName(), "dugout_text_high") << "the other sorts read alike everywhere";
}

TEST_F(DugoutSortTest, TheDefaultsShowEveryoneNewestFirstAndTheDummyTeamIsAddedOnce) {
    SaveDataDugoutSort fresh;
    fresh.InitDugoutSort();
    EXPECT_EQ(fresh.Teams().size(), 13U);
    EXPECT_EQ(fresh.Teams().back(), Baseball::Team::DUMMY);
    EXPECT_EQ(fresh.Positions().size(), 8U);
    EXPECT_EQ(fresh.Pitchers(), (std::vector{Baseball::Pitcher::STARTER, Baseball::Pitcher::RELIEVER}));
    EXPECT_EQ(fresh.Rarities(), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(fresh.SortInfo().Sort(), SortMode::Default);
    EXPECT_EQ(fresh.SortInfo().RowMessageId(), "ORDER_SORT_GET");
    EXPECT_FALSE(fresh.IsAsc());

    SaveDataDugoutSort stored;
    stored.SaveSortInfo({Baseball::Team::FOXES, Baseball::Team::DOLPHINS}, {}, {}, {}, DugoutSort(), false);
    stored.SetDummyTeam();
    EXPECT_EQ(stored.Teams(), (std::vector{Baseball::Team::FOXES, Baseball::Team::DOLPHINS, Baseball::Team::DUMMY}));
    // The first save held two teams and gained DUMMY as a third. This save lacks it again, yet
    // SetDummyTeam now leaves the single team alone: that it was added once is remembered across
    // saves.
    stored.SaveSortInfo({Baseball::Team::FOXES}, {}, {}, {}, DugoutSort(), false);
    stored.SetDummyTeam();
    EXPECT_EQ(stored.Teams(), (std::vector{Baseball::Team::FOXES})) << "a choice without it keeps it out";
}

}  // namespace
}  // namespace Korvex
