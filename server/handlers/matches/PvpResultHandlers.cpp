#include <algorithm>
#include <array>
#include <functional>
#include <ranges>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PackRewards.h"
#include "server/handlers/matches/PvpResultParts.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/handlers/matches/RefereeRulings.h"
#include "server/referee/Referees.h"
#include "server/relay/Relay.h"
#include "server/state/AppliedIds.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/holdings/CardPacks.h"
#include "server/state/progress/LeagueProgress.h"
#include "server/state/progress/PvpRooms.h"
#include "server/state/progress/TeamLines.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/pvp/NetPackets.h"

// The results of real-time and friend matches, each applied once per room, and what the relay's sight of a member
// leaving a room ends. The matches left to the computer, the running room that the client asks about, the rests of the
// starting pitchers and the records of a user's matches have files of their own beside this one.
namespace Korvex::Server {

using namespace PvpResults;

namespace {

/// The caller's team line of the match, as his result reports it: his batters' at-bats and hits, his pitchers' outs
/// and earned runs, none below zero.
template <class Request>
TeamLines::Sum TeamLineOf(const Request& request) {
    TeamLines::Sum line;
    for (const FielderStats& batter : request.battingRecords) {
        line.atBats += std::max(batter.AtBats, 0);
        line.hits += std::clamp(batter.Hits, 0, std::max(batter.AtBats, 0));
    }
    for (const PitcherStats& pitcher : request.pitchingRecords) {
        line.outs += std::max(pitcher.OutCount, 0);
        line.earnedRuns += std::max(pitcher.Er, 0);
    }
    return line;
}

/// The ids of `FirstTime` for a member who left a friend room's match under way, before the game set.
constexpr const char* kDepartureKind = "friend-left";

/// The room whose result the caller reports: his latest of the kinds given, formed or just ended, against the user
/// he names.
PvpRoom ResultRoom(const CallContext& call, std::initializer_list<PvpRoom::Kind> kinds, uint32_t toUserId) {
    const uint32_t user = call.account->id;
    const std::optional<PvpRoom> room = PvpRooms(call.db).LatestRoomOf(user);
    const bool played = room && (room->IsFormed() || room->status == PvpRoom::Status::Ended);
    if (!played || std::ranges::count(kinds, room->kind) == 0) {
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    }
    if (room->OtherOf(user) != toUserId) throw Refusal{Network::ErrorCode::INVALID_RESULT};
    return *room;
}

/// The scout points that a result of `win` gives the packs under a scout man, by the master data's rule.
int MatchPoint(const CallContext& call, int win) {
    const auto& rules = call.master.Tables().matchPackRules;
    const auto rule = std::ranges::find(rules, win, &MasterCatalog::MatchPackRule::win);
    return rule != rules.end() ? rule->point : 0;
}

bool FollowsUser(const CallContext& call, uint32_t from, uint32_t to) {
    SQLite::Statement row = Sql::Query(call.db, "SELECT 1 FROM follows WHERE user_id = ? AND target_id = ?", from, to);
    return row.executeStep();
}

/// The scout points of the match's highlight, given to the packs under a scout man: -1 without a highlight.
template <class Request>
int HighlightPoint(CallContext& call, const Request& request, bool apply) {
    if constexpr (requires { request.pvpHighlight; }) {
        if (!request.pvpHighlight || request.pvpHighlight->Type == HighlightType::None) return -1;
        const int point = std::max(0, PvpRuleOf(call.master).highlightPoint);
        if (apply && point > 0) {
            CardPacks packs(call.db, call.account->id);
            packs.Prepare(call.now);
            packs.GainPoints(point);
            packs.AttachFreeOpeners();
        }
        return point;
    }
    return -1;
}

/// The ids of `FirstTime` for the results that members of rooms between two players reported, by room and result:
/// the room's id times 3 and the result plus 1.
constexpr const char* kReportedKind = "pvp-reported";

int64_t ReportedId(const PvpRoom& room, int win) {
    return room.id * 3 + win + 1;
}

/// Whether the relay has carried, each way between the two members of a room, the frames that the pitches of the
/// member `user` played through it take: those that he reported while the other was on the relay (one whom the other
/// left plays on against the computer, alone), and no fewer than `claimed`, the plate appearances that his result
/// says were played there. What the other member reported raises nothing of it.
bool CarriedItsPitches(const CallContext& call, const PvpRoom& room, uint32_t user, uint64_t claimed) {
    const PvpRooms rooms(call.db);
    const auto together = static_cast<uint64_t>(std::max(rooms.PitchesTogether(room.id, user), 0));
    const uint64_t least = std::max(together, claimed) * kLeastFramesPerPitch;
    return rooms.CarriedFrames(room.id, room.hostUser) >= least &&
           rooms.CarriedFrames(room.id, room.guestUser) >= least;
}

/// The plate appearances of both sides that a result's lines count, none below zero.
uint64_t PlateAppearancesOf(const BattleFriendResultRequest& request) {
    uint64_t appearances = 0;
    for (const std::vector<FielderStats>* side : {&request.battingRecords, &request.opponentBattingRecords}) {
        for (const FielderStats& batter : *side) {
            for (const int count : {batter.AtBats, batter.FourBall, batter.SacrificeBunt, batter.SacrificeFly}) {
                appearances += static_cast<uint64_t>(std::max(count, 0));
            }
        }
    }
    return appearances;
}

/// Whether the member gave the room's match up himself: the relay carried his give-up to the other member, or he
/// reported his loss by it; in a friend match also when the relay saw him go before its end, as the other's client
/// then wins by give-up.
bool GaveUp(const CallContext& call, const PvpRoom& room, uint32_t member) {
    return PvpRooms(call.db).GaveUp(room.id, member) ||
           (room.kind == PvpRoom::Kind::Friend && Applied(call.db, member, kFriendRelayLeftKind, room.id));
}

/// The outcome for the member of a match that ended with the score, the visitors' first: 1 a win, -1 a loss, 0 a draw.
int WinOf(const std::array<int, 2>& score, const PvpRoom& room, uint32_t member) {
    const size_t own = SideOf(room, member) == HomeAway::AWAY ? 0 : 1;
    return score[own] > score[1 - own] ? 1 : score[own] < score[1 - own] ? -1 : 0;
}

std::string RefereeSaid(const std::array<int, 2>& score) {
    return "the referee's book gives, which ended the match " + std::to_string(score[0]) + "-" +
           std::to_string(score[1]);
}

/// What a played result of the member pays: the outcome that he reports, but where the room's referee was lost by
/// nobody's conduct no better than the plays that both members shared give him, with that part of the judging book.
struct PaidOutcome {
    int win = 0;
    std::optional<SharedPart> shared;
};
PaidOutcome PaidOf(const CallContext& call, const PvpRoom& room, uint32_t user, int reported) {
    std::optional<SharedPart> shared = SharedPartOf(call, room, PlayedMatchOf(call, room, user, true).reporter);
    const int win = shared ? std::min(reported, OutcomeOf(room, user, shared->score)) : reported;
    return {win, std::move(shared)};
}

/// Refuses a result of a real-time match that was not played as it says. The match must have lasted as long as its
/// pitches take, and its at-bats must end in the result, unless the match was given up: by the player himself against
/// a computer-run user, and between two players by the member who loses by it, whose give-up alone lets the other take
/// the win. A match that the relay carried both ways was between two players, and the second report must be the other
/// side of the first; where their records conflict, it is invalid, which it returns. One that it did not was the
/// caller's alone, judged
/// by his own reports as one against the computer, which took the absent member's side in a league match; a friend
/// match is won by default once the other member is lost.
template <class Request>
bool CheckPlayed(CallContext& call, const PvpRoom& room, const Request& request, int win) {
    const uint32_t user = call.account->id;
    const auto refuse = [&](const std::string& why) {
        call.log("the result " + std::to_string(win) + " of room " + std::to_string(room.id) + " by user " +
                 std::to_string(user) + " " + why);
        throw Refusal{Network::ErrorCode::INVALID_RESULT};
    };
    const bool met = room.kind != PvpRoom::Kind::Computer && PvpRooms(call.db).CarriedBoth(room);
    const PlayedMatch played = PlayedMatchOf(call, room, user, true);
    // One whom the relay carried the other member's play to, but none of his own, was there and sent nothing: he did
    // not play the match alone against the computer, and it pays him no second result beside the other's.
    if (room.kind == PvpRoom::Kind::League && !met && PvpRooms(call.db).CarriedFrom(room.id, room.OtherOf(user))) {
        refuse("is of a match whose other member's play the relay carried while it carried none of his");
    }
    // The relay must have carried the pitches of the score book that judges the result.
    if (met && !CarriedItsPitches(call, room, played.reporter, 0)) refuse("has more pitches than the relay carried");
    if (played.unbacked) refuse("has records that came before the relay carried the pitches before them");
    // The pitches and plate appearances of its score book.
    const int64_t pitches = played.pitches;
    if (call.now - room.formedAt < LeastSecondsOf(pitches, played.plateAppearances)) {
        refuse("came " + std::to_string(call.now - room.formedAt) + " s after the room was formed, sooner than its " +
               std::to_string(pitches) + " pitches in " + std::to_string(played.plateAppearances) +
               " plate appearances take");
    }
    const uint32_t other = room.OtherOf(user);
    const auto otherReported = [&](int result) {
        return Applied(call.db, other, kReportedKind, ReportedId(room, result));
    };
    // A member by whose conduct the room's referee lost the match (his silence at a barrier at which it waited for him
    // alone) gave it up: no result of his is better than its loss.
    if (const RefereedMatch match = RefereedMatchOf(call, room);
        met && win >= 0 && match.LostBy(user == room.hostUser ? 1 : 2)) {
        refuse("is better than the loss of the member by whose conduct the referee lost the match (" + match.why +
               "): he gave it up");
    }
    // A match that the room's referee played to its game set from what the relay carried ended as its book says,
    // whatever the members' books beside it.
    const std::optional<std::array<int, 2>> refereed =
        met && request.giveup == 0 ? RefereedScore(call, room) : std::nullopt;
    if (const RefereedMatch match = RefereedMatchOf(call, room);
        met && request.giveup == 0 && match.running && !match.set && FollowsMembers(call, room, match)) {
        // Where the relay lost a member, the one who stayed played on alone against the computer, past what the
        // referee was given: the book rules judge, as of a lost opponent.
        const PvpRooms rooms(call.db);
        const bool alone = !match.waiting.empty() || rooms.LeftAlone(room.id, user) || rooms.LeftAlone(room.id, other);
        if (!alone && call.relayArrival && CaughtUpTo(match, *call.relayArrival + kReportCarriedMargin.count())) {
            refuse(
                Engine::Format("tells a game set that the relay never carried: the referee's match, which has "
                               "played everything that it carried up to {0} ms of the room's tape, goes on",
                               *match.caughtUp));
        }
        // The wait ahead of the call has lost a referee that did not come to the game set in time; one that still
        // plays the room and cannot say has fallen out of it all the same.
        if (!alone) call.referees->Lose(room.sessionKey, "it had not come to the game set of a result after its wait");
    }
    // Where nobody can judge the match, nobody gains by it: it is void for both, whatever either reports.
    if (const std::optional<std::string> unjudged =
            room.kind != PvpRoom::Kind::Computer && request.giveup == 0 ? UnjudgedByNobody(call, room) : std::nullopt) {
        call.log("the result " + std::to_string(win) + " of room " + std::to_string(room.id) + " by user " +
                 std::to_string(user) + " is of a match that nobody can judge (" + *unjudged +
                 "): it is void, and no result of it is taken");
        return true;
    }
    // Where the two members' records conflict the match is invalid, whoever gave it up.
    if (played.invalid && !refereed) {
        call.log("the result " + std::to_string(win) + " of room " + std::to_string(room.id) + " by user " +
                 std::to_string(user) + " is of a match whose two members' records conflict: it is invalid, and no " +
                 "result of it is taken");
        return true;
    }
    // What the result counts: a played one no better than the plays that both members shared give the member.
    int counted = win;
    if (request.giveup != 0) {
        const bool wonByDefault = room.kind == PvpRoom::Kind::Friend && !met;
        if (win > 0 && !wonByDefault && (!met || !GaveUp(call, room, other) || otherReported(1) || otherReported(0))) {
            refuse("is a give-up that nobody made");
        }
        // A give-up is the giving member's: his own result of it lets the other take the win.
        if (met && win < 0) PvpRooms(call.db).MarkGaveUp(room.id, user);
    } else {
        const int byAtBats = played.runs > played.opponentRuns ? 1 : played.runs < played.opponentRuns ? -1 : 0;
        if (played.atBats == 0 || !played.finished) refuse("is of a match whose at-bats have not reached its end");
        if (refereed) {
            if (win != WinOf(*refereed, room, user)) refuse("is not the one that " + RefereeSaid(*refereed));
        } else if (win != byAtBats) {
            refuse("is not the one that the match's at-bats give");
        }
        counted = PaidOf(call, room, user, win).win;
        // No match pays two wins: one taken by the other member's give-up leaves none for a book's end.
        if (met && counted > 0 && otherReported(1)) refuse("is a second win of one match");
    }
    // A played result is judged by the score book alone, and a give-up by who gave up: what the other member
    // reported refuses nothing of it.
    if (met) FirstTime(call.db, user, kReportedKind, ReportedId(room, counted));
    return false;
}

/// What the results of the caller's room have granted him, kept with the first that was taken, or with the leave that
/// took the room's result in its place, so that every later result of the room answers the same.
const Migrations::Step kResultAnswersTable{1081, "what the results of real-time rooms granted", R"(
    CREATE TABLE pvp_result_grants (
        room_id INTEGER NOT NULL REFERENCES pvp_rooms (id),
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        win INTEGER NOT NULL, -- 1 a win, -1 a loss, 0 a draw, as it was counted
        money INTEGER NOT NULL,
        experience INTEGER NOT NULL,
        point INTEGER NOT NULL, -- the scout points of the match
        PRIMARY KEY (room_id, user_id)) WITHOUT ROWID;
)"};

}  // namespace

void VoidMatch(CallContext& call, PvpRoom room) {
    for (const uint32_t member : {room.hostUser, room.guestUser}) {
        FirstTime(call.db, member, kResultKind, room.id);
        FirstTime(call.db, member, kVoidKind, room.id);
    }
    room.hostDone = room.guestDone = true;
    room.status = PvpRoom::Status::Ended;
    PvpRooms(call.db).Update(room);
}

namespace PvpResults {

void KeepGrant(CallContext& call, const PvpRoom& room, const ResultGrant& grant) {
    Sql::Execute(call.db,
                 "INSERT OR IGNORE INTO pvp_result_grants (room_id, user_id, win, money, experience, point) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 room.id, call.account->id, grant.win, grant.rewards.money, grant.rewards.experience, grant.point);
}

}  // namespace PvpResults

namespace {

/// What the caller's results of the room have granted; none before the first is taken.
std::optional<ResultGrant> GrantOf(const CallContext& call, const PvpRoom& room) {
    SQLite::Statement row = Sql::Query(
        call.db, "SELECT win, money, experience, point FROM pvp_result_grants WHERE room_id = ? AND user_id = ?",
        room.id, call.account->id);
    if (!row.executeStep()) return std::nullopt;
    return ResultGrant{.win = row.getColumn(0).getInt(),
                       .rewards = {row.getColumn(1).getInt(), row.getColumn(2).getInt()},
                       .point = row.getColumn(3).getInt()};
}

/// A member who gave a match up by his conduct, and why.
struct ConductGiveUp {
    uint32_t loser = 0;
    std::string why;
};

/// Books the loss of `given.loser`, who gave the room's league match between two players up by his conduct: it counts
/// at once and pays nothing, once, and he is done with the room.
void BookLoserGaveUp(CallContext& call, const PvpRoom& room, const ConductGiveUp& given) {
    call.log("room " + std::to_string(room.id) + " is given up by user " + std::to_string(given.loser) + ": " +
             given.why);
    PvpRooms(call.db).MarkGaveUp(room.id, given.loser);
    const auto caller = call.account;
    if (FirstTime(call.db, given.loser, kResultKind, room.id)) {
        call.account = call.accounts.Find(given.loser);
        if (call.account) {
            KeepGrant(call, room, {.win = -1});
            ChangeStanding(call, room, -1);
            ChangeRating(call, -1);
            PvpRooms(call.db).CountResult(given.loser, -1);
            const PlayedMatch played = PlayedMatchOf(call, room, given.loser, true);
            KeepInHistory(call, room, -1, played.runs, played.opponentRuns, true);
            TeamLines(call.db, given.loser).Add(room.id, ReportedTeamLine(call, room, given.loser));
            BookCardLines(call, room, given.loser);
            EndRoom(call, PvpRooms(call.db).Find(room.id).value_or(room));
        }
    }
    call.account = caller;
}

/// Books the give-up of the member by whose conduct the room's referee lost its league match between two players
/// (`RefereedMatch::lostBy`: his silence at a barrier at which it waited for him alone, or his flood), whether or not
/// he ever reports it. The other member played on against the computer as against a lost opponent, and his own result
/// tells it. Returns whether it booked; `caller` books nothing of his own: his result is judged as it stands, a win or
/// a draw of his refused.
bool BookConductLoss(CallContext& call, const PvpRoom& room, uint32_t caller = 0) {
    if (room.kind != PvpRoom::Kind::League || !HasReferee(call, room) || !PvpRooms(call.db).CarriedBoth(room)) {
        return false;
    }
    const RefereedMatch match = RefereedMatchOf(call, room);
    bool booked = false;
    for (const uint8_t peer : {uint8_t{1}, uint8_t{2}}) {
        const uint32_t loser = peer == 1 ? room.hostUser : room.guestUser;
        if (!match.LostBy(peer) || loser == caller || Applied(call.db, loser, kVoidKind, room.id) ||
            Applied(call.db, loser, kResultKind, room.id)) {
            continue;
        }
        const PvpRoom now = PvpRooms(call.db).Find(room.id).value_or(room);
        BookLoserGaveUp(call, now,
                        {loser, std::string(match.lostBy == 3 ? "by both members' conduct" : "by his conduct") +
                                    " the referee lost the match (" + match.why + ")"});
        booked = true;
    }
    return booked;
}

/// The answer of a real-time result; the rewards and the standing are applied the first time only. `booked` is the
/// room where the server books a give-up that the other member's conduct made (`BookGivenUp`): it has judged the match
/// already, whatever room the member has gone on to, and his team line is that of his own score book.
template <class Reply, class Request>
Reply RealtimeResult(CallContext& call, const Request& request, bool standing, const PvpRoom* booked = nullptr) {
    PvpRoom room =
        booked ? *booked : ResultRoom(call, {PvpRoom::Kind::League, PvpRoom::Kind::Computer}, request.toUserId);
    const uint32_t user = call.account->id;
    if (!booked && BookConductLoss(call, room, user)) room = PvpRooms(call.db).Find(room.id).value_or(room);
    // The tutorial's room is reported as the tutorial's result, and paid once for the account.
    const bool tutorialRoom = Applied(call.db, user, kTutorialRoomKind, room.id);
    if (tutorialRoom && standing) {
        call.log("user " + std::to_string(user) + " reported the tutorial's room as a league match");
        throw Refusal{Network::ErrorCode::INVALID_RESULT};
    }
    const int reported = std::clamp(request.win, -1, 1);
    if (!tutorialRoom && !booked && !Applied(call.db, user, kResultKind, room.id) &&
        CheckPlayed(call, room, request, reported)) {
        VoidMatch(call, room);
    }
    // A void match pays and counts nothing: its results are answered as the clients end one, with the dialog of an
    // invalid match and the way home, and the result screen of a win that was not taken is never shown.
    if (Applied(call.db, user, kVoidKind, room.id)) {
        Reply reply;
        reply.Error = Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH;
        reply.ErrorRedirect = Network::ErrorRedirect::HOME;
        reply.user = UserOf(call);
        return reply;
    }
    // A match given up before its first at-bat ended was not played: its win or loss counts, and it pays nothing. Nor
    // was one between two players by a member who reported none of its at-bats himself.
    const bool unplayed = !tutorialRoom && PlayedNone(call, room, user, request.giveup != 0);
    // A given-up match pays no sooner than the rest of it could have been played, nor does a win or draw by a give-up
    // count sooner: when that time is still to come, the server books them then. A loss counts at once. A played
    // match is paid for the time that its pitches and plate appearances take from its room's forming, or from the end
    // of the time that the member's other paid matches claim (one left to the computer that the server plays on, one
    // given up) if that comes later: it is booked then, so that no two of his matches are paid for the same time.
    bool deferred = false;
    int64_t due = 0;
    const bool fresh = !Applied(call.db, user, kResultKind, room.id);
    // Where the referee was lost by nobody's conduct, the book rules have judged the result, and it pays no better
    // than the plays that both members shared give the member: his outcome, the score listed and his records are
    // those of that part.
    const PaidOutcome paid = !tutorialRoom && !booked && request.giveup == 0 && fresh && !unplayed
                                 ? PaidOf(call, room, user, reported)
                                 : PaidOutcome{.win = reported};
    const std::optional<SharedPart>& shared = paid.shared;
    const int win = paid.win;
    if (shared) {
        call.log("the result " + std::to_string(reported) + " of room " + std::to_string(room.id) + " by user " +
                 std::to_string(user) + " is paid as " + std::to_string(win) + ", as the plays that both members " +
                 "shared give it");
    }
    if (!tutorialRoom && request.giveup == 0 && !unplayed && fresh) {
        const PlayedMatch played = PlayedMatchOf(call, room, user, true);
        due = std::max(room.formedAt, ClaimedUntil(call, user, room.id)) +
              LeastSecondsOf(played.pitches, played.plateAppearances);
        deferred = due > call.now;
    } else if (!tutorialRoom && request.giveup != 0 && (!unplayed || win >= 0)) {
        if (fresh) {
            due = PlayedOnDue(call, room, user, FinishedMatchOf(call, room, user));
            deferred = due > call.now;
        } else {
            SQLite::Statement row =
                Sql::Query(call.db, "SELECT 1 FROM pvp_given_up_pays WHERE room_id = ? AND user_id = ?", room.id, user);
            deferred = row.executeStep();
        }
    }
    const bool countLater = deferred && win >= 0;
    const bool first = FirstTime(call.db, user, kResultKind, room.id);
    // A later result answers with what the first granted; one after a leave, or after the match was void, has had
    // nothing granted by a result.
    const ResultGrant grant =
        first ? ResultGrant{.win = win,
                            .rewards = unplayed || deferred ? Rewards{} : LeagueRewards(PvpRuleOf(call.master), win),
                            .point = unplayed || deferred ? 0 : MatchPoint(call, win)}
              : GrantOf(call, room).value_or(ResultGrant{.win = win});
    const Rewards& rewards = grant.rewards;
    Reply reply;
    if (first && tutorialRoom && !FirstTime(call.db, user, kTutorialPaidKind, 0)) {
        call.log("the tutorial match of user " + std::to_string(user) + " has been paid");
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_EXISTS_ALREADY};
    }
    if (first) {
        Grant(call, rewards);
        KeepGrant(call, room, grant);
        // Any room but the tutorial's was a league match, whichever of the two results reports it: it counts in the
        // standing, the rating and the season.
        if (!tutorialRoom && !countLater) {
            ChangeStanding(call, room, win);
            ChangeRating(call, win);
            PvpRooms(call.db).CountResult(call.account->id, win);
            const PlayedMatch played = PlayedMatchOf(call, room, user, true);
            // A match that the referee set is listed with its score.
            const std::optional<std::array<int, 2>> refereed =
                request.giveup == 0 && PvpRooms(call.db).CarriedBoth(room) ? RefereedScore(call, room) : std::nullopt;
            const size_t own = SideOf(room, user) == HomeAway::AWAY ? 0 : 1;
            const std::array<int, 2> score = shared ? shared->score
                                             : refereed
                                                 ? *refereed
                                                 : std::array<int, 2>{own == 0 ? played.runs : played.opponentRuns,
                                                                      own == 0 ? played.opponentRuns : played.runs};
            KeepInHistory(call, room, win, score[own], score[1 - own], request.giveup != 0);
            TeamLines(call.db, call.account->id)
                .Add(room.id, shared   ? SharedTeamLine(call, room, user, shared->pitches)
                              : booked ? ReportedTeamLine(call, room, user)
                                       : TeamLineOf(request));
            BookCardLines(call, room, call.account->id,
                          shared ? std::optional<int64_t>(shared->pitches) : std::nullopt);
        }
        if (deferred) {
            Sql::Execute(call.db, "INSERT INTO pvp_given_up_pays (room_id, user_id, win, due_at) VALUES (?, ?, ?, ?)",
                         room.id, user, win, due);
            // Booked then as far as the plays that both shared, where that was all it paid.
            if (shared) {
                Sql::Execute(call.db,
                             "UPDATE pvp_given_up_pays SET shared_pitches = ?, shared_visitor_runs = ?, "
                             "shared_home_runs = ? WHERE room_id = ? AND user_id = ?",
                             shared->pitches, shared->score[0], shared->score[1], room.id, user);
            }
            call.log("user " + std::to_string(user) + (request.giveup != 0 ? " gave up" : " reported") + " room " +
                     std::to_string(room.id) + ", whose result is booked once " +
                     (request.giveup != 0 ? "the rest has been played, " : "his other matches' time is over, ") +
                     std::to_string(due - call.now) + " s from now");
        } else if (!unplayed) {
            MatchPacks packs = GiveMatchPacks(call, win);
            reply.newCardPacks = std::move(packs.newCardPacks);
            reply.newUserCardPacks = std::move(packs.newUserCardPacks);
        }
        EndRoom(call, room);
    }
    // A repeated result answers as the first did, without giving the bonus again.
    reply.highlightPoint = unplayed || deferred ? -1 : HighlightPoint(call, request, first);
    reply.isFollowTargetUser = FollowsUser(call, call.account->id, request.toUserId);
    reply.userCardPacks = UserPackRecords(call);
    reply.userPackOpeners = UserOpenerRecords(call);
    reply.user = UserOf(call);
    reply.addExperience = rewards.experience;
    reply.coinCount = 0;
    reply.manualRate = ManualRateOf(call, room, call.account->id);
    // The reward row of the result screen: how often, the money, the condition and the scout points.
    const char* outcome = grant.win > 0 ? "勝利" : grant.win < 0 ? "敗北" : "引き分け";
    reply.coinDetail["MATCH_RESULT"] = {"1", std::to_string(rewards.money), outcome, std::to_string(grant.point)};
    if constexpr (requires { reply.leagueRecord; }) {
        const std::vector<UserLeagueRecordModel> records = LeagueProgress(call.db, call.account->id).Regions();
        const auto found = std::ranges::find(records, RegionOfMatch(call, room), &UserLeagueRecordModel::regionId);
        if (found != records.end()) reply.leagueRecord = std::make_shared<UserLeagueRecordModel>(*found);
    }
    return reply;
}

BattlePvpResultResponse PvpResult(CallContext& call, const BattlePvpResultRequest& request) {
    return RealtimeResult<BattlePvpResultResponse>(call, request, true);
}

BattlePvpResultTutorialResponse TutorialResult(CallContext& call, const BattlePvpResultTutorialRequest& request) {
    return RealtimeResult<BattlePvpResultTutorialResponse>(call, request, false);
}

/// The ids of `FirstTime` for the friend matches that gave their rewards on one of the server's days, by room: the
/// kind followed by the day's yyyymmdd.
std::string FriendRewardKind(int64_t now) {
    const Engine::CalendarTime local = Engine::DateTime::FromUnixSeconds(now).Local();
    return "friend-reward-" + std::to_string(local.year * 10000 + local.month * 100 + local.day);
}

/// How many friend matches have given the caller their rewards on the server's day.
int FriendRewardsToday(const CallContext& call) {
    SQLite::Statement row = Sql::Query(call.db, "SELECT COUNT(*) FROM applied_ids WHERE user_id = ? AND kind = ?",
                                       call.account->id, FriendRewardKind(call.now));
    return row.executeStep() ? row.getColumn(0).getInt() : 0;
}

/// Applies the caller's result of a friend match the first time only: the end of the room and, while the day's
/// friend matches with rewards last, the friend rewards and the scout points of `win`, with the packs that the points
/// complete in the answer. Returns whether the result was rewarded; a repeated result tells how the first was.
bool ApplyFriendResult(CallContext& call, const PvpRoom& room, int win, BattleFriendResultResponse& reply) {
    const uint32_t user = call.account->id;
    if (!FirstTime(call.db, user, kResultKind, room.id)) {
        SQLite::Statement row = Sql::Query(
            call.db, "SELECT 1 FROM applied_ids WHERE user_id = ? AND kind LIKE 'friend-reward-%' AND id = ?", user,
            std::to_string(room.id));
        return row.executeStep();
    }
    EndRoom(call, room);
    // A match that went through the relay pays for the play that went through it: an at-bat at the least, as a league
    // match given up before its first at-bat ended pays nothing, and no at-bat takes fewer frames each way than a
    // pitch does.
    if (PvpRooms(call.db).CarriedBoth(room) && !CarriedItsPitches(call, room, user, 1)) {
        call.log("friend room " + std::to_string(room.id) +
                 " went through the relay with fewer frames than an at-bat " + "takes: its result pays nothing");
        return false;
    }
    const MasterCatalog::PvpRule& rule = PvpRuleOf(call.master);
    if (FriendRewardsToday(call) >= rule.friendRewardMatches) return false;
    FirstTime(call.db, user, FriendRewardKind(call.now), room.id);
    Grant(call, {rule.friendMoney, rule.friendExperience});
    MatchPacks packs = GiveMatchPacks(call, win);
    reply.newCardPacks = std::move(packs.newCardPacks);
    reply.newUserCardPacks = std::move(packs.newUserCardPacks);
    return true;
}

/// A friend match's result: as it says for a room whose match went through the relay both ways; for one whose match
/// did not, as the caller's own reports tell it, a win by default when the other member was lost before the match.
BattleFriendResultResponse FriendResult(CallContext& call, const BattleFriendResultRequest& request) {
    const PvpRoom room = ResultRoom(call, {PvpRoom::Kind::Friend}, request.toUserId);
    const int win = std::clamp(request.win, -1, 1);
    // Where nobody can judge the match, nobody gains by it: it is void for both.
    if (!Applied(call.db, call.account->id, kResultKind, room.id) && request.giveup == 0) {
        if (const std::optional<std::string> unjudged = UnjudgedByNobody(call, room)) {
            call.log("the friend result " + std::to_string(win) + " of room " + std::to_string(room.id) +
                     " is of a match that nobody can judge (" + *unjudged + "): it is void");
            VoidMatch(call, room);
        }
    }
    if (Applied(call.db, call.account->id, kVoidKind, room.id)) {
        BattleFriendResultResponse reply;
        reply.Error = Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH;
        reply.ErrorRedirect = Network::ErrorRedirect::HOME;
        reply.user = UserOf(call);
        return reply;
    }
    if (!Applied(call.db, call.account->id, kResultKind, room.id)) {
        if (!PvpRooms(call.db).CarriedBoth(room)) {
            CheckPlayed(call, room, request, win);
        } else if (!CarriedItsPitches(call, room, call.account->id, PlateAppearancesOf(request))) {
            // A friend match ends when a member leaves it, so that its lines are of what went through the relay.
            call.log("friend room " + std::to_string(room.id) + " was reported with more pitches than the relay " +
                     "carried");
            throw Refusal{Network::ErrorCode::INVALID_RESULT};
        } else if (const RefereedMatch match = RefereedMatchOf(call, room);
                   win >= 0 && match.LostBy(call.account->id == room.hostUser ? 1 : 2)) {
            // A member by whose conduct the referee lost the match gave it up: he wins nothing by it, here either.
            call.log("the friend result " + std::to_string(win) + " of room " + std::to_string(room.id) + " is " +
                     "better than the loss of the member by whose conduct the referee lost the match (" + match.why +
                     "): he gave it up");
            throw Refusal{Network::ErrorCode::INVALID_RESULT};
        } else if (const std::optional<std::array<int, 2>> refereed =
                       request.giveup == 0 ? RefereedScore(call, room) : std::nullopt;
                   refereed && win != WinOf(*refereed, room, call.account->id)) {
            call.log("the friend result " + std::to_string(win) + " of room " + std::to_string(room.id) + " is not " +
                     "the one that " + RefereeSaid(*refereed));
            throw Refusal{Network::ErrorCode::INVALID_RESULT};
        } else if (request.giveup != 0 && win > 0 && !GaveUp(call, room, room.OtherOf(call.account->id))) {
            call.log("the friend result of room " + std::to_string(room.id) + " is a give-up that nobody made");
            throw Refusal{Network::ErrorCode::INVALID_RESULT};
        } else if (request.giveup != 0 && win < 0) {
            PvpRooms(call.db).MarkGaveUp(room.id, call.account->id);
        }
    }
    // Where the referee was lost by nobody's conduct, a friend match, of which the clients report no plays, pays no
    // better than the last views of the match that the relay carried from both members give the member: what both
    // told, or the worse for him where they differ.
    int paid = win;
    if (request.giveup == 0 && PvpRooms(call.db).CarriedBoth(room) && RefereeLostByNobody(call, room)) {
        const PvpRooms rooms(call.db);
        for (const uint32_t member : {room.hostUser, room.guestUser}) {
            const std::optional<MatchView> view = rooms.ToldView(room.id, member);
            paid = std::min(paid, view ? OutcomeOf(room, call.account->id, {view->awayScore, view->homeScore}) : 0);
        }
        if (paid != win) {
            call.log("the friend result " + std::to_string(win) + " of room " + std::to_string(room.id) + " by user " +
                     std::to_string(call.account->id) + " is paid as " + std::to_string(paid) +
                     ", as the views that both members told give it");
        }
    }
    const MasterCatalog::PvpRule& rule = PvpRuleOf(call.master);
    BattleFriendResultResponse reply;
    const bool rewarded = ApplyFriendResult(call, room, paid, reply);
    const int point = rewarded ? MatchPoint(call, paid) : 0;
    const int money = rewarded ? rule.friendMoney : 0;
    reply.coinDetail["MATCH_RESULT"] = {"1", std::to_string(money), "フレンド対戦", std::to_string(point)};
    reply.isFollowTargetUser = FollowsUser(call, call.account->id, request.toUserId);
    reply.userCardPacks = UserPackRecords(call);
    reply.userPackOpeners = UserOpenerRecords(call);
    reply.user = UserOf(call);
    reply.addExperience = rewarded ? rule.friendExperience : 0;
    reply.incentiveRest = std::max(0, rule.friendRewardMatches - FriendRewardsToday(call));
    return reply;
}

/// A friend match: the member who stays after the other has left it under way wins.
void FriendMemberLeft(CallContext& call, const PvpRoom& room, uint32_t user, int code, bool otherStays) {
    FirstTime(call.db, user, kFriendRelayLeftKind, room.id);
    const uint32_t other = room.OtherOf(user);
    if (otherStays) {
        // The lobby's departures and those after a result are no match left: only one in play counts, one that the
        // relay has carried both ways, before the game set's normal close.
        const bool underWay = (Applied(call.db, user, kFriendMatchAliveKind, room.id) ||
                               Applied(call.db, other, kFriendMatchAliveKind, room.id)) &&
                              PvpRooms(call.db).CarriedBoth(room);
        const bool reported =
            Applied(call.db, user, kResultKind, room.id) || Applied(call.db, other, kResultKind, room.id);
        if (code != Network::RealtimeCode::NORMAL && underWay && !reported) {
            FirstTime(call.db, user, kDepartureKind, room.id);
        }
        return;
    }
    // The last to go stayed after the other had left the match: it is his win, whether or not his client got as far
    // as reporting it. A result he has reported stands.
    if (!Applied(call.db, other, kDepartureKind, room.id) || Applied(call.db, user, kDepartureKind, room.id)) return;
    call.account = call.accounts.Find(user);
    if (!call.account) return;
    BattleFriendResultResponse ignored;
    ApplyFriendResult(call, room, 1, ignored);
}

/// The member who gave the room's league match between two players up by his conduct, where the clients end it with
/// no result as void (`SyncError_InvalidMatch`), and why: the member whose views the room's referee never held at the
/// plays that the clients disputed up to their limit of differences, every verdict of them having kept the other's view
/// as the referee's, while the referee held the other's at every dispute that it saw; or, once both have left, the
/// member whose view the verdict of the last disputed play kept and for whom the referee waited, his record of it never
/// having come, so that the other's client ended the match as invalid. None where the referee cannot say.
std::optional<ConductGiveUp> GivenUpByConduct(const CallContext& call, const PvpRoom& room, bool bothGone) {
    if (room.kind != PvpRoom::Kind::League || !HasReferee(call, room)) return std::nullopt;
    const RefereedMatch match = RefereedMatchOf(call, room);
    if (match.disputes.empty() || !FollowsMembers(call, room, match)) return std::nullopt;
    const PvpRooms rooms(call.db);
    const auto memberOf = [&room](uint8_t peer) { return peer == 1 ? room.hostUser : room.guestUser; };
    const auto name = [](uint8_t peer) { return std::string(peer == 1 ? "host" : "guest"); };
    // At the limit the clients ask no verdict of the last difference: every verdict before it kept the view that the
    // referee held, and so did every dispute that it saw. Where one member is still there, the referee must have seen
    // that last difference: a member who leaves after losing fewer verdicts leaves the other to play on alone.
    const int limit = InvalidMatchDifferences(call.master);
    const uint8_t held = match.disputes.front().agrees.size() == 1 ? match.disputes.front().agrees.front() : 0;
    bool reachedLimit = (held == 1 || held == 2) &&
                        static_cast<int>(match.disputes.size()) >= (bothGone ? std::max(limit - 1, 1) : limit) &&
                        std::ranges::all_of(match.disputes, [held](const RefereedDispute& dispute) {
                            return dispute.agrees == std::vector<uint8_t>{held};
                        });
    for (int verdict = 1; reachedLimit && verdict < limit; ++verdict) {
        reachedLimit = RightPeerOf(match, verdict) == held && rooms.RightPeer(room.id, verdict) == held;
    }
    if (reachedLimit) {
        const uint8_t loser = held == 1 ? 2 : 1;
        return ConductGiveUp{memberOf(loser),
                             "the clients ended it at their limit of differences, and the referee held the " +
                                 name(held) + "'s view of every disputed play that it saw (" +
                                 std::to_string(match.disputes.size()) + "): the " + name(loser) + " gave it up"};
    }
    // The member whose view the last verdict kept owes the other his record of the play.
    const auto last = std::ranges::find_if(match.disputes | std::views::reverse,
                                           [](const RefereedDispute& dispute) { return dispute.verdict > 0; });
    if (bothGone && last != match.disputes.rend() && last->agrees.size() == 1 && match.waiting == last->agrees) {
        const uint8_t owes = last->agrees.front();
        if (owes != 1 && owes != 2) return std::nullopt;
        return ConductGiveUp{memberOf(owes), "the verdict of disputed play " + std::to_string(last->number) +
                                                 " kept the " + name(owes) + "'s view, and the referee waited for " +
                                                 "his record of it in vain: he gave it up"};
    }
    return std::nullopt;
}

/// Books the room's league match as given up by `loser`, whose conduct ended it: his loss counts at once and pays
/// nothing, and the other member's win counts and pays once the rest of the match could have been played, as the win
/// of a give-up does, each once.
void BookGivenUp(CallContext& call, const PvpRoom& room, const ConductGiveUp& given) {
    BookLoserGaveUp(call, room, given);
    const auto caller = call.account;
    const uint32_t winner = room.OtherOf(given.loser);
    if (!Applied(call.db, winner, kResultKind, room.id)) {
        call.account = call.accounts.Find(winner);
        if (call.account) {
            BattlePvpResultRequest won;
            won.toUserId = given.loser;
            won.win = 1;
            won.giveup = 1;
            const PvpRoom now = PvpRooms(call.db).Find(room.id).value_or(room);
            RealtimeResult<BattlePvpResultResponse>(call, won, true, &now);
        }
    }
    call.account = caller;
}

/// A league match between two players that both have left before either took a result cannot go on: nobody is there
/// to take a member back. It is void, as the clients end a match whose differences reached their limit: the room
/// ends, no result of it is taken from either member, and neither is offered it again. The normal close is the game
/// set's, which a client playing on alone makes as it sends its result: it voids nothing. Nor is a room void whose
/// match the relay never carried both ways: its opponent never came, and the member who leaves the lobby's wait for him
/// is offered the match to take up against the computer.
void LeagueMemberLeft(CallContext& call, PvpRoom room, int code, bool otherStays) {
    // A member by whose conduct the referee lost the match gave it up, whoever of the two now leaves the relay.
    if (BookConductLoss(call, room)) return;
    if (code == Network::RealtimeCode::NORMAL || !PvpRooms(call.db).CarriedBoth(room)) return;
    for (const uint32_t member : {room.hostUser, room.guestUser}) {
        if (Applied(call.db, member, kResultKind, room.id)) return;
    }
    // Where the room's referee tells whose conduct ended the match, he gave it up: a lie that voids the match loses it.
    if (const std::optional<ConductGiveUp> given = GivenUpByConduct(call, room, !otherStays)) {
        BookGivenUp(call, room, *given);
        return;
    }
    if (otherStays) return;
    VoidMatch(call, room);
}

/// A result is known by its body and the room that it reports, the caller's latest: a copy sent again after a lost
/// answer gets the first answer whole, with the packs that the match gave.
template <class Request>
std::optional<std::string> ResultCopyKey(const CallContext& call, const Request& request) {
    const std::optional<PvpRoom> room = PvpRooms(call.db).LatestRoomOf(call.account->id);
    if (!room) return std::nullopt;
    return CopyKeys::Body(request) + "@" + std::to_string(room->id);
}

/// Before a played result of a match between two players: a wait, a while at most, for the room's referee to reach
/// its game set, which the packets of the last play came before.
template <class Request>
std::function<void()> AheadOfResult(CallContext& call, const Request& request) {
    const std::optional<PvpRoom> room = PvpRooms(call.db).LatestRoomOf(call.account->id);
    if (!room || request.giveup != 0 || !HasReferee(call, *room)) return {};
    // The relay's time as the result came, to which the call's judgement holds the referee after the wait.
    const std::optional<std::chrono::milliseconds> arrived = call.referees->RelayTime(room->sessionKey);
    if (arrived) call.relayArrival = arrived->count();
    return [wait = RefereeWait(call, *room), arrived] {
        wait(
            [arrived](const RefereedMatch& match) {
                // A match that waits at a barrier for a member whom it takes for gone comes to no game set while
                // he is away.
                return match.set || !match.waiting.empty() ||
                       (arrived && CaughtUpTo(match, (*arrived + kReportCarriedMargin).count()));
            },
            "the game set");
    };
}

}  // namespace

bool BookRefereeConductLoss(CallContext& call, const PvpRoom& room) {
    return room.IsFormed() && BookConductLoss(call, room);
}

void RoomMemberLeft(CallContext& call, const PvpRoom& room, uint32_t user, int code, bool otherStays) {
    if (!room.IsFormed() || !room.IsMember(user)) return;
    // The pitches that the other member reports from now on he plays alone: the relay carries none of them. But one
    // who leaves after the relay had lost the other, as a client gives up its wait for a peer that stopped answering,
    // was left alone by him: it is the leaver who plays on alone.
    if (otherStays && PvpRooms(call.db).CarriedBoth(room)) {
        const uint32_t other = room.OtherOf(user);
        PvpRooms(call.db).MarkOtherLeft(room, RelayLost(call, room, other) ? user : other);
    }
    if (room.kind == PvpRoom::Kind::Friend) FriendMemberLeft(call, room, user, code, otherStays);
    if (room.kind == PvpRoom::Kind::League) LeagueMemberLeft(call, room, code, otherStays);
}

void EndRelayPlaceOf(const CallContext& call, const PvpRoom& room, uint32_t user, const std::string& why) {
    if (!call.relay || room.kind == PvpRoom::Kind::Computer || !room.IsFormed() || !room.IsMember(user)) return;
    call.log("ended the relay connection of user " + std::to_string(user) + " in room " + std::to_string(room.id) +
             ": " + why);
    call.relay->Close(room.sessionKey, user == room.hostUser ? 1 : 2, Network::RealtimeCode::FORCE);
}

void AddPvpResultHandlers(Router& router) {
    router.Add(PvpResult, ResultCopyKey<BattlePvpResultRequest>);
    router.Add(TutorialResult, ResultCopyKey<BattlePvpResultTutorialRequest>);
    router.Add(FriendResult, ResultCopyKey<BattleFriendResultRequest>);
    router.AddAhead(AheadOfResult<BattlePvpResultRequest>);
    router.AddAhead(AheadOfResult<BattleFriendResultRequest>);
    router.Add(LeaveToComputer, ResultCopyKey<BattleLeaveRequest>);
    router.Add(CheckDigest);
    router.Add(MyDeck);
    router.Add(UseRefreshItem);
}

}  // namespace Korvex::Server
