/*
 * Gives the dugout's handlers their common ground: checks on places and decks, the caller's cards
 * by id, and a deck's order in memory. A handler first calls RequireDeck, then loads the cards and
 * the stored order, and may lay the client's changes over that order with ApplyChanges. An Order
 * maps places to card ids, while its lineup and next pitcher are keyed by card id, so a card that
 * leaves its place must be cleared from those too. Nothing here writes to the database; a broken
 * rule is thrown as a Refusal.
 */
#include "server/handlers/cards/dugout/DugoutParts.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "server/state/holdings/Cards.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex::Server::Dugout {

using Baseball::Deck;
using Baseball::Position;
using Network::ErrorCode;

bool IsDeckPlace(Position position) {
    const int value = static_cast<int>(position);
    return IsBattingPlace(position) || (value >= 21 && value <= 25) || IsPitchingPlace(position);
}

bool IsOwnDeck(Deck deck) {
    return deck >= Deck::Default1 && deck <= Deck::Default5;
}

void RequireDeck(const CallContext& call, Deck deck) {
    const std::vector<UserDeckModel> decks = Decks(call.db, call.account->id).List();
    if (std::ranges::find(decks, deck, &UserDeckModel::deck) == decks.end()) {
        throw Refusal{.code = ErrorCode::ORDER_INVALIDE,
                      .rule = Engine::Format("deck {0} is not the caller's", static_cast<int>(deck))};
    }
}

// The map iterates by ascending id, so the stable sort in AutoOrder leaves cards of equal score
// with the lower id first.
std::map<uint64_t, CardPtr> RecordsById(const CallContext& call) {
    std::map<uint64_t, CardPtr> byId;
    for (const CardPtr& card : Cards(call.db, call.account->id).Records(call.master)) byId[card->id] = card;
    return byId;
}

// A card without a batting slot gets no lineup entry, but every placed card gets a nextPitcher
// entry, often false. Readers must test the value, not just the presence.
Order StoredOrder(const CallContext& call, Deck deck) {
    Order order;
    for (const DeckPlace& place : Decks(call.db, call.account->id).Places(deck)) {
        order.cards[place.position] = place.cardId;
        if (place.lineup) order.lineup[place.cardId] = *place.lineup;
        order.nextPitcher[place.cardId] = place.nextPitcher;
    }
    return order;
}

// Applies the changes in sequence to the caller's order. A refusal midway leaves the earlier ones
// applied, so CheckCombo passes a copy.
void ApplyChanges(Order& order, const std::vector<UserCharaModifyModel>& changes, Deck deck,
                  const std::map<uint64_t, CardPtr>& owned) {
    // The turn is noted as a place before anything moves, since the loop below erases the entries
    // of displaced cards.
    std::optional<Position> turn;
    for (const auto& [position, id] : order.cards) {
        const auto next = order.nextPitcher.find(id);
        if (next != order.nextPitcher.end() && next->second && InGameExtension::IsStarter(position)) turn = position;
    }
    for (const UserCharaModifyModel& change : changes) {
        if (!change.d || change.d->position == Position::NONE) continue;
        const char* broken = change.d->deck != deck                ? "names another deck"
                             : !owned.contains(change.userCharaId) ? "is of a card the caller does not own"
                             : !IsDeckPlace(change.d->position)    ? "names no place of a deck"
                                                                   : nullptr;
        if (broken) {
            throw Refusal{.code = ErrorCode::ORDER_INVALIDE,
                          .rule = Engine::Format("the change of card {0} to place {1} {2}", change.userCharaId,
                                                 static_cast<int>(change.d->position), broken)};
        }
        // Taking the card out of its old place first keeps it from standing in two. If card 7
        // moves from place 1 to place 2, held by card 9, place 1 is left empty and 9 drops out; a
        // swap needs a second change that puts 9 in place 1.
        std::erase_if(order.cards, [&](const auto& entry) { return entry.second == change.userCharaId; });
        const auto displaced = order.cards.find(change.d->position);
        if (displaced != order.cards.end()) {
            order.lineup.erase(displaced->second);
            order.nextPitcher.erase(displaced->second);
        }
        order.cards[change.d->position] = change.userCharaId;
        // The slot comes from the change alone: a change without a lineup takes the card out of
        // the batting order.
        order.lineup.erase(change.userCharaId);
        if (change.d->lineup) order.lineup[change.userCharaId] = *change.d->lineup;
    }
    // The rotation's turn stays with the starter's place: whoever now stands there pitches next. The client's records
    // never name the next pitcher, so a turn read from them would be lost with every starter it moves. A rotation
    // whose turn is in no starter's place starts again from the first one filled.
    order.nextPitcher.clear();
    if (!turn || !order.cards.contains(*turn)) {
        const auto first = std::ranges::find_if(
            order.cards, [](const auto& entry) { return InGameExtension::IsStarter(entry.first); });
        turn = first != order.cards.end() ? std::optional(first->first) : std::nullopt;
    }
    // At most one entry is left, and none if no starter's place is filled.
    if (turn) order.nextPitcher[order.cards.at(*turn)] = true;
}

}  // namespace Korvex::Server::Dugout
