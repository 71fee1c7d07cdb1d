#include <map>

#include "engine/base/DateTime.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PvpResultParts.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/state/holdings/Balances.h"
#include "server/state/progress/PvpRooms.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"

// The rests of the starting pitchers after a real-time match, and the item that ends them.
namespace Korvex::Server {
namespace {

/// Whether the deck's starting rotation is all resting: every card in a starter's place rests.
bool AllStartersRest(const CardList& deck) {
    int starters = 0;
    for (const CardPtr& card : deck) {
        if (!card || card->d.empty()) continue;
        const auto place = static_cast<int>(card->d.front().position);
        if (place < static_cast<int>(Baseball::Position::STARTER_1) ||
            place > static_cast<int>(Baseball::Position::STARTER_5)) {
            continue;
        }
        ++starters;
        if (!card->IsDuringGameInterval()) return false;
    }
    return starters > 0;
}

}  // namespace

namespace PvpResults {

MyDeckResponse MyDeck(CallContext& call, const MyDeckRequest& request) {
    MyDeckResponse reply{.myDeck = DeckOf(call, request.deck)};
    reply.isFullUseStarterPitcher = AllStartersRest(reply.myDeck);
    reply.refreshItemGold = PvpRuleOf(call.master).refreshItemGold;
    return reply;
}

/// Ends the rest of every card for the item's price in gold. With nothing resting nothing is charged, so a call
/// repeated after a lost answer costs nothing more.
UseRefreshIntervalItemResponse UseRefreshItem(CallContext& call, const UseRefreshIntervalItemRequest& request) {
    const uint32_t user = call.account->id;
    PvpRooms rooms(call.db);
    if (!rooms.Rests(user, call.now).empty()) {
        if (!Balances(call.db, user).SpendGold(PvpRuleOf(call.master).refreshItemGold)) {
            throw Refusal{Network::ErrorCode::GOLD_NOT_ENOUGH};
        }
        rooms.EndRests(user, call.now);
    }
    return {.myDeck = DeckOf(call, request.deck), .user = UserOf(call)};
}

}  // namespace PvpResults

void ApplyRests(const CallContext& call, uint32_t userId, CardList& cards) {
    const std::map<uint64_t, int64_t> rests = PvpRooms(call.db).Rests(userId, call.now);
    if (rests.empty()) return;
    for (CardPtr& card : cards) {
        if (!card) continue;
        const auto rest = rests.find(card->id);
        if (rest == rests.end()) continue;
        card = std::make_shared<UserCharaDataModel>(*card);
        card->gameInterval = Engine::DateTime::FromUnixSeconds(rest->second);
    }
}

}  // namespace Korvex::Server
