/*
 * Gives a user whatever a grant names by looking up the handler of its kind in one table and
 * calling it. The `Kind` objects fill that table during static initialisation, those below for
 * currencies, items and cards, and `Give` only reads it. The handlers write through `Balances`,
 * `Items` and `Cards`; new card ids travel back in the caller's `Granted`.
 */
#include "server/state/holdings/Grants.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/base/Log.h"
#include "server/MasterData.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/Cards.h"
#include "server/state/holdings/Items.h"

namespace Korvex::Server {
namespace {

// A function-local static is built on first use, so a `Kind` in another .cpp file can register
// whichever file's initialisers run first. A map at namespace scope might not exist yet at that
// moment.
std::map<PresentType, Grants::Handler>& Handlers() {
    static std::map<PresentType, Grants::Handler> handlers;
    return handlers;
}

void GiveCards(SQLite::Database& database, const MasterData& master, uint32_t userId, const Grant& grant, int64_t now,
               Granted& granted) {
    const MasterCatalog::CardRow* row = master.FindCard(grant.objectId);
    const bool isMaterial = row && row->chara.category == CharaModel::CharaCategory::EVOLVE_MATERIAL;
    // The kinds must agree both ways: a material's id granted as CHARA is refused, and so is a
    // player's granted as EVOLVE_MATERIAL. Throwing before the loop means that a refused grant
    // makes no card.
    if (!row || isMaterial != (grant.type == PresentType::EVOLVE_MATERIAL)) {
        throw std::invalid_argument("no card " + std::to_string(grant.objectId) + " of that kind to give");
    }
    Cards cards(database, userId);
    for (int64_t i = 0; i < grant.count; ++i) {
        // Ids are appended after those of earlier grants that share `granted`; a count of 3 adds
        // three and a count of 0 none.
        granted.cardIds.push_back(cards.Add(grant.objectId, now));
    }
}

void GiveItems(SQLite::Database& database, const MasterData& master, uint32_t userId, const Grant& grant, int64_t,
               Granted&) {
    const auto& items = master.Tables().items;
    // `Items` would store a count under any number, so an unknown id has to be stopped here.
    if (std::ranges::find(items, static_cast<int>(grant.objectId), &ItemModel::id) == items.end()) {
        throw std::invalid_argument("no item " + std::to_string(grant.objectId) + " to give");
    }
    Items(database, userId).Add(static_cast<int>(grant.objectId), grant.count);
}

template <Currency currency>
void GiveCurrency(SQLite::Database& database, const MasterData&, uint32_t userId, const Grant& grant, int64_t,
                  Granted&) {
    Balances(database, userId).Add(currency, grant.count);
}

const Grants::Kind kMoney{PresentType::MONEY, GiveCurrency<Currency::Money>};
const Grants::Kind kGold{PresentType::GOLD, GiveCurrency<Currency::Gold>};
const Grants::Kind kItems{PresentType::ITEM, GiveItems};
const Grants::Kind kPlayers{PresentType::CHARA, GiveCards};
const Grants::Kind kMaterials{PresentType::EVOLVE_MATERIAL, GiveCards};

}  // namespace

Grants::Kind::Kind(PresentType type, Handler give) {
    // `emplace` keeps the handler already there and reports false, so a second one is never
    // silently dropped. Thrown from a static initialiser, the error ends the program at start.
    if (!Handlers().emplace(type, std::move(give)).second) {
        throw std::logic_error("two handlers give presents of kind " + Engine::EnumName(type));
    }
}

void Grants::Give(SQLite::Database& database, const MasterData& master, uint32_t userId, const Grant& grant,
                  int64_t now, Granted& granted) {
    // Checked for every kind before the lookup: the loop in `GiveCards` would otherwise take a
    // negative count as nothing to do.
    if (grant.count < 0) {
        throw std::invalid_argument("a negative count to give: " + std::to_string(grant.count));
    }
    const auto handler = Handlers().find(grant.type);
    if (handler == Handlers().end()) {
        Engine::Unimplemented();
        throw std::runtime_error("nothing gives presents of kind " + Engine::EnumName(grant.type) + " yet");
    }
    handler->second(database, master, userId, grant, now, granted);
}

}  // namespace Korvex::Server
