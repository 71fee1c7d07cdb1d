#include <algorithm>
#include <limits>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PackRewards.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/state/AppliedIds.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Balances.h"
#include "server/state/holdings/CardPacks.h"
#include "server/state/holdings/Cards.h"
#include "server/state/progress/LeagueProgress.h"
#include "server/state/progress/PvpRooms.h"
#include "server/state/progress/TeamLines.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/pvp/NetPackets.h"

// The results of real-time and friend matches, each applied once per room, the running room that the client asks
// about, and the rests of the starting pitchers with the item that ends them.
namespace Korvex::Server {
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

const Migrations::Step kRatingTable{742, "league ratings", R"(
    CREATE TABLE pvp_ratings (
        user_id INTEGER PRIMARY KEY REFERENCES accounts (id),
        rating INTEGER NOT NULL);
)"};

constexpr int64_t kSecondsPerHour = 3600;
/// The ids of `FirstTime` for the result of a room.
constexpr const char* kResultKind = "pvp-result";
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

}  // namespace

std::optional<PvpRoom> EndedMatchOf(const CallContext& call) {
    const uint32_t user = call.account->id;
    const std::optional<PvpRoom> room = PvpRooms(call.db).LatestRoomOf(user);
    if (!room || room->kind != PvpRoom::Kind::League) return std::nullopt;
    if (room->status != PvpRoom::Status::Ended && !room->DoneOf(room->OtherOf(user))) return std::nullopt;
    if (!(user == room->hostUser ? room->hostTaken : room->guestTaken)) return std::nullopt;
    // Finished by the other member's result, and not yet reported by the caller: a room left and given up, or one
    // whose result the caller has seen, is no longer his to look at.
    if (!Applied(call.db, room->OtherOf(user), kResultKind, room->id) ||
        Applied(call.db, user, kResultKind, room->id)) {
        return std::nullopt;
    }
    // A match that the relay never carried both ways was the other member's alone: the caller was never in it.
    if (!PvpRooms(call.db).CarriedBoth(*room)) return std::nullopt;
    return room;
}

namespace {

/// Ends the room's match for the caller, and starts the rest of the pitcher who started for him. It goes on for the
/// other member until he is done with it too.
void EndRoom(CallContext& call, PvpRoom room) {
    PvpRooms rooms(call.db);
    rooms.Finish(room, call.account->id);
    const uint32_t user = call.account->id;
    const uint64_t starter = user == room.hostUser ? room.hostStarter : room.guestStarter;
    const int hours = PvpRuleOf(call.master).restHours;
    if (starter != 0 && hours > 0) rooms.Rest(user, starter, call.now + hours * kSecondsPerHour);
}

/// Adds the match's experience, and with each rank it reaches that rank's reward, which the result's rank-up dialog
/// shows as received.
void AddExperience(CallContext& call, int amount) {
    if (amount <= 0) return;
    call.account->experience += amount;
    RankUp(call, *call.account);
    call.accounts.Update(*call.account);
}

/// Whether every region of the group league's route has been won: the group league is over, and the league of the
/// whole map, with its map button, opens.
bool RouteWon(const CallContext& call, const LeagueProgress& progress) {
    const std::vector<LeagueGroupFlowModel>& route = call.master.Tables().groupFlow;
    const std::vector<UserLeagueRecordModel> records = progress.Regions();
    return !route.empty() && std::ranges::all_of(route, [&records](const LeagueGroupFlowModel& step) {
        const auto found = std::ranges::find(records, step.regionId, &UserLeagueRecordModel::regionId);
        return found != records.end() && found->bestWinStreak > 0;
    });
}

/// The change of the caller's standing in his region's league: a win adds to his wins and his streak, a loss ends
/// the streak, a draw leaves both.
UserLeagueRecordModel ChangeStanding(CallContext& call, int win) {
    LeagueProgress progress(call.db, call.account->id);
    const auto region = static_cast<RegionId>(call.account->regionId);
    const std::vector<UserLeagueRecordModel> records = progress.Regions();
    const auto found = std::ranges::find(records, region, &UserLeagueRecordModel::regionId);
    UserLeagueRecordModel record = found != records.end() ? *found : UserLeagueRecordModel{.regionId = region};
    if (win > 0) {
        ++record.totalWin;
        ++record.winStreak;
        record.bestWinStreak = std::max(record.bestWinStreak, record.winStreak);
    } else if (win < 0) {
        record.winStreak = 0;
    }
    progress.SetRegion(record);
    if (win > 0 && progress.Mode() == LeagueMode::GROUP && RouteWon(call, progress)) {
        progress.SetMode(LeagueMode::REGION);
    }
    return record;
}

struct Rewards {
    int money = 0;
    int experience = 0;
};

Rewards LeagueRewards(const MasterCatalog::PvpRule& rule, int win) {
    if (win > 0) return {rule.winMoney, rule.winExperience};
    if (win < 0) return {rule.loseMoney, rule.loseExperience};
    return {rule.drawMoney, rule.loseExperience};
}

void Grant(CallContext& call, const Rewards& rewards) {
    if (rewards.money > 0) Balances(call.db, call.account->id).Add(Currency::Money, rewards.money);
    AddExperience(call, rewards.experience);
}

/// The scout points that a result of `win` gives the packs under a scout man, by the master data's rule.
int MatchPoint(const CallContext& call, int win) {
    const auto& rules = call.master.Tables().matchPackRules;
    const auto rule = std::ranges::find(rules, win, &MasterCatalog::MatchPackRule::win);
    return rule != rules.end() ? rule->point : 0;
}

/// The user's league rating: the master data's start until his first league result.
int RatingOf(const CallContext& call, uint32_t userId) {
    SQLite::Statement row = Sql::Query(call.db, "SELECT rating FROM pvp_ratings WHERE user_id = ?", userId);
    return row.executeStep() ? row.getColumn(0).getInt() : PvpRuleOf(call.master).startRating;
}

/// Moves the rating by the rule's change for `win`; it never falls below 0.
void ChangeRating(CallContext& call, int win) {
    const MasterCatalog::PvpRule& rule = PvpRuleOf(call.master);
    const int change = win > 0 ? rule.winRating : win < 0 ? rule.loseRating : rule.drawRating;
    const int64_t rating = std::max<int64_t>(0, int64_t{RatingOf(call, call.account->id)} + change);
    Sql::Execute(call.db,
                 "INSERT INTO pvp_ratings (user_id, rating) VALUES (?, ?) "
                 "ON CONFLICT (user_id) DO UPDATE SET rating = excluded.rating",
                 call.account->id, static_cast<int>(std::min<int64_t>(rating, std::numeric_limits<int>::max())));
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

/// The shortest that a pitch of a real-time match takes with the play after it, and what a plate appearance adds to its
/// pitches (the batter comes up, the pitcher sets, the play that ends it runs out), in seconds of the game: in the
/// fastest honest play, the computer playing the player's side and every skip taken at once, a pitch took 3.8 to 4.1 s
/// and a plate appearance 4.7 to 5.4 s more over whole matches; together these take three quarters of each such match
/// or less, and the rest is left for matches of quicker plays.
constexpr int64_t kLeastSecondsPerPitch = 3;
constexpr int64_t kLeastSecondsPerPlateAppearance = 4;

/// The least time that a match of so many pitches and plate appearances takes to play.
int64_t LeastSecondsOf(int64_t pitches, int64_t plateAppearances) {
    return pitches * kLeastSecondsPerPitch + plateAppearances * kLeastSecondsPerPlateAppearance;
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
    // Where the two members' records conflict the match is invalid, whoever gave it up.
    if (played.invalid) {
        call.log("the result " + std::to_string(win) + " of room " + std::to_string(room.id) + " by user " +
                 std::to_string(user) + " is of a match whose two members' records conflict: it is invalid, and no " +
                 "result of it is taken");
        return true;
    }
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
        if (win != byAtBats) refuse("is not the one that the match's at-bats give");
        // No match pays two wins: one taken by the other member's give-up leaves none for a book's end.
        if (met && win > 0 && otherReported(1)) refuse("is a second win of one match");
    }
    // A played result is judged by the score book alone, and a give-up by who gave up: what the other member
    // reported refuses nothing of it.
    if (met) FirstTime(call.db, user, kReportedKind, ReportedId(room, win));
    return false;
}

/// The given-up matches whose pay is due once the rest of them could have been played, and whether it has been paid.
const Migrations::Step kGivenUpPaysTable{1078, "the pay of league matches given up", R"(
    CREATE TABLE pvp_given_up_pays (
        room_id INTEGER NOT NULL REFERENCES pvp_rooms (id),
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        win INTEGER NOT NULL, -- the result that the member reported: 1 a win, 0 a draw, -1 a loss
        due_at INTEGER NOT NULL,
        booked INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (room_id, user_id)) WITHOUT ROWID;
    CREATE INDEX pvp_given_up_pays_by_user ON pvp_given_up_pays (user_id, booked, due_at);
)"};

/// Whether the user played none of the room's match: he gave it up before its first at-bat ended, or between two
/// players he reported none of its at-bats himself.
bool PlayedNone(const CallContext& call, const PvpRoom& room, uint32_t user, bool givenUp) {
    const bool met = room.kind != PvpRoom::Kind::Computer && PvpRooms(call.db).CarriedBoth(room);
    return (givenUp && PlayedMatchOf(call, room, user).atBats == 0) ||
           (met && PvpRooms(call.db).DigestOf(room.id, user).atBats == 0);
}

/// When the user's match in the room, left or given up now, could have been played to its end: the pitches and plate
/// appearances of its score book after the room was formed, and then those of the rest as the server has played it
/// on to `finished`, and not before the rest of the last match that he left or gave up has been played too.
int64_t PlayedOnDue(CallContext& call, const PvpRoom& room, uint32_t user, const FinishedMatch& finished) {
    const PlayedMatch played = PlayedMatchOf(call, room, user);
    const int64_t playedOn = LeastSecondsOf(finished.playedOnPitches, finished.playedOnAppearances);
    SQLite::Statement last = Sql::Query(call.db,
                                        "SELECT MAX(due) FROM (SELECT MAX(due_at) AS due FROM pvp_left_matches WHERE "
                                        "user_id = ? UNION ALL SELECT MAX(due_at) FROM pvp_given_up_pays WHERE "
                                        "user_id = ?)",
                                        user, user);
    const int64_t lastDue = last.executeStep() && !last.getColumn(0).isNull() ? last.getColumn(0).getInt64() : 0;
    return std::max(room.formedAt + LeastSecondsOf(played.pitches, played.plateAppearances) + playedOn,
                    lastDue + playedOn);
}

/// Ends a league match between two players as void, as the clients end one whose differences reached their limit: no
/// result of it is taken from either member, and neither is offered it again.
void VoidMatch(CallContext& call, PvpRoom room) {
    for (const uint32_t member : {room.hostUser, room.guestUser}) FirstTime(call.db, member, kResultKind, room.id);
    room.hostDone = room.guestDone = true;
    room.status = PvpRoom::Status::Ended;
    PvpRooms(call.db).Update(room);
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

/// The user's win (1), draw (0) or loss (-1) of the room's match by its final score, the visitors' first.
int WinOf(const PvpRoom& room, uint32_t user, const std::array<int, 2>& score) {
    const bool away = (user == room.hostUser) == (room.battingFirst == 1);
    const int own = score[away ? 0 : 1];
    const int other = score[away ? 1 : 0];
    return own > other ? 1 : own < other ? -1 : 0;
}

/// What a result granted: the outcome counted, the rewards and the scout points.
struct ResultGrant {
    int win = 0;
    Rewards rewards;
    int point = 0;
};

void KeepGrant(CallContext& call, const PvpRoom& room, const ResultGrant& grant) {
    Sql::Execute(call.db,
                 "INSERT OR IGNORE INTO pvp_result_grants (room_id, user_id, win, money, experience, point) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 room.id, call.account->id, grant.win, grant.rewards.money, grant.rewards.experience, grant.point);
}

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

/// The answer of a real-time result; the rewards and the standing are applied the first time only.
template <class Reply, class Request>
Reply RealtimeResult(CallContext& call, const Request& request, bool standing) {
    const PvpRoom room = ResultRoom(call, {PvpRoom::Kind::League, PvpRoom::Kind::Computer}, request.toUserId);
    const uint32_t user = call.account->id;
    // The tutorial's room is reported as the tutorial's result, and paid once for the account.
    const bool tutorialRoom = Applied(call.db, user, kTutorialRoomKind, room.id);
    if (tutorialRoom && standing) {
        call.log("user " + std::to_string(user) + " reported the tutorial's room as a league match");
        throw Refusal{Network::ErrorCode::INVALID_RESULT};
    }
    const int win = std::clamp(request.win, -1, 1);
    if (!tutorialRoom && !Applied(call.db, user, kResultKind, room.id) && CheckPlayed(call, room, request, win)) {
        VoidMatch(call, room);
    }
    // A match given up before its first at-bat ended was not played: its win or loss counts, and it pays nothing. Nor
    // was one between two players by a member who reported none of its at-bats himself.
    const bool unplayed = !tutorialRoom && PlayedNone(call, room, user, request.giveup != 0);
    // A given-up match pays no sooner than the rest of it could have been played, nor does a win or draw by a give-up
    // count sooner: when that time is still to come, the server books them then. A loss counts at once.
    bool deferred = false;
    int64_t due = 0;
    if (!tutorialRoom && request.giveup != 0 && (!unplayed || win >= 0)) {
        if (!Applied(call.db, user, kResultKind, room.id)) {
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
            ChangeStanding(call, win);
            ChangeRating(call, win);
            PvpRooms(call.db).CountResult(call.account->id, win);
            TeamLines(call.db, call.account->id).Add(room.id, TeamLineOf(request));
        }
        if (deferred) {
            Sql::Execute(call.db, "INSERT INTO pvp_given_up_pays (room_id, user_id, win, due_at) VALUES (?, ?, ?, ?)",
                         room.id, user, win, due);
            call.log("user " + std::to_string(user) + " gave up room " + std::to_string(room.id) +
                     ", whose result is booked once the rest has been played, " + std::to_string(due - call.now) +
                     " s from now");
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
        const auto found =
            std::ranges::find(records, static_cast<RegionId>(call.account->regionId), &UserLeagueRecordModel::regionId);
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
    if (!Applied(call.db, call.account->id, kResultKind, room.id)) {
        if (!PvpRooms(call.db).CarriedBoth(room)) {
            CheckPlayed(call, room, request, win);
        } else if (!CarriedItsPitches(call, room, call.account->id, PlateAppearancesOf(request))) {
            // A friend match ends when a member leaves it, so that its lines are of what went through the relay.
            call.log("friend room " + std::to_string(room.id) + " was reported with more pitches than the relay " +
                     "carried");
            throw Refusal{Network::ErrorCode::INVALID_RESULT};
        } else if (request.giveup != 0 && win > 0 && !GaveUp(call, room, room.OtherOf(call.account->id))) {
            call.log("the friend result of room " + std::to_string(room.id) + " is a give-up that nobody made");
            throw Refusal{Network::ErrorCode::INVALID_RESULT};
        } else if (request.giveup != 0 && win < 0) {
            PvpRooms(call.db).MarkGaveUp(room.id, call.account->id);
        }
    }
    const MasterCatalog::PvpRule& rule = PvpRuleOf(call.master);
    BattleFriendResultResponse reply;
    const bool rewarded = ApplyFriendResult(call, room, win, reply);
    const int point = rewarded ? MatchPoint(call, win) : 0;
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

/// The matches that players left to the computer, each with the end that the server played it to and the moment from
/// which it has been played as long as its pitches and plate appearances take, and whether it has been booked.
const Migrations::Step kLeftMatchesTable{1068, "league matches left to the computer", R"(
    CREATE TABLE pvp_left_matches (
        room_id INTEGER PRIMARY KEY REFERENCES pvp_rooms (id),
        user_id INTEGER NOT NULL REFERENCES accounts (id),
        visitor_runs INTEGER NOT NULL,
        home_runs INTEGER NOT NULL,
        due_at INTEGER NOT NULL,
        booked INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX pvp_left_matches_by_user ON pvp_left_matches (user_id, booked, due_at);
)"};
/// The team line of each left match, the player's reports and the server's play after them; none for the matches left
/// before it was kept, whose line is the reports' alone.
const Migrations::Step kLeftMatchLinesColumns{1091, "team lines of league matches left to the computer", R"(
    ALTER TABLE pvp_left_matches ADD COLUMN at_bats INTEGER;
    ALTER TABLE pvp_left_matches ADD COLUMN hits INTEGER;
    ALTER TABLE pvp_left_matches ADD COLUMN outs INTEGER;
    ALTER TABLE pvp_left_matches ADD COLUMN earned_runs INTEGER;
)"};

/// Books the match of the room that the caller left to the computer, as the score that the server played it to: the
/// money and experience, the standing, the rating, the team line of the match as the server played it, and the scout
/// points.
void BookLeftMatch(CallContext& call, const PvpRoom& room, const std::array<int, 2>& score,
                   const std::optional<TeamLines::Sum>& line) {
    const uint32_t user = call.account->id;
    const int win = WinOf(room, user, score);
    call.log("user " + std::to_string(user) + " left room " + std::to_string(room.id) + " to the computer, which " +
             "ended it " + std::to_string(score[0]) + " to " + std::to_string(score[1]));
    Grant(call, LeagueRewards(PvpRuleOf(call.master), win));
    ChangeStanding(call, win);
    ChangeRating(call, win);
    PvpRooms(call.db).CountResult(user, win);
    // The season's team line has the match as the server played it: the player's reports and the server's play after
    // them; a match left before the line was kept has the reports' alone.
    TeamLines(call.db, user).Add(room.id, line ? *line : ReportedTeamLine(call, room, user));
    GiveMatchPacks(call, win);
}

}  // namespace

void BookLeftMatches(CallContext& call) {
    const uint32_t user = call.account->id;
    struct Due {
        int64_t roomId;
        std::array<int, 2> score;
        std::optional<TeamLines::Sum> line;
    };
    std::vector<Due> due;
    SQLite::Statement rows =
        Sql::Query(call.db,
                   "SELECT room_id, visitor_runs, home_runs, at_bats, hits, outs, earned_runs FROM pvp_left_matches "
                   "WHERE user_id = ? AND booked = 0 AND due_at <= ? ORDER BY due_at, room_id",
                   user, call.now);
    while (rows.executeStep()) {
        Due match{rows.getColumn(0).getInt64(), {rows.getColumn(1).getInt(), rows.getColumn(2).getInt()}, {}};
        if (!rows.getColumn(3).isNull()) {
            match.line = TeamLines::Sum{.atBats = rows.getColumn(3).getInt64(),
                                        .hits = rows.getColumn(4).getInt64(),
                                        .outs = rows.getColumn(5).getInt64(),
                                        .earnedRuns = rows.getColumn(6).getInt64()};
        }
        due.push_back(match);
    }
    for (const Due& match : due) {
        const std::optional<PvpRoom> room = PvpRooms(call.db).Find(match.roomId);
        Sql::Execute(call.db, "UPDATE pvp_left_matches SET booked = 1 WHERE room_id = ?", match.roomId);
        if (room) BookLeftMatch(call, *room, match.score, match.line);
    }
    // The given-up matches whose time has come are paid as their results pay; their results counted already.
    std::vector<std::pair<int64_t, int>> pays;
    SQLite::Statement given = Sql::Query(call.db,
                                         "SELECT room_id, win FROM pvp_given_up_pays WHERE user_id = ? AND booked = 0 "
                                         "AND due_at <= ? ORDER BY due_at, room_id",
                                         user, call.now);
    while (given.executeStep()) pays.emplace_back(given.getColumn(0).getInt64(), given.getColumn(1).getInt());
    for (const auto& [roomId, win] : pays) {
        Sql::Execute(call.db, "UPDATE pvp_given_up_pays SET booked = 1 WHERE room_id = ? AND user_id = ?", roomId,
                     user);
        const std::optional<PvpRoom> room = PvpRooms(call.db).Find(roomId);
        if (!room) continue;
        call.log("user " + std::to_string(user) + " is booked room " + std::to_string(roomId) + ", given up, as " +
                 std::to_string(win));
        // A loss counted as it came; a win or draw counts now, with the team line of the user's own book.
        if (win >= 0) {
            ChangeStanding(call, win);
            ChangeRating(call, win);
            PvpRooms(call.db).CountResult(user, win);
            TeamLines(call.db, user).Add(roomId, ReportedTeamLine(call, *room, user));
        }
        if (PlayedNone(call, *room, user, true)) continue;
        Grant(call, LeagueRewards(PvpRuleOf(call.master), win));
        GiveMatchPacks(call, win);
    }
}

namespace {

/// The caller has left his running league match to the computer. Against a computer-run user nobody else plays it on:
/// the server plays the rest itself from where his reports leave it and books its result as his, paid as a win, a
/// draw or a loss is, once, when the match has lasted as long as the same match played would: its pitches and plate
/// appearances, those that he reported and those that the server played, after the room was formed, and after the
/// server has played the rest of the last match that he left to it. A match left before its first at-bat ended was
/// not played: it is given up, counted as a loss, and pays nothing. A match between two players goes on with the
/// other member, whose result tells it.
BattleLeaveResponse LeaveToComputer(CallContext& call, const BattleLeaveRequest& request) {
    const uint32_t user = call.account->id;
    BookLeftMatches(call);
    const std::optional<PvpRoom> room = PvpRooms(call.db).OpenRoomOf(user);
    if (!room || !room->IsFormed() || room->kind == PvpRoom::Kind::Friend) {
        throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    }
    if (room->OtherOf(user) != request.toUserId) throw Refusal{Network::ErrorCode::INVALID_RESULT};
    BattleLeaveResponse reply;
    reply.user = UserOf(call);
    if (room->kind != PvpRoom::Kind::Computer || Applied(call.db, user, kTutorialRoomKind, room->id)) return reply;
    if (Applied(call.db, user, kResultKind, room->id)) return reply;
    // The server plays on only from a situation that its score book can reach in the time that it has had: more
    // pitches than the time since the room was formed allows are no match to finish.
    const PlayedMatch played = PlayedMatchOf(call, *room, user);
    const int64_t pitches = played.pitches;
    if (call.now - room->formedAt < LeastSecondsOf(pitches, played.plateAppearances)) {
        call.log("user " + std::to_string(user) + " left room " + std::to_string(room->id) + " to the computer " +
                 "from reports that its time cannot give");
        throw Refusal{Network::ErrorCode::INVALID_RESULT};
    }
    FirstTime(call.db, user, kResultKind, room->id);
    if (played.atBats == 0) {
        KeepGrant(call, *room, {.win = -1});
        call.log("user " + std::to_string(user) + " left room " + std::to_string(room->id) +
                 " before its first at-bat ended: given up");
        ChangeStanding(call, -1);
        ChangeRating(call, -1);
        PvpRooms(call.db).CountResult(user, -1);
        TeamLines(call.db, user).Add(room->id, {});
    } else {
        const FinishedMatch finished = FinishedMatchOf(call, *room, user);
        // The match is paid when the server has played it on, by no result: a result of it grants nothing.
        KeepGrant(call, *room, {.win = WinOf(*room, user, finished.score)});
        const int64_t due = PlayedOnDue(call, *room, user, finished);
        // The team line is drawn now with the rest of the match, and counts when the match is booked.
        const TeamLines::Sum line = ReportedTeamLine(call, *room, user, finished);
        Sql::Execute(call.db,
                     "INSERT INTO pvp_left_matches (room_id, user_id, visitor_runs, home_runs, due_at, at_bats, hits, "
                     "outs, earned_runs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     room->id, user, finished.score[0], finished.score[1], due, line.atBats, line.hits, line.outs,
                     line.earnedRuns);
        if (due > call.now) {
            call.log("user " + std::to_string(user) + " left room " + std::to_string(room->id) + " to the computer, " +
                     "which plays it on until " + std::to_string(due - call.now) + " s from now");
        }
    }
    EndRoom(call, *room);
    BookLeftMatches(call);
    reply.user = UserOf(call);
    return reply;
}

/// The real-time match that the caller has been handed and not finished, with both users.
/// The league match between two players that the other member has finished while the caller was away: both users
/// and the final score, without a room or a situation, so that the caller sees its result and reports his own.
BattleCheckDigestResponse EndedMatchDigest(CallContext& call) {
    BattleCheckDigestResponse reply;
    const std::optional<PvpRoom> room = EndedMatchOf(call);
    if (!room) return reply;
    const std::optional<Account> host = call.accounts.Find(room->hostUser);
    const std::optional<Account> guest = call.accounts.Find(room->guestUser);
    if (!host || !guest) return reply;
    const bool hostAway = room->battingFirst == 1;
    reply.userList = std::vector<std::shared_ptr<UserModel>>{UserOf(call, hostAway ? *host : *guest),
                                                             UserOf(call, hostAway ? *guest : *host)};
    reply.teamSoulList = {0, 0};
    reply.totalScore = ReportedScore(call, *room);
    return reply;
}

BattleCheckDigestResponse CheckDigest(CallContext& call, const Network::Api&) {
    BookLeftMatches(call);
    BattleCheckDigestResponse reply;
    const uint32_t user = call.account->id;
    const std::optional<PvpRoom> room = PvpRooms(call.db).OpenRoomOf(user);
    if (!room || !room->IsFormed() || room->kind == PvpRoom::Kind::Friend ||
        !(user == room->hostUser ? room->hostTaken : room->guestTaken) || EndedMatchOf(call)) {
        return EndedMatchDigest(call);
    }
    const std::optional<Account> host = call.accounts.Find(room->hostUser);
    const std::optional<Account> guest = call.accounts.Find(room->guestUser);
    if (!host || !guest) return reply;
    // The visitor first: the host's side bats first when battingFirst is 1.
    const bool hostAway = room->battingFirst == 1;
    reply.userList = std::vector<std::shared_ptr<UserModel>>{UserOf(call, hostAway ? *host : *guest),
                                                             UserOf(call, hostAway ? *guest : *host)};
    reply.teamSoulList = {0, 0};
    reply.totalScore = {0, 0};
    // The match stands where a rejoining player would step in: the batter due up against the pitcher who faces him,
    // in the next half after a third out, with the count of the at-bat under way.
    reply.stepInCondition = StandingStepIn(call, *room);
    reply.totalScore = reply.stepInCondition->totalScore;
    auto model = std::make_shared<QuickRoomModel>();
    model->quickRoomId = room->kind == PvpRoom::Kind::Friend ? room->number : static_cast<uint32_t>(room->id);
    model->type =
        static_cast<uint8_t>(user == room->hostUser ? QuickRoomModel::HostType::Host : QuickRoomModel::HostType::Guest);
    model->lobbyStatus = static_cast<uint32_t>(room->status);
    reply.quickRoom = model;
    return reply;
}

/// Whether the deck's starting rotation is all resting: every card in a starter's place rests.
bool AllStartersRest(const CardList& deck) {
    int starters = 0;
    for (const CardPtr& card : deck) {
        if (!card || card->d.empty()) continue;
        const auto place = static_cast<int>(card->d.front().position);
        if (place < static_cast<int>(Baseball::Position::STARTER_1) ||
            place > static_cast<int>(Baseball::Position::STARTER_5)) {
            continue;
        }
        ++starters;
        if (!card->IsDuringGameInterval()) return false;
    }
    return starters > 0;
}

MyDeckResponse MyDeck(CallContext& call, const MyDeckRequest& request) {
    MyDeckResponse reply{.myDeck = DeckOf(call, request.deck)};
    reply.isFullUseStarterPitcher = AllStartersRest(reply.myDeck);
    reply.refreshItemGold = PvpRuleOf(call.master).refreshItemGold;
    return reply;
}

/// Ends the rest of every card for the item's price in gold. With nothing resting nothing is charged, so a call
/// repeated after a lost answer costs nothing more.
UseRefreshIntervalItemResponse UseRefreshItem(CallContext& call, const UseRefreshIntervalItemRequest& request) {
    const uint32_t user = call.account->id;
    PvpRooms rooms(call.db);
    if (!rooms.Rests(user, call.now).empty()) {
        if (!Balances(call.db, user).SpendGold(PvpRuleOf(call.master).refreshItemGold)) {
            throw Refusal{Network::ErrorCode::GOLD_NOT_ENOUGH};
        }
        rooms.EndRests(user, call.now);
    }
    return {.myDeck = DeckOf(call, request.deck), .user = UserOf(call)};
}

}  // namespace

void ApplyRests(const CallContext& call, uint32_t userId, CardList& cards) {
    const std::map<uint64_t, int64_t> rests = PvpRooms(call.db).Rests(userId, call.now);
    if (rests.empty()) return;
    for (CardPtr& card : cards) {
        if (!card) continue;
        const auto rest = rests.find(card->id);
        if (rest == rests.end()) continue;
        card = std::make_shared<UserCharaDataModel>(*card);
        card->gameInterval = Engine::DateTime::FromUnixSeconds(rest->second);
    }
}

void FillTeamRecord(const CallContext& call, uint32_t userId, UserModel& user) {
    const auto& config = call.master.Tables().config;
    const auto row = std::ranges::find(config, ConfigParameter::LeagueTeamRecordCount, &MasterCatalog::ConfigRow::id);
    const int count = row != config.end() && !row->values.empty() ? Engine::Math::ToInt(row->values[0]) : 0;
    // The matches that he left to the computer count once the server has played them: until then the record says so.
    SQLite::Statement running =
        Sql::Query(call.db, "SELECT MAX(due_at) FROM pvp_left_matches WHERE user_id = ? AND booked = 0", userId);
    std::optional<Engine::DateTime> autoMatchEndAt;
    if (running.executeStep() && !running.getColumn(0).isNull()) {
        autoMatchEndAt = Engine::DateTime::FromUnixSeconds(running.getColumn(0).getInt64());
    }
    const TeamLines::Sum sum = TeamLines(call.db, userId).Latest(count);
    if (sum.matches == 0) {
        if (user.teamRecord) {
            user.teamRecord = std::make_shared<TeamRecordModel>(*user.teamRecord);
            user.teamRecord->autoMatchEndAt = autoMatchEndAt;
        }
        return;
    }
    auto record = std::make_shared<TeamRecordModel>();
    record->autoMatchEndAt = autoMatchEndAt;
    record->battingAverage =
        sum.atBats > 0 ? static_cast<float>(static_cast<double>(sum.hits) / static_cast<double>(sum.atBats)) : 0.0F;
    // Earned runs over nine innings of outs, as the box score reckons it; none before an out.
    record->era =
        sum.outs > 0
            ? Engine::Format("{0:0.00}", static_cast<double>(sum.earnedRuns) * 27.0 / static_cast<double>(sum.outs))
            : (user.teamRecord ? user.teamRecord->era : std::string());
    user.teamRecord = record;
}

void FillPvpRecord(const CallContext& call, uint32_t userId, UserPvpStatusModel& status) {
    const PvpRooms::Record record = PvpRooms(call.db).RecordOf(userId);
    status.winCount = static_cast<uint32_t>(record.wins);
    status.drawCount = static_cast<uint32_t>(record.draws);
    status.loseCount = static_cast<uint32_t>(record.losses);
    status.ratingPoint = static_cast<uint32_t>(RatingOf(call, userId));
}

const MasterCatalog::PvpRule& PvpRuleOf(const MasterData& master) {
    static const MasterCatalog::PvpRule kDefaults;
    const auto& rules = master.Tables().pvpRules;
    return rules.empty() ? kDefaults : rules.front();
}

namespace {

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

/// A league match between two players that both have left before either took a result cannot go on: nobody is there
/// to take a member back. It is void, as the clients end a match whose differences reached their limit: the room
/// ends, no result of it is taken from either member, and neither is offered it again. The normal close is the game
/// set's, which a client playing on alone makes as it sends its result: it voids nothing. Nor is a room void whose
/// match the relay never carried both ways: its opponent never came, and the member who leaves the lobby's wait for him
/// is offered the match to take up against the computer.
void LeagueMemberLeft(CallContext& call, PvpRoom room, int code, bool otherStays) {
    if (otherStays || code == Network::RealtimeCode::NORMAL || !PvpRooms(call.db).CarriedBoth(room)) return;
    for (const uint32_t member : {room.hostUser, room.guestUser}) {
        if (Applied(call.db, member, kResultKind, room.id)) return;
    }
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

}  // namespace

void RoomMemberLeft(CallContext& call, const PvpRoom& room, uint32_t user, int code, bool otherStays) {
    if (!room.IsFormed() || !room.IsMember(user)) return;
    // The pitches that the other member reports from now on he plays alone: the relay carries none of them.
    if (otherStays && PvpRooms(call.db).CarriedBoth(room)) PvpRooms(call.db).MarkOtherLeft(room.id, room.OtherOf(user));
    if (room.kind == PvpRoom::Kind::Friend) FriendMemberLeft(call, room, user, code, otherStays);
    if (room.kind == PvpRoom::Kind::League) LeagueMemberLeft(call, room, code, otherStays);
}

void AddPvpResultHandlers(Router& router) {
    router.Add(PvpResult, ResultCopyKey<BattlePvpResultRequest>);
    router.Add(TutorialResult, ResultCopyKey<BattlePvpResultTutorialRequest>);
    router.Add(FriendResult, ResultCopyKey<BattleFriendResultRequest>);
    router.Add(LeaveToComputer, ResultCopyKey<BattleLeaveRequest>);
    router.Add(CheckDigest);
    router.Add(MyDeck);
    router.Add(UseRefreshItem);
}

}  // namespace Korvex::Server
