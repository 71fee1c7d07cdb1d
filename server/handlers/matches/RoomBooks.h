#pragma once

#include <cstdint>
#include <optional>

#include "server/handlers/matches/PvpRules.h"
#include "server/handlers/matches/ScoreBook.h"

// The score books of a room's match: the clubs and the rules that the members' books are kept by, and the book of
// either member. For this folder alone.
namespace Korvex::Server::Battle {

/// The member of the room who plays the side.
uint32_t MemberOf(const PvpRoom& room, HomeAway side);
/// A side of the match for its score book: the cards of the deck that it began with and its batting order.
ScoreBook::Club BookClubOf(const CardList& deck);
/// The lead in runs that calls a real-time match before its last inning, from the master data's configuration; none
/// when it has no value, and the rule then never calls a game.
std::optional<float> CalledGameMargin(const MasterData& master);
/// The innings of the room's match and the lead that calls it, as its score books are kept.
ScoreBook::Rules BookRulesOf(const CallContext& call, const PvpRoom& room);
/// The member's score book of the room's match, to judge and fold his next report.
ScoreBook BookOf(const CallContext& call, const PvpRoom& room, uint32_t member);
/// Whether the first book has gone further in the match than the second: more at-bats, or as many and more pitches.
bool Further(const ScoreBook::State& first, const ScoreBook::State& second);
/// The member whose score book tells the room's match furthest, so that a member who left and the other who played on
/// against the computer are both followed; the host when neither has gone further.
uint32_t LeaderOf(const CallContext& call, const PvpRoom& room);

}  // namespace Korvex::Server::Battle
