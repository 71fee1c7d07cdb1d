#pragma once

#include <cstdint>
#include <optional>

#include "server/handlers/matches/PvpRules.h"
#include "src/data/records/LeagueRecords.h"

namespace Korvex {
struct BattleCheckDigestResponse;
struct BattleLeaveRequest;
struct BattleLeaveResponse;
struct MyDeckRequest;
struct MyDeckResponse;
struct UseRefreshIntervalItemRequest;
struct UseRefreshIntervalItemResponse;
namespace Network {
struct Api;
}
}  // namespace Korvex

// What the files of real-time results share: the end of a member's match, what a result counts and pays, the least
// time that a match takes, and the calls that AddPvpResultHandlers registers beside the results. For this folder
// alone.
namespace Korvex::Server::PvpResults {

/// The ids of `FirstTime` for the result of a room.
inline constexpr const char* kResultKind = "pvp-result";

/// The money and experience that a result pays.
struct Rewards {
    int money = 0;
    int experience = 0;
};

/// What a result granted: the outcome counted, the rewards and the scout points.
struct ResultGrant {
    int win = 0;
    Rewards rewards;
    int point = 0;
};

/// Ends the room's match for the caller, and starts the rest of the pitcher who started for him. It goes on for the
/// other member until he is done with it too.
void EndRoom(CallContext& call, PvpRoom room);
/// The region whose league the caller played the room's match in: the one he was in when the room was formed, or
/// for a room that kept none, the one he is in now.
RegionId RegionOfMatch(const CallContext& call, const PvpRoom& room);
/// The change of the caller's standing in the league of the region that he played the room's match in, whenever it
/// is booked: a win adds to his wins and his streak there, a loss ends the streak, a draw leaves both.
UserLeagueRecordModel ChangeStanding(CallContext& call, const PvpRoom& room, int win);
/// Lists the room's match in the caller's match history as it counts for him, once: its result, both clubs, the
/// opponent, his runs and the opponent's, and whether it ended by a give-up.
void KeepInHistory(CallContext& call, const PvpRoom& room, int win, int runs, int opponentRuns, bool givenUp);
/// What a league result of `win` pays by the rule; a draw pays a loss's experience.
Rewards LeagueRewards(const MasterCatalog::PvpRule& rule, int win);
/// Pays the caller the money, and the experience with the reward of each rank that it reaches.
void Grant(CallContext& call, const Rewards& rewards);
/// The user's league rating: the master data's start until his first league result.
int RatingOf(const CallContext& call, uint32_t userId);
/// Moves the rating by the rule's change for `win`; it never falls below 0.
void ChangeRating(CallContext& call, int win);
/// The least time that a match of so many pitches and plate appearances takes to play.
int64_t LeastSecondsOf(int64_t pitches, int64_t plateAppearances);

/// Whether the user played none of the room's match: he gave it up before its first at-bat ended, or between two
/// players he reported none of its at-bats himself.
bool PlayedNone(const CallContext& call, const PvpRoom& room, uint32_t user, bool givenUp);
/// The end of the time that the user's matches other than the room's claim, so that no two of them are paid for the
/// same time: those that he left or gave up until the server has played them on, and those that he played and whose
/// pay waits for that time until their pitches and plate appearances could have been played after it. A played match
/// that was paid at once claimed no time after its result, which came before his next room was formed.
int64_t ClaimedUntil(const CallContext& call, uint32_t user, int64_t exceptRoom);
/// When the user's match in the room, left or given up now, could have been played to its end: the pitches and plate
/// appearances of its score book from the room's forming, or from the end of the time that his other paid matches
/// claim if that comes later, and then those of the rest as the server has played it on to `finished`.
int64_t PlayedOnDue(CallContext& call, const PvpRoom& room, uint32_t user, const FinishedMatch& finished);
/// Books the room's match as the user's latest league match, with the lines of his cards that played in it as far as
/// his score book goes (unless the lines were kept before, with the server's play after it), or with `untilPitch` as
/// far as the records of the pitches before it: from now on his cards' recent records count it. Once: a second
/// booking changes nothing.
void BookCardLines(CallContext& call, const PvpRoom& room, uint32_t user,
                   std::optional<int64_t> untilPitch = std::nullopt);
/// Keeps what the caller's first result of the room granted, or the leave that took its place.
void KeepGrant(CallContext& call, const PvpRoom& room, const ResultGrant& grant);

// The calls that AddPvpResultHandlers registers beside the results, each in the file of its concern.
BattleLeaveResponse LeaveToComputer(CallContext& call, const BattleLeaveRequest& request);
BattleCheckDigestResponse CheckDigest(CallContext& call, const Network::Api&);
MyDeckResponse MyDeck(CallContext& call, const MyDeckRequest& request);
UseRefreshIntervalItemResponse UseRefreshItem(CallContext& call, const UseRefreshIntervalItemRequest& request);

}  // namespace Korvex::Server::PvpResults
