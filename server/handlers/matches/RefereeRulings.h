#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/handlers/matches/ScoreBook.h"
#include "server/relay/MatchView.h"

namespace Korvex {
struct BattingData;
}  // namespace Korvex

// What the room's referee, which plays the match from what the relay carried, rules on the members' words: which
// member's view of a disputed play is right, whether an at-bat or a pitch that a member reports is the one that the
// referee's match holds, and how the match ended. Where the referee cannot say (it runs no match for the room, lost it,
// or has not reached the play yet), the book rules judge as they do without it.
namespace Korvex::Server {

struct CallContext;
struct PvpRoom;
struct RefereedDispute;
struct RefereedMatch;
struct RefereedPitch;
struct RefereedPlay;
class Referees;

/// How far past the relay's time of a verdict's ask the referee must have played everything that the relay carried,
/// with no dispute taking that verdict, for the ask to be of no disputed play: a member asks once both views of the
/// play have gone through the relay, and the referee notes the dispute as it plays them, well within this.
inline constexpr std::chrono::milliseconds kAskedAheadMargin{500};
/// How far the referee's word of how far it has played may lag the relay's time while it follows it: it hears the
/// relay's time every 50 ms, and says how far it has got each time it waits for more.
inline constexpr std::chrono::milliseconds kCaughtUpWithin{250};
/// How long a call waits, ahead of its transaction, for the room's referee to come to what the call needs of it: a
/// verdict for the disputed play, the pitch or the play that a report tells, or the game set that a result tells. The
/// relay carries the packets of each before the call that needs it, and the referee follows the relay closely, or,
/// started again after its process died, plays the room again from its start; past this it has fallen out of the
/// room, and is lost. Above what the referee needs on a machine whose every core is busy, and short of the client's
/// time-out of a call (15 s) by the time that the answer takes to reach it.
inline constexpr std::chrono::milliseconds kRefereeWait{14'000};
/// How long a call waits at the most for a referee that was started again after its process died while it plays the
/// room again from its start, and `kRefereeWait` after it has caught up: twice what the longest match takes it on a
/// machine whose every core is busy. Past 15 s the client's call times out meanwhile, and its player's retry is
/// answered once the referee has come so far.
inline constexpr std::chrono::milliseconds kRestartedRefereeWait{120'000};

/// Whether the room's match has a referee: between two players, in the league or a friend room.
bool HasReferee(const CallContext& call, const PvpRoom& room);

/// A call's wait for the room's referee, ahead of its transaction, made inside it (`HasReferee`) and run after it.
class RefereeWait {
public:
    RefereeWait(const CallContext& call, const PvpRoom& room);

    /// Waits, `kRefereeWait` at most, until `ready` holds of the match, or it is set, lost or no longer runs. A referee
    /// that still plays the match past that has fallen out of the room: it is lost, saying that it did not come to
    /// `what` in time, so that no call judges by a referee that cannot follow the members. `ready` is asked under the
    /// referees' lock.
    RefereedMatch operator()(const std::function<bool(const RefereedMatch&)>& ready, const std::string& what) const;

private:
    Referees* m_Referees;
    std::vector<uint8_t> m_SessionKey;
    int64_t m_Room;
    std::function<void(const std::string&)> m_Log;
};

/// What the room's referee knows of its match; `lost` where the room has none. A referee that took the seed of a
/// verdict that only one member asked, of a play that he told two views of, while the other, whose view was its own,
/// went on from the play without it (`WentOnUnasked`), no longer plays the other's match: it is lost here, by the
/// conduct of the member who asked (`RefereedMatch::lostBy`).
RefereedMatch RefereedMatchOf(const CallContext& call, const PvpRoom& room);

/// Why the referee's match is no longer the members': a play whose members' last views were alike and its own, one of
/// them having first told another (`RefereedDispute::earlier`), took the seed of a verdict that only he asked, and the
/// other went on from it without asking, as his client does where it held the last view alone. None where every such
/// verdict was asked by the member whose view the referee held, or may still be: he asks before he says that he waits
/// at the barrier after the play, and the referee throws no pitch past it without that word.
std::optional<std::string> WentOnUnasked(const CallContext& call, const PvpRoom& room, const RefereedMatch& match);

/// The referee's dispute of the play that the room's verdict `judgeCount` was given for: the one that took its seed.
/// Null while none has, as at a play that nobody asked a verdict of.
const RefereedDispute* DisputeOfVerdict(const RefereedMatch& match, int judgeCount);

/// The member (1 the host, 2 the guest) whose view of the play of the room's verdict `judgeCount` is the referee's;
/// none where no dispute of the referee's took that verdict, or neither member's view, or both, are its own.
std::optional<uint8_t> RightPeerOf(const RefereedMatch& match, int judgeCount);

/// Whether the referee has played everything that the relay carried up to `at`, in the milliseconds of the room's
/// tape, and waits for more with no dispute awaiting its verdict.
bool CaughtUpTo(const RefereedMatch& match, int64_t at);

/// Whether the room's verdict `judgeCount` is asked of no play that the members disputed: the referee, which follows
/// the relay closely, has played everything that the relay carried until well after the verdict was first asked and
/// after this call's ask came (the call's `relayArrival`), and no dispute of its own took the verdict. Never where
/// the referee is behind the relay, lost or absent.
bool AskedAheadOfDispute(const CallContext& call, const PvpRoom& room, const RefereedMatch& match, int judgeCount);

/// How long past a report's arrival, in the relay's time, the referee must have played everything that the relay
/// carried for a report that it has still not come to to claim what the relay never carried: the client sends its
/// packets of a pitch before it reports the pitch, and the referee, which hears the relay's time every 50 ms, plays
/// them well within this.
inline constexpr std::chrono::milliseconds kReportCarriedMargin{kAskedAheadMargin + kCaughtUpWithin};

/// Why a member's report of a pitch or an at-bat that the referee has not come to claims what the relay never carried:
/// the referee has played everything that the relay carried until `kReportCarriedMargin` past the report's arrival
/// (the call's `relayArrival`). Empty where the report's arrival is not known, or the referee is behind it, lost, set
/// or absent.
std::string NeverCarried(const CallContext& call, const PvpRoom& room, const RefereedMatch& match);

/// Notes that the member `user` of the room asked its verdict `judgeCount`, before it is judged.
void NoteVerdictAsked(CallContext& call, const PvpRoom& room, uint32_t user, int judgeCount);

/// Whether the referee's book is still the match that the members play: every judgement of the room that the referee
/// has disputed went to the member whose view was its own, and the verdict of a play whose members' last views were
/// alike and its own, one of them having first told another (`RefereedDispute::earlier`), was asked by the other, who
/// alone may have disputed it, or may still be (`WentOnUnasked`): a verdict that only the member who told two views
/// asked reseeded the referee's match and none of the other's. After one that did not (the referee held neither view,
/// or its word came too late), both members went on from a view that the referee never took, and its book tells another
/// match: the book rules judge the rest.
bool FollowsMembers(const CallContext& call, const PvpRoom& room, const RefereedMatch& match);

/// The referee's play that ended the at-bat of the side batting in the top halves or in the bottom halves whose id,
/// counted from 1 within its side, is `battingId`; null before the referee has reached it.
const RefereedPlay* PlayOfAtBat(const RefereedMatch& match, bool top, int battingId);

/// The number in the referee's match of the pitch that `user` reports as his `pitch`-th, counted from 1 as he counts
/// his reports: the same, but after a member's return, where the pitches of the time away are shifted in.
int RefereedPitchNumber(const RefereedMatch& match, const PvpRoom& room, uint32_t user, int pitch);

/// Whether the referee has gone as far as the pitch `pitch` of the match (counted from 1): a play of its book came on
/// that pitch or after it.
bool PastPitch(const RefereedMatch& match, int pitch);

/// How the referee's match has gone past the end that a member reports of the at-bat `battingId` of the side batting
/// in the top halves or in the bottom halves, on the pitch `pitch` of the match and after `atBatPitches` pitches of the
/// at-bat, without ending that at-bat: the referee has thrown that pitch of the match, or as many pitches of that
/// at-bat, with the batter still at the plate. Empty where it has not come so far, or where it ended the at-bat.
std::string PassedWithoutEnding(const RefereedMatch& match, bool top, int battingId, int pitch, int atBatPitches);

/// The referee's word on the pitch `pitch` of the match (counted from 1): where its match stood after that pitch; null
/// before it has thrown it, or where it no longer holds it.
const RefereedPitch* RefereedPitchOf(const RefereedMatch& match, int pitch);

/// How a member's report of a pitch that ends no at-bat departs from the referee's word on the same pitch: the half,
/// the at-bat, the score or the outs after it (where the member's score book stood before it and the view that it
/// gives after it). The count is no part of where the match stands, and the book rules judge it. The referee tells
/// such a pitch while its play may still be moving, so its runners are left to the at-bats' records. Empty where it
/// does not depart.
std::string DepartureOfPitch(const RefereedPitch& line, const ScoreBook::State& before, const MatchView& after);

/// How a member's at-bat departs from the referee's play that ended it: the half, the score, the outs or the runners
/// after it (where the member's score book stood before it and the view that it gives after it), the batter, or the
/// kind of the play (a hit, a walk, a sacrifice, a strike-out, an error, a fielder's choice, another out), which the
/// players' records count. The count, as in a view of the match, and the fielder that the play names are not weighed.
/// Empty where it does not.
std::string DepartureOf(const RefereedPlay& play, const BattingData& batting, const ScoreBook::State& before,
                        const MatchView& after);

/// The final score of the room's match in the referee's book, the visitors' first, once the referee has reached its
/// game set; none before, where it has no referee, or where its book no longer follows the members'.
std::optional<std::array<int, 2>> RefereedScore(const CallContext& call, const PvpRoom& room);

}  // namespace Korvex::Server
