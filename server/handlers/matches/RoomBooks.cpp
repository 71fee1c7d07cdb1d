/*
 * Rebuilds a member's score book on demand from the two decks, the room's rules and the state last
 * kept for him in PvpRooms. Nothing is held between calls here, so a book built before a new state
 * is kept does not show it. SideOf settles who is away and who is home, and the clubs, the
 * leader's score and the rest follow that order, away first.
 */
#include "server/handlers/matches/RoomBooks.h"

#include <algorithm>
#include <utility>

#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/progress/PvpRooms.h"

// The score books of a room's match as the members' reports have kept them: the sides, the rules, and the book that
// has gone furthest.
namespace Korvex::Server {

using namespace Battle;

namespace Battle {

uint32_t MemberOf(const PvpRoom& room, HomeAway side) {
    // When the host is not on the side, this gives guestUser, which is 0 while the room has no
    // guest.
    return SideOf(room, room.hostUser) == side ? room.hostUser : room.guestUser;
}

ScoreBook::Club BookClubOf(const CardList& deck) {
    ScoreBook::Club club;
    for (const CardPtr& card : deck) {
        if (!card) continue;
        club.players.push_back(card->id);
        const UserCharaDeckModel* place = card->CurrentDeck();
        // Places count from 1 and the order from 0, so lineup 3 fills order[2]; a card without a
        // valid place is still among the players.
        if (place && place->lineup && *place->lineup >= 1 && *place->lineup <= ScoreBook::kSlots) {
            club.order[static_cast<size_t>(*place->lineup - 1)] = card->id;
        }
    }
    return club;
}

std::optional<float> CalledGameMargin(const MasterData& master) {
    const auto& config = master.Tables().config;
    const auto row = std::ranges::find(config, ConfigParameter::PVP_CalledGameSettings, &MasterCatalog::ConfigRow::id);
    if (row == config.end() || row->values.empty()) return std::nullopt;
    return row->values.front();
}

ScoreBook::Rules BookRulesOf(const CallContext& call, const PvpRoom& room) {
    // A room with inning 0 is played as one inning.
    return {.innings = static_cast<int>(std::max(1U, room.inning)), .calledMargin = CalledGameMargin(call.master)};
}

ScoreBook BookOf(const CallContext& call, const PvpRoom& room, uint32_t member) {
    return ScoreBook({BookClubOf(RoomDeck(call, room, MemberOf(room, HomeAway::AWAY), 0)),
                      BookClubOf(RoomDeck(call, room, MemberOf(room, HomeAway::HOME), 0))},
                     BookRulesOf(call, room), BookStateOf(call, room, member));
}

bool Further(const ScoreBook::State& first, const ScoreBook::State& second) {
    // Pairs compare at-bats first: 10 at-bats with 38 pitches beat 9 with 45, and equal pairs are
    // not further.
    return std::pair{first.atBats, first.pitches} > std::pair{second.atBats, second.pitches};
}

uint32_t LeaderOf(const CallContext& call, const PvpRoom& room) {
    if (room.guestUser == 0) return room.hostUser;
    return Further(BookStateOf(call, room, room.guestUser), BookStateOf(call, room, room.hostUser)) ? room.guestUser
                                                                                                    : room.hostUser;
}

}  // namespace Battle

HomeAway SideOf(const PvpRoom& room, uint32_t member) {
    // With battingFirst 1 the host is away; with 2 the guest is, since both comparisons are then
    // false and so equal.
    return (member == room.hostUser) == (room.battingFirst == 1) ? HomeAway::AWAY : HomeAway::HOME;
}

ScoreBook::State BookStateOf(const CallContext& call, const PvpRoom& room, uint32_t member) {
    return ScoreBook::Decode(PvpRooms(call.db).BookOf(room.id, member).state);
}

std::vector<int> ReportedScore(const CallContext& call, const PvpRoom& room) {
    const ScoreBook::State now = BookStateOf(call, room, LeaderOf(call, room));
    return {now.score[0], now.score[1]};
}

}  // namespace Korvex::Server
