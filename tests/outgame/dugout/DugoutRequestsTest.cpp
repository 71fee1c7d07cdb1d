/*
 * Runs the dugout manager's requests against a local test server and checks the user's cards,
 * decks and popups afterwards. The fixture registers a new user, fetches the card list and hands
 * it to the manager, so each test starts with real records. Requests answer through callbacks, so
 * a test sends one, runs frames until a captured flag or value changes, and only then checks the
 * state. The error callbacks that must not run report a failure themselves.
 */
#include "engine/assets/Resources.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/records/UserRecords.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/net/api/account/RegisterNetworkManager.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/ui/popups/UIDugoutTopPopups.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIDialog.h"
#include "tests/net/ApiClientFixture.h"

namespace Testing {
namespace {

using Korvex::CardPtr;
using Korvex::Network::ErrorCode;

/// The dugout's requests against the local server, from a newly registered user.
class DugoutRequestsTest : public ApiClientTest {
protected:
    // Each step waits for its answer, because the card list belongs to the user that the
    // registration creates. The checks are EXPECT and not ASSERT, since a fatal assertion returns
    // from the function and cannot be used in a constructor; the list is therefore tested again
    // before use.
    DugoutRequestsTest() {
        // Every leader flag of a loaded deck record is reported.
        AllowError("Fix DugoutDeck Leader property");
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Dugout");
        object->AddComponent<Korvex::LocalDataManager>();
        const auto registering = object->AddComponent<Korvex::RegisterNetworkManager>();
        bool registered = false;
        registering->RequestRegister(
            "監督", "監督軍", Korvex::Baseball::Team::FOXES, std::nullopt, "device-dugout",
            [&registered] { registered = true; },
            [](ErrorCode code) { ADD_FAILURE() << "refused: " << static_cast<int>(code); });
        EXPECT_TRUE(RunUntil([&registered] { return registered; }));
        m_Manager = object->AddComponent<Korvex::DugoutManager>();
        std::shared_ptr<Korvex::DeckListResponse> list;
        m_Api->Request<Korvex::DeckListResponse>(
            [&list](std::shared_ptr<Korvex::DeckListResponse> answer) { list = std::move(answer); });
        EXPECT_TRUE(RunUntil([&list] { return list != nullptr; }));
        if (list) m_Manager->SetUserCharas(list->list);
    }

    /// The farm card, which a new user has one of.
    uint64_t FarmCard() const {
        // A card without deck entries stands in no deck. Zero means that there is none, so callers
        // check for it before using the id.
        for (const auto& [id, card] : m_Manager->UserCharaMap()) {
            if (card->d.empty()) return id;
        }
        return 0;
    }

    /// Runs until the error action has run, closing the error dialog that comes before it.
    bool FailsAfterItsDialog(const bool& failed) {
        // The flag is taken by reference so that a change made by the callback during the wait is
        // seen here. The first wait ends on either the flag or the dialog, and the dialog is
        // pressed away only if it is showing, which also covers a failure that comes without one.
        if (RunUntil([&] { return failed || m_Dialogs->IsShowErrorDialog(); }) && m_Dialogs->IsShowErrorDialog()) {
            m_Dialogs->Press(true);
        }
        return RunUntil([&failed] { return failed; });
    }

    Engine::Ref<Korvex::DugoutManager> m_Manager;
};

TEST_F(DugoutRequestsTest, ASaleQuotesThenSellsAndTakesTheCardOutOfTheMap) {
    const uint64_t farm = FarmCard();
    ASSERT_NE(farm, 0U);
    // Starts below zero so that a quote of 0 would still count as an answer.
    int quote = -1;
    bool failed = false;
    // The check only asks for the price; the card leaves the map with the sale that follows.
    m_Manager->RequestSellCheck({farm}, [&quote](int money) { quote = money; }, [&failed] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return quote >= 0 || failed; }));
    EXPECT_EQ(quote, 8000) << "a rarity 3 starting pitcher";

    std::shared_ptr<Korvex::UserModel> user;
    int money = -1;
    m_Manager->RequestSell(
        {farm}, [&](std::shared_ptr<Korvex::UserModel> sold, int paid) { user = sold, money = paid; },
        [&failed] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return money >= 0 || failed; }));
    EXPECT_EQ(money, 8000);
    EXPECT_TRUE(user);
    EXPECT_FALSE(m_Manager->UserCharaMap().contains(farm));

    // A deck member is refused and stays.
    const uint64_t member = m_Manager->UserCharaMap().begin()->first;
    failed = false;
    m_Manager->RequestSell(
        {member}, [](std::shared_ptr<Korvex::UserModel>, int) { ADD_FAILURE(); }, [&failed] { failed = true; });
    ASSERT_TRUE(FailsAfterItsDialog(failed));
    EXPECT_TRUE(m_Manager->UserCharaMap().contains(member));
}

TEST_F(DugoutRequestsTest, AFailedEvolveCheckLeavesNoPreview) {
    const uint64_t target = m_Manager->UserCharaMap().begin()->first;
    bool failed = false;
    // No materials are given, so the server refuses the check. The true result only says that the
    // request was sent; the refusal arrives later through the error callback.
    ASSERT_TRUE(m_Manager->RequestEvolveCheck(target, {}, [] { ADD_FAILURE(); }, [&failed] { failed = true; }));
    ASSERT_TRUE(FailsAfterItsDialog(failed));
    EXPECT_FALSE(m_Manager->PrePowerUpCurrentUserChara);
}

TEST_F(DugoutRequestsTest, AGatedRequestWaitsForTheOneUnderWay) {
    const uint64_t card = m_Manager->UserCharaMap().begin()->first;
    bool locked = false;
    ASSERT_TRUE(m_Manager->RequestLock(card, [&locked] { locked = true; }, [] { ADD_FAILURE(); }));
    // Registered before the call that logs it. No frame runs between the two lock requests, so the
    // first is still waiting for its answer when the second is turned down.
    ExpectError("[Dugout:c]Multiple request");
    // A request turned down at the gate returns false and runs neither callback, during the call
    // or during the waits that follow.
    EXPECT_FALSE(m_Manager->RequestLock(
        card, [] { ADD_FAILURE(); }, [] { ADD_FAILURE(); }))
        << "one gated request at a time";
    ASSERT_TRUE(RunUntil([&locked] { return locked; }));
    bool unlocked = false;
    EXPECT_TRUE(m_Manager->RequestLock(
        card, [&unlocked] { unlocked = true; }, [] { ADD_FAILURE(); }))
        << "the answer gives the gate back";
    EXPECT_TRUE(RunUntil([&unlocked] { return unlocked; }));
}

TEST_F(DugoutRequestsTest, AnotherUsersDeckFillsTheNineBattingSlots) {
    bool done = false;
    // The user's own id serves as the target, so the test needs no second account.
    m_Manager->RequestTargetUserDeck(m_Data->User()->id, [&done] { done = true; });
    ASSERT_TRUE(RunUntil([&done] { return done; }));
    EXPECT_EQ(m_Manager->TargetUserCharaList.size(), 25U);
    // Fatal, because the loop below indexes all nine slots.
    ASSERT_EQ(m_Manager->TargetUserLineup.size(), 9U);
    for (size_t slot = 0; slot < 9; ++slot) {
        ASSERT_TRUE(m_Manager->TargetUserLineup[slot]) << "slot " << slot + 1;
        // Slots count from 0 and batting places from 1, so slot 0 must hold the card whose lineup
        // is 1.
        EXPECT_EQ(m_Manager->TargetUserLineup[slot]->CurrentDeck()->lineup, static_cast<int>(slot) + 1);
    }
}

TEST_F(DugoutRequestsTest, AnAutoOrderIsAnEditThatAnOrderChangeSaves) {
    bool loaded = false;
    m_Manager->RequestDeck([&loaded] { loaded = true; });
    ASSERT_TRUE(RunUntil([&loaded] { return loaded; }));
    ASSERT_TRUE(m_Manager->DeckMap.contains(Korvex::Baseball::Deck::Default1));
    const auto deck = m_Manager->DeckMap.at(Korvex::Baseball::Deck::Default1);
    EXPECT_TRUE(deck->PvPFlag);
    EXPECT_FALSE(deck->IsModified()) << "the loaded deck is its saved self";
    // The order and save requests below name no deck, so the current one has to be set first.
    m_Manager->SetCurrentDeck(deck);

    bool ordered = false;
    ASSERT_TRUE(m_Manager->RequestAutoOrder(
        Korvex::DeckAutoOrderRequest::AutoOrderType::Param, [&ordered] { ordered = true; }, [] { ADD_FAILURE(); }));
    ASSERT_TRUE(RunUntil([&ordered] { return ordered; }));
    EXPECT_EQ(deck->PositionMap().size(), 25U);
    // The new order exists only as an edit of the deck in memory. It stays marked as modified
    // until RequestModify has been answered.
    ASSERT_TRUE(deck->IsModified()) << "the ability order differs from the club's own";
    bool saved = false;
    m_Manager->RequestModify([&saved] { saved = true; }, [] { ADD_FAILURE(); });
    ASSERT_TRUE(RunUntil([&saved] { return saved; }));
    EXPECT_FALSE(deck->IsModified());

    // Loaded again, the deck stands as it was saved.
    const Korvex::DugoutDeck::PositionMapType edited = deck->PositionMap();
    loaded = false;
    m_Manager->RequestDeck([&loaded] { loaded = true; });
    ASSERT_TRUE(RunUntil([&loaded] { return loaded; }));
    // Taken from the map again, so that the check reads the loaded deck and not the one edited
    // above.
    const auto reloaded = m_Manager->DeckMap.at(Korvex::Baseball::Deck::Default1);
    // Equal sizes rule out extra positions, and the loop then matches each saved position with its
    // card.
    EXPECT_EQ(reloaded->PositionMap().size(), edited.size());
    for (const auto& [position, id] : edited) EXPECT_EQ(reloaded->PositionMap().Get(position), id);
    EXPECT_EQ(reloaded->Soul(), deck->Soul());
}

TEST_F(DugoutRequestsTest, ARefusedDeckPurchaseLeavesThePopupToBeClosed) {
    bool loaded = false;
    m_Manager->RequestDeck([&loaded] { loaded = true; });
    ASSERT_TRUE(RunUntil([&loaded] { return loaded; }));
    // The price is an optional value that is read after the decks have loaded; the assertion
    // guards the dereference on the next line.
    ASSERT_TRUE(m_Manager->DeckPrice());
    m_Data->User()->gold = *m_Manager->DeckPrice();  // enough, as the game sees it, to ask the purchase question
    // Created only when no resource manager exists yet, before the popup is loaded.
    if (!Korvex::ResourceManager::IsValid())
        Engine::SceneObject::Create("Resources")->AddComponent<Korvex::ResourceManager>();
    const auto popup =
        Engine::Instantiate(Engine::Resources::Load<Engine::SceneObject>("Prefabs/UI/UIDugoutTopBuyDeck"))
            ->GetComponent<Korvex::UIDugoutTopBuyDeck>();
    ASSERT_TRUE(popup);
    bool closed = false;
    popup->Open([&closed](bool) { closed = true; });
    RunFrames(2);
    // Asks for confirmation first: the question dialog appears beneath the popup, and nothing is
    // bought until it is answered.
    popup->OnClickOk();
    const auto question = popup->Object().GetComponentInChildren<Korvex::UIDialog>();
    ASSERT_TRUE(question);
    // The fault must be in place before the answer Yes sends the purchase. The gold was raised
    // only in the client's data, so the question is reached and the refusal comes from the server.
    m_Server->InjectFault("/ajax/deck/add-deck", {.errorCode = static_cast<int>(ErrorCode::MONEY_NOT_ENOUGH)});
    question->Close(Korvex::UIDialog::Result::Yes);
    ASSERT_TRUE(RunUntil([this] { return m_Dialogs->IsShowErrorDialog(); })) << "the refusal is shown";
    m_Dialogs->Press(true);
    // Gives the popup a few frames in which it could still close, so that the check after it means
    // something.
    RunFrames(5);
    EXPECT_FALSE(closed) << "nothing was bought";
    const auto button = [&popup](std::string_view path) {
        return popup->Object().Find(path)->GetComponent<Engine::Button>();
    };
    // Both buttons must work again after the refusal, or the user would be stuck in the open
    // popup.
    EXPECT_TRUE(button("Root/Close")->Interactable()) << "the popup can be closed";
    EXPECT_TRUE(button("Root/Ok")->Interactable());
}

}  // namespace
}  // namespace Testing
