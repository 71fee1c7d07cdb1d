// The dugout's further decks: buying one, naming one, and the deck that plays the league.
#include <algorithm>

#include "server/handlers/Handlers.h"
#include "server/handlers/cards/dugout/DugoutParts.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/Cards.h"
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex::Server::Dugout {
namespace {

using Baseball::Deck;
using Network::ErrorCode;

/// Gold for each deck beyond the first; there are five decks at most.
constexpr int kDeckPrice = 300;

// The limit counts characters as CharacterCount does, not bytes: a name of 12 passes and one of 13
// is refused.
constexpr int kMaxDeckNameLength = 12;

// Picks the lowest deck value that the account doesn't hold yet, so an account with decks 1, 2 and
// 4 gets deck 3. Every check that can refuse comes before the deck is stored.
DeckAddDeckResponse AddDeck(CallContext& call, const DeckAddDeckRequest& request) {
    Decks decks(call.db, call.account->id);
    const std::vector<UserDeckModel> list = decks.List();
    std::optional<Deck> free;
    for (int value = static_cast<int>(Deck::Default1); value <= static_cast<int>(Deck::Default5); ++value) {
        if (std::ranges::find(list, static_cast<Deck>(value), &UserDeckModel::deck) == list.end()) {
            free = static_cast<Deck>(value);
            break;
        }
    }
    // With all five held, the purchase ends here, before any gold is spent.
    if (!free) throw Refusal{ErrorCode::ORDER_ADD_DECK_MORE};
    Balances balances(call.db, call.account->id);
    // The client sends the gold it believes it has. A differing balance is refused even where it
    // would cover the price.
    if (balances.Gold() != request.nowGold) throw Refusal{ErrorCode::GOLD_POSSESSION_ERROR};
    if (!balances.SpendGold(kDeckPrice)) throw Refusal{ErrorCode::GOLD_NOT_ENOUGH};
    const UserDeckModel added{.deck = *free, .pvpFlg = false, .name = Decks::DefaultName(*free)};
    decks.Put(added);
    DeckAddDeckResponse reply;
    // The reply is built after the payment and the Put. NextDeckPrice therefore counts the new
    // deck, and after the fifth purchase it gives no price.
    reply.user = UserOf(call);
    reply.userDeck = std::make_shared<UserDeckModel>(added);
    reply.list = Cards(call.db, call.account->id).Records(call.master);
    reply.price = NextDeckPrice(call);
    return reply;
}

// Counts the bytes that don't have the UTF-8 continuation form 10xxxxxx, which leaves one per code
// point: the two bytes C3 A9 count as 1, since A9 & C0 is 80.
size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

DeckChangeDeckNameResponse ChangeDeckName(CallContext& call, const DeckChangeDeckNameRequest& request) {
    RequireDeck(call, request.d);
    if (CharacterCount(request.name) > kMaxDeckNameLength) throw Refusal{ErrorCode::ORDER_DECK_NAME_LONG};
    Decks decks(call.db, call.account->id);
    const std::vector<UserDeckModel> list = decks.List();
    // The result of find is dereferenced unchecked, which relies on RequireDeck having thrown
    // already for a deck that isn't in the list.
    UserDeckModel deck = *std::ranges::find(list, request.d, &UserDeckModel::deck);
    deck.name = request.name;
    decks.Put(deck);
    return {.userDeck = std::make_shared<UserDeckModel>(deck)};
}

DeckSetPvpFlgResponse SetPvpFlg(CallContext& call, const DeckSetPvpFlgRequest& request) {
    RequireDeck(call, request.d);
    Decks decks(call.db, call.account->id);
    const std::vector<UserDeckModel> list = decks.List();
    UserDeckModel deck = *std::ranges::find(list, request.d, &UserDeckModel::deck);
    deck.pvpFlg = true;
    decks.Put(deck);
    // The list is read again rather than reused, because the one above was taken before the Put.
    return {.userDeckList = decks.List()};
}

}  // namespace
}  // namespace Korvex::Server::Dugout

namespace Korvex::Server {

// An empty result means that no further deck can be bought. The 5 here must agree with the range
// Default1 to Default5 that AddDeck searches.
std::optional<int> NextDeckPrice(const CallContext& call) {
    return Decks(call.db, call.account->id).List().size() < 5 ? std::optional(Dugout::kDeckPrice) : std::nullopt;
}

}  // namespace Korvex::Server

namespace Korvex::Server::Dugout {

void AddDeckHandlers(Router& router) {
    router.Add(AddDeck, GoldCopyKey<DeckAddDeckRequest>);
    router.Add(ChangeDeckName);
    router.Add(SetPvpFlg);
}

}  // namespace Korvex::Server::Dugout
