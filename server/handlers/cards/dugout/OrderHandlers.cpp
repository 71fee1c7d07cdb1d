// The dugout's saved order of a deck.
#include <set>

#include "engine/base/Format.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/cards/dugout/DugoutParts.h"
#include "server/state/holdings/Cards.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex::Server::Dugout {
namespace {

using Baseball::Deck;
using Baseball::Position;
using Network::ErrorCode;

/// The tutorial step that the first saved order change clears.
constexpr uint32_t kOrderTutorialStep = 269;

/// Refuses an order that breaks the deck's rules: each card where it can play, one card of each person, the batting
/// slots 1 to 9 each held once by a batter, and the leader kept in the deck he stood in.
void CheckOrder(const Order& order, const std::map<uint64_t, CardPtr>& owned, const Order& before) {
    // Holds the profile of each card passed so far. Two different cards of one person have
    // different ids but share a profileId, so comparing ids would not catch them.
    std::set<uint32_t> profiles;
    for (const auto& [position, id] : order.cards) {
        const CardPtr& card = owned.at(id);
        // The null tests come first because CalcRank reads the card's aptitudes through p. A card
        // that is not a PLAYER is refused in any place, and a PLAYER where his rank for the place
        // is DISABLE.
        if (!card->c || card->c->category != CharaModel::CharaCategory::PLAYER || !card->p ||
            Baseball::Logic::Param::CalcRank(position, card->p->fielders, card->p->pitchers) ==
                Baseball::Rank::DISABLE) {
            throw Refusal{.code = ErrorCode::ORDER_INVALIDE,
                          .rule = Engine::Format("card {0} cannot play place {1}", id, static_cast<int>(position))};
        }
        if (!profiles.insert(card->c->profileId).second) throw Refusal{ErrorCode::ORDER_PROFILE_DUPLICATED};
    }
    // Slots taken so far. A second card with slot 4 fails the insert and is refused as held twice.
    std::set<int> slots;
    for (const auto& [id, slot] : order.lineup) {
        const auto place = std::ranges::find(order.cards, id, [](const auto& entry) { return entry.second; });
        // The order of these tests matters: place is dereferenced only once it is known not to be
        // the end, and a slot is entered in the set only after the card has passed the other
        // tests. The first broken rule gives the text of the refusal.
        const char* broken = slot < 1 || slot > 9            ? "is outside the order"
                             : place == order.cards.end()    ? "is held by a card in the farm"
                             : !IsBattingPlace(place->first) ? "is held by a card in a place that does not bat"
                             : !slots.insert(slot).second    ? "is held twice"
                                                             : nullptr;
        if (broken) {
            throw Refusal{.code = ErrorCode::ORDER_INVALIDE,
                          .rule = Engine::Format("batting slot {0} of card {1} {2}", slot, id, broken)};
        }
    }
    // Only cards that stood in this deck before are looked at, so a leader who stands in another
    // deck does not hinder the change. He may move to another place here, but not drop out.
    for (const auto& [position, id] : before.cards) {
        if (!owned.at(id)->leader) continue;
        if (std::ranges::find(order.cards, id, [](const auto& entry) { return entry.second; }) == order.cards.end()) {
            throw Refusal{.code = ErrorCode::ORDER_INVALIDE,
                          .rule = Engine::Format("the leader, card {0}, would leave the deck", id)};
        }
    }
}

/// Writes the order into the deck's places, and returns the cards whose place, slot or turn changed.
std::set<uint64_t> Store(const CallContext& call, Deck deck, const Order& before, const Order& after) {
    Decks decks(call.db, call.account->id);
    // Worked out from the two orders alone, before anything is written.
    std::set<uint64_t> changed;
    const auto placeOf = [](const Order& order, uint64_t id) {
        const auto found = std::ranges::find(order.cards, id, [](const auto& entry) { return entry.second; });
        return found != order.cards.end() ? found->first : Position::NONE;
    };
    // No slot is a value of its own here, so a card that goes from slot 3 to none counts as
    // changed.
    const auto slotOf = [](const Order& order, uint64_t id) {
        const auto found = order.lineup.find(id);
        return found != order.lineup.end() ? std::optional(found->second) : std::nullopt;
    };
    // A missing entry and a false one mean the same, so the difference between them does not mark
    // a card as changed.
    const auto isNext = [](const Order& order, uint64_t id) {
        const auto found = order.nextPitcher.find(id);
        return found != order.nextPitcher.end() && found->second;
    };
    const auto moved = [&](uint64_t id) {
        return placeOf(after, id) != placeOf(before, id) || slotOf(after, id) != slotOf(before, id) ||
               isNext(after, id) != isNext(before, id);
    };
    // Both orders are walked, since a card sent to the farm is only in the old one and a card
    // brought in only in the new one. A card in both is tested twice but kept once.
    for (const auto& [position, id] : before.cards) {
        if (moved(id)) changed.insert(id);
    }
    for (const auto& [position, id] : after.cards) {
        if (moved(id)) changed.insert(id);
    }
    // Every old place is emptied before any new one is filled. If two cards swap places, writing
    // them one by one over the old order would leave a card in two places for a time.
    for (const auto& [position, id] : before.cards) decks.Clear(deck, position);
    for (const auto& [position, id] : after.cards) {
        decks.Place({.deck = deck,
                     .position = position,
                     .cardId = id,
                     .lineup = slotOf(after, id),
                     .nextPitcher = isNext(after, id)});
    }
    return changed;
}

// Works on a copy of the stored order and checks it whole, so that swaps are judged by their
// result and not by each step. CheckOrder throws before Store runs, so a refused order leaves the
// deck as it was.
DeckModifyResponse Modify(CallContext& call, const DeckModifyRequest& request) {
    RequireDeck(call, request.d);
    if (!IsOwnDeck(request.d)) {
        throw Refusal{.code = ErrorCode::ORDER_INVALIDE,
                      .rule = Engine::Format("deck {0} is a career's, which the dugout does not order",
                                             static_cast<int>(request.d))};
    }
    const std::map<uint64_t, CardPtr> owned = RecordsById(call);
    const Order before = StoredOrder(call, request.d);
    Order after = before;
    ApplyChanges(after, request.ucm, request.d, owned);
    CheckOrder(after, owned, before);
    const std::set<uint64_t> changed = Store(call, request.d, before, after);
    ClearTutorialSteps(call, {kOrderTutorialStep});
    DeckModifyResponse reply;
    // Read again because the records in owned were taken before Store and still carry the old
    // places. A request that changes nothing gets an empty list.
    const std::map<uint64_t, CardPtr> stored = RecordsById(call);
    for (const uint64_t id : changed) reply.list.push_back(stored.at(id));
    reply.user = UserOf(call);
    return reply;
}

}  // namespace

void AddOrderHandlers(Router& router) {
    router.Add(Modify);
}

}  // namespace Korvex::Server::Dugout
