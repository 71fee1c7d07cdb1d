/*
 * Runs the card pack calls against a test server whose answer to a path is replaced beforehand,
 * then checks the callbacks, the dialogs and the stored user data. The fixture seeds master kinds,
 * a user, openers and packs, and the tests compare the data after a call with that seed. An
 * unhandled error code must end in the app-reset dialogs with the data untouched, whereas a
 * handled one reaches its own callback. The replaced answer has to be injected before the call is
 * sent, and the run helpers then advance the app until a callback or dialog appears.
 */
#include "src/data/records/UserRecords.h"
#include "src/data/state/MasterTables.h"
#include "src/data/state/UserCardPackData.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/net/api/cards/CardPackRequestManager.h"
#include "src/net/api/cards/PackMessages.h"
#include "tests/net/ApiClientFixture.h"

namespace Testing {
namespace {

using Korvex::CardPackModel;
using Korvex::CardPackRequestManager;
using Korvex::DrawCharaGachaModel;
using Korvex::UserCardPackModel;
using Korvex::UserPackOpenerModel;

/// The card pack calls: what each applies, and what an error it does not handle does.
class CardPackRequestManagerTest : public ApiClientTest {
protected:
    // Seeds three openers and two packs, both of kind 101: pack 11 sits in slot 0 and pack 12 in
    // slot 1, while slot 2 is empty. Kind 7 is held by nobody and is there to be looked up as an
    // exchange result.
    CardPackRequestManagerTest() {
        const Engine::Ref<Engine::SceneObject> scene = Engine::SceneObject::Create("Packs");
        scene->AddComponent<Korvex::LocalDataManager>();
        m_Requests = scene->AddComponent<CardPackRequestManager>();
        m_Data->Masters().cardPacks = {{.id = 101, .name = "ブロンズパック", .rarity = 1, .openPoint = 30},
                                       {.id = 7, .name = "交換パック", .rarity = 2, .openPoint = 60}};
        auto user = std::make_shared<Korvex::UserModel>();
        // The refused answers carry gold 1 and a pack maximum of 5, so these different start
        // values reveal a field that was applied by mistake.
        user->gold = 80;
        user->presentNum = 4;
        user->packMaxNum = 3;
        m_Data->SetUser(user);
        m_Data->SetUserCardPackData(
            Korvex::UserCardPackInfo{.userPackOpeners = {Opener(0, -1, 11), Opener(1, 2, 12), Opener(2, 0)},
                                     .userCardPacks = {{.id = 11, .packId = 101, .displayOrder = 0, .restPoint = 0},
                                                       {.id = 12, .packId = 101, .displayOrder = 1, .restPoint = 0}}});
    }

    // Ids start at 50 to match those in Openers(), so an answer speaks of the same openers as the
    // seed. Opener(2, 0) gives id 52 with pack 0, which means no pack.
    static UserPackOpenerModel Opener(int slot, int limitCount, uint64_t pack = 0) {
        return {.id = static_cast<uint64_t>(50 + slot),
                .orderNumber = slot,
                .limitCount = limitCount,
                .userCardPackId = pack};
    }
    // Lists two openers against the seeded three, so applying it shows in the count as well as in
    // the first limit. The second still holds pack 12; the first names no pack.
    static Engine::Value Openers(int firstLimit) {
        return Engine::Value::Array(
            {Engine::Value::Map({{"id", 50}, {"orderNumber", 0}, {"limitCount", firstLimit}}),
             Engine::Value::Map({{"id", 51}, {"orderNumber", 1}, {"limitCount", 1}, {"userCardPackId", 12}})});
    }
    // Reads the data manager anew on each call, so a replaced object is seen. The data must have
    // been set, since the pointer is not checked.
    const Korvex::UserCardPackData& Packs() const { return *m_Data->GetUserCardPackData(); }
    // Needs at least one opener. The seed gives -1 and a refused answer offers 9, so -1 afterwards
    // means that the answer was not applied.
    int FirstLimit() const { return Packs().UserPackOpeners().front().limitCount; }

    /// Answers the call's dialogs until the app-reset dialog has been answered.
    void AnswerTheResetDialogs() {
        // Stops as soon as no further dialog comes; the limit of three keeps a handling that goes
        // on opening dialogs from holding up the test.
        for (int i = 0; i < 3 && RunUntil([this] { return m_Dialogs->IsShowErrorDialog(); }); ++i)
            m_Dialogs->Press(true);
        // Leaves time for a late callback or data change to happen before the caller checks that
        // there was none.
        RunSeconds(2);
    }

    Engine::Ref<CardPackRequestManager> m_Requests;
};

/// A call and a pack error code that it does not handle.
struct Unhandled {
    // Must be the path that `send` calls, or the prepared answer is not the one the call receives.
    const char* path;
    Korvex::Network::ErrorCode code;
    // Sends the call with callbacks that set the flag, which must outlive the call because they
    // hold a reference to it.
    std::function<void(CardPackRequestManager&, bool&)> send;
};

class UnhandledPackErrorTest : public CardPackRequestManagerTest, public testing::WithParamInterface<Unhandled> {};

TEST_P(UnhandledPackErrorTest, ResetsTheAppAndChangesNothing) {
    // The reset tries to go to a scene that the test does not have, and the error logged for that
    // is expected.
    AllowError("no scene named");
    const Unhandled& refused = GetParam();
    // Puts the fields of a success next to the error, so the checks below prove that they are
    // ignored and not merely absent.
    m_Server->InjectFault(refused.path,
                          {.corrupt = Answer(Engine::Value::Map({{"error", static_cast<int>(refused.code)},
                                                                 {"userPackOpeners", Openers(9)},
                                                                 {"currentGold", Engine::Value::Map({{"gold", 1}})},
                                                                 {"gold", 1},
                                                                 {"packMaxNum", 5}}))});
    bool done = false;
    refused.send(*m_Requests, done);
    AnswerTheResetDialogs();
    EXPECT_FALSE(done);
    // Neither callback ran, and the manager goes on waiting: the reset takes over from the call
    // instead of completing it.
    EXPECT_TRUE(m_Requests->IsWaitResponse());
    // Has to stop the test when no dialog was shown, because front() and back() need an entry.
    ASSERT_FALSE(m_Dialogs->Described().empty());
    EXPECT_EQ(m_Dialogs->Described().front(), "error " + std::to_string(static_cast<int>(refused.code)) + " ok: ");
    EXPECT_EQ(m_Dialogs->Described().back(), "message 0 ok: ERROR_GO_TO_TITLE");
    EXPECT_EQ(FirstLimit(), -1) << "the openers are as they were";
    EXPECT_EQ(Packs().UserCardPacks().size(), 2U);
    EXPECT_EQ(m_Data->User()->gold, 80);
    EXPECT_EQ(m_Data->User()->packMaxNum, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, UnhandledPackErrorTest,
    testing::Values(Unhandled{"/ajax/pack/add-openers", Korvex::Network::ErrorCode::CLOSED_CARD_PACK_RELOAD,
                              [](CardPackRequestManager& requests, bool& done) {
                                  requests.RequestPackAddOpeners({2}, [&done] { done = true; });
                              }},
                    Unhandled{"/ajax/pack/add-opener", Korvex::Network::ErrorCode::CLOSED_CARD_PACK,
                              [](CardPackRequestManager& requests, bool& done) {
                                  // Both callbacks set the flag, so reporting this code as a
                                  // reached limit would fail the test just as a completion would.
                                  requests.RequestPackAddOpener(
                                      2, [&done](auto) { done = true; }, [&done] { done = true; });
                              }},
                    Unhandled{"/ajax/pack/open-pack", Korvex::Network::ErrorCode::CLOSED_CARD_PACK,
                              [](CardPackRequestManager& requests, bool& done) {
                                  requests.RequestPackOpenPack(
                                      0, [&done](const auto&, const auto&, const auto&) { done = true; });
                              }},
                    Unhandled{"/ajax/user/add-pack-max-num", Korvex::Network::ErrorCode::CLOSED_CARD_PACK_RELOAD,
                              [](CardPackRequestManager& requests, bool& done) {
                                  requests.RequestUserAddPackMax([&done] { done = true; });
                              }}));

// Unlike the codes above, 20008 is handled by this call: the limit callback runs, the wait ends
// and no reset follows, but the openers sent along are still not applied.
TEST_F(CardPackRequestManagerTest, AClosedOfferOfAScoutManOnlyCallsOnLimit) {
    m_Server->InjectFault("/ajax/pack/add-opener",
                          {.corrupt = Answer(Engine::Value::Map({{"error", 20008}, {"userPackOpeners", Openers(9)}}))});
    bool limited = false;
    bool completed = false;
    m_Requests->RequestPackAddOpener(2, [&completed](auto) { completed = true; }, [&limited] { limited = true; });
    // Waits for either event, since the limit callback may be held back until the dialog has been
    // answered.
    ASSERT_TRUE(RunUntil([&] { return limited || m_Dialogs->IsShowErrorDialog(); }));
    if (m_Dialogs->IsShowErrorDialog()) m_Dialogs->Press(true);  // the common handling names the code first
    ASSERT_TRUE(RunUntil([&] { return limited; }));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(m_Requests->IsWaitResponse());
    EXPECT_EQ(FirstLimit(), -1);
    EXPECT_EQ(m_Data->User()->gold, 80);
}

// The first round opens pack 11 and gets no exchange, so its own kind 101 is reported; the second
// opens pack 12 and gets kind 7 instead. The rounds share their data: the first answer leaves pack
// 12 in opener 1, which the second round needs.
TEST_F(CardPackRequestManagerTest, AnOpenedPackReportsItsKindOrTheExchangedOne) {
    for (const int exchange : {0, 7}) {
        SCOPED_TRACE(exchange);
        m_Server->InjectFault(
            "/ajax/pack/open-pack",
            {.corrupt = Answer(Engine::Value::Map({{"userPackOpeners", Openers(-1)},
                                                   {"exchangePackId", exchange},
                                                   {"charaPackResult", Engine::Value::Map({{"presentNum", 0}})}}))});
        std::optional<CardPackModel> kind;
        // Taken before the call, which removes the pack: the count goes from 2 to 1 in the first
        // round and from 1 to 0 in the second.
        const size_t held = Packs().UserCardPacks().size();
        m_Requests->RequestPackOpenPack(exchange == 0 ? 0 : 1,
                                        [&](const CardPackModel& opened, const DrawCharaGachaModel&,
                                            const std::vector<UserPackOpenerModel>&) { kind = opened; });
        ASSERT_TRUE(RunUntil([&] { return kind.has_value(); }));
        EXPECT_EQ(kind->id, exchange == 0 ? 101 : 7);
        EXPECT_EQ(Packs().UserCardPacks().size(), held - 1) << "the scout man's pack is gone";
        EXPECT_EQ(Packs().GetUserCardPackOpenersCount(), 2) << "the openers are the answer's";
        EXPECT_EQ(m_Data->User()->presentNum, 4) << "a present count of 0 changes nothing";
        EXPECT_FALSE(m_Requests->IsWaitResponse());
    }
}

TEST_F(CardPackRequestManagerTest, APackInfoErrorKeepsThePacksThatWereThere) {
    AllowError("no scene named");
    m_Server->InjectFault("/ajax/pack/info", {.corrupt = Answer(Engine::Value::Map({{"error", 40007}}))});
    // Compares the object itself, not its contents. Holding the pointer also keeps the old object
    // alive, so a new one cannot turn up at the same address and pass as equal.
    const std::shared_ptr<Korvex::UserCardPackData> before = m_Data->GetUserCardPackData();
    bool done = false;
    CardPackRequestManager::RequestPackInfo([&done] { done = true; });
    AnswerTheResetDialogs();
    EXPECT_FALSE(done);
    EXPECT_EQ(m_Data->GetUserCardPackData(), before);
}

}  // namespace
}  // namespace Testing
