#include "server/state/holdings/StartingState.h"

#include <algorithm>

#include "server/Accounts.h"
#include "server/MasterData.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/CardPacks.h"
#include "server/state/holdings/Cards.h"

namespace Korvex::Server {

void StartingState::Give(SQLite::Database& database, const MasterData& master, Account& account, int64_t now) {
    if (account.started) {
        return;
    }
    Cards cards(database, account.id);
    Decks decks(database, account.id);
    decks.Put({.deck = Decks::kFirstDeck, .pvpFlg = true, .name = Decks::DefaultName(Decks::kFirstDeck)});
    // Each card is new, so while the deck was empty and no place comes twice there is nothing for a placing to take
    // away: the seeding of the computer-run users places thousands of cards this way.
    const bool wasEmpty = decks.Places(Decks::kFirstDeck).empty();
    std::vector<Baseball::Position> taken;
    for (const CardPtr& card : master.BuildDeck(static_cast<Baseball::Team>(account.teamId), 0)) {
        const uint64_t id = cards.Add(card->c->id, now);
        if (card->leader) {
            cards.SetLeader(id);
        }
        const UserCharaDeckModel& entry = card->d.front();
        const DeckPlace place{.deck = Decks::kFirstDeck,
                              .position = entry.position,
                              .cardId = id,
                              .lineup = entry.lineup,
                              .nextPitcher = entry.nextPitcher};
        if (wasEmpty && std::ranges::find(taken, entry.position) == taken.end()) {
            decks.PlaceNew(place);
        } else {
            decks.Place(place);
        }
        taken.push_back(entry.position);
    }
    if (!account.computer) {
        // A starting pitcher in the farm, whom the order tutorial swaps in.
        const auto& rows = master.Tables().cards;
        const auto farm = std::ranges::find_if(rows, [&account](const MasterCatalog::CardRow& row) {
            return !row.deck && row.chara.category == CharaModel::CharaCategory::PLAYER &&
                   static_cast<int>(row.chara.teamId) == account.teamId &&
                   row.chara.mainPosition == Baseball::Position::STARTER;
        });
        if (farm != rows.end()) {
            cards.Add(farm->chara.id, now);
        }
    }
    Balances(database, account.id).Add(Currency::Money, kMoney);
    account.packMaxNum = CardPacks::kFirstSlots;
    if (!account.computer) {
        // The pack of the user's club, which the tutorial match hands over and his first scout man works on.
        CardPacks packs(database, account.id);
        packs.Prepare(now);
        const auto& kinds = master.Tables().cardPacks;
        const auto kind = std::ranges::find(kinds, kClubPackBase + account.teamId, &CardPackModel::id);
        if (kind != kinds.end()) {
            packs.Add(kind->id, kind->openPoint, account.packMaxNum, now);
            packs.AttachFreeOpeners();
        }
    }
    account.started = true;
    Accounts(database).Update(account);
}

}  // namespace Korvex::Server
