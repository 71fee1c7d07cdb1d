// The combos that a deck's order earns: one rule for each type of the master rows.
#include "server/handlers/cards/Combos.h"

#include <algorithm>
#include <optional>
#include <set>

#include "server/MasterData.h"

namespace Korvex::Server {
namespace {

using Baseball::Position;

/// The ability at which a player counts as fast, a good hitter or a fine fielder for the combos.
constexpr int kComboAbility = 70;

// Turns the map from card to slot into a list from slot to card: index 0 is slot 1, and id 0 marks
// an empty slot. A card in slot 4 lands at index 3; slots outside 1 to 9 are dropped.
std::vector<uint64_t> LineupOf(const DeckOrder& order) {
    std::vector<uint64_t> lineup(9, 0);
    for (const auto& [id, slot] : order.lineup) {
        if (slot >= 1 && slot <= 9) lineup[static_cast<size_t>(slot - 1)] = id;
    }
    return lineup;
}

/// The cards that earn the combo, or none when the order does not earn it.
std::optional<std::vector<uint64_t>> Earners(const CharaComboModel& combo, const DeckOrder& order,
                                             const std::map<uint64_t, CardPtr>& cards, Baseball::Team club) {
    using Type = CharaComboModel::ComboType;
    const std::vector<uint64_t> lineup = LineupOf(order);
    const bool fullLineup = std::ranges::none_of(lineup, [](uint64_t id) { return id == 0; });
    // Both lookups dereference without a check. They rely on CombosOf, which gives up before it
    // gets here when a card in one of the order's places lacks its record.
    const auto chara = [&](uint64_t id) -> const CharaModel& { return *cards.at(id)->c; };
    const auto params = [&](uint64_t id) -> const UserCharaParamModel& { return *cards.at(id)->p; };
    // Every one of the cards passes the test; an empty place fails it.
    const auto earnedBy = [&](const std::vector<uint64_t>& ids, bool earned,
                              auto&& test) -> std::optional<std::vector<uint64_t>> {
        // `earned` carries the condition on the whole group, `test` the one on each card. The
        // empty list is refused by hand because all_of holds for an empty range.
        if (!earned || ids.empty()) return std::nullopt;
        if (!std::ranges::all_of(ids, [&](uint64_t id) { return id != 0 && test(id); })) return std::nullopt;
        return ids;
    };
    // Slots count from 1 and both ends are included: slots(3, 5) gives the indexes 2, 3 and 4.
    const auto slots = [&](size_t first, size_t last) {
        return std::vector<uint64_t>(lineup.begin() + static_cast<std::ptrdiff_t>(first - 1),
                                     lineup.begin() + static_cast<std::ptrdiff_t>(last));
    };
    // A place that no card holds yields id 0, which earnedBy then refuses, so a combo of places
    // needs all of them filled.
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
        if (IsPitchingPlace(position)) pitchers.push_back(id);
    }
    const auto any = [](uint64_t) { return true; };
    const auto ofClub = [&](uint64_t id) { return chara(id).teamId == club; };
    // Both league tests compare enum values, so they hold only while each league's clubs stand
    // next to each other in the enum.
    const auto firstLeague = [&](uint64_t id) {
        return chara(id).teamId >= Baseball::Team::FOXES && chara(id).teamId <= Baseball::Team::HERONS;
    };
    const auto secondLeague = [&](uint64_t id) {
        return chara(id).teamId >= Baseball::Team::ANCHORS && chara(id).teamId <= Baseball::Team::DOLPHINS;
    };
    const auto hand = [&](uint64_t id) { return chara(id).battingHand; };
    switch (combo.type) {
        // The count comes first: a deck with 24 of the 25 places filled earns nothing, even if all
        // its cards are of the club.
        case Type::ALL_FAVORITE_MEMBER: return earnedBy(members, members.size() == AllDeckPlaces().size(), ofClub);
        case Type::ALL_FIRST_LEAGUE_MEMBER: return earnedBy(lineup, fullLineup, firstLeague);
        case Type::ALL_SECOND_LEAGUE_MEMBER: return earnedBy(lineup, fullLineup, secondLeague);
        // Counts distinct clubs over the whole deck, not the lineup. With a param of 12, cards
        // from 12 or more clubs earn it, and every card of the deck is then listed as an earner.
        case Type::ALL_TEAM_MEMBER: {
            std::set<Baseball::Team> clubs;
            for (const uint64_t id : members) clubs.insert(chara(id).teamId);
            return earnedBy(members, static_cast<int>(clubs.size()) >= combo.param, any);
        }
        case Type::ALL_FAVORITE_LINEUP: return earnedBy(lineup, fullLineup, ofClub);
        case Type::ZIGZAG_LINEUP: {
            // Starts false when a slot is empty, which also keeps the loop from looking up id 0.
            bool zigzag = fullLineup;
            for (size_t i = 1; zigzag && i < lineup.size(); ++i) {
                const Baseball::Hand previous = hand(lineup[i - 1]);
                const Baseball::Hand current = hand(lineup[i]);
                // Each batter must bat from another side than the one before him, or from both.
                // Right, left, both, both, right passes; right, right fails. The ninth is not
                // compared with the first.
                zigzag = previous != current || current == Baseball::Hand::BOTH;
            }
            return earnedBy(lineup, zigzag, any);
        }
        case Type::ALL_RIGHT_HAND_LINEUP:
            return earnedBy(lineup, fullLineup, [&](uint64_t id) { return hand(id) == Baseball::Hand::RIGHT; });
        case Type::ALL_LEFT_HAND_LINEUP:
            return earnedBy(lineup, fullLineup, [&](uint64_t id) { return hand(id) == Baseball::Hand::LEFT; });
        case Type::ALL_FAVORITE_PITCHER:
            // The param sets the least number of pitchers, but every pitcher must be of the club:
            // one outsider spoils it, however many others there are.
            return earnedBy(pitchers, static_cast<int>(pitchers.size()) >= combo.param, ofClub);
        case Type::CHANCE_MAKER_COMBI:
            // The combos on single slots or places pass `true` because they do not need a full
            // lineup, only their own cards.
            return earnedBy(slots(1, 2), true, [&](uint64_t id) { return params(id).running >= kComboAbility; });
        case Type::LEAD_OFF_MAN_COMBI:
            return earnedBy(slots(1, 1), true, [&](uint64_t id) {
                return params(id).running >= kComboAbility && params(id).meet >= kComboAbility;
            });
        case Type::AVERAGE_CLEAN_UP:
            return earnedBy(slots(3, 5), true, [&](uint64_t id) { return params(id).meet >= kComboAbility; });
        case Type::POWER_CLEAN_UP:
            return earnedBy(slots(3, 5), true, [&](uint64_t id) { return params(id).power >= kComboAbility; });
        case Type::IRONCLAD_INFIELDER:
            return earnedBy(at({3, 4, 5, 6}), true, [&](uint64_t id) { return params(id).defense >= kComboAbility; });
        case Type::IRONCLAD_OUTFIELDER:
            return earnedBy(at({7, 8, 9}), true, [&](uint64_t id) { return params(id).defense >= kComboAbility; });
        // A type without a rule here earns nothing and does not stop the rows after it.
        default: return std::nullopt;
    }
}

}  // namespace

// Cards with no deck entry, or whose first entry names no place, are left out. When two cards name
// the same place, the later one in the list takes it. A batting slot is recorded only for a card
// that has one.
DeckOrder DeckOrder::Of(const CardList& deck) {
    DeckOrder order;
    for (const CardPtr& card : deck) {
        if (!card || card->d.empty()) continue;
        const UserCharaDeckModel& place = card->d.front();
        if (place.position == Position::NONE) continue;
        order.cards[place.position] = card->id;
        if (place.lineup) order.lineup[card->id] = *place.lineup;
        order.nextPitcher[card->id] = place.nextPitcher;
    }
    return order;
}

// A range test on the enum's values: it needs the batting places to run without a gap from CATCHER
// to DH.
bool IsBattingPlace(Position position) {
    return position >= Position::CATCHER && position <= Position::DH;
}

// The starters are 101 to 105 and the relievers 111 to 115; the gap between them, 106 to 110, is
// no pitching place.
bool IsPitchingPlace(Position position) {
    const int value = static_cast<int>(position);
    return (value >= 101 && value <= 105) || (value >= 111 && value <= 115) || position == Position::CLOSER;
}

const std::vector<Position>& AllDeckPlaces() {
    // Built once, on the first call, and shared after that. It counts 9 + 5 + 5 + 5 + 1 = 25
    // places, and Earners takes its size as that of a full deck.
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

std::vector<ApplyCharaComboModel> CombosOf(const MasterData& master, const DeckOrder& order,
                                           const std::map<uint64_t, CardPtr>& cards, Baseball::Team club) {
    std::vector<ApplyCharaComboModel> combos;
    // A deck that names a card without its master record earns no combo: its rules cannot be judged.
    for (const auto& [position, id] : order.cards) {
        const auto card = cards.find(id);
        // Nothing has been added yet, so this returns an empty list. The check must come before
        // the rules, which dereference both records.
        if (card == cards.end() || !card->second || !card->second->c || !card->second->p) return combos;
    }
    for (const CharaComboModel& combo : master.Tables().combos) {
        std::optional<std::vector<uint64_t>> earners = Earners(combo, order, cards, club);
        if (!earners) continue;
        // The master row is copied, so the answer holds its own combo and does not point into the
        // tables.
        combos.push_back(
            {.charaCombo = std::make_shared<CharaComboModel>(combo), .applyUserCharaIdList = std::move(*earners)});
    }
    return combos;
}

// Indexes the whole list by card id, cards without a place included. Null entries are skipped here
// just as DeckOrder::Of skips them.
std::vector<ApplyCharaComboModel> CombosInForce(const MasterData& master, const CardList& deck, Baseball::Team club) {
    std::map<uint64_t, CardPtr> cards;
    for (const CardPtr& card : deck) {
        if (card) cards[card->id] = card;
    }
    return CombosOf(master, DeckOrder::Of(deck), cards, club);
}

}  // namespace Korvex::Server
