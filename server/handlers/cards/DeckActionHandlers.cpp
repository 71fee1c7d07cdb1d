// What the card views change of a card: the user's leader and a card's lock, and the list of every owned card.
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/holdings/Cards.h"
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex::Server {
namespace {

/// The caller's card as the wire carries it, with its places in every deck.
CardPtr RecordOf(const CallContext& call, const OwnedCard& card) {
    const Cards cards(call.db, call.account->id);
    return cards.Record(call.master, card, Decks(call.db, call.account->id).AllPlaces());
}

OwnedCard OwnedOrRefuse(const CallContext& call, uint64_t id) {
    const std::optional<OwnedCard> card = Cards(call.db, call.account->id).Find(id);
    if (!card) throw Refusal{Network::ErrorCode::INVALID_FORMAT};
    return *card;
}

DeckLeaderResponse ChangeLeader(CallContext& call, const DeckLeaderRequest& request) {
    OwnedOrRefuse(call, request.ucId);
    Cards cards(call.db, call.account->id);
    std::optional<OwnedCard> previous;
    for (const OwnedCard& card : cards.All()) {
        if (card.leader) previous = card;
    }
    cards.SetLeader(request.ucId);
    DeckLeaderResponse reply;
    reply.u = RecordOf(call, OwnedOrRefuse(call, request.ucId));
    // The client stores both records unguarded, so the previous leader is sent even when he is the new one.
    reply.pu = RecordOf(call, OwnedOrRefuse(call, previous ? previous->id : request.ucId));
    reply.user = UserOf(call);
    return reply;
}

DeckLockResponse ChangeLock(CallContext& call, const DeckLockRequest& request) {
    OwnedCard card = OwnedOrRefuse(call, request.ucId);
    card.locked = !card.locked;
    Cards(call.db, call.account->id).Update(card);
    return {.u = RecordOf(call, card)};
}

DeckListResponse List(CallContext& call, const Network::Api&) {
    DeckListResponse reply;
    reply.userDeckList = Decks(call.db, call.account->id).List();
    reply.list = Cards(call.db, call.account->id).Records(call.master);
    reply.price = NextDeckPrice(call);
    reply.useCharaIdList = Decks(call.db, call.account->id).InUse();
    return reply;
}

}  // namespace

void AddDeckActionHandlers(Router& router) {
    router.Add(ChangeLeader);
    router.Add(ChangeLock, CopyKeys::ById<DeckLockRequest>);
    router.Add(List);
}

}  // namespace Korvex::Server
