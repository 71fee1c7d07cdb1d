// The dugout's power-up of a card with material cards, following the same rules as the client's preview.
#include <algorithm>
#include <set>

#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/cards/dugout/DugoutParts.h"
#include "server/state/holdings/Cards.h"
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex::Server::Dugout {
namespace {

using Network::ErrorCode;

/// At most this many materials go into one power-up.
constexpr size_t kMaxMaterials = 10;

// The total experience at which a level begins for a rarity, or 0 when the table has no row for
// the pair.
int EvolveStart(const MasterData& master, int rarity, int level) {
    for (const CharaEvolveModel& row : master.Tables().evolutions) {
        if (row.rarity == rarity && row.evolveLevel == level) return row.experience;
    }
    return 0;
}

// Not symmetric: the material must be of the target's person and of at least the target's rarity.
// A rarity 3 card serves a rarity 2 target this way, but not the other way round.
bool SameChara(const UserCharaDataModel& target, const UserCharaDataModel& material) {
    return material.c->profileId == target.c->profileId && material.c->rarity >= target.c->rarity;
}

// A material of the same person gives at least the experience at which level 1 begins for the
// target's rarity. If that is 100, such a card with an evolveValue of 30 gives 100, and one with
// 150 gives 150; a card of another person gives just its evolveValue.
int AddedExperience(const MasterData& master, const UserCharaDataModel& target, const CardList& materials) {
    int sum = 0;
    for (const CardPtr& material : materials) {
        const int floor = SameChara(target, *material) ? EvolveStart(master, target.c->rarity, 1) : 0;
        sum += std::max(floor, material->c->evolveValue);
    }
    return sum;
}

// Experience is a running total, so the start of the present level is taken off first and the rest
// pays for level after level. With levels 1, 2 and 3 beginning at 100, 250 and 450, a level 1 card
// with 120 that gains 200 has a rest of 220: 150 goes on level 2, and the 70 left is short of the
// 200 for level 3.
int EvolvedLevel(const MasterData& master, const UserCharaDataModel& target, int added) {
    const int rarity = target.c->rarity;
    const int level = target.evolveLevel;
    int rest = target.evolveExp + added - EvolveStart(master, rarity, level);
    int gained = 0;
    while (level + gained < target.c->maxEvolveLevel) {
        const int span = EvolveStart(master, rarity, level + gained + 1) - EvolveStart(master, rarity, level + gained);
        // A rest equal to the span is enough for the level.
        if (rest < span) break;
        rest -= span;
        ++gained;
    }
    return level + gained;
}

/// Pitchers are powered up with pitchers, fielders with fielders and two-way players with two-way players; a material
/// card serves the kind its aptitude names.
bool SameKind(const UserCharaDataModel& target, const UserCharaDataModel& material) {
    // A card without aptitudes matches nothing, not even another such card.
    if (!target.p || !material.p) return false;
    return target.p->EnablePitcher() == material.p->EnablePitcher() &&
           target.p->EnableFielder() == material.p->EnableFielder();
}

/// The target and its materials, checked: the refusals 401 to 407.
std::pair<OwnedCard, CardList> CheckEvolve(const CallContext& call, uint64_t targetId,
                                           const std::vector<uint64_t>& materialIds) {
    // Reads the caller's own cards only, so another player's id is refused like an unknown one.
    const std::map<uint64_t, CardPtr> owned = RecordsById(call);
    const auto target = owned.find(targetId);
    if (target == owned.end() || !target->second->c || target->second->IsMaterial()) {
        throw Refusal{ErrorCode::EVOLVE_MATERIAL_INVALID};
    }
    if (target->second->IsMaxEvolved()) throw Refusal{ErrorCode::EVOLVE_LEVEL_MAX_ALREADY};
    // An empty list gets the same refusal as one that is too long.
    if (materialIds.empty() || materialIds.size() > kMaxMaterials) throw Refusal{ErrorCode::EVOLVE_MATERIAL_NUM_OVER};
    CardList materials;
    std::set<uint64_t> seen;
    for (const uint64_t id : materialIds) {
        const auto material = owned.find(id);
        // Refuses the target as its own material, a card the caller lacks, and an id named twice,
        // which would otherwise count its experience twice.
        if (id == targetId || material == owned.end() || !material->second->c || !seen.insert(id).second) {
            throw Refusal{ErrorCode::EVOLVE_MATERIAL_INVALID};
        }
        const CardPtr& card = material->second;
        // Must come before the general deck test below: a card in a career deck has a place too,
        // and would get that refusal instead.
        if (std::ranges::any_of(card->d,
                                [](const UserCharaDeckModel& place) { return Decks::IsCareerDeck(place.deck); })) {
            throw Refusal{ErrorCode::EVOLVE_MATERIAL_IN_CAREER};
        }
        if (!card->d.empty()) throw Refusal{ErrorCode::EVOLVE_MATERIAL_IN_DECK};
        if (card->lock) throw Refusal{ErrorCode::EVOLVE_MATERIAL_LOCKED};
        if (card->leader) throw Refusal{ErrorCode::EVOLVE_MATERIAL_IS_LEADER};
        if (!SameKind(*target->second, *card)) throw Refusal{ErrorCode::EVOLVE_MATERIAL_INVALID};
        materials.push_back(card);
    }
    // A copy to change: nothing is written here, so the preview and the real power-up can share
    // this function.
    OwnedCard stored = *Cards(call.db, call.account->id).Find(targetId);
    const UserCharaDataModel& record = *target->second;
    const int added = AddedExperience(call.master, record, materials);
    stored.evolveLevel = EvolvedLevel(call.master, record, added);
    stored.evolveExperience = record.evolveExp + added;
    // With a top level that begins at 450, a total of 500 is stored as 450.
    if (stored.evolveLevel >= record.c->maxEvolveLevel) {
        // Experience beyond the top level is dropped.
        stored.evolveExperience =
            std::min(stored.evolveExperience, EvolveStart(call.master, record.c->rarity, record.c->maxEvolveLevel));
    }
    return {stored, materials};
}

// Shows the card as Evolve would leave it, with the same refusals, but saves nothing and keeps the
// materials.
DeckEvolveCheckResponse EvolveCheck(CallContext& call, const DeckEvolveCheckRequest& request) {
    const auto [evolved, materials] = CheckEvolve(call, request.ucId, request.mUcIds);
    const Cards cards(call.db, call.account->id);
    return {.userChara = cards.Record(call.master, evolved, Decks(call.db, call.account->id).AllPlaces())};
}

// All checks are done before the first card is removed. The same request run a second time no
// longer finds its materials among the caller's cards and is refused.
DeckEvolveResponse Evolve(CallContext& call, const DeckEvolveRequest& request) {
    const auto [evolved, materials] = CheckEvolve(call, request.ucId, request.mUcIds);
    Cards cards(call.db, call.account->id);
    for (const CardPtr& material : materials) cards.Remove(material->id);
    cards.Update(evolved);
    DeckEvolveResponse reply;
    // Read after the removal and the update, so the reply carries the card as stored.
    const CardList all = cards.Records(call.master);
    const auto found = std::ranges::find(all, request.ucId, &UserCharaDataModel::id);
    if (found != all.end()) reply.userChara = *found;
    reply.user = UserOf(call);
    return reply;
}

}  // namespace

void AddPowerUpHandlers(Router& router) {
    router.Add(EvolveCheck);
    router.Add(Evolve, CopyKeys::UsedUp<DeckEvolveRequest>);
}

}  // namespace Korvex::Server::Dugout
