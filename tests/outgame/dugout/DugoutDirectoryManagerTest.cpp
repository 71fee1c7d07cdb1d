#include "server/LocalServer.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/records/CardRecords.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/net/api/account/RegisterNetworkManager.h"
#include "src/outgame/dugout/players/DugoutDirectoryManager.h"
#include "tests/net/ApiClientFixture.h"

namespace Testing {
namespace {

using Korvex::Baseball::Team;
using Korvex::Network::ErrorCode;

/// The player book's data against the local server, for a new user of the foxes.
class DugoutDirectoryManagerTest : public ApiClientTest {
protected:
    DugoutDirectoryManagerTest() {
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Dugout");
        object->AddComponent<Korvex::LocalDataManager>();
        const auto registering = object->AddComponent<Korvex::RegisterNetworkManager>();
        bool registered = false;
        registering->RequestRegister(
            "監督", "監督軍", Team::FOXES, std::nullopt, "device-book", [&registered] { registered = true; },
            [](ErrorCode code) { ADD_FAILURE() << "refused: " << static_cast<int>(code); });
        EXPECT_TRUE(RunUntil([&registered] { return registered; }));
        m_Book = object->AddComponent<Korvex::DugoutDirectoryManager>();
        bool seasons = false;
        m_Book->RequestDirectorySeasonList([&seasons] { seasons = true; });
        EXPECT_TRUE(RunUntil([&seasons] { return seasons; }));
        m_Book->Setup();
    }

    /// How many list calls the server has answered so far.
    int ListCalls() const { return m_Server->CallCount("/ajax/deck/collection-list"); }

    Engine::Ref<Korvex::DugoutDirectoryManager> m_Book;
};

TEST_F(DugoutDirectoryManagerTest, PagesWalkTheTeamOrderFromTheUsersTeamAndWrap) {
    ASSERT_FALSE(m_Book->seasonList().empty());
    EXPECT_EQ(m_Book->seasonList().front(), m_Book->currentSeason()) << "the newest season comes first";
    const std::vector<Team>& order = Korvex::Baseball::TeamOrder();
    EXPECT_EQ(m_Book->TeamOfPage(0), Team::FOXES);
    EXPECT_EQ(m_Book->TeamOfPage(1), order[1]);
    EXPECT_EQ(m_Book->TeamOfPage(11), order[11]);
    EXPECT_EQ(m_Book->TeamOfPage(-1), order[11]);

    // Choosing the fifth team while the fourth page is centred: that page shows it, the next the one after it.
    m_Book->SetCurrentTeamId(3);
    m_Book->ResetCurrentStartTeamId(order[4]);
    EXPECT_EQ(m_Book->TeamOfPage(3), order[4]);
    EXPECT_EQ(m_Book->TeamOfPage(4), order[5]);
    EXPECT_EQ(m_Book->currentTeamId(), order[4]);
}

TEST_F(DugoutDirectoryManagerTest, ListsAreFetchedOneAtATimeAndOncePerSeason) {
    const int season = m_Book->currentSeason();
    const int before = ListCalls();
    int done = 0;
    m_Book->RequestDirectoryUserCharaMap(Team::FOXES, season, [&done] { ++done; });
    m_Book->RequestDirectoryUserCharaMap(Team::DOLPHINS, season, [&done] { ++done; });
    m_Book->RequestDirectoryUserCharaMap(Team::FOXES, season, [] { ADD_FAILURE() << "a second request is dropped"; });
    EXPECT_EQ(m_Book->QueuedRequests().size(), 2U);
    RunFrames(1);
    EXPECT_TRUE(m_Book->IsRequesting());
    ASSERT_TRUE(RunUntil([&done] { return done == 2; }));
    EXPECT_EQ(ListCalls() - before, 2);
    EXPECT_TRUE(m_Book->QueuedRequests().empty());

    const auto foxes = m_Book->GetTeamUserCharaMap(Team::FOXES, season);
    ASSERT_TRUE(foxes);
    size_t collected = 0;
    for (const auto& [id, card] : *foxes) collected += card->collected;
    EXPECT_GT(collected, 0U);

    // The current team's list is at hand: it runs at once, asking nothing.
    bool again = false;
    m_Book->RequestDirectoryUserCharaMap([&again] { again = true; });
    EXPECT_TRUE(again);
    RunFrames(5);
    EXPECT_EQ(ListCalls() - before, 2);
}

TEST_F(DugoutDirectoryManagerTest, AFailedListIsDroppedAndTheNextOneIsStillSent) {
    const int season = m_Book->currentSeason();
    m_Server->InjectFault("/ajax/deck/collection-list", {.errorCode = static_cast<int>(ErrorCode::ERROR)});
    bool failedRan = false;
    bool next = false;
    m_Book->RequestDirectoryUserCharaMap(Team::FOXES, season, [&failedRan] { failedRan = true; });
    m_Book->RequestDirectoryUserCharaMap(Team::DOLPHINS, season, [&next] { next = true; });
    ASSERT_TRUE(RunUntil([&] { return m_Dialogs->IsShowErrorDialog() || next; }));
    if (m_Dialogs->IsShowErrorDialog()) m_Dialogs->Press(true);
    ASSERT_TRUE(RunUntil([&next] { return next; }));
    EXPECT_FALSE(failedRan);
    EXPECT_FALSE(m_Book->GetTeamUserCharaMap(Team::FOXES, season));

    // Asked again, the page is fetched.
    bool retried = false;
    m_Book->RequestDirectoryUserCharaMap(Team::FOXES, season, [&retried] { retried = true; });
    EXPECT_TRUE(RunUntil([&retried] { return retried; }));
}

TEST_F(DugoutDirectoryManagerTest, ChangingTheSeasonDropsTheQueuedRequestsOfTheOldOne) {
    const int season = m_Book->currentSeason();
    bool underWay = false;
    m_Book->RequestDirectoryUserCharaMap(Team::FOXES, season, [&underWay] { underWay = true; });
    m_Book->RequestDirectoryUserCharaMap(Team::DOLPHINS, season, [] { ADD_FAILURE() << "dropped with its season"; });
    RunFrames(1);
    ASSERT_TRUE(m_Book->IsRequesting());
    m_Book->ChangeSeason(season - 1);
    EXPECT_EQ(m_Book->QueuedRequests().size(), 1U) << "the request under way stays";
    ASSERT_TRUE(RunUntil([&underWay] { return underWay; }));
    EXPECT_TRUE(m_Book->GetTeamUserCharaMap(Team::FOXES, season)) << "kept under the season it was asked for";
    RunFrames(10);
}

}  // namespace
}  // namespace Testing
