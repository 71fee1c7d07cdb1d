/*
 * Holds three views of a player's holdings together: the server's database, the game's own data
 * and the figures drawn in the headers. CompareBalances runs frames and takes a fresh look after
 * each until nothing differs or the time is up. Each look reads the database anew and holds both
 * the game's data and the visible labels to that one reading, so the server's figures are the
 * measure for both.
 */
#include "tests/support/drive/BalanceCheck.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Format.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/pointer/Pointer.h"
#include "server/state/StateDatabase.h"
#include "src/core/util/Utility.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/match/hud/results/InGamePvpResultManager.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/outgame/social/league/UIInGamePvpResult.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {
namespace {

using namespace Engine;

/// One player's holdings as the server's database keeps them.
struct Stored {
    // The zeros stand for a user without a row in the table concerned, so a missing balance
    // compares as an empty one.
    int64_t money = 0;
    int64_t coin = 0;
    int64_t gold = 0;
    std::map<int, int64_t> items;
    int64_t packs = 0;
};

// Opens its own read-only connection on every call, so that each look sees what the server has
// committed by then and nothing here can change its state.
Stored ReadStored(const Session& session, uint32_t userId) {
    Stored stored;
    const std::filesystem::path file = session.ServerStateFolder() / Korvex::Server::StateDatabase::kFileName;
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    // The server may be writing to the same file; SQLite then retries for up to 5000 ms before it
    // reports the database as locked.
    database.exec("PRAGMA busy_timeout = 5000");
    SQLite::Statement balances(database, "SELECT currency, amount FROM balances WHERE user_id = ?");
    balances.bind(1, static_cast<int64_t>(userId));
    while (balances.executeStep()) {
        const int currency = balances.getColumn(0).getInt();
        const int64_t amount = balances.getColumn(1).getInt64();
        // Currencies as the server stores them: 1 money, 2 coins, 3 given gold, 4 paid gold.
        if (currency == 1) stored.money = amount;
        if (currency == 2) stored.coin = amount;
        // The game shows a single gold figure, so both kinds are added up: 30 given and 20 paid
        // make 50.
        if (currency == 3 || currency == 4) stored.gold += amount;
    }
    SQLite::Statement items(database, "SELECT item_id, count FROM items WHERE user_id = ?");
    items.bind(1, static_cast<int64_t>(userId));
    while (items.executeStep()) stored.items[items.getColumn(0).getInt()] = items.getColumn(1).getInt64();
    SQLite::Statement packs(database, "SELECT COUNT(*) FROM card_packs WHERE user_id = ?");
    packs.bind(1, static_cast<int64_t>(userId));
    if (packs.executeStep()) stored.packs = packs.getColumn(0).getInt64();
    return stored;
}

/// Whether the object is active and drawn inside the screen: a header slid out of view is not.
bool IsInView(const Ref<SceneObject>& object) {
    // The tests run from cheap to dear, and each guards the next: the label is asked for only on
    // an object that exists and is active.
    if (!object || !object->ActiveInHierarchy()) return false;
    const Ref<Label> label = object->GetComponent<Label>();
    if (!label || !label->IsVisible()) return false;
    const std::optional<Vector2> point = Pointer::ScreenPointOf(object);
    // The left and bottom edges count as inside, the far ones do not: on a screen 1280 wide, x = 0
    // is in view and x = 1280 is not.
    return point && point->x >= 0 && point->y >= 0 && point->x < static_cast<float>(Screen::Width()) &&
           point->y < static_cast<float>(Screen::Height());
}

std::vector<std::string> Differences(const Session& session) {
    std::vector<std::string> found;
    const Ref<Korvex::GlobalDataManager> data = Korvex::GlobalDataManager::I();
    if (!data || !data->User()) throw ScriptError("expect balances needs a signed-in player");
    const Korvex::UserModel& user = *data->User();
    const Stored stored = ReadStored(session, user.id);
    // Adds a line only where the two sides differ, so an empty list at the end means that
    // everything agreed.
    const auto compare = [&](const std::string& what, int64_t shown, int64_t kept) {
        if (shown != kept) found.push_back(Format("{0}: the game has {1}, the server {2}", what, shown, kept));
    };
    compare("money", user.money, stored.money);
    compare("gold", user.gold, stored.gold);
    compare("coins", user.coin, stored.coin);
    // Every item that either side holds; an item that one side lacks counts as none.
    std::map<int, int64_t> held;
    for (const Korvex::UserItemModel& item : data->UserItems()) held[item.id] = item.value;
    std::map<int, int64_t> all = stored.items;
    // try_emplace leaves the server's counts alone and adds a zero only for items that it lacks.
    // If the game holds two of item 7 and the server none, the line reads "item 7: the game has 2,
    // the server 0".
    for (const auto& [id, count] : held) all.try_emplace(id, 0);
    for (const auto& [id, kept] : all) {
        const auto shown = held.find(id);
        compare(Format("item {0}", id), shown == held.end() ? 0 : shown->second, kept);
    }
    // While the game has no pack data, the packs are left out of the comparison.
    if (const auto& packs = data->GetUserCardPackData()) {
        // A pack that a league match has won is the game's with the result's answer; the result screen's board hands
        // it over to the pack list when it shows it.
        int64_t won = 0;
        // The match's new packs are asked for only while a league result screen exists; at other
        // times there are none to add.
        const std::optional<std::vector<Korvex::UserCardPackModel>> results =
            SceneObject::FindComponentsInScenes<Korvex::UIInGamePvpResult>().empty()
                ? std::nullopt
                : Korvex::InGamePvpResultManager::GetNewUserCardPacks();
        for (const Korvex::UserCardPackModel& pack : results.value_or(std::vector<Korvex::UserCardPackModel>{})) {
            const bool listed = std::ranges::any_of(
                packs->UserCardPacks(), [&](const Korvex::UserCardPackModel& held) { return held.id == pack.id; });
            // A pack counts as won only until the list has its id, or the hand-over would count it
            // twice. Three listed packs and one not yet listed make 4, to match 4 rows at the
            // server; after the hand-over it is 4 and none.
            if (!listed) ++won;
        }
        compare("unopened card packs", static_cast<int64_t>(packs->UserCardPacks().size()) + won, stored.packs);
    }
    for (const Ref<Korvex::UIUserStatusHeader>& header :
         SceneObject::FindComponentsInScenes<Korvex::UIUserStatusHeader>()) {
        const Ref<SceneObject> money = header->Object().Find("Root/Money/Count");
        // Being in view also proves that the object carries a label, which the next line relies
        // on.
        if (IsInView(money)) {
            const std::string text = money->GetComponent<Label>()->Text();
            // The label is text, so the server's number goes through the game's own formatting
            // before the two are compared.
            if (text != Korvex::Utility::FormatNumber(stored.money)) {
                found.push_back(Format("the header shows money {0}, the server holds {1}", text, stored.money));
            }
        }
        const Ref<SceneObject> gold = header->Object().Find("Root/Diamond/Count");
        if (IsInView(gold)) {
            const std::string text = gold->GetComponent<Label>()->Text();
            if (text != Korvex::Utility::FormatNumber(stored.gold)) {
                found.push_back(Format("the header shows gold {0}, the server holds {1}", text, stored.gold));
            }
        }
    }
    return found;
}

}  // namespace

// Looks once before any frame runs, so figures that already agree cost no time and a
// `settleSeconds` of zero still gives one full comparison. What is returned comes from the last
// look alone; differences that settled on the way are forgotten.
std::string CompareBalances(Session& session, double settleSeconds) {
    if (!session.Server()) throw ScriptError("expect balances needs the driver's own server");
    const double until = Time::Unscaled() + settleSeconds;
    std::vector<std::string> found = Differences(session);
    while (!found.empty() && Time::Unscaled() < until) {
        session.RunFrame();
        found = Differences(session);
    }
    std::string text;
    for (const std::string& line : found) text += (text.empty() ? "" : "; ") + line;
    return text;
}

}  // namespace Testing::Drive
