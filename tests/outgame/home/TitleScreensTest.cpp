#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/titles/UIGetTitleDetail.h"
#include "src/outgame/home/titles/UIGetTitleList.h"
#include "src/outgame/home/titles/UIGetTitleListItem.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {
namespace {

std::vector<TitleMasterModel> Titles(int areas) {
    std::vector<TitleMasterModel> titles;
    for (int area = 1; area <= areas; ++area) {
        // Written out of order: the detail sorts a group by the streak each title asks for.
        for (const int level : {3, 1, 2, 5, 4}) {
            titles.push_back({.id = area * 10 + level,
                              .name = "title" + std::to_string(area * 10 + level),
                              .targetAreaId = area,
                              .dominationWinCount = level});
        }
    }
    return titles;
}

TitleProgressModel Progress(int area, std::vector<int> counts, int maxCount) {
    counts.resize(5);
    return {.v5Count = counts[4],
            .v4Count = counts[3],
            .v3Count = counts[2],
            .v2Count = counts[1],
            .v1Count = counts[0],
            .maxCount = maxCount,
            .targetAreaId = area};
}

/// The title screens from their templates, over a user download with the title table.
class TitleScreensTest : public UiTest {
protected:
    TitleScreensTest() {
        AllowError("Home/Title/Textures");  // the label pictures have no bundles to come from here
        const Ref<SceneObject> system = SceneObject::Create("System");
        system->AddComponent<ResourceManager>();
        system->AddComponent<LocalDataManager>();
        m_Data = system->AddComponent<GlobalDataManager>();
        UserResponse download;
        download.titleMaster = Titles(3);
        m_Data->ApplyUserDownload(download.ToUserDownload());
        m_Manager = SceneObject::Create("Home")->AddComponent<HomeManager>();
    }

    Ref<UIGetTitleList> MakeList() {
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIGetTitleList");
        const Ref<SceneObject> list = Engine::Instantiate(source, m_Root);
        return list->GetComponent<UIGetTitleList>();
    }

    static std::vector<Ref<SceneObject>> ActiveRows(const UIGetTitleList& list) {
        std::vector<Ref<SceneObject>> rows;
        for (const Ref<UIGetTitleListItem>& item : list.ItemPool()) {
            if (item && item->Object().ActiveSelf()) rows.push_back(&item->Object());
        }
        return rows;
    }

    Ref<GlobalDataManager> m_Data;
    Ref<HomeManager> m_Manager;
};

TEST_F(TitleScreensTest, TheListedTitlesAreThoseFlaggedInTableOrderWhateverTheLengthOfTheFlags) {
    const std::vector<TitleMasterModel> masters = Titles(2);
    const std::vector<TitleProgressModel> progress{Progress(2, {5}, 5)};
    // Fewer flags than titles: the rest are not listed, and nothing beyond the flags is read.
    const auto shorter = UIGetTitleList::SelectVisible(masters, {false, true, false, false, false, true}, progress);
    ASSERT_EQ(shorter.size(), 2U);
    EXPECT_EQ(shorter[0].master.id, 11);
    EXPECT_EQ(shorter[1].master.id, 23);
    // A title of an area without a progress record reads as none.
    EXPECT_FALSE(shorter[0].progress.has_value());
    ASSERT_TRUE(shorter[1].progress.has_value());
    EXPECT_EQ(shorter[1].progress->GetWinCountUnder5(), 1);
    // More flags than titles.
    EXPECT_EQ(UIGetTitleList::SelectVisible(masters, std::vector<bool>(40, true), {}).size(), masters.size());

    const auto group = UIGetTitleList::GroupOf(masters, 2);
    ASSERT_EQ(group.size(), 5U);
    for (size_t i = 0; i < group.size(); ++i) EXPECT_EQ(group[i].dominationWinCount, static_cast<int>(i) + 1);
}

TEST_F(TitleScreensTest, RowsBeyondAShorterListAreSwitchedOffAndEachRowKeepsItsPlace) {
    const Ref<UIGetTitleList> list = MakeList();
    GetAchievedTitleResponse response;
    response.visibleInList.assign(15, false);
    for (const int i : {0, 1, 2, 5, 6, 10}) response.visibleInList[static_cast<size_t>(i)] = true;
    response.progressList = {Progress(1, {5, 5, 2}, 5)};
    list->ApplyResponse(response);
    std::vector<Ref<SceneObject>> rows = ActiveRows(*list);
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_FLOAT_EQ(rows[5]->LocalPosition().y, -650.0f);
    // The first area's titles show the badge of level 2, the others none.
    EXPECT_TRUE(rows[0]->Find("Symbol")->ActiveSelf());
    EXPECT_FALSE(rows[3]->Find("Symbol")->ActiveSelf());

    response.visibleInList.assign(15, false);
    response.visibleInList[7] = true;
    list->ApplyResponse(response);
    rows = ActiveRows(*list);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(list->ItemPool().size(), 6U);
    EXPECT_EQ(list->VisibleTitles().front().master.id, 22);
    // A press on a row that is no longer listed opens nothing.
    list->OnPushTitle(4);
    EXPECT_FALSE(list->GetUIGetTitleDetail());
}

TEST_F(TitleScreensTest, EveryFillOfTheDetailSetsItsBadgeAndRewardsAfresh) {
    const auto help = std::make_shared<BattleHelpResponse>();
    help->LeagueIncentives.push_back({.leagueId = 11, .incentive = std::make_shared<UserIncentiveModel>()});
    help->LeagueIncentives.back().incentive->itemNum = 3;
    m_Manager->SetHelpData(help);
    const Ref<UIGetTitleDetail> detail = UIGetTitleDetail::Instantiate(m_Root);
    ASSERT_TRUE(detail);
    detail->Setup();
    const Ref<SceneObject> root = &detail->Object();
    const auto label = [&root](int level, const char* part) {
        return root->Find("Root/Window/Levels/Level" + std::to_string(level) + "/" + part);
    };
    const auto badge = root->Find("Root/Window/Badge")->GetComponent<Engine::Sprite>();

    const std::vector<TitleMasterModel> first = UIGetTitleList::GroupOf(m_Data->TitleMasters(), 1);
    const TitleProgressModel cleared = Progress(1, {5, 3}, 5);
    detail->Open(first[0], &cleared, first);
    EXPECT_FLOAT_EQ(badge->Alpha(), 1.0f);
    EXPECT_EQ(label(1, "Reward")->GetComponent<Engine::Label>()->Text(), "x3");
    EXPECT_FLOAT_EQ(label(1, "Clear")->GetComponent<Engine::Widget>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(label(1, "Count")->GetComponent<Engine::Widget>()->Alpha(), 0.0f);
    EXPECT_EQ(label(2, "Count")->GetComponent<Engine::Label>()->Text(), "3/5");
    EXPECT_NEAR(label(2, "Bar")->GetComponent<Engine::ProgressBar>()->GetValue(), 0.6f, 1e-6f);

    // Another area, not cleared and without rewards: no badge, and no reward text left from the first.
    const std::vector<TitleMasterModel> second = UIGetTitleList::GroupOf(m_Data->TitleMasters(), 2);
    const TitleProgressModel started = Progress(2, {2}, 5);
    detail->Open(second[0], &started, second);
    EXPECT_FLOAT_EQ(badge->Alpha(), 0.0f);
    EXPECT_EQ(label(1, "Reward")->GetComponent<Engine::Label>()->Text(), "");

    // Back to the first: the badge shows again.
    detail->Open(first[0], &cleared, first);
    EXPECT_FLOAT_EQ(badge->Alpha(), 1.0f);

    // No progress record, a short group: every level reads empty and nothing is read past the group.
    const std::vector<TitleMasterModel> shortGroup(first.begin(), first.begin() + 2);
    detail->Open(first[0], nullptr, shortGroup);
    EXPECT_FLOAT_EQ(badge->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(label(5, "Bar")->GetComponent<Engine::ProgressBar>()->GetValue(), 0.0f);
    EXPECT_EQ(label(5, "Reward")->GetComponent<Engine::Label>()->Text(), "");
    EXPECT_FLOAT_EQ(label(1, "Clear")->GetComponent<Engine::Widget>()->Alpha(), 0.0f);
}

}  // namespace
}  // namespace Korvex::Testing
