// The dugout's auto order: the best order of the cards held, by the user's choice of ranking.
#include <algorithm>

#include "server/handlers/cards/dugout/DugoutParts.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex::Server::Dugout {
namespace {

using Baseball::Position;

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
    std::vector<Position> places = AllDeckPlaces();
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
    const auto fill = [&](Position position) {
        const auto best = std::ranges::find_if(
            candidates, [&](const CardPtr& card) { return canPlay(card, position) && isFree(card); });
        if (best != candidates.end()) chosen[position] = *best;
    };
    for (const Position position : places) fill(position);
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
    // The leader keeps a place, since a save refuses an order without him. Left out, he takes the place of the card of
    // his own person that the order holds, where he can play it, or else his place in the deck, whose card leaves.
    for (const auto& [held, id] : stored.cards) {
        const CardPtr& leader = owned.at(id);
        if (!leader->leader || std::ranges::find(candidates, leader) == candidates.end() ||
            std::ranges::find(places, held) == places.end() || !canPlay(leader, held) ||
            std::ranges::any_of(chosen, [&](const auto& entry) { return entry.second == leader; })) {
            continue;
        }
        const auto twin = std::ranges::find_if(
            chosen, [&](const auto& entry) { return entry.second->c->profileId == leader->c->profileId; });
        if (twin != chosen.end() && canPlay(leader, twin->first)) {
            twin->second = leader;
            continue;
        }
        std::optional<Position> emptied;
        if (twin != chosen.end()) {
            emptied = twin->first;
            chosen.erase(twin);
        }
        chosen[held] = leader;
        if (emptied && !chosen.contains(*emptied)) fill(*emptied);
    }
    for (const auto& [position, card] : chosen) order.cards[position] = card->id;
    // The batting order: the strongest three bat third to fifth, the next two lead off, the rest follow.
    std::vector<uint64_t> batters;
    for (const auto& [position, id] : order.cards) {
        if (IsBattingPlace(position)) batters.push_back(id);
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
        if (turn != stored.nextPitcher.end() && turn->second && IsPitchingPlace(position)) next = position;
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

}  // namespace

void AddAutoOrderHandlers(Router& router) {
    router.Add(AutoOrder);
}

}  // namespace Korvex::Server::Dugout
