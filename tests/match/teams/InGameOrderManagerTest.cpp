#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

/// Both teams, the away side's nine batters on the character manager, the score book and the order manager.
class OrderManagerTest : public TeamTest {
protected:
    OrderManagerTest() {
        SetupMatch(MakeDeck(1), MakeDeck(100));
        const Ref<SceneObject> managers = SceneObject::Create("Managers");
        managers->AddComponent<InGameManager>();
        m_Score = managers->AddComponent<InGameScoreManager>();
        m_Characters = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
        m_Orders = SceneObject::Create("Orders")->AddComponent<InGameOrderManager>();
        m_Characters->CreateBuilder(true);
        AddNineBatters(*m_Characters, m_Data->GetTeamInfo(HomeAway::AWAY));
    }

    Ref<InGameScoreManager> m_Score;
    Ref<InGameCharacterManager> m_Characters;
    Ref<InGameOrderManager> m_Orders;
};

TEST_F(OrderManagerTest, TheRunnersOnBaseAreSavedByBattingSlotAndRestored) {
    m_Characters->MakeRunnerAt(BaseType::Third, 4, false);
    m_Characters->MakeRunnerAt(BaseType::First, 2, false);
    const SaveDataRunner saved = m_Orders->SaveRunner();
    EXPECT_EQ(saved.Order_First, 2);
    EXPECT_EQ(saved.Order_Second, SaveDataRunner::NoData);
    EXPECT_EQ(saved.Order_Third, 4);

    m_Characters->ClearRunner();
    m_Orders->LoadRunner(saved);
    ASSERT_EQ(m_Characters->CurrentRunnerNum(), 2);
    EXPECT_EQ(m_Characters->GetRunnerOccupyBase(BaseType::Third), m_Characters->Builder()->CurrentBatters()[4]);
    EXPECT_EQ(m_Characters->GetRunnerOccupyBase(BaseType::First), m_Characters->Builder()->CurrentBatters()[2]);
    EXPECT_TRUE(m_Score->DiamondCount().first);
    EXPECT_FALSE(m_Score->DiamondCount().second);
    EXPECT_TRUE(m_Score->DiamondCount().third);
}

TEST_F(OrderManagerTest, AChainOfSubstitutionsCollapsesToItsEnds) {
    // B in for A, then C in for B: C comes in for A. The arrays differ in length; only the shorter one counts.
    // The test has no body to build for the player who comes in.
    AllowError("cannot build BatterControllerSkelton");
    AllowError("avatar is null");
    std::vector<uint64_t> in = {2, 3, 9};
    std::vector<uint64_t> out = {1, 2};
    m_Orders->ExecChangeOrderAndRebuild(in, out);
    EXPECT_EQ(in, (std::vector<uint64_t>{2, 0, 9}));
    EXPECT_EQ(out, (std::vector<uint64_t>{1, 0}));
}

TEST_F(OrderManagerTest, ASituationLoadedAgainReplaysItsSubstitutionsOnTheRebuiltTeams) {
    // A match taken up again rebuilds both teams from the decks, while the characters on the field and the character
    // builder stay as they were.
    m_Characters->Builder()->SetTeams(m_Data->GetTeamInfo(HomeAway::AWAY), m_Data->GetTeamInfo(HomeAway::HOME));
    SetupMatch(MakeDeck(1), MakeDeck(100));
    m_Characters->RefreshMyData();
    const std::shared_ptr<TeamInfo> away = m_Data->GetTeamInfo(HomeAway::AWAY);

    // The saved pinch hitter of the batting side is looked up in his own team, where he is a member, and the builder is
    // asked for his body as a batter; a fielder's body or none at all would mean he was taken for the other side. The
    // test has no body to build for him, so the batter at the plate stays where he is.
    const std::shared_ptr<PlayerInfo> pinchHitter = away->GetOrderList().back()->Player();
    ASSERT_TRUE(pinchHitter);
    ExpectError("cannot build BatterControllerSkelton for " + pinchHitter->AssetName());
    AllowError("avatar is null");
    const uint64_t starterId = away->GetBatter(0)->Id();
    std::vector<uint64_t> in = {pinchHitter->Id()};
    std::vector<uint64_t> out = {starterId};
    m_Orders->ExecChangeOrderAndRebuild(in, out);
    EXPECT_EQ(away->GetBatter(0)->Id(), starterId);
    EXPECT_TRUE(m_Characters->FindBatter(starterId));
}

TEST_F(OrderManagerTest, AChangeWithNobodyToReplaceChangesNothing) {
    const std::shared_ptr<TeamInfo> away = m_Data->GetTeamInfo(HomeAway::AWAY);
    const uint64_t benchId = away->GetOrderList().back()->PlayerId;
    const uint64_t starterId = away->GetBatter(0)->Id();
    // No runner began the play on second; no batter is at the plate.
    m_Orders->ExecChangePlayer(OrderChangeType::PinchRunner, away, benchId, starterId, BaseType::Second);
    m_Orders->ExecChangePlayer(OrderChangeType::PinchHitter, away, benchId, starterId, BaseType::Home);
    m_Orders->ExecChangePlayer(OrderChangeType::PinchHitter, nullptr, benchId, starterId, BaseType::Home);
    EXPECT_EQ(m_Orders->LastCreatePlayer(), nullptr);
    EXPECT_EQ(away->GetBatter(0)->Id(), starterId);

    // A request waits until it is carried out; a second replaces it.
    m_Orders->RequestOrderChange({OrderChangeType::PinchHitter, HomeAway::AWAY, benchId, starterId, BaseType::Home});
    m_Orders->RequestOrderChange({OrderChangeType::Pitcher, HomeAway::HOME, 7, 8, BaseType::Home});
    EXPECT_TRUE(m_Orders->IsRequestPlayerChange());
    EXPECT_EQ(m_Orders->RequestPlayerChangeData().type, OrderChangeType::Pitcher);
    m_Orders->EndRequestOrderChange();
    EXPECT_FALSE(m_Orders->IsRequestPlayerChange());
}

}  // namespace
}  // namespace Korvex::Testing
