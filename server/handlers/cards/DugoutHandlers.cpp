// The dugout's calls: deck edits, auto order, combos, power-up, sale, further decks and the player book.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "server/Accounts.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/AppliedIds.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/Cards.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex::Server {
namespace {

using Baseball::Deck;
using Baseball::Position;
using Network::ErrorCode;

/// The tutorial step that the first saved order change clears.
constexpr uint32_t kOrderTutorialStep = 269;
/// Gold for each deck beyond the first; there are five decks at most.
constexpr int kDeckPrice = 300;
constexpr int kMaxDeckNameLength = 12;
/// At most this many materials go into one power-up, and this many cards into one sale.
constexpr size_t kMaxMaterials = 10;
constexpr size_t kMaxSold = 50;
/// What a card brings when sold, by rarity 1 to 4, and what a material brings.
constexpr std::array<int, 4> kSalePrice{200, 1500, 8000, 50000};
constexpr int kMaterialSalePrice = 10;
/// The ability at which a player counts as fast, a good hitter or a fine fielder for the combos.
constexpr int kComboAbility = 70;

bool IsBatting(Position position) {
    return position >= Position::CATCHER && position <= Position::DH;
}

bool IsPitching(Position position) {
    const int value = static_cast<int>(position);
    return (value >= 101 && value <= 105) || (value >= 111 && value <= 115) || position == Position::CLOSER;
}

bool IsDeckPlace(Position position) {
    const int value = static_cast<int>(position);
    return IsBatting(position) || (value >= 21 && value <= 25) || IsPitching(position);
}

/// The twenty-five places of a deck, in the order in which auto order fills them.
const std::vector<Position>& AllPlaces() {
    static const std::vector<Position> places = [] {
        std::vector<Position> all;
        for (int value = 2; value <= 10; ++value) all.push_back(static_cast<Position>(value));
        for (int value = 21; value <= 25; ++value) all.push_back(static_cast<Position>(value));
        for (int value = 101; value <= 105; ++value) all.push_back(static_cast<Position>(value));
        for (int value = 111; value <= 115; ++value) all.push_back(static_cast<Position>(value));
        all.push_back(Position::CLOSER);
        return all;
    }();
    return places;
}

bool IsOwnDeck(Deck deck) {
    return deck >= Deck::Default1 && deck <= Deck::Default5;
}

bool IsCareerDeck(Deck deck) {
    return deck >= Deck::Career1 && deck <= Deck::Career3;
}

/// A deck that the caller has, or a refusal.
void RequireDeck(const CallContext& call, Deck deck) {
    const std::vector<UserDeckModel> decks = Decks(call.db, call.account->id).List();
    if (std::ranges::find(decks, deck, &UserDeckModel::deck) == decks.end()) throw Refusal{ErrorCode::ORDER_INVALIDE};
}

/// Every card of the caller as the wire carries it, by id.
std::map<uint64_t, CardPtr> RecordsById(const CallContext& call) {
    std::map<uint64_t, CardPtr> byId;
    for (const CardPtr& card : Cards(call.db, call.account->id).Records(call.master)) byId[card->id] = card;
    return byId;
}

/// One deck's order held in memory: card by place and batting slot by card.
struct Order {
    std::map<Position, uint64_t> cards;
    std::map<uint64_t, int> lineup;
    std::map<uint64_t, bool> nextPitcher;
};

Order StoredOrder(const CallContext& call, Deck deck) {
    Order order;
    for (const DeckPlace& place : Decks(call.db, call.account->id).Places(deck)) {
        order.cards[place.position] = place.cardId;
        if (place.lineup) order.lineup[place.cardId] = *place.lineup;
        order.nextPitcher[place.cardId] = place.nextPitcher;
    }
    return order;
}

/// Applies the changed places as the deck's places would take them: a card leaves the place it held, and whoever
/// held its new place goes to the farm. Records of cards sent to the farm (no place) are left out by the client, and
/// ignored here.
void ApplyChanges(Order& order, const std::vector<UserCharaModifyModel>& changes, Deck deck,
                  const std::map<uint64_t, CardPtr>& owned) {
    for (const UserCharaModifyModel& change : changes) {
        if (!change.d || change.d->position == Position::NONE) continue;
        if (change.d->deck != deck || !owned.contains(change.userCharaId) || !IsDeckPlace(change.d->position)) {
            throw Refusal{ErrorCode::ORDER_INVALIDE};
        }
        std::erase_if(order.cards, [&](const auto& entry) { return entry.second == change.userCharaId; });
        const auto displaced = order.cards.find(change.d->position);
        if (displaced != order.cards.end()) {
            order.lineup.erase(displaced->second);
            order.nextPitcher.erase(displaced->second);
        }
        order.cards[change.d->position] = change.userCharaId;
        order.lineup.erase(change.userCharaId);
        if (change.d->lineup) order.lineup[change.userCharaId] = *change.d->lineup;
        order.nextPitcher[change.userCharaId] = change.d->nextPitcher;
    }
}

/// Refuses an order that breaks the deck's rules: each card where it can play, one card of each person, the batting
/// slots 1 to 9 each held once by a batter, and the leader kept in the deck he stood in.
void CheckOrder(const Order& order, const std::map<uint64_t, CardPtr>& owned, const Order& before) {
    std::set<uint32_t> profiles;
    for (const auto& [position, id] : order.cards) {
        const CardPtr& card = owned.at(id);
        if (!card->c || card->c->category != CharaModel::CharaCategory::PLAYER || !card->p ||
            Baseball::Logic::Param::CalcRank(position, card->p->fielders, card->p->pitchers) ==
                Baseball::Rank::DISABLE) {
            throw Refusal{ErrorCode::ORDER_INVALIDE};
        }
        if (!profiles.insert(card->c->profileId).second) throw Refusal{ErrorCode::ORDER_PROFILE_DUPLICATED};
    }
    std::set<int> slots;
    for (const auto& [id, slot] : order.lineup) {
        const auto place = std::ranges::find(order.cards, id, [](const auto& entry) { return entry.second; });
        if (slot < 1 || slot > 9 || place == order.cards.end() || !IsBatting(place->first) ||
            !slots.insert(slot).second) {
            throw Refusal{ErrorCode::ORDER_INVALIDE};
        }
    }
    for (const auto& [position, id] : before.cards) {
        if (!owned.at(id)->leader) continue;
        if (std::ranges::find(order.cards, id, [](const auto& entry) { return entry.second; }) == order.cards.end()) {
            throw Refusal{ErrorCode::ORDER_INVALIDE};
        }
    }
}

std::vector<uint64_t> LineupOf(const Order& order) {
    std::vector<uint64_t> lineup(9, 0);
    for (const auto& [id, slot] : order.lineup) {
        if (slot >= 1 && slot <= 9) lineup[static_cast<size_t>(slot - 1)] = id;
    }
    return lineup;
}

// The fifteen combos, one rule for each type of the master rows.
bool Triggers(const CharaComboModel& combo, const Order& order, const std::map<uint64_t, CardPtr>& owned,
              Baseball::Team club) {
    using Type = CharaComboModel::ComboType;
    const std::vector<uint64_t> lineup = LineupOf(order);
    const bool fullLineup = std::ranges::none_of(lineup, [](uint64_t id) { return id == 0; });
    const auto chara = [&](uint64_t id) -> const CharaModel& { return *owned.at(id)->c; };
    const auto params = [&](uint64_t id) -> const UserCharaParamModel& { return *owned.at(id)->p; };
    const auto allOf = [&](const std::vector<uint64_t>& ids, auto&& test) {
        return !ids.empty() && std::ranges::all_of(ids, [&](uint64_t id) { return id != 0 && test(id); });
    };
    const auto slots = [&](size_t first, size_t last) {
        return std::vector<uint64_t>(lineup.begin() + static_cast<std::ptrdiff_t>(first - 1),
                                     lineup.begin() + static_cast<std::ptrdiff_t>(last));
    };
    const auto at = [&](std::initializer_list<int> values) {
        std::vector<uint64_t> ids;
        for (const int value : values) {
            const auto place = order.cards.find(static_cast<Position>(value));
            ids.push_back(place != order.cards.end() ? place->second : 0);
        }
        return ids;
    };
    std::vector<uint64_t> members;
    std::vector<uint64_t> pitchers;
    for (const auto& [position, id] : order.cards) {
        members.push_back(id);
        if (IsPitching(position)) pitchers.push_back(id);
    }
    const auto ofClub = [&](uint64_t id) { return chara(id).teamId == club; };
    const auto firstLeague = [&](uint64_t id) {
        return chara(id).teamId >= Baseball::Team::FOXES && chara(id).teamId <= Baseball::Team::HERONS;
    };
    const auto secondLeague = [&](uint64_t id) {
        return chara(id).teamId >= Baseball::Team::ANCHORS && chara(id).teamId <= Baseball::Team::DOLPHINS;
    };
    const auto hand = [&](uint64_t id) { return chara(id).battingHand; };
    switch (combo.type) {
        case Type::ALL_FAVORITE_MEMBER: return members.size() == AllPlaces().size() && allOf(members, ofClub);
        case Type::ALL_FIRST_LEAGUE_MEMBER: return fullLineup && allOf(lineup, firstLeague);
        case Type::ALL_SECOND_LEAGUE_MEMBER: return fullLineup && allOf(lineup, secondLeague);
        case Type::ALL_TEAM_MEMBER: {
            std::set<Baseball::Team> clubs;
            for (const uint64_t id : members) clubs.insert(chara(id).teamId);
            return static_cast<int>(clubs.size()) >= combo.param;
        }
        case Type::ALL_FAVORITE_LINEUP: return fullLineup && allOf(lineup, ofClub);
        case Type::ZIGZAG_LINEUP: {
            if (!fullLineup) return false;
            for (size_t i = 1; i < lineup.size(); ++i) {
                const Baseball::Hand previous = hand(lineup[i - 1]);
                const Baseball::Hand current = hand(lineup[i]);
                if (previous == current && current != Baseball::Hand::BOTH) return false;
            }
            return true;
        }
        case Type::ALL_RIGHT_HAND_LINEUP:
            return fullLineup && allOf(lineup, [&](uint64_t id) { return hand(id) == Baseball::Hand::RIGHT; });
        case Type::ALL_LEFT_HAND_LINEUP:
            return fullLineup && allOf(lineup, [&](uint64_t id) { return hand(id) == Baseball::Hand::LEFT; });
        case Type::ALL_FAVORITE_PITCHER:
            return static_cast<int>(pitchers.size()) >= combo.param && allOf(pitchers, ofClub);
        case Type::CHANCE_MAKER_COMBI:
            return allOf(slots(1, 2), [&](uint64_t id) { return params(id).running >= kComboAbility; });
        case Type::LEAD_OFF_MAN_COMBI:
            return allOf(slots(1, 1), [&](uint64_t id) {
                return params(id).running >= kComboAbility && params(id).meet >= kComboAbility;
            });
        case Type::AVERAGE_CLEAN_UP:
            return allOf(slots(3, 5), [&](uint64_t id) { return params(id).meet >= kComboAbility; });
        case Type::POWER_CLEAN_UP:
            return allOf(slots(3, 5), [&](uint64_t id) { return params(id).power >= kComboAbility; });
        case Type::IRONCLAD_INFIELDER:
            return allOf(at({3, 4, 5, 6}), [&](uint64_t id) { return params(id).defense >= kComboAbility; });
        case Type::IRONCLAD_OUTFIELDER:
            return allOf(at({7, 8, 9}), [&](uint64_t id) { return params(id).defense >= kComboAbility; });
        default: return false;
    }
}

/// A player's soul at a place: cut by the share that the master configuration gives the rank of his aptitude there, as
/// the client's own sum does.
int SoulAt(const MasterData& master, const UserCharaParamModel& params, Position position) {
    const Baseball::Rank rank = Baseball::Logic::Param::CalcRank(position, params.fielders, params.pitchers);
    int cut = 0;
    if (rank != Baseball::Rank::DISABLE) {
        const auto id =
            static_cast<ConfigParameter>(static_cast<int>(ConfigParameter::Rank_G) + static_cast<int>(rank) - 1);
        const auto row = std::ranges::find(master.Tables().config, id, &MasterCatalog::ConfigRow::id);
        if (row != master.Tables().config.end() && row->values.size() > 1) cut = Engine::Math::ToInt(row->values[1]);
    }
    return params.soul - params.soul * cut / 100;
}

/// The deck's strength without combos: each player's soul at the place he holds, as the dugout adds it up.
int BaseSoulOf(const MasterData& master, const Order& order, const std::map<uint64_t, CardPtr>& owned) {
    int soul = 0;
    for (const auto& [position, id] : order.cards) {
        const CardPtr& card = owned.at(id);
        if (card->p) soul += SoulAt(master, *card->p, position);
    }
    return soul;
}

/// What the combos that the order earns add to its strength, with those combos.
int ComboSoulOf(const CallContext& call, const Order& order, const std::map<uint64_t, CardPtr>& owned,
                std::vector<CharaComboModel>* combos) {
    int soul = 0;
    const auto club = static_cast<Baseball::Team>(call.account->teamId);
    for (const CharaComboModel& combo : call.master.Tables().combos) {
        if (!Triggers(combo, order, owned, club)) continue;
        soul += combo.addSoul;
        if (combos) combos->push_back(combo);
    }
    return soul;
}

/// Writes the order into the deck's places, and returns the cards whose place changed.
std::set<uint64_t> Store(const CallContext& call, Deck deck, const Order& before, const Order& after) {
    Decks decks(call.db, call.account->id);
    std::set<uint64_t> changed;
    const auto placeOf = [](const Order& order, uint64_t id) {
        const auto found = std::ranges::find(order.cards, id, [](const auto& entry) { return entry.second; });
        return found != order.cards.end() ? found->first : Position::NONE;
    };
    const auto slotOf = [](const Order& order, uint64_t id) {
        const auto found = order.lineup.find(id);
        return found != order.lineup.end() ? std::optional(found->second) : std::nullopt;
    };
    for (const auto& [position, id] : before.cards) {
        if (placeOf(after, id) != position || slotOf(after, id) != slotOf(before, id)) changed.insert(id);
    }
    for (const auto& [position, id] : after.cards) {
        if (placeOf(before, id) != position || slotOf(after, id) != slotOf(before, id)) changed.insert(id);
    }
    for (const auto& [position, id] : before.cards) decks.Clear(deck, position);
    for (const auto& [position, id] : after.cards) {
        const auto next = after.nextPitcher.find(id);
        decks.Place({.deck = deck,
                     .position = position,
                     .cardId = id,
                     .lineup = slotOf(after, id),
                     .nextPitcher = next != after.nextPitcher.end() && next->second});
    }
    return changed;
}

DeckModifyResponse Modify(CallContext& call, const DeckModifyRequest& request) {
    RequireDeck(call, request.d);
    if (!IsOwnDeck(request.d)) throw Refusal{ErrorCode::ORDER_INVALIDE};
    const std::map<uint64_t, CardPtr> owned = RecordsById(call);
    const Order before = StoredOrder(call, request.d);
    Order after = before;
    ApplyChanges(after, request.ucm, request.d, owned);
    CheckOrder(after, owned, before);
    const std::set<uint64_t> changed = Store(call, request.d, before, after);
    ClearTutorialSteps(call, {kOrderTutorialStep});
    DeckModifyResponse reply;
    const std::map<uint64_t, CardPtr> stored = RecordsById(call);
    for (const uint64_t id : changed) reply.list.push_back(stored.at(id));
    reply.user = UserOf(call);
    return reply;
}

/// How auto order ranks a card: by strength, by strength with the user's club first, or by the sum of abilities.
int64_t Score(const UserCharaDataModel& card, DeckAutoOrderRequest::AutoOrderType type, Baseball::Team club) {
    const UserCharaParamModel& p = *card.p;
    switch (type) {
        case DeckAutoOrderRequest::AutoOrderType::Team: return (card.c->teamId == club ? int64_t{1} << 32 : 0) + p.soul;
        case DeckAutoOrderRequest::AutoOrderType::Param:
            return card.p->EnablePitcher() ? int64_t{p.speed} + p.control + p.stamina
                                           : int64_t{p.meet} + p.power + p.running + p.defense + p.throwing;
        default: return p.soul;
    }
}

DeckAutoOrderResponse AutoOrder(CallContext& call, const DeckAutoOrderRequest& request) {
    RequireDeck(call, request.d);
    const std::map<uint64_t, CardPtr> owned = RecordsById(call);
    const Order stored = StoredOrder(call, request.d);
    const auto club = static_cast<Baseball::Team>(call.account->teamId);
    std::vector<CardPtr> candidates;
    for (const auto& [id, card] : owned) {
        if (card->c && card->p && card->c->category == CharaModel::CharaCategory::PLAYER) candidates.push_back(card);
    }
    std::ranges::stable_sort(candidates, [&](const CardPtr& a, const CardPtr& b) {
        return Score(*a, request.type, club) > Score(*b, request.type, club);
    });
    // The places with the fewest cards who can play there are filled first, each by the best of those cards whose
    // person has no place yet; a place left empty then takes a card from another place that an unused card can fill.
    const auto canPlay = [](const CardPtr& card, Position position) {
        return Baseball::Logic::Param::CalcRank(position, card->p->fielders, card->p->pitchers) !=
               Baseball::Rank::DISABLE;
    };
    std::vector<Position> places = AllPlaces();
    std::ranges::stable_sort(places, {}, [&](Position position) {
        return std::ranges::count_if(candidates, [&](const CardPtr& card) { return canPlay(card, position); });
    });
    Order order;
    std::map<Position, CardPtr> chosen;
    const auto isFree = [&](const CardPtr& card) {
        return std::ranges::none_of(chosen, [&](const auto& entry) {
            return entry.second->id == card->id || entry.second->c->profileId == card->c->profileId;
        });
    };
    for (const Position position : places) {
        const auto best = std::ranges::find_if(
            candidates, [&](const CardPtr& card) { return canPlay(card, position) && isFree(card); });
        if (best != candidates.end()) chosen[position] = *best;
    }
    for (const Position position : places) {
        if (chosen.contains(position)) continue;
        for (auto& [other, holder] : chosen) {
            if (!canPlay(holder, position)) continue;
            const auto stand = std::ranges::find_if(
                candidates, [&](const CardPtr& card) { return canPlay(card, other) && isFree(card); });
            if (stand == candidates.end()) continue;
            chosen[position] = holder;
            holder = *stand;
            break;
        }
    }
    for (const auto& [position, card] : chosen) order.cards[position] = card->id;
    // The batting order: the strongest three bat third to fifth, the next two lead off, the rest follow.
    std::vector<uint64_t> batters;
    for (const auto& [position, id] : order.cards) {
        if (IsBatting(position)) batters.push_back(id);
    }
    std::ranges::stable_sort(batters, [&](uint64_t a, uint64_t b) {
        return Score(*owned.at(a), request.type, club) > Score(*owned.at(b), request.type, club);
    });
    constexpr std::array<int, 9> kSlots{4, 3, 5, 1, 2, 6, 7, 8, 9};
    for (size_t i = 0; i < batters.size(); ++i) order.lineup[batters[i]] = kSlots[i];
    // The rotation goes on from the place whose turn it was.
    Position next = Position::STARTER_1;
    for (const auto& [position, id] : stored.cards) {
        const auto turn = stored.nextPitcher.find(id);
        if (turn != stored.nextPitcher.end() && turn->second && IsPitching(position)) next = position;
    }
    DeckAutoOrderResponse reply;
    for (const auto& [position, id] : order.cards) {
        auto place = std::make_shared<UserCharaDeckModel>();
        place->deck = request.d;
        place->position = position;
        const auto slot = order.lineup.find(id);
        if (slot != order.lineup.end()) place->lineup = slot->second;
        place->leader = owned.at(id)->leader;
        place->nextPitcher = position == next;
        reply.ucm.push_back({.userCharaId = id, .d = place});
    }
    return reply;
}

DeckCheckComboResponse CheckCombo(CallContext& call, const DeckCheckComboRequest& request) {
    RequireDeck(call, request.d);
    const std::map<uint64_t, CardPtr> owned = RecordsById(call);
    const Order before = StoredOrder(call, request.d);
    Order after = before;
    ApplyChanges(after, request.ucm, request.d, owned);
    DeckCheckComboResponse reply;
    // The order as the dugout shows it, pending changes included: its strength without combos, and with them.
    reply.beforeSoul = BaseSoulOf(call.master, after, owned);
    reply.afterSoul = reply.beforeSoul + ComboSoulOf(call, after, owned, &reply.charaComboList);
    return reply;
}

// Power-up, following the same rules as the client's preview.
int EvolveStart(const MasterData& master, int rarity, int level) {
    for (const CharaEvolveModel& row : master.Tables().evolutions) {
        if (row.rarity == rarity && row.evolveLevel == level) return row.experience;
    }
    return 0;
}

bool SameChara(const UserCharaDataModel& target, const UserCharaDataModel& material) {
    return material.c->profileId == target.c->profileId && material.c->rarity >= target.c->rarity;
}

int AddedExperience(const MasterData& master, const UserCharaDataModel& target, const CardList& materials) {
    int sum = 0;
    for (const CardPtr& material : materials) {
        const int floor = SameChara(target, *material) ? EvolveStart(master, target.c->rarity, 1) : 0;
        sum += std::max(floor, material->c->evolveValue);
    }
    return sum;
}

int EvolvedLevel(const MasterData& master, const UserCharaDataModel& target, int added) {
    const int rarity = target.c->rarity;
    const int level = target.evolveLevel;
    int rest = target.evolveExp + added - EvolveStart(master, rarity, level);
    int gained = 0;
    while (level + gained < target.c->maxEvolveLevel) {
        const int span = EvolveStart(master, rarity, level + gained + 1) - EvolveStart(master, rarity, level + gained);
        if (rest < span) break;
        rest -= span;
        ++gained;
    }
    return level + gained;
}

/// Pitchers are powered up with pitchers, fielders with fielders and two-way players with two-way players; a material
/// card serves the kind its aptitude names.
bool SameKind(const UserCharaDataModel& target, const UserCharaDataModel& material) {
    if (!target.p || !material.p) return false;
    return target.p->EnablePitcher() == material.p->EnablePitcher() &&
           target.p->EnableFielder() == material.p->EnableFielder();
}

/// The target and its materials, checked: the refusals 401 to 407.
std::pair<OwnedCard, CardList> CheckEvolve(const CallContext& call, uint64_t targetId,
                                           const std::vector<uint64_t>& materialIds) {
    const std::map<uint64_t, CardPtr> owned = RecordsById(call);
    const auto target = owned.find(targetId);
    if (target == owned.end() || !target->second->c || target->second->IsMaterial()) {
        throw Refusal{ErrorCode::EVOLVE_MATERIAL_INVALID};
    }
    if (target->second->IsMaxEvolved()) throw Refusal{ErrorCode::EVOLVE_LEVEL_MAX_ALREADY};
    if (materialIds.empty() || materialIds.size() > kMaxMaterials) throw Refusal{ErrorCode::EVOLVE_MATERIAL_NUM_OVER};
    CardList materials;
    std::set<uint64_t> seen;
    for (const uint64_t id : materialIds) {
        const auto material = owned.find(id);
        if (id == targetId || material == owned.end() || !material->second->c || !seen.insert(id).second) {
            throw Refusal{ErrorCode::EVOLVE_MATERIAL_INVALID};
        }
        const CardPtr& card = material->second;
        if (std::ranges::any_of(card->d, [](const UserCharaDeckModel& place) { return IsCareerDeck(place.deck); })) {
            throw Refusal{ErrorCode::EVOLVE_MATERIAL_IN_CAREER};
        }
        if (!card->d.empty()) throw Refusal{ErrorCode::EVOLVE_MATERIAL_IN_DECK};
        if (card->lock) throw Refusal{ErrorCode::EVOLVE_MATERIAL_LOCKED};
        if (card->leader) throw Refusal{ErrorCode::EVOLVE_MATERIAL_IS_LEADER};
        if (!SameKind(*target->second, *card)) throw Refusal{ErrorCode::EVOLVE_MATERIAL_INVALID};
        materials.push_back(card);
    }
    OwnedCard stored = *Cards(call.db, call.account->id).Find(targetId);
    const UserCharaDataModel& record = *target->second;
    const int added = AddedExperience(call.master, record, materials);
    stored.evolveLevel = EvolvedLevel(call.master, record, added);
    stored.evolveExperience = record.evolveExp + added;
    if (stored.evolveLevel >= record.c->maxEvolveLevel) {
        // Experience beyond the top level is dropped.
        stored.evolveExperience =
            std::min(stored.evolveExperience, EvolveStart(call.master, record.c->rarity, record.c->maxEvolveLevel));
    }
    return {stored, materials};
}

DeckEvolveCheckResponse EvolveCheck(CallContext& call, const DeckEvolveCheckRequest& request) {
    const auto [evolved, materials] = CheckEvolve(call, request.ucId, request.mUcIds);
    const Cards cards(call.db, call.account->id);
    return {.userChara = cards.Record(call.master, evolved, Decks(call.db, call.account->id).AllPlaces())};
}

DeckEvolveResponse Evolve(CallContext& call, const DeckEvolveRequest& request) {
    const auto [evolved, materials] = CheckEvolve(call, request.ucId, request.mUcIds);
    Cards cards(call.db, call.account->id);
    for (const CardPtr& material : materials) cards.Remove(material->id);
    cards.Update(evolved);
    DeckEvolveResponse reply;
    const CardList all = cards.Records(call.master);
    const auto found = std::ranges::find(all, request.ucId, &UserCharaDataModel::id);
    if (found != all.end()) reply.userChara = *found;
    reply.user = UserOf(call);
    return reply;
}

/// What the cards would bring, checked: none in a deck, locked or the leader, each the caller's once. Cards sold
/// before by the same request, as when an answer was lost and the call is sent again, bring nothing and are left out.
std::pair<int, std::vector<uint64_t>> Quote(const CallContext& call, const std::vector<uint64_t>& ids) {
    if (ids.empty() || ids.size() > kMaxSold) throw Refusal{ErrorCode::ORDER_SELL_NUM_OVER};
    const std::map<uint64_t, CardPtr> owned = RecordsById(call);
    std::set<uint64_t> seen;
    int money = 0;
    std::vector<uint64_t> selling;
    for (const uint64_t id : ids) {
        if (!seen.insert(id).second) throw Refusal{ErrorCode::ORDER_INVALIDE};
        const auto found = owned.find(id);
        if (found == owned.end()) {
            if (!FirstTime(call.db, call.account->id, "sold-card", static_cast<int64_t>(id))) continue;
            throw Refusal{ErrorCode::ORDER_INVALIDE};
        }
        const CardPtr& card = found->second;
        if (std::ranges::any_of(card->d, [](const UserCharaDeckModel& place) { return IsCareerDeck(place.deck); })) {
            throw Refusal{ErrorCode::ORDER_SELL_IN_CAREER};
        }
        if (!card->d.empty()) throw Refusal{ErrorCode::ORDER_SELL_IN_DECK};
        if (card->lock) throw Refusal{ErrorCode::ORDER_SELL_LOCK};
        if (card->leader) throw Refusal{ErrorCode::ORDER_SELL_IS_LEADER};
        const int rarity = std::clamp(card->c->rarity, 1, static_cast<int>(kSalePrice.size()));
        money += card->IsMaterial() ? kMaterialSalePrice : kSalePrice[static_cast<size_t>(rarity - 1)];
        selling.push_back(id);
    }
    return {money, selling};
}

DeckSellCheckResponse SellCheck(CallContext& call, const DeckSellCheckRequest& request) {
    return {.money = Quote(call, request.ucIds).first};
}

DeckSellResponse Sell(CallContext& call, const DeckSellRequest& request) {
    const auto [money, selling] = Quote(call, request.ucIds);
    Cards cards(call.db, call.account->id);
    for (const uint64_t id : selling) {
        FirstTime(call.db, call.account->id, "sold-card", static_cast<int64_t>(id));
        cards.Remove(id);
    }
    if (money > 0) Balances(call.db, call.account->id).Add(Currency::Money, money);
    return {.user = UserOf(call), .money = money};
}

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
    if (!free) throw Refusal{ErrorCode::ORDER_ADD_DECK_MORE};
    Balances balances(call.db, call.account->id);
    if (balances.Gold() != request.nowGold) throw Refusal{ErrorCode::GOLD_POSSESSION_ERROR};
    if (!balances.SpendGold(kDeckPrice)) throw Refusal{ErrorCode::GOLD_NOT_ENOUGH};
    const UserDeckModel added{.deck = *free, .pvpFlg = false, .name = Decks::DefaultName(*free)};
    decks.Put(added);
    DeckAddDeckResponse reply;
    reply.user = UserOf(call);
    reply.userDeck = std::make_shared<UserDeckModel>(added);
    reply.list = Cards(call.db, call.account->id).Records(call.master);
    reply.price = NextDeckPrice(call);
    return reply;
}

size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

DeckChangeDeckNameResponse ChangeDeckName(CallContext& call, const DeckChangeDeckNameRequest& request) {
    RequireDeck(call, request.d);
    if (CharacterCount(request.name) > kMaxDeckNameLength) throw Refusal{ErrorCode::ORDER_DECK_NAME_LONG};
    Decks decks(call.db, call.account->id);
    const std::vector<UserDeckModel> list = decks.List();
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
    return {.userDeckList = decks.List()};
}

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

std::optional<int> NextDeckPrice(const CallContext& call) {
    return Decks(call.db, call.account->id).List().size() < 5 ? std::optional(kDeckPrice) : std::nullopt;
}

void AddDugoutHandlers(Router& router) {
    router.Add(Modify);
    router.Add(AutoOrder);
    router.Add(CheckCombo);
    router.Add(EvolveCheck);
    router.Add(Evolve);
    router.Add(SellCheck);
    router.Add(Sell);
    router.Add(AddDeck);
    router.Add(ChangeDeckName);
    router.Add(SetPvpFlg);
    router.Add(TargetUserDeck);
    router.Add(Directory);
}

}  // namespace Korvex::Server
