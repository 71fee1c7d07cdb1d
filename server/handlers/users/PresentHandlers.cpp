#include <algorithm>
#include <limits>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PackRewards.h"
#include "server/state/AppliedIds.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/Cards.h"
#include "server/state/holdings/Items.h"
#include "server/state/holdings/Presents.h"
#include "server/state/progress/PvpRooms.h"
#include "src/net/api/account/PresentMessages.h"

namespace Korvex::Server {
namespace {

/// Presents a page, as the client's box shows them.
constexpr int kPageSize = 10;
/// Rank rewards are granted once per rank.
constexpr const char* kRankRewardKind = "rank-reward";
/// More presents than any box holds, to look one up among all that wait.
constexpr int kMaxBox = 1'000'000;

bool IsBulkKind(PresentType type) {
    return type != PresentType::CARD_PACK && type != PresentType::SCOUT_POINT &&
           type != PresentType::PRESENT_CARD_PACK && type != PresentType::SCOUTMAN;
}

UserPresentModel Describe(const CallContext& call, const Present& present) {
    UserPresentModel model{.id = present.id,
                           .name = present.name,
                           .comment = present.comment,
                           .type = present.type,
                           .params = Engine::Format("{0},{1}", present.objectId, present.count),
                           .bulkAcceptFlag = present.bulkAccept && IsBulkKind(present.type)};
    model.timeInfo = Engine::DateTime::FromUnixSeconds(present.createdAt).ToString("yyyy/MM/dd");
    model.expire = present.expiresAt
                       ? "受取期限：" + Engine::DateTime::FromUnixSeconds(*present.expiresAt).ToString("yyyy/MM/dd")
                       : "受取期限：なし";
    if (present.type == PresentType::CHARA || present.type == PresentType::EVOLVE_MATERIAL) {
        // The card as it would be once owned: a new card of the master row.
        if (const MasterCatalog::CardRow* row = call.master.FindCard(present.objectId)) {
            auto card = std::make_shared<UserCharaDataModel>();
            card->c = std::make_shared<CharaModel>(row->chara);
            card->level = 1;
            model.chara = card;
        }
    }
    return model;
}

PresentListResponse List(CallContext& call, const PresentListRequest& request) {
    const Presents presents(call.db, call.account->id);
    const int64_t waiting = presents.WaitingCount(call.now);
    PresentListResponse reply;
    for (const Present& present :
         presents.Page(static_cast<int>(std::min<uint32_t>(request.page, std::numeric_limits<int>::max() / kPageSize)),
                       kPageSize, call.now)) {
        reply.userPresents.push_back(Describe(call, present));
    }
    reply.userPresentNum = static_cast<uint32_t>(waiting);
    reply.pageNumMax = static_cast<uint32_t>((waiting + kPageSize - 1) / kPageSize);
    return reply;
}

/// Whether the server can give what the present holds. Kinds of which it keeps no state yet (medals, trophies) stay
/// waiting, and so do scout points while no scout man works on a pack, scout men while no opener slot is free, and
/// cards that would take the farm past the box's capacity (the client tells of that refusal for a player).
bool CanApply(CallContext& call, const Present& present) {
    switch (present.type) {
        case PresentType::MONEY:
        case PresentType::GOLD:
        case PresentType::ITEM:
        case PresentType::EXPERIENCE: return present.count >= 0;
        case PresentType::CHARA:
        case PresentType::EVOLVE_MATERIAL:
            return present.count >= 1 && call.master.FindCard(present.objectId) &&
                   Cards(call.db, call.account->id).Room(call.account->maxCapacity) >= present.count;
        case PresentType::CARD_PACK:
        case PresentType::PRESENT_CARD_PACK:
        case PresentType::SCOUT_POINT:
        case PresentType::SCOUTMAN: return CanGivePackPresent(call, present.type, present.objectId, present.count);
        default: return false;
    }
}

/// Gives what the present holds; `CanApply` has said that it can.
void Apply(CallContext& call, const Present& present, AcceptPresentResponse& reply, std::vector<int>& itemsChanged) {
    const uint32_t userId = call.account->id;
    switch (present.type) {
        case PresentType::MONEY: Balances(call.db, userId).Add(Currency::Money, present.count); break;
        case PresentType::GOLD: Balances(call.db, userId).Add(Currency::Gold, present.count); break;
        case PresentType::ITEM:
            Items(call.db, userId).Add(static_cast<int>(present.objectId), present.count);
            itemsChanged.push_back(static_cast<int>(present.objectId));
            break;
        case PresentType::EXPERIENCE:
            call.account->experience += present.count;
            RankUp(call, *call.account);
            call.accounts.Update(*call.account);
            break;
        case PresentType::CHARA:
        case PresentType::EVOLVE_MATERIAL: {
            Cards cards(call.db, userId);
            const std::vector<DeckPlace> places = Decks(call.db, userId).AllPlaces();
            for (int64_t i = 0; i < present.count; ++i) {
                const std::optional<OwnedCard> card = cards.Find(cards.Add(present.objectId, call.now));
                if (card) reply.userCharaDatas.push_back(cards.Record(call.master, *card, places));
            }
            break;
        }
        case PresentType::CARD_PACK:
        case PresentType::PRESENT_CARD_PACK:
        case PresentType::SCOUT_POINT:
        case PresentType::SCOUTMAN: GivePackPresent(call, present.type, present.objectId, present.count, reply); break;
        default: break;
    }
}

AcceptPresentResponse Accept(CallContext& call, const AcceptPresentRequest& request) {
    AcceptPresentResponse reply;
    Presents presents(call.db, call.account->id);
    std::vector<int> itemsChanged;
    for (const uint64_t id : request.ids) {
        if (std::ranges::count(reply.acceptedIds, id) > 0) continue;  // the same id twice in one call
        // Look before taking, so that a present the page may not take stays waiting.
        const std::vector<Present> waiting = presents.Page(0, kMaxBox, call.now);
        const auto found = std::ranges::find(waiting, id, &Present::id);
        if (found == waiting.end()) continue;
        if (request.bulkAcceptFlag && !(found->bulkAccept && IsBulkKind(found->type))) continue;
        if (!CanApply(call, *found)) continue;
        // Taking marks it accepted inside this call's transaction, with what it gives: once, and never lost.
        const std::optional<Present> taken = presents.Take(id, call.now);
        if (!taken) continue;
        Apply(call, *taken, reply, itemsChanged);
        reply.acceptedIds.push_back(id);
    }
    const Items items(call.db, call.account->id);
    for (const UserItemModel& item : items.Records()) {
        if (std::ranges::count(itemsChanged, item.id) > 0) reply.userItems.push_back(item);
    }
    reply.user = UserOf(call);
    reply.userPresentNum = static_cast<uint32_t>(presents.WaitingCount(call.now));
    return reply;
}

}  // namespace

void RankUp(CallContext& call, Account& account) {
    const std::vector<LevelUpExperienceModel>& levels = call.master.Tables().userLevels;
    // The highest rank is as far as experience goes: the rank screens find no rank for experience past it.
    if (!levels.empty()) account.experience = std::min(account.experience, int64_t{levels.back().experience});
    const int before = account.level;
    for (const LevelUpExperienceModel& row : levels) {
        if (static_cast<int64_t>(row.experience) > account.experience || static_cast<int>(row.level) <= account.level) {
            continue;
        }
        account.level = static_cast<int>(row.level);
        if (!row.incentive || !FirstTime(call.db, account.id, kRankRewardKind, static_cast<int64_t>(row.level))) {
            continue;
        }
        const UserIncentiveModel& reward = *row.incentive;
        switch (reward.itemType) {
            case PresentType::MONEY: Balances(call.db, account.id).Add(Currency::Money, reward.itemNum); break;
            case PresentType::GOLD: Balances(call.db, account.id).Add(Currency::Gold, reward.itemNum); break;
            case PresentType::ITEM:
                Items(call.db, account.id).Add(static_cast<int>(reward.itemId), reward.itemNum);
                break;
            default: call.log(Engine::Format("rank {0} has a reward of a kind that is not granted", row.level)); break;
        }
    }
    // A new rank refreshes every pitcher, as the rank-up's note tells the player.
    if (account.level > before) PvpRooms(call.db).EndRests(account.id, call.now);
}

void AddPresentHandlers(Router& router) {
    router.Add(List);
    router.Add(Accept, CopyKeys::UsedUp<AcceptPresentRequest>);
}

}  // namespace Korvex::Server
