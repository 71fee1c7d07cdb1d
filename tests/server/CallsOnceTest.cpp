/*
 * Sends the server calls that change a player's state, sends each one again as a client would
 * after a lost answer, and checks that the work was done once. A call is packed into a path and a
 * body, so that the very same bytes can go out twice, and its effect is judged by a text dump of
 * the state database taken before and after the copy. A table of endpoints supplies the calls, and
 * one shared routine runs each through the same steps: send, stop and start the server, send the
 * copy, then try a new call of the same kind. Two further tests cover a long run of calls with
 * different ids and a purchase that states the wrong balance.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/assets/PackedContent.h"
#include "server/state/StateDatabase.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/net/api/cards/GachaMessages.h"
#include "src/net/api/cards/PackMessages.h"
#include "src/net/api/cards/ShopMessages.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/net/api/social/FriendMessages.h"
#include "tests/server/ServerFixture.h"

namespace Korvex::Server {
namespace {

using Network::ErrorCode;

/// A call as it goes over the wire.
struct WireCall {
    std::string path;
    Engine::Value body;

    // Takes the path from the request type's own entry point, so a table entry cannot pair a body
    // with another endpoint's path.
    template <class Request>
    static WireCall Of(const Request& request) {
        return {Request::EntryPoint.partialUrl, Network::Message::Pack(request)};
    }
};

// The `using` lines make these fixture members public, because the lambdas of the endpoint table
// and the free helpers call them from outside the class.
class CallsOnceTest : public Testing::ServerTest {
public:
    using ServerTest::Call;
    using ServerTest::Send;
    using ServerTest::Server;

    // The master file is put in place before the server starts, so that it is there from the first
    // start on. `copy_file` without options throws when the source is missing or the target
    // already exists, which fails the test before its body runs.
    CallsOnceTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   ContentDirectory() / Engine::PackedContent::kTestMasterFile);
        StartServer();
    }

    // Lists the tables from the database itself, so a table added later enters the comparisons
    // without a change here. Sorting by name gives two dumps the same table order.
    static std::vector<std::string> TableNames(SQLite::Database& database) {
        std::vector<std::string> tables;
        SQLite::Statement names(database, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (names.executeStep()) tables.push_back(names.getColumn(0).getString());
        return tables;
    }

    /// Every row of the player state but the kept answers, table by table, each table's rows sorted.
    std::string Snapshot() {
        // A second connection, opened read-only beside the running server's own: it can change
        // nothing, and it throws if the database file is not there instead of creating an empty
        // one.
        SQLite::Database database(StateDirectory() / StateDatabase::kFileName, SQLite::OPEN_READONLY);
        std::string text;
        for (const std::string& table : TableNames(database)) {
            // The kept answers are bookkeeping of the very mechanism under test and may change
            // with each call. SQLite's `sqlite_sequence` holds the highest ids handed out, which
            // can move even when the rows of the player's tables end up the same.
            if (table == "kept_answers" || table == "sqlite_sequence") continue;
            SQLite::Statement rows(database, "SELECT * FROM \"" + table + "\"");
            std::vector<std::string> lines;
            while (rows.executeStep()) {
                std::string line;
                for (int column = 0; column < rows.getColumnCount(); ++column) {
                    // Each value ends in a bar, so a row of 7 and 500 reads `7|500|` and
                    // neighbouring columns cannot run together: 75 and 00 would read `75|00|`.
                    line += rows.getColumn(column).getString() + "|";
                }
                lines.push_back(line);
            }
            // A `SELECT` without `ORDER BY` promises no order, so unsorted rows could make two
            // equal states look different.
            std::ranges::sort(lines);
            text += table + ":\n";
            for (const std::string& line : lines) text += "  " + line + "\n";
        }
        return text;
    }

    // Sends the call and returns its answer without the `now` field, so that an answer and its
    // copy can be compared as whole JSON texts without a difference in that field counting. A
    // missing answer is recorded as a failure but does not stop the test; the caller then gets an
    // empty value.
    Engine::Value Answer(const WireCall& call, const LocalServer::Login& login) {
        const std::optional<Engine::Value> answer = Call(call.path, call.body, login);
        EXPECT_TRUE(answer) << call.path;
        Engine::Value kept = answer.value_or(Engine::Value());
        kept.Erase("now");
        return kept;
    }

    // Reads the error code from a raw answer. An answer without an `error` field counts as 0,
    // which the tests treat as success, and so does a field that does not convert to an integer.
    static int ErrorOf(const Engine::Value& answer) {
        const Engine::Value* error = answer.Find("error");
        return error ? static_cast<int>(error->ToInt().value_or(0)) : 0;
    }

    /// A call without a body.
    template <class Reply>
    Reply Receive(const LocalServer::Login& login) {
        // There is no request type to name the path here, so the reply type does, and the caller
        // must spell it out, as in `Receive<CareerStatusResponse>(login)`. The `&&` below keeps a
        // missing message from being dereferenced; on failure the reply comes back as far as it
        // was filled.
        Reply reply;
        const auto message = Call(Reply::EntryPoint.partialUrl, Engine::Value(), login);
        EXPECT_TRUE(message && Network::Message::Unpack(*message, reply));
        return reply;
    }

    // Asks the server afresh on each use, because several calls must state the gold that the user
    // holds at that moment. Read it after any setup that pays or charges the user.
    int64_t Gold(const LocalServer::Login& login) { return Send(UserRequest{}, login).user->gold; }

    /// A sale of the stand-in store, after the check that the game's shop makes first, for a user with a birthday.
    WireCall GoldSale(const LocalServer::Login& login, const std::string& productId, const std::string& purchaseId) {
        // A birthday of 0 means that none is set. It is set once, so a second sale for the same
        // user skips this step.
        if (Send(UserRequest{}, login).user->birthday == 0) {
            Send(UserBirthdayRequest{.year = 2000, .month = 5, .day = 1}, login);
        }
        EXPECT_EQ(Send(GoldCanPurchaseRequest{.productId = productId}, login).Error, ErrorCode::NO_ERROR);
        // The purchase is returned unsent, so the caller can send the same body twice. The
        // purchase id is what sets one sale apart from the next of the same product.
        return WireCall::Of(GoldPurchaseRequest{.productId = productId, .purchaseId = purchaseId});
    }

    /// Gives the user a card through the present box, and returns its id.
    uint64_t GiveCard(const LocalServer::Login& login, uint64_t charaId, PresentType type) {
        // Every player who has signed in gets it; each row's user takes his own.
        Server().GivePresent({.type = static_cast<int>(type), .objectId = charaId, .count = 1, .name = "選手"});
        // The box must hold this one present and nothing else, since the first entry is the one
        // accepted. Each use empties the box again by accepting it, which lets a test call this
        // twice in a row; a present left over from other setup would fail the count.
        const PresentListResponse box = Send(PresentListRequest{.page = 0}, login);
        EXPECT_EQ(box.userPresents.size(), 1u);
        const AcceptPresentResponse accepted =
            Send(AcceptPresentRequest{.ids = {box.userPresents.at(0).id}, .bulkAcceptFlag = false}, login);
        EXPECT_EQ(accepted.Error, ErrorCode::NO_ERROR);
        EXPECT_EQ(accepted.userCharaDatas.size(), 1u);
        // Returns 0 when no card came, after the count above has already recorded the failure.
        return accepted.userCharaDatas.empty() ? 0 : accepted.userCharaDatas.front()->id;
    }
};

/// The lines of one snapshot that the other lacks, each way.
std::string Changed(const std::string& before, const std::string& after) {
    const auto lines = [](const std::string& text) {
        std::vector<std::string> all;
        // `end` has no value until the body's first statement sets it, which happens before the
        // step reads it. For the text `a` newline `b` newline, the starts are 0 and 2, then 4,
        // which is the size, so no empty last line is added. A last line without a newline sets
        // `end` to the size and is still kept.
        for (size_t at = 0, end; at < text.size(); at = end + 1) {
            end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            all.push_back(text.substr(at, end - at));
        }
        // `set_difference` needs both ranges sorted. It also counts repeats: a line found twice
        // before and once after is reported gone once.
        std::ranges::sort(all);
        return all;
    };
    const std::vector<std::string> was = lines(before);
    const std::vector<std::string> is = lines(after);
    std::vector<std::string> gone;
    std::vector<std::string> added;
    std::ranges::set_difference(was, is, std::back_inserter(gone));
    std::ranges::set_difference(is, was, std::back_inserter(added));
    std::string text;
    // A changed row shows up as two lines, the old one under `-` and the new one under `+`. Table
    // headings found in both snapshots cancel out, so the output does not say which table a row
    // belongs to.
    for (const std::string& line : gone) text += "- " + line + "\n";
    for (const std::string& line : added) text += "+ " + line + "\n";
    return text;
}

/// An endpoint that grants, spends or moves the player's state, and a call of it. `next`, when there is one, makes a
/// deliberate second call of the same kind from the first one's answer, which must do its work again.
struct Endpoint {
    // Only a label, shown in the trace of a failure.
    const char* name;
    const char* account;
    // May make setup calls of its own before it returns the call under test. These run before the
    // first snapshot is taken, so their effects do not count against the copy.
    std::function<WireCall(CallsOnceTest&, const LocalServer::Login&)> first;
    // Empty by default, and then the check ends after the first copy. It gets the first call's
    // answer because some calls must name a value from it, such as the gold left or the token of a
    // play.
    std::function<WireCall(CallsOnceTest&, const LocalServer::Login&, const Engine::Value&)> next = {};
    /// A call that grants nothing and that only its own id tells apart (a tap of a lock, a message): once a newer
    /// call of its kind has come, a copy of it does its work as a new call would, which any client can send.
    bool olderCopyIsNew = false;
};

// Holds the steps that every entry of the endpoint table goes through. It is a class apart from
// its base so that the single-case tests do not carry them.
class CallsOnceTable : public CallsOnceTest {
public:
    // Expects a running server and leaves one running, so it can be called for one endpoint after
    // another. The fatal assertion inside returns from this method alone, and the loop over the
    // endpoints goes on with the next.
    void Check(const Endpoint& endpoint) {
        SCOPED_TRACE(endpoint.name);
        const LocalServer::Login login = Server().PrepareAccount(endpoint.account);
        const WireCall call = endpoint.first(*this, login);
        // The first answer is kept whole: the copy must match it, and `next` reads from it.
        const Engine::Value answer = Answer(call, login);
        ASSERT_EQ(ErrorOf(answer), 0) << Engine::EncodeJson(answer);
        const std::string after = Snapshot();
        // The answer is lost, as when the server is killed once the call has committed: it starts again on its state
        // folder, and the game's retry sends the same body.
        StopServer();
        // The login made before the restart is used on after it, so this step also relies on the
        // account and its session outlasting the server process.
        StartServer();
        // The same `WireCall` object is sent, not one built anew. Building it again could read a
        // new balance or a new token and so make a different call.
        const Engine::Value again = Answer(call, login);
        EXPECT_EQ(Engine::EncodeJson(again), Engine::EncodeJson(answer)) << "the copy is answered as the first was";
        EXPECT_EQ(Snapshot(), after) << "the copy changes nothing";
        if (!endpoint.next) return;
        // Runs only after the copy has been checked, because it may change the state itself, for
        // example by giving the user another card.
        const WireCall second = endpoint.next(*this, login, answer);
        const Engine::Value secondAnswer = Answer(second, login);
        EXPECT_EQ(ErrorOf(secondAnswer), 0) << Engine::EncodeJson(secondAnswer);
        const std::string secondDone = Snapshot();
        EXPECT_NE(secondDone, after) << "a deliberate second call does its work";
        // A lock shows why: each tap turns it over, so tap `a` sent again after tap `b` turns it
        // once more, and the comparison below would fail.
        if (endpoint.olderCopyIsNew) return;
        // The second call's answer is now the one kept of its kind. The first, sent again, does its work no second
        // time: what it used up, the state that it names, or its id, tells it from a new call.
        Answer(call, login);
        // The answer to this late copy is not judged, since it may be a refusal; only the state
        // counts.
        const std::string copied = Snapshot();
        // Compares with `EXPECT_TRUE` so that a failure prints just the lines that differ, not two
        // full dumps. `Changed` is evaluated only when the check fails.
        EXPECT_TRUE(copied == secondDone) << "a copy of the call before the last changes nothing:\n"
                                          << Changed(secondDone, copied);
    }
};

// The balance after a purchase, as its answer reports it. If the field is missing, -1 goes into
// the next call as the stated gold.
int AnswerGold(const Engine::Value& answer) {
    return static_cast<int>(answer["user"]["gold"].ToInt().value_or(-1));
}

/// The id of a scout man who holds a pack ready to open.
int ReadyOpener(CallsOnceTest& test, const LocalServer::Login& login) {
    const PackInfoResponse info = test.Send(PackInfoRequest{}, login);
    for (const UserPackOpenerModel& opener : info.userPackOpeners) {
        // A scout man refers to his pack by id, with 0 for none, so the pack is looked up among
        // the user's packs. It is ready when fewer than 1 point remains. The first match wins, and
        // asking again after an opening finds another that is still ready.
        const auto pack = std::ranges::find(info.userCardPacks, opener.userCardPackId, &UserCardPackModel::id);
        if (opener.userCardPackId != 0 && pack != info.userCardPacks.end() && pack->restPoint < 1) {
            return opener.orderNumber;
        }
    }
    // Records the failure and goes on: the caller builds its call with 0, and the trace names the
    // endpoint.
    ADD_FAILURE() << "no pack is ready to open";
    return 0;
}

// Built once, on the first use, and returned by reference. The lambdas capture nothing and get the
// fixture and the login as arguments, so the table is tied to no single test.
const std::vector<Endpoint>& Endpoints() {
    static const std::vector<Endpoint> endpoints{
        {"an exchange", "veteran",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             const ShopListResponse offers = test.Send(ShopListRequest{}, login);
             return WireCall::Of(ShopBuyRequest{.shopItemId = offers.itemList.at(0).id, .amount = 1, .requestId = "a"});
         },
         [](CallsOnceTest& test, const LocalServer::Login& login, const Engine::Value&) {
             const ShopListResponse offers = test.Send(ShopListRequest{}, login);
             return WireCall::Of(ShopBuyRequest{.shopItemId = offers.itemList.at(0).id, .amount = 1, .requestId = "b"});
         }},
        {"an item", "veteran",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             // The call states the user's gold. A copy names the balance from before the first
             // purchase, while the second call takes the new balance from the first answer.
             return WireCall::Of(
                 ItemBuyRequest{.itemId = 1, .itemNum = 1, .nowGold = static_cast<int>(test.Gold(login))});
         },
         [](CallsOnceTest&, const LocalServer::Login&, const Engine::Value& answer) {
             return WireCall::Of(ItemBuyRequest{.itemId = 1, .itemNum = 1, .nowGold = AnswerGold(answer)});
         }},
        {"a sale of the store", "veteran",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             return test.GoldSale(login, "korvex.gold.0370", "sale-1");
         },
         [](CallsOnceTest& test, const LocalServer::Login& login, const Engine::Value&) {
             return test.GoldSale(login, "korvex.gold.0370", "sale-2");
         }},
        {"a deck", "veteran",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             // This sale is setup and is sent at once, so that the user has gold for the decks.
             // The balance is read only after it; read earlier, it would lack the gold just
             // bought.
             const WireCall sale = test.GoldSale(login, "korvex.gold.3000", "for-decks");
             test.Call(sale.path, sale.body, login);
             return WireCall::Of(DeckAddDeckRequest{.nowGold = static_cast<int>(test.Gold(login))});
         },
         [](CallsOnceTest&, const LocalServer::Login&, const Engine::Value& answer) {
             return WireCall::Of(DeckAddDeckRequest{.nowGold = AnswerGold(answer)});
         }},
        {"a sale of cards", "veteran",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             return WireCall::Of(DeckSellRequest{.ucIds = {test.GiveCard(login, 10027, PresentType::CHARA)}});
         },
         [](CallsOnceTest& test, const LocalServer::Login& login, const Engine::Value&) {
             // Each call sells a card given just for it, so the second has a new id. A late copy
             // of the first names a card that is already sold.
             return WireCall::Of(DeckSellRequest{.ucIds = {test.GiveCard(login, 10027, PresentType::CHARA)}});
         }},
        {"a power-up", "veteran",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             // The two cards are given one after the other, since each gift expects an otherwise
             // empty present box.
             const uint64_t target = test.GiveCard(login, 10027, PresentType::CHARA);
             const uint64_t material = test.GiveCard(login, 9901004, PresentType::EVOLVE_MATERIAL);
             return WireCall::Of(DeckEvolveRequest{.ucId = target, .mUcIds = {material}});
         }},
        {"a present", "veteran",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             test.Server().GivePresent(
                 {.type = static_cast<int>(PresentType::MONEY), .count = 500, .name = "お小遣い"});
             const PresentListResponse box = test.Send(PresentListRequest{.page = 0}, login);
             return WireCall::Of(AcceptPresentRequest{.ids = {box.userPresents.at(0).id}, .bulkAcceptFlag = true});
         }},
        {"a scout man", "scouting",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             return WireCall::Of(
                 PackAddOpenerRequest{.nowGold = static_cast<int>(test.Gold(login)), .openerNumber = 5});
         },
         [](CallsOnceTest&, const LocalServer::Login&, const Engine::Value& answer) {
             // This answer carries the balance under `currentGold`, not under `user`, so
             // `AnswerGold` does not fit here. The second call also names the next scout man, 6
             // after 5.
             return WireCall::Of(PackAddOpenerRequest{
                 .nowGold = static_cast<int>(answer["currentGold"]["gold"].ToInt().value_or(-1)), .openerNumber = 6});
         }},
        {"ten scout men", "scouting",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             return WireCall::Of(PackAddOpenersRequest{.nowGold = static_cast<int>(test.Gold(login)),
                                                       .openerNumbers = {4, 5, 6, 7, 8, 9, 10, 11}});
         }},
        {"a larger pack box", "scouting",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             // The call states the present box size as well as the gold. The 4 is written out, so
             // it must agree with how the `scouting` account is prepared.
             return WireCall::Of(
                 UserAddPackMaxNumRequest{.nowGold = static_cast<int>(test.Gold(login)), .nowPackMaxNum = 4});
         }},
        {"an opening", "scouting",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             return WireCall::Of(PackOpenPackRequest{.openerNumber = ReadyOpener(test, login)});
         },
         [](CallsOnceTest& test, const LocalServer::Login& login, const Engine::Value&) {
             return WireCall::Of(PackOpenPackRequest{.openerNumber = ReadyOpener(test, login)});
         }},
        {"a lock", "veteran",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             return WireCall::Of(
                 DeckLockRequest{.ucId = test.Send(UserRequest{}, login).user->leader->id, .requestId = "a"});
         },
         [](CallsOnceTest& test, const LocalServer::Login& login, const Engine::Value&) {
             return WireCall::Of(
                 DeckLockRequest{.ucId = test.Send(UserRequest{}, login).user->leader->id, .requestId = "b"});
         },
         true},
        {"a won pack let go", "packwon",
         [](CallsOnceTest&, const LocalServer::Login&) {
             // Two different won packs, 103 and then 101, so the account must hold both. A later
             // entry opens 103, which therefore needs a freshly prepared `packwon` account that
             // holds it again.
             return WireCall::Of(PackGarbagePackRequest{.cardPackId = 103, .requestId = "a"});
         },
         [](CallsOnceTest&, const LocalServer::Login&, const Engine::Value&) {
             return WireCall::Of(PackGarbagePackRequest{.cardPackId = 101, .requestId = "b"});
         }},
        {"a birthday", "veteran",
         [](CallsOnceTest&, const LocalServer::Login&) {
             return WireCall::Of(UserBirthdayRequest{.year = 2000, .month = 5, .day = 1});
         }},
        {"a parental password", "veteran",
         [](CallsOnceTest&, const LocalServer::Login&) {
             return WireCall::Of(UserSetPasswordRequest{.password = "ab12", .confirmPassword = "ab12"});
         }},
        {"a quest's start", "veteran",
         [](CallsOnceTest&, const LocalServer::Login&) { return WireCall::Of(QuestStartRequest{.stageId = 9001}); },
         [](CallsOnceTest& test, const LocalServer::Login& login, const Engine::Value& answer) {
             // Once the play has ended, a start is a new play.
             test.Server().MoveClock(120);
             // The end must name the token of the play that the first call started, which is why
             // this lambda reads the first answer.
             test.Send(
                 QuestEndRequest{
                     .stageId = 9001, .cl = 0, .score = 0, .questToken = answer["userQuest"]["questToken"].Text()},
                 login);
             return WireCall::Of(QuestStartRequest{.stageId = 9001});
         }},
        {"a message", "veteran",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             // The approval is setup, made before the first snapshot; the message alone is the
             // call that is sent twice.
             test.Send(UserApproveMessageRequest{}, login);
             return WireCall::Of(MessageSendMessageRequest{.tuid = 10, .m = "よろしく", .requestId = "a"});
         },
         [](CallsOnceTest&, const LocalServer::Login&, const Engine::Value&) {
             return WireCall::Of(MessageSendMessageRequest{.tuid = 10, .m = "よろしく", .requestId = "b"});
         },
         true},
        {"a won pack opened at once", "packwon",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             return WireCall::Of(PackAddPackRequest{.cardPackId = 103, .nowGold = static_cast<int>(test.Gold(login))});
         }},
        {"a quest's end", "veteran",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             // An end needs a play to end, so each call first starts its own and moves the clock
             // on by 120. The new token sets the second end apart from the first, though stage and
             // score are the same.
             const QuestStartResponse start = test.Send(QuestStartRequest{.stageId = 9001}, login);
             test.Server().MoveClock(120);
             return WireCall::Of(
                 QuestEndRequest{.stageId = 9001, .cl = 1, .score = 1000, .questToken = start.userQuest->questToken});
         },
         [](CallsOnceTest& test, const LocalServer::Login& login, const Engine::Value&) {
             const QuestStartResponse start = test.Send(QuestStartRequest{.stageId = 9001}, login);
             test.Server().MoveClock(120);
             return WireCall::Of(
                 QuestEndRequest{.stageId = 9001, .cl = 1, .score = 1000, .questToken = start.userQuest->questToken});
         }},
        {"a career's start", "veteran",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             const CareerStatusResponse status = test.Receive<CareerStatusResponse>(login);
             return WireCall::Of(CareerStartRequest{.id = status.deck.at(0)->id, .mode = Career::Difficulty::Easy});
         }},
        {"a career's day", "rookie-career",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             const CareerStatusResponse status = test.Receive<CareerStatusResponse>(login);
             return WireCall::Of(CareerPlayRequest{.scheduleId = status.data->scheduleId});
         },
         [](CallsOnceTest&, const LocalServer::Login&, const Engine::Value& answer) {
             // The answer to one day gives the schedule id for the next, so a copy of the first
             // call still names the day already played.
             return WireCall::Of(
                 CareerPlayRequest{.scheduleId = static_cast<int>(answer["scheduleId"].ToInt().value_or(-1))});
         }},
        {"a career's end", "retiree",
         [](CallsOnceTest&, const LocalServer::Login&) {
             // This call has no body and no request type here, so it is put together by hand from
             // the reply's entry point.
             return WireCall{CareerEndCareerResponse::EntryPoint.partialUrl, Engine::Value()};
         }},
        {"the tutorial's draw", "rookie",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             return WireCall::Of(
                 DrawTutorialCharaGachaRequest{.abc = test.Send(CharaGachaCabinetListRequest{}, login).abc});
         }},
        {"a draw", "gachadraw",
         [](CallsOnceTest& test, const LocalServer::Login& login) {
             const CharaGachaCabinetListResponse cabinet = test.Send(CharaGachaCabinetListRequest{}, login);
             return WireCall::Of(DrawCharaGachaRequest{.gachaId = 1, .abc = cabinet.abc});
         },
         [](CallsOnceTest&, const LocalServer::Login&, const Engine::Value& answer) {
             // The second draw passes on the `abc` of the first draw's answer, not the one from
             // the cabinet list, so the two calls differ in that value alone.
             return WireCall::Of(DrawCharaGachaRequest{.gachaId = 1, .abc = answer["abc"].Text()});
         }},
    };
    return endpoints;
}

TEST_F(CallsOnceTable, EveryCallThatDoesWorkDoesItOnceWhenItIsSentAgain) {
    for (const Endpoint& endpoint : Endpoints()) Check(endpoint);
}

TEST_F(CallsOnceTest, AFloodOfCallsKeepsNoMoreAndTheLastCallOfEachKindIsAnsweredAsTheFirst) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const uint64_t card = Send(UserRequest{}, login).user->leader->id;
    const auto lock = [card](const std::string& id) {
        return WireCall::Of(DeckLockRequest{.ucId = card, .requestId = id});
    };
    // Read once and shared by both exchanges, so that they differ in nothing but their request id.
    const int offer = Send(ShopListRequest{}, login).itemList.at(0).id;
    const auto exchange = [offer](const std::string& id) {
        return WireCall::Of(ShopBuyRequest{.shopItemId = offer, .amount = 1, .requestId = id});
    };
    // What the state database holds: its rows, table by table, and the bytes of the answers kept.
    const auto held = [this] {
        SQLite::Database database(StateDirectory() / StateDatabase::kFileName, SQLite::OPEN_READONLY);
        std::string text;
        for (const std::string& table : TableNames(database)) {
            text += table + " " + database.execAndGet("SELECT COUNT(*) FROM \"" + table + "\"").getString() + "\n";
        }
        // `TOTAL` gives 0 for an empty table where `SUM` would give null, so the line always ends
        // in a number.
        return text + "kept bytes " +
               database.execAndGet("SELECT TOTAL(LENGTH(answer) + LENGTH(key) + LENGTH(path)) FROM kept_answers")
                   .getString();
    };

    const WireCall firstExchange = exchange("first");
    ASSERT_EQ(ErrorOf(Answer(firstExchange, login)), 0);
    const WireCall lastExchange = exchange("last");
    const Engine::Value exchanged = Answer(lastExchange, login);
    ASSERT_EQ(ErrorOf(exchanged), 0) << Engine::EncodeJson(exchanged);
    // The baseline is taken after two taps, when an answer of this kind is already kept; the later
    // taps can then replace it without adding a row.
    for (int tap = 0; tap < 2; ++tap) ASSERT_EQ(ErrorOf(Answer(lock("tap-" + std::to_string(tap)), login)), 0);
    const std::string twoTaps = held();
    // A flood of taps, each with an id of its own, and an even number of them: the card is locked as two taps left it,
    // and the database holds what it held then, row for row and byte for byte.
    Engine::Value tapped;
    // Taps 2 to 301 make 300, an even number. The loop leaves the answer of `tap-301` in `tapped`,
    // the one that the copy after the restart must match.
    for (int tap = 2; tap < 302; ++tap) {
        tapped = Answer(lock("tap-" + std::to_string(tap)), login);
        ASSERT_EQ(ErrorOf(tapped), 0);
    }
    EXPECT_EQ(held(), twoTaps);

    // The answers of the last tap and the last exchange are lost, and the server restarts: each copy is answered as
    // its first, and changes nothing. The exchange before the last, sent again, is refused and charges nothing.
    const std::string after = Snapshot();
    StopServer();
    StartServer();
    EXPECT_EQ(Engine::EncodeJson(Answer(lock("tap-301"), login)), Engine::EncodeJson(tapped));
    // All 302 taps came after this exchange, yet its answer is still there: a newer answer
    // replaces only the one kept of its own kind.
    EXPECT_EQ(Engine::EncodeJson(Answer(lastExchange, login)), Engine::EncodeJson(exchanged));
    EXPECT_EQ(Snapshot(), after) << "the copies change nothing";
    // The answer of this exchange gave way to that of the later one, so it cannot be repeated. The
    // server must know the id as used and refuse it, and the log line checked below shows that
    // this was the reason.
    EXPECT_EQ(ErrorOf(Answer(firstExchange, login)), static_cast<int>(ErrorCode::ERROR));
    EXPECT_EQ(Snapshot(), after) << "an older exchange is not charged again";
    EXPECT_TRUE(ServerLogged("refused an exchange whose id"));
}

// The stated gold of 987654 must differ from what the prepared account holds, or the purchase
// would go through. The snapshots on both sides of the call show that a refusal leaves no trace in
// the player's state.
TEST_F(CallsOnceTest, AnItemPurchaseRefusesGoldThatTheUserDoesNotHold) {
    const LocalServer::Login login = Server().PrepareAccount("veteran");
    const std::string before = Snapshot();
    EXPECT_EQ(Send(ItemBuyRequest{.itemId = 1, .itemNum = 1, .nowGold = 987654}, login).Error,
              ErrorCode::GOLD_POSSESSION_ERROR);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(ServerLogged("refused /ajax/item/buy"));
}

}  // namespace
}  // namespace Korvex::Server
