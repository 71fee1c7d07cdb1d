/*
 * Turns drawn master rows into owned cards while there is room, then into presents, and builds one
 * answer for both. The room is read once and counted down with each card added, so the order of
 * the draw decides who gets a place.
 */
#include "server/handlers/cards/DrawnPlayers.h"

#include <optional>
#include <set>

#include "server/handlers/Handlers.h"
#include "server/state/holdings/Cards.h"
#include "server/state/holdings/Presents.h"

namespace Korvex::Server {
namespace {

constexpr const char* kOverflowComment = "所持枠がいっぱいだったため、プレゼントに送られました";

}  // namespace

DrawCharaGachaModel GiveDrawnPlayers(CallContext& call, const std::vector<const MasterCatalog::CardRow*>& drawn,
                                     const char* overflowName) {
    const uint32_t userId = call.account->id;
    Cards cards(call.db, userId);
    std::set<uint64_t> held;
    for (const OwnedCard& card : cards.All()) held.insert(card.charaId);
    const std::vector<DeckPlace> places = Decks(call.db, userId).AllPlaces();
    DrawCharaGachaModel result;
    int64_t room = cards.Room(call.account->maxCapacity);
    for (const MasterCatalog::CardRow* row : drawn) {
        const bool isNew = !held.contains(row->chara.id);
        // Inserted at once, so that a player drawn twice in one draw is new only the first time.
        held.insert(row->chara.id);
        CardPtr record;
        if (room > 0) {
            --room;
            const std::optional<OwnedCard> card = cards.Find(cards.Add(row->chara.id, call.now));
            if (card) record = cards.Record(call.master, *card, places);
        } else {
            Presents(call.db, userId)
                .Add({.type = PresentType::CHARA,
                      .objectId = row->chara.id,
                      .count = 1,
                      .name = overflowName,
                      .comment = kOverflowComment,
                      .createdAt = call.now});
            // Id 0, since no owned card exists yet. Both lists share this one record, so the isNew
            // set below shows in each.
            record = MasterData::NewCard(*row, 0);
            result.uprs.push_back(record);
        }
        if (!record) throw Refusal{Network::ErrorCode::ERROR};
        record->isNew = isNew;
        result.ucdms.push_back(record);
    }
    if (!result.uprs.empty()) {
        // Counted after the loop, so that the number includes the presents just added.
        result.presentNum = static_cast<int>(Presents(call.db, userId).WaitingCount(call.now));
    }
    return result;
}

}  // namespace Korvex::Server
