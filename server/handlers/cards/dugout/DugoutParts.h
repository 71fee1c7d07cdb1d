#pragma once

#include <map>
#include <vector>

#include "server/Router.h"
#include "server/handlers/cards/Combos.h"
#include "src/data/records/CardRecords.h"

// What the dugout's groups of calls share: the caller's decks, cards and orders.
namespace Korvex::Server::Dugout {

using Order = DeckOrder;

bool IsDeckPlace(Baseball::Position position);
bool IsOwnDeck(Baseball::Deck deck);
/// A deck that the caller has, or a refusal.
void RequireDeck(const CallContext& call, Baseball::Deck deck);
/// Every card of the caller as the wire carries it, by id.
std::map<uint64_t, CardPtr> RecordsById(const CallContext& call);
Order StoredOrder(const CallContext& call, Baseball::Deck deck);
/// Applies the changed places as the deck's places would take them: a card leaves the place it held, and whoever
/// held its new place goes to the farm. Records of cards sent to the farm (no place) are left out by the client, and
/// ignored here.
void ApplyChanges(Order& order, const std::vector<UserCharaModifyModel>& changes, Baseball::Deck deck,
                  const std::map<uint64_t, CardPtr>& owned);

// One function, and one file, for each group of the dugout's calls.
void AddOrderHandlers(Router& router);
void AddAutoOrderHandlers(Router& router);
void AddComboHandlers(Router& router);
void AddPowerUpHandlers(Router& router);
void AddSaleHandlers(Router& router);
void AddDeckHandlers(Router& router);
void AddPlayerBookHandlers(Router& router);

}  // namespace Korvex::Server::Dugout
