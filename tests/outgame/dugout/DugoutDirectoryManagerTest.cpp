/*
 * Tests how the player book maps pages to teams and how it fetches the lists of a team and season.
 * The fixture registers a user on the local server, waits for the season list and then sets the
 * book up. List requests go into a queue that is worked off one at a time as frames run, so the
 * tests wait with RunUntil and compare the server's call count. The last test builds the real
 * screen and follows the holder of the centred page.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Builder.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIRoot.h"
#include "server/LocalServer.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/records/CardRecords.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/net/api/account/RegisterNetworkManager.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutDirectoryManager.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/UIDugoutDirectory.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/net/ApiClientFixture.h"

namespace Testing {
namespace {

using Korvex::Baseball::Team;
using Korvex::Network::ErrorCode;

/// The player book's data against the local server, for a new user of the foxes.
class DugoutDirectoryManagerTest : public ApiClientTest {
protected:
    // The steps depend on each other: the calls are made for a registered user, and Setup comes
    // after the seasons have arrived. Each reply is awaited before the next step, which also keeps
    // the flags captured by reference alive while their callbacks can run.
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

// Page 0 is the user's own team, and the twelve teams form a ring: page -1 shows the same team as
// page 11.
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
    // The start of the ring moves so that the centred page 3 shows order[4]. Every page is then
    // shifted by one, and page 4 shows order[5]. The current team follows as well.
    m_Book->ResetCurrentStartTeamId(order[4]);
    EXPECT_EQ(m_Book->TeamOfPage(3), order[4]);
    EXPECT_EQ(m_Book->TeamOfPage(4), order[5]);
    EXPECT_EQ(m_Book->currentTeamId(), order[4]);
}

// A team and season already waiting are not queued a second time, and the callback of the repeated
// request is dropped with it. Three requests thus leave two entries and cause two server calls.
TEST_F(DugoutDirectoryManagerTest, ListsAreFetchedOneAtATimeAndOncePerSeason) {
    const int season = m_Book->currentSeason();
    const int before = ListCalls();
    int done = 0;
    m_Book->RequestDirectoryUserCharaMap(Team::FOXES, season, [&done] { ++done; });
    m_Book->RequestDirectoryUserCharaMap(Team::DOLPHINS, season, [&done] { ++done; });
    m_Book->RequestDirectoryUserCharaMap(Team::FOXES, season, [] { ADD_FAILURE() << "a second request is dropped"; });
    EXPECT_EQ(m_Book->QueuedRequests().size(), 2U);
    // Requesting only queues; the call itself starts with a frame.
    RunFrames(1);
    EXPECT_TRUE(m_Book->IsRequesting());
    ASSERT_TRUE(RunUntil([&done] { return done == 2; }));
    EXPECT_EQ(ListCalls() - before, 2);
    EXPECT_TRUE(m_Book->QueuedRequests().empty());

    const auto foxes = m_Book->GetTeamUserCharaMap(Team::FOXES, season);
    ASSERT_TRUE(foxes);
    size_t collected = 0;
    // The list also has cards the user does not own, so the test counts those marked as collected.
    for (const auto& [id, card] : *foxes) collected += card->collected;
    EXPECT_GT(collected, 0U);

    // The current team's list is at hand: it runs at once, asking nothing.
    bool again = false;
    // This overload takes the current team and season. Their list is already stored, so the
    // callback runs inside the call, before any frame.
    m_Book->RequestDirectoryUserCharaMap([&again] { again = true; });
    EXPECT_TRUE(again);
    // A needless call would start in a later frame, so some frames pass before the count is
    // compared again.
    RunFrames(5);
    EXPECT_EQ(ListCalls() - before, 2);
}

// A failure must not block the queue. The request that failed leaves it without running its
// callback or storing a list, and the one behind it is sent.
TEST_F(DugoutDirectoryManagerTest, AFailedListIsDroppedAndTheNextOneIsStillSent) {
    const int season = m_Book->currentSeason();
    m_Server->InjectFault("/ajax/deck/collection-list", {.errorCode = static_cast<int>(ErrorCode::ERROR)});
    bool failedRan = false;
    bool next = false;
    m_Book->RequestDirectoryUserCharaMap(Team::FOXES, season, [&failedRan] { failedRan = true; });
    m_Book->RequestDirectoryUserCharaMap(Team::DOLPHINS, season, [&next] { next = true; });
    // Ends on either event, as the error dialog may have to be answered before the queue goes on.
    // If the second list is already there, no button needs pressing.
    ASSERT_TRUE(RunUntil([&] { return m_Dialogs->IsShowErrorDialog() || next; }));
    if (m_Dialogs->IsShowErrorDialog()) m_Dialogs->Press(true);
    ASSERT_TRUE(RunUntil([&next] { return next; }));
    EXPECT_FALSE(failedRan);
    EXPECT_FALSE(m_Book->GetTeamUserCharaMap(Team::FOXES, season));

    // Asked again, the page is fetched.
    bool retried = false;
    // The failed list is not remembered as fetched or as waiting, so the same team and season can
    // be asked for again.
    m_Book->RequestDirectoryUserCharaMap(Team::FOXES, season, [&retried] { retried = true; });
    EXPECT_TRUE(RunUntil([&retried] { return retried; }));
}

TEST_F(DugoutDirectoryManagerTest, ChangingTheSeasonDropsTheQueuedRequestsOfTheOldOne) {
    const int season = m_Book->currentSeason();
    bool underWay = false;
    m_Book->RequestDirectoryUserCharaMap(Team::FOXES, season, [&underWay] { underWay = true; });
    m_Book->RequestDirectoryUserCharaMap(Team::DOLPHINS, season, [] { ADD_FAILURE() << "dropped with its season"; });
    // One frame puts the first request under way and leaves the second waiting, which is the
    // situation the change of season has to tell apart.
    RunFrames(1);
    ASSERT_TRUE(m_Book->IsRequesting());
    m_Book->ChangeSeason(season - 1);
    EXPECT_EQ(m_Book->QueuedRequests().size(), 1U) << "the request under way stays";
    ASSERT_TRUE(RunUntil([&underWay] { return underWay; }));
    // The answer arrives after the season has changed, so it has to be stored under the season of
    // its request and not under the current one.
    EXPECT_TRUE(m_Book->GetTeamUserCharaMap(Team::FOXES, season)) << "kept under the season it was asked for";
    // Gives a request that was wrongly kept the time to run its callback and fail the test.
    RunFrames(10);
}

TEST_F(DugoutDirectoryManagerTest, TheBooksCurrentPageHolderIsTheCentredOne) {
    // The book's screen under a root of the interface with its camera, with the dugout's registry and managers.
    const Engine::Ref<Engine::SceneObject> root = Engine::SceneObject::Create("UI");
    root->SetLayer(9);
    root->AddComponent<Engine::UIRoot>();
    const Engine::Ref<Engine::Camera> camera = Engine::AddChild<Engine::Camera>(root, "Camera");
    camera->SetOrthographic(true);
    // The mask has the bit of layer 9, the layer given to the root, so the camera sees the widgets
    // below it.
    camera->SetCullingMask(1 << 9);
    camera->Object().AddComponent<Engine::UICamera>();
    // The resource manager is added just when none exists yet, so that the test does not make a
    // second one.
    if (!Korvex::ResourceManager::IsValid()) root->AddComponent<Korvex::ResourceManager>();
    root->AddComponent<Korvex::DugoutUI>();
    root->AddComponent<Korvex::DugoutManager>();
    root->AddComponent<Korvex::DugoutIconManager>();
    const auto book =
        Engine::Instantiate(Engine::Resources::Load<Engine::SceneObject>("Prefabs/UI/UIDugoutDirectory"), root)
            ->GetComponent<Korvex::UIDugoutDirectory>();
    ASSERT_TRUE(book);
    book->Setup();
    book->Show();
    // Finds the holder by its page number and not by its place in the list. It is looked up anew
    // on every call, since the current page changes, and it is null while no holder stands for
    // that page.
    const auto current = [&book]() -> const Korvex::UIDugoutDirectory::CollectionIndexData* {
        for (const auto& holder : book->CollectionList()) {
            if (holder.page == book->CurrentPage()) return &holder;
        }
        return nullptr;
    };
    // The wait covers the holder's contents too: lastShowPage turns 0 once the holder has shown
    // that page.
    ASSERT_TRUE(RunUntil([&] { return current() && current()->lastShowPage == 0; })) << "the user's own club";
    EXPECT_EQ(book->Collection(), current()->collection);

    // The next club's page is centred: it is the book's current holder now, for the sort, the paging and the filter.
    book->ChangePage(1);
    // All three conditions are needed, because the page number, the holder and what the holder
    // shows need not change in the same frame.
    ASSERT_TRUE(RunUntil([&] { return current() && book->CurrentPage() == 1 && current()->lastShowPage == 1; }));
    // Without this check the last comparison would also pass if the book kept using its first
    // holder for every page.
    EXPECT_NE(current()->collection, book->CollectionList().front().collection) << "another holder than the first";
    EXPECT_EQ(book->Collection(), current()->collection);
}

}  // namespace
}  // namespace Testing
