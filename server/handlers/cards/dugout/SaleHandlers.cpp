// The dugout's sale of cards for money.
#include <algorithm>
#include <set>

#include "engine/base/Format.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/cards/dugout/DugoutParts.h"
#include "server/state/AppliedIds.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/Cards.h"
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex::Server::Dugout {
namespace {

using Network::ErrorCode;

/// At most this many cards go into one sale.
constexpr size_t kMaxSold = 50;

/// What a card brings when sold, by rarity 1 to 4, and what a material brings.
constexpr std::array<int, 4> kSalePrice{200, 1500, 8000, 50000};
constexpr int kMaterialSalePrice = 10;

/// What the cards would bring, checked: none in a deck, locked or the leader, each the caller's once. Cards sold
/// before by the same request, as when an answer was lost and the call is sent again, bring nothing and are left out.
std::pair<int, std::vector<uint64_t>> Quote(const CallContext& call, const std::vector<uint64_t>& ids) {
    if (ids.empty() || ids.size() > kMaxSold) throw Refusal{ErrorCode::ORDER_SELL_NUM_OVER};
    const std::map<uint64_t, CardPtr> owned = RecordsById(call);
    std::set<uint64_t> seen;
    int money = 0;
    std::vector<uint64_t> selling;
    for (const uint64_t id : ids) {
        if (!seen.insert(id).second) {
            throw Refusal{.code = ErrorCode::ORDER_INVALIDE, .rule = Engine::Format("card {0} is named twice", id)};
        }
        const auto found = owned.find(id);
        if (found == owned.end()) {
            if (!FirstTime(call.db, call.account->id, "sold-card", static_cast<int64_t>(id))) continue;
            throw Refusal{.code = ErrorCode::ORDER_INVALIDE,
                          .rule = Engine::Format("card {0} is not the caller's", id)};
        }
        const CardPtr& card = found->second;
        if (std::ranges::any_of(card->d,
                                [](const UserCharaDeckModel& place) { return Decks::IsCareerDeck(place.deck); })) {
            throw Refusal{ErrorCode::ORDER_SELL_IN_CAREER};
        }
        if (!card->d.empty()) throw Refusal{ErrorCode::ORDER_SELL_IN_DECK};
        if (card->lock) throw Refusal{ErrorCode::ORDER_SELL_LOCK};
        if (card->leader) throw Refusal{ErrorCode::ORDER_SELL_IS_LEADER};
        const int rarity = std::clamp(card->c->rarity, 1, static_cast<int>(kSalePrice.size()));
        money += card->IsMaterial() ? kMaterialSalePrice : kSalePrice[static_cast<size_t>(rarity - 1)];
        selling.push_back(id);
    }
    return {money, selling};
}

DeckSellCheckResponse SellCheck(CallContext& call, const DeckSellCheckRequest& request) {
    return {.money = Quote(call, request.ucIds).first};
}

DeckSellResponse Sell(CallContext& call, const DeckSellRequest& request) {
    const auto [money, selling] = Quote(call, request.ucIds);
    Cards cards(call.db, call.account->id);
    for (const uint64_t id : selling) {
        FirstTime(call.db, call.account->id, "sold-card", static_cast<int64_t>(id));
        cards.Remove(id);
    }
    if (money > 0) Balances(call.db, call.account->id).Add(Currency::Money, money);
    return {.user = UserOf(call), .money = money};
}

}  // namespace

void AddSaleHandlers(Router& router) {
    router.Add(SellCheck);
    router.Add(Sell, CopyKeys::UsedUp<DeckSellRequest>);
}

}  // namespace Korvex::Server::Dugout
