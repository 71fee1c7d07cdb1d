// Another player's deck in play, and the player book of every club's cards by season.
#include <set>

#include "server/Accounts.h"
#include "server/MasterData.h"
#include "server/handlers/cards/dugout/DugoutParts.h"
#include "server/state/holdings/Cards.h"
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex::Server::Dugout {
namespace {

using Network::ErrorCode;

DeckTargetUserResponse TargetUserDeck(CallContext& call, const DeckTargetUserRequest& request) {
    const std::optional<Account> target = call.accounts.Find(request.target);
    if (!target) throw Refusal{ErrorCode::ERROR};
    const Decks decks(call.db, target->id);
    return {.targetUserDeck = Cards(call.db, target->id).DeckRecords(call.master, decks.InPlay())};
}

DeckDirectoryResponse Directory(CallContext& call, const DeckDirectoryRequest& request) {
    std::set<int> seasons;
    for (const MasterCatalog::CardRow& row : call.master.Tables().cards) {
        if (row.chara.category == CharaModel::CharaCategory::PLAYER) seasons.insert(row.chara.season);
    }
    DeckDirectoryResponse reply;
    reply.seasonList.assign(seasons.begin(), seasons.end());
    reply.seasonNum = static_cast<int>(seasons.size());
    // The season list comes with the newest season, which the book opens on.
    reply.season = static_cast<uint16_t>(seasons.empty() ? 0 : *seasons.rbegin());
    if (!request.teamId) return reply;
    if (!MasterData::IsClub(*request.teamId)) throw Refusal{ErrorCode::INVALID_FORMAT};
    reply.teamId = *request.teamId;
    const int season = request.season.value_or(seasons.empty() ? 0 : *seasons.rbegin());
    reply.season = static_cast<uint16_t>(season);
    std::set<uint64_t> ownedCharas;
    for (const OwnedCard& card : Cards(call.db, call.account->id).All()) ownedCharas.insert(card.charaId);
    uint64_t number = 0;
    for (const MasterCatalog::CardRow& row : call.master.Tables().cards) {
        if (row.chara.category != CharaModel::CharaCategory::PLAYER || row.chara.teamId != *request.teamId ||
            row.chara.season != season) {
            continue;
        }
        ++number;
        auto entry = std::make_shared<UserCharaCollectionModel>();
        // Every card goes by its number in the book, from 1: the book lists them by it, and a card not got shows it
        // on its back. The numbers are the book's own and never meet an owned card's id (those begin above 32 bits).
        const CardPtr card = MasterData::NewCard(row, number);
        static_cast<UserCharaDataModel&>(*entry) = *card;
        entry->collected = ownedCharas.contains(row.chara.id);
        reply.list.push_back(entry);
    }
    return reply;
}

}  // namespace

void AddPlayerBookHandlers(Router& router) {
    router.Add(TargetUserDeck);
    router.Add(Directory);
}

}  // namespace Korvex::Server::Dugout
