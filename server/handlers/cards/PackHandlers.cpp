/*
 * Runs card packs from the moment they are won until their players are handed over. A pack waits
 * in a slot, a scout man (an opener) holds it while it gathers points, and opening it draws
 * players by weighted rarity and passes them to GiveDrawnPlayers. CardPacks keeps the shared
 * state: calls that open a pack or hire a scout man run Prepare before reading it, and
 * AttachFreeOpeners after a change gives free scout men the packs that wait. Match results,
 * presents and grants enter by functions of their own but use the same draw and the same slots.
 */
#include <algorithm>
#include <limits>
#include <set>

#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/ServerRandom.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/cards/DrawnPlayers.h"
#include "server/handlers/matches/PackRewards.h"
#include "server/state/AppliedIds.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/CardPacks.h"
#include "server/state/holdings/Cards.h"
#include "server/state/holdings/Grants.h"
#include "server/state/holdings/Presents.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/cards/PackMessages.h"

namespace Korvex::Server {
namespace {

// Prices in gold.
constexpr int kOpenerPrice = 10;
// Paid for each won pack that AddPack opens without a slot.
constexpr int kOpenAtOncePrice = 30;
// Paid for each single slot that AddPackMax adds.
constexpr int kLargerBoxPrice = 50;
/// Uses of a limited scout man, and how long he stays.
constexpr int kOpenerUses = 3;
// 604800 seconds, added to call.now when the scout man is hired.
constexpr int64_t kOpenerSeconds = 7 * 24 * 3600;
/// Cards in a pack.
constexpr int kCardsPerPack = 3;
/// Club packs are numbered 200 + the club's number and hold that club's players only.
constexpr int kClubPackBase = 200;
constexpr int kClubPackLast = 299;
/// What the present box says of a drawn player that found no room among the user's cards.
constexpr const char* kOverflowName = "カードパックの選手";
/// Players shown in the scouting screen's carousel.
constexpr size_t kCabinetPlayers = 10;

// Never returns, which is why callers may dereference a pointer or optional right after a check
// that ends in Refuse.
[[noreturn]] void Refuse(Network::ErrorCode code = Network::ErrorCode::ERROR) {
    throw Refusal{code};
}

// Points into the master tables, so nothing is owned by the caller. Null means that no such kind
// exists, and each caller decides whether that is an error.
const CardPackModel* FindKind(const CallContext& call, int packId) {
    const auto& kinds = call.master.Tables().cardPacks;
    const auto kind = std::ranges::find(kinds, packId, &CardPackModel::id);
    return kind != kinds.end() ? &*kind : nullptr;
}

UserCardPackModel PackRecord(const CallContext& call, const OwnedPack& pack) {
    return {.id = pack.id,
            .userId = call.account->id,
            .packId = static_cast<uint32_t>(pack.packId),
            .status = UserCardPackModel::Status::Unopened,
            .displayOrder = pack.displayOrder,
            .restPoint = pack.restPoint,
            .limitedAt = pack.limitedAt};
}

UserPackOpenerModel OpenerRecord(const PackOpener& opener) {
    return {.id = opener.id,
            .orderNumber = opener.orderNumber,
            .limitCount = opener.limitCount,
            .userCardPackId = opener.userCardPackId,
            .limitAt = opener.limitAt};
}

std::vector<UserPackOpenerModel> OpenerRecords(const CardPacks& packs) {
    std::vector<UserPackOpenerModel> records;
    for (const PackOpener& opener : packs.Openers()) records.push_back(OpenerRecord(opener));
    return records;
}

/// Refuses a purchase whose idea of the user's gold is not the server's (a second tap, a stale screen), and one that
/// the gold does not cover; then spends it.
void SpendGold(CallContext& call, int nowGold, int64_t price) {
    Balances balances(call.db, call.account->id);
    // The amounts must be equal, not just sufficient. With 50 gold and a price of 10, two taps
    // both send 50: the first leaves 40, and the second is refused because 50 is not 40.
    if (nowGold != balances.Gold()) Refuse(Network::ErrorCode::GOLD_POSSESSION_ERROR);
    if (!balances.SpendGold(price)) Refuse(Network::ErrorCode::GOLD_NOT_ENOUGH);
}

std::shared_ptr<CurrentGoldModel> CurrentGold(const CallContext& call) {
    return std::make_shared<CurrentGoldModel>(CurrentGoldModel{
        .gold = static_cast<uint32_t>(std::max<int64_t>(0, Balances(call.db, call.account->id).Gold()))});
}

/// Draws a pack's players: each card's rarity by the weights of the pack's rarity, among the rarities that the pack's
/// players have, then a player of that rarity; shown rarest last.
std::vector<const MasterCatalog::CardRow*> DrawPlayers(CallContext& call, const CardPackModel& kind) {
    const auto& rates = call.master.Tables().packRates;
    const auto rate = std::ranges::find(rates, kind.rarity, &MasterCatalog::PackRateRow::packRarity);
    if (rate == rates.end()) Refuse();
    // Kind 205 draws only from the players whose teamId is 5. Kinds 200 and 300 lie outside the
    // range and draw from every club.
    const bool clubPack = kind.id > kClubPackBase && kind.id <= kClubPackLast;
    std::vector<std::vector<const MasterCatalog::CardRow*>> byRarity(5);
    for (const MasterCatalog::CardRow& row : call.master.Tables().cards) {
        if (row.chara.category != CharaModel::CharaCategory::PLAYER || row.chara.rarity < 1 || row.chara.rarity > 4) {
            continue;
        }
        if (clubPack && static_cast<int>(row.chara.teamId) != kind.id - kClubPackBase) continue;
        byRarity[static_cast<size_t>(row.chara.rarity)].push_back(&row);
    }
    int64_t total = 0;
    std::vector<int64_t> weights(5, 0);
    for (int rarity = 1; rarity <= 4; ++rarity) {
        const size_t at = static_cast<size_t>(rarity - 1);
        const int weight = at < rate->weights.size() ? std::max(0, rate->weights[at]) : 0;
        // A rarity without players gets weight 0, so it is never picked and the pool below is
        // never empty. Weights of 60, 30, 9 and 1 with no player of rarity 4 give a total of 99,
        // not 100.
        weights[static_cast<size_t>(rarity)] = byRarity[static_cast<size_t>(rarity)].empty() ? 0 : weight;
        total += weights[static_cast<size_t>(rarity)];
    }
    if (total <= 0) Refuse();
    std::vector<const MasterCatalog::CardRow*> drawn;
    for (int card = 0; card < kCardsPerPack; ++card) {
        // Walks the weights until the pick falls inside one. With 60, 30 and 9, a pick of 75
        // passes the first, leaves 15, and stops at rarity 2. As the pick is below the total, the
        // walk ends by rarity 4.
        int64_t pick = call.random.Range(0, total - 1);
        size_t rarity = 1;
        while (pick >= weights[rarity]) pick -= weights[rarity++];
        const auto& pool = byRarity[rarity];
        // The player stays in the pool, so one pack can bring the same player more than once.
        drawn.push_back(pool[static_cast<size_t>(call.random.Range(0, static_cast<int64_t>(pool.size()) - 1))]);
    }
    // DrawPromotion counts on this order, with the rare cards at the end. Being stable, the sort
    // keeps cards of equal rarity in the order drawn.
    std::ranges::stable_sort(drawn, {}, [](const MasterCatalog::CardRow* row) { return row->chara.rarity; });
    return drawn;
}

/// Whether the reveal promotes the last card (1), the one before it (2), or none (0): only a pack that ends on one or
/// two A or S cards can, by the pack rarity's chance.
int DrawPromotion(CallContext& call, const CardPackModel& kind,
                  const std::vector<const MasterCatalog::CardRow*>& drawn) {
    const auto& rates = call.master.Tables().packRates;
    const auto rate = std::ranges::find(rates, kind.rarity, &MasterCatalog::PackRateRow::packRarity);
    const auto rare = [](const MasterCatalog::CardRow* row) { return row->chara.rarity >= 3; };
    const auto count = std::ranges::count_if(drawn, rare);
    // Three rare cards rule out a promotion just as none does.
    if (rate == rates.end() || drawn.size() < 2 || count == 0 || count > 2) return 0;
    // The range includes both ends, so 0 percent never promotes, 100 always does, and 25 does on
    // the rolls 1 to 25.
    if (call.random.Range(1, 100) > rate->promotionPercent) return 0;
    // Relies on the sort by rarity: rarities 1, 3, 4 give 2, for the card before the last, and 1,
    // 2, 4 give 1, for the last.
    return count == 2 && rare(drawn[drawn.size() - 2]) ? 2 : 1;
}

/// The players that packs can bring, as the scouting screen's carousel shows them: the rarest of the master data,
/// S rank first, then A, in the order of the table.
CardList PackCabinet(const CallContext& call) {
    const Cards cards(call.db, call.account->id);
    CardList cabinet;
    for (int rarity = 4; rarity >= 3; --rarity) {
        for (const MasterCatalog::CardRow& row : call.master.Tables().cards) {
            // Tested before each row, so the list stops at ten even in the middle of a rarity;
            // rank A only fills what rank S leaves.
            if (cabinet.size() >= kCabinetPlayers) return cabinet;
            if (row.chara.category != CharaModel::CharaCategory::PLAYER || row.chara.rarity != rarity) continue;
            // The record is made from a card that nobody owns, with only its player set. A player
            // for whom no record comes back is passed over.
            if (CardPtr record = cards.Record(call.master, OwnedCard{.charaId = row.chara.id}, {})) {
                cabinet.push_back(std::move(record));
            }
        }
    }
    return cabinet;
}

PackInfoResponse Info(CallContext& call, const PackInfoRequest&) {
    CardPacks packs(call.db, call.account->id);
    // Runs before the openers and packs are read, so that the answer shows them as prepared.
    packs.Prepare(call.now);
    PackInfoResponse reply{.userPackOpeners = OpenerRecords(packs),
                           .openerGold = kOpenerPrice,
                           .openGold = kOpenAtOncePrice,
                           .addPackMaxGold = kLargerBoxPrice,
                           .model = std::make_shared<CharaGachaCabinetListModel>()};
    reply.model->ucdms = PackCabinet(call);
    for (const OwnedPack& pack : packs.Packs()) reply.userCardPacks.push_back(PackRecord(call, pack));
    return reply;
}

PackOpenPackResponse OpenPack(CallContext& call, const PackOpenPackRequest& request) {
    CardPacks packs(call.db, call.account->id);
    packs.Prepare(call.now);
    std::optional<PackOpener> opener = packs.FindOpener(request.openerNumber);
    // A scout man who holds no pack has nothing to open.
    if (!opener || opener->userCardPackId == 0) Refuse();
    const std::optional<OwnedPack> pack = packs.FindPack(opener->userCardPackId);
    // restPoint is what the pack still has to gather; at 1 or more it is not ready yet.
    if (!pack || pack->restPoint >= 1) Refuse();
    const CardPackModel* kind = FindKind(call, pack->packId);
    if (!kind) Refuse();
    // The draw needs only the kind from the master data, so the pack's own row can be removed
    // after it.
    const std::vector<const MasterCatalog::CardRow*> drawn = DrawPlayers(call, *kind);
    PackOpenPackResponse reply;
    reply.charaPackResult = std::make_shared<DrawCharaGachaModel>(GiveDrawnPlayers(call, drawn, kOverflowName));
    reply.charaPackResult->promotionEffectId = DrawPromotion(call, *kind, drawn);
    packs.Remove(pack->id);
    // Opening spends one use of a limited scout man; the unlimited one stays as he is.
    opener->userCardPackId = 0;
    // A count above zero is the uses left, and zero marks an empty slot; the unlimited scout man
    // matches neither. The third opening takes 1 to 0, and clearing the time with it leaves the
    // slot ready for a new hire.
    if (opener->limitCount > 0 && --opener->limitCount == 0) opener->limitAt = 0;
    packs.Update(*opener);
    // Must follow the update: only a scout man stored without a pack can be given the next one
    // that waits.
    packs.AttachFreeOpeners();
    // Read again, because AttachFreeOpeners may just have given him another pack that the local
    // copy does not show.
    reply.userPackOpener = std::make_shared<UserPackOpenerModel>(OpenerRecord(*packs.FindOpener(opener->orderNumber)));
    reply.userPackOpeners = OpenerRecords(packs);
    return reply;
}

/// An opening is known by the scout man's slot and what he holds after it: the pack that he opened is gone, and he
/// waits empty or with a pack that still gathers points. A scout man who holds a pack that is ready opens it afresh.
std::optional<std::string> OpenCopyKey(const CallContext& call, const PackOpenPackRequest& request) {
    const CardPacks packs(call.db, call.account->id);
    const std::optional<PackOpener> opener = packs.FindOpener(request.openerNumber);
    if (!opener) return std::nullopt;
    if (opener->userCardPackId != 0) {
        const std::optional<OwnedPack> pack = packs.FindPack(opener->userCardPackId);
        // No key while a ready pack is held, since this call is then a real opening and not a
        // copy.
        if (pack && pack->restPoint < 1) return std::nullopt;
    }
    // The uses left set one opening apart from the next. If the man in slot 2 opens with 3 uses
    // left and no pack follows, the state after it reads 2:0:2.
    return Engine::Format("{0}:{1}:{2}", opener->orderNumber, opener->userCardPackId, opener->limitCount);
}

/// Puts a limited scout man into each of the empty slots named.
void AddOpeners(CallContext& call, CardPacks& packs, const std::vector<int>& numbers) {
    // Refuses an empty list, and one that names a slot twice: {2, 2} makes a set of one against a
    // list of two. This happens before any slot is changed.
    if (numbers.empty() || std::set<int>(numbers.begin(), numbers.end()).size() != numbers.size()) Refuse();
    for (const int number : numbers) {
        // Only slots numbered above zero can be hired into; for the others the lookup is skipped
        // and the call is refused.
        std::optional<PackOpener> opener = number > 0 ? packs.FindOpener(number) : std::nullopt;
        // The slot must be free of both a scout man and a pack, so a hire never resets the uses or
        // the time of one already there.
        if (!opener || opener->limitCount != 0 || opener->userCardPackId != 0) Refuse();
        opener->limitCount = kOpenerUses;
        opener->limitAt = call.now + kOpenerSeconds;
        packs.Update(*opener);
    }
    // Once after the loop, when all the new scout men are stored and can each be given a pack.
    packs.AttachFreeOpeners();
}

PackAddOpenerResponse AddOpener(CallContext& call, const PackAddOpenerRequest& request) {
    CardPacks packs(call.db, call.account->id);
    packs.Prepare(call.now);
    // The gold goes before AddOpeners checks the slot, so a refusal there relies on the thrown
    // Refusal undoing what the call has written.
    SpendGold(call, request.nowGold, kOpenerPrice);
    AddOpeners(call, packs, {request.openerNumber});
    return {.userPackOpeners = OpenerRecords(packs), .currentGold = CurrentGold(call)};
}

PackAddOpenersResponse AddOpenersAtOnce(CallContext& call, const PackAddOpenersRequest& request) {
    CardPacks packs(call.db, call.account->id);
    packs.Prepare(call.now);
    // Priced by the numbers sent: three slots cost 30. An empty list costs nothing here and is
    // then refused by AddOpeners.
    SpendGold(call, request.nowGold, kOpenerPrice * static_cast<int64_t>(request.openerNumbers.size()));
    AddOpeners(call, packs, request.openerNumbers);
    return {.userPackOpeners = OpenerRecords(packs), .currentGold = CurrentGold(call)};
}

/// The tutorial's free scout man, once; a retried call finds him given and answers the openers as they are.
PackAddTutorialOpenerResponse AddTutorialOpener(CallContext& call, const PackAddTutorialOpenerRequest& request) {
    CardPacks packs(call.db, call.account->id);
    packs.Prepare(call.now);
    // The fixed id 1 makes this once for each user, whichever slot the request names.
    if (FirstTime(call.db, call.account->id, "tutorial-opener", 1)) AddOpeners(call, packs, {request.openerNumber});
    return {.userPackOpeners = OpenerRecords(packs)};
}

PackSetPackResponse SetPack(CallContext& call, const PackSetPackRequest& request) {
    CardPacks packs(call.db, call.account->id);
    packs.Prepare(call.now);
    std::optional<PackOpener> opener = packs.FindOpener(request.openerNumber);
    const std::optional<OwnedPack> pack = packs.FindPack(request.userCardPackId);
    // The slot must have a scout man, limited or not, and he must hold no pack.
    if (!opener || !pack || opener->userCardPackId != 0 || opener->limitCount == 0) Refuse();
    const std::vector<PackOpener> openers = packs.Openers();
    // A pack may be held by one scout man only, so it is refused when another has it already.
    if (std::ranges::find(openers, pack->id, &PackOpener::userCardPackId) != openers.end()) Refuse();
    opener->userCardPackId = pack->id;
    packs.Update(*opener);
    return {.userPackOpener = std::make_shared<UserPackOpenerModel>(OpenerRecord(*opener)),
            .userCardPack = std::make_shared<UserCardPackModel>(PackRecord(call, *pack))};
}

/// Pack kinds have no time limit; an owned pack's own limit is told when `isScout` names one.
PackCheckPackResponse CheckPack(CallContext& call, const PackCheckPackRequest& request) {
    // Id 0 names no pack and gets the default answer.
    if (request.packId == 0) return {};
    if (request.isScout) {
        const std::optional<OwnedPack> pack =
            CardPacks(call.db, call.account->id).FindPack(static_cast<uint64_t>(std::max(0, request.packId)));
        if (!pack) Refuse();
        // A limit equal to the present time already counts as past. The call only reports this;
        // OpenPack does not look at the limit.
        if (pack->limitedAt && *pack->limitedAt <= call.now) {
            return {.isExpired = true, .message = "このパックは期限が過ぎています。\\nこのまま開けますか？"};
        }
        return {};
    }
    if (!FindKind(call, request.packId)) Refuse();
    return {};
}

UserAddPackMaxNumResponse AddPackMax(CallContext& call, const UserAddPackMaxNumRequest& request) {
    Account& account = *call.account;
    // The size sent works like the gold sent: a repeated request still names the old size and is
    // refused. The upper bound keeps the box from growing past kMaxSlots.
    if (request.nowPackMaxNum != account.packMaxNum || account.packMaxNum >= CardPacks::kMaxSlots) Refuse();
    SpendGold(call, request.nowGold, kLargerBoxPrice);
    ++account.packMaxNum;
    call.accounts.Update(account);
    CardPacks(call.db, account.id).AttachFreeOpeners();
    return {.packMaxNum = account.packMaxNum,
            .goldForAdd = account.packMaxNum < CardPacks::kMaxSlots ? kLargerBoxPrice : 0,
            .gold = static_cast<int>(std::max<int64_t>(0, Balances(call.db, account.id).Gold()))};
}

/// Opens at once, for gold, a won pack that found no slot; its players are the user's like those of any pack.
PackAddPackResponse AddPack(CallContext& call, const PackAddPackRequest& request) {
    CardPacks packs(call.db, call.account->id);
    const CardPackModel* kind = FindKind(call, request.cardPackId);
    if (!kind) Refuse();
    SpendGold(call, request.nowGold, kOpenAtOncePrice);
    // Takes the won pack off the waiting list, so that it cannot be opened twice. As the gold is
    // spent by now, this refusal too relies on the call's writes being undone.
    if (!packs.TakeWonPack(kind->id)) Refuse();
    const std::vector<const MasterCatalog::CardRow*> drawn = DrawPlayers(call, *kind);
    PackAddPackResponse reply{.charaPackResult =
                                  std::make_shared<DrawCharaGachaModel>(GiveDrawnPlayers(call, drawn, kOverflowName))};
    reply.charaPackResult->promotionEffectId = DrawPromotion(call, *kind, drawn);
    reply.gold = static_cast<int>(std::max<int64_t>(0, Balances(call.db, call.account->id).Gold()));
    // Read after TakeWonPack, so it tells what is left once this pack is gone.
    reply.lastGotPackId = packs.LastGotPackId();
    return reply;
}

/// Lets a won pack that found no slot go.
PackGarbagePackResponse GarbagePack(CallContext& call, const PackGarbagePackRequest& request) {
    CardPacks packs(call.db, call.account->id);
    // Refused when no won pack of that kind waits, so a pack in a slot is not touched by this
    // call.
    if (!packs.TakeWonPack(request.cardPackId)) Refuse();
    return {.lastGotPackId = packs.LastGotPackId()};
}

/// A present or reward of card packs: each in the first free slot, with a free scout man attached when there is one.
void GivePacks(SQLite::Database& database, const MasterData& master, uint32_t userId, const Grant& grant, int64_t now,
               Granted&) {
    const auto& kinds = master.Tables().cardPacks;
    const auto kind = std::ranges::find(kinds, static_cast<int>(grant.objectId), &CardPackModel::id);
    // Throws a plain exception and not a Refusal, unlike the handlers. A count of 0 passes and
    // adds no pack.
    if (kind == kinds.end() || grant.count < 0) throw std::invalid_argument("no such card pack");
    const std::optional<Account> account = Accounts(database).Find(userId);
    CardPacks packs(database, userId);
    packs.Prepare(now);
    for (int64_t i = 0; i < grant.count; ++i) {
        // The box size comes from the stored account, as no call context is at hand; without an
        // account the first size is used.
        packs.Add(kind->id, kind->openPoint, account ? account->packMaxNum : CardPacks::kFirstSlots, now);
    }
    packs.AttachFreeOpeners();
}

// Ties the CARD_PACK type to GivePacks, which no other code here names.
const Grants::Kind kPackGrants{PresentType::CARD_PACK, GivePacks};

}  // namespace

MatchPacks GiveMatchPacks(CallContext& call, int win) {
    MatchPacks given;
    const auto& rules = call.master.Tables().matchPackRules;
    const auto rule = std::ranges::find(rules, win, &MasterCatalog::MatchPackRule::win);
    // A result without a rule gives neither points nor a pack.
    if (rule == rules.end()) return given;
    CardPacks packs(call.db, call.account->id);
    packs.Prepare(call.now);
    // Credited before the new pack is added, so a match's points do not count towards the pack
    // that it brings.
    packs.GainPoints(rule->point);
    if (const CardPackModel* kind = rule->packId != 0 ? FindKind(call, rule->packId) : nullptr) {
        given.newCardPacks.push_back(*kind);
        const int slots = std::min(call.account->packMaxNum, CardPacks::kMaxSlots);
        // Packs with a display order of zero or more take up a slot; the others are not counted.
        const auto inSlots =
            std::ranges::count_if(packs.Packs(), [](const OwnedPack& pack) { return pack.displayOrder >= 0; });
        // With 4 slots, a third pack in place leaves room and the new one is added. With 4 in
        // place it is kept as a won pack, and the answer names its kind but lists no owned pack.
        if (inSlots < slots) {
            const uint64_t id = packs.Add(kind->id, kind->openPoint, slots, call.now);
            if (const std::optional<OwnedPack> pack = packs.FindPack(id))
                given.newUserCardPacks.push_back(PackRecord(call, *pack));
        } else {
            packs.AddWonPack(kind->id, static_cast<int>(kind->getType), call.now);
        }
    }
    packs.AttachFreeOpeners();
    return given;
}

std::vector<UserCardPackModel> UserPackRecords(const CallContext& call) {
    std::vector<UserCardPackModel> records;
    for (const OwnedPack& pack : CardPacks(call.db, call.account->id).Packs())
        records.push_back(PackRecord(call, pack));
    return records;
}

// Reads the openers as they are stored, without Prepare; a caller that needs them prepared must do
// that first.
std::vector<UserPackOpenerModel> UserOpenerRecords(const CallContext& call) {
    return OpenerRecords(CardPacks(call.db, call.account->id));
}

// Asks beforehand what GivePackPresent would need, without changing anything. The two must agree
// on types and conditions, or a present judged fit would be refused when it is given.
bool CanGivePackPresent(const CallContext& call, PresentType type, uint64_t objectId, int64_t count) {
    if (count < 1) return false;
    const CardPacks packs(call.db, call.account->id);
    switch (type) {
        case PresentType::CARD_PACK:
        case PresentType::PRESENT_CARD_PACK: return FindKind(call, static_cast<int>(objectId)) != nullptr;
        case PresentType::SCOUT_POINT:
            // Points need at least one scout man who holds a pack to receive them.
            return std::ranges::any_of(packs.Openers(),
                                       [](const PackOpener& opener) { return opener.userCardPackId != 0; });
        case PresentType::SCOUTMAN:
            return std::ranges::count_if(packs.Openers(), [](const PackOpener& opener) {
                       // The same test of an empty slot as in AddOpeners and GivePackPresent;
                       // there must be at least `count` of them.
                       return opener.orderNumber > 0 && opener.limitCount == 0 && opener.userCardPackId == 0;
                   }) >= count;
        default: return false;
    }
}

void GivePackPresent(CallContext& call, PresentType type, uint64_t objectId, int64_t count,
                     AcceptPresentResponse& reply) {
    CardPacks packs(call.db, call.account->id);
    packs.Prepare(call.now);
    // Looked up for every type, though only the two pack types need it; for the others null is no
    // error.
    const CardPackModel* kind = FindKind(call, static_cast<int>(objectId));
    switch (type) {
        case PresentType::CARD_PACK: {
            if (!kind) Refuse();
            const int slots = std::min(call.account->packMaxNum, CardPacks::kMaxSlots);
            for (int64_t i = 0; i < count; ++i) {
                // Counted anew for each pack, since each one added takes a slot. With 4 slots, 2
                // of them full, a present of 3 adds two packs and keeps the third as a won pack.
                const auto inSlots =
                    std::ranges::count_if(packs.Packs(), [](const OwnedPack& pack) { return pack.displayOrder >= 0; });
                if (inSlots >= slots) {
                    packs.AddWonPack(kind->id, static_cast<int>(kind->getType), call.now);
                    continue;
                }
                if (const std::optional<OwnedPack> pack =
                        packs.FindPack(packs.Add(kind->id, kind->openPoint, slots, call.now))) {
                    reply.addCardPacks.push_back(PackRecord(call, *pack));
                }
            }
            break;
        }
        case PresentType::PRESENT_CARD_PACK:
            if (!kind) Refuse();
            for (int64_t i = 0; i < count; ++i) {
                // These packs are opened on the spot and never enter a slot. Each has its own
                // draw, and its kind and result are appended together so that the two lists match
                // by index.
                const std::vector<const MasterCatalog::CardRow*> drawn = DrawPlayers(call, *kind);
                DrawCharaGachaModel result = GiveDrawnPlayers(call, drawn, kOverflowName);
                result.promotionEffectId = DrawPromotion(call, *kind, drawn);
                reply.cardPacks.push_back(*kind);
                reply.charaPackResults.push_back(std::move(result));
            }
            break;
        case PresentType::SCOUT_POINT:
            packs.GainPoints(static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max())));
            // Adds only what still fits into an int: if sp is 5 below the maximum, a count of 20
            // adds 5.
            reply.sp += static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max() - reply.sp));
            break;
        case PresentType::SCOUTMAN: {
            std::vector<int> empty;
            for (const PackOpener& opener : packs.Openers()) {
                if (opener.orderNumber > 0 && opener.limitCount == 0 && opener.userCardPackId == 0) {
                    empty.push_back(opener.orderNumber);
                }
            }
            // All or nothing: with too few empty slots no scout man is hired.
            if (static_cast<int64_t>(empty.size()) < count) Refuse();
            // Keeps the first slots in the order of Openers. After the check above this only
            // shortens the list; growing it would add slot number 0, which AddOpeners refuses.
            empty.resize(static_cast<size_t>(count));
            AddOpeners(call, packs, empty);
            break;
        }
        default: Refuse();
    }
    // Lets free scout men take the packs just added, and must run before the records below are
    // read so that they show who holds what.
    packs.AttachFreeOpeners();
    reply.userCardPacks = UserPackRecords(call);
    reply.userPackOpeners = UserOpenerRecords(call);
}

// Purchases with gold are registered with a copy key made from the gold, and an opening with one
// made from the opener's state. AddTutorialOpener has none, since FirstTime already lets it be
// repeated.
void AddPackHandlers(Router& router) {
    router.Add(Info);
    router.Add(OpenPack, OpenCopyKey);
    router.Add(AddOpener, GoldCopyKey<PackAddOpenerRequest>);
    router.Add(AddOpenersAtOnce, GoldCopyKey<PackAddOpenersRequest>);
    router.Add(AddTutorialOpener);
    router.Add(SetPack);
    router.Add(CheckPack);
    router.Add(AddPackMax, GoldCopyKey<UserAddPackMaxNumRequest>);
    router.Add(AddPack, GoldCopyKey<PackAddPackRequest>);
    router.Add(GarbagePack, CopyKeys::ById<PackGarbagePackRequest>);
}

}  // namespace Korvex::Server
