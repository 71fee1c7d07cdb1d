#include "server/handlers/matches/PvpResultParts.h"

#include <algorithm>
#include <limits>

#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Balances.h"
#include "server/state/progress/LeagueHistory.h"
#include "server/state/progress/LeagueProgress.h"
#include "server/state/progress/PvpRooms.h"

// What a result of a real-time match counts and pays: the standing in the region's league, the rating, the money and
// experience, the rest of the starter who pitched it, and the least time that its play takes.
namespace Korvex::Server {
namespace {

constexpr int64_t kSecondsPerHour = 3600;

const Migrations::Step kRatingTable{742, "league ratings", R"(
    CREATE TABLE pvp_ratings (
        user_id INTEGER PRIMARY KEY REFERENCES accounts (id),
        rating INTEGER NOT NULL);
)"};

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

/// The shortest that a pitch of a real-time match takes with the play after it, and what a plate appearance adds to its
/// pitches (the batter comes up, the pitcher sets, the play that ends it runs out), in seconds of the game: in the
/// fastest honest play, the computer playing the player's side and every skip taken at once, a pitch took 3.8 to 4.1 s
/// and a plate appearance 4.7 to 5.4 s more over whole matches; together these take three quarters of each such match
/// or less, and the rest is left for matches of quicker plays.
constexpr int64_t kLeastSecondsPerPitch = 3;
constexpr int64_t kLeastSecondsPerPlateAppearance = 4;

}  // namespace

namespace PvpResults {

void EndRoom(CallContext& call, PvpRoom room) {
    PvpRooms rooms(call.db);
    rooms.Finish(room, call.account->id);
    const uint32_t user = call.account->id;
    const uint64_t starter = user == room.hostUser ? room.hostStarter : room.guestStarter;
    const int hours = PvpRuleOf(call.master).restHours;
    if (starter != 0 && hours > 0) rooms.Rest(user, starter, call.now + hours * kSecondsPerHour);
}

RegionId RegionOfMatch(const CallContext& call, const PvpRoom& room) {
    const int region = room.RegionOf(call.account->id);
    return static_cast<RegionId>(region > 0 ? region : call.account->regionId);
}

UserLeagueRecordModel ChangeStanding(CallContext& call, const PvpRoom& room, int win) {
    LeagueProgress progress(call.db, call.account->id);
    const RegionId region = RegionOfMatch(call, room);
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

void KeepInHistory(CallContext& call, const PvpRoom& room, int win, int runs, int opponentRuns, bool givenUp) {
    const uint32_t opponent = room.OtherOf(call.account->id);
    const std::optional<Account> other = call.accounts.Find(opponent);
    LeagueHistory(call.db, call.account->id)
        .Add({.roomId = room.id,
              .win = win,
              .teamId = call.account->teamId,
              .opponentId = opponent,
              .opponentTeamId = other ? other->teamId : 0,
              .runs = runs,
              .opponentRuns = opponentRuns,
              .givenUp = givenUp});
}

Rewards LeagueRewards(const MasterCatalog::PvpRule& rule, int win) {
    if (win > 0) return {rule.winMoney, rule.winExperience};
    if (win < 0) return {rule.loseMoney, rule.loseExperience};
    return {rule.drawMoney, rule.loseExperience};
}

void Grant(CallContext& call, const Rewards& rewards) {
    if (rewards.money > 0) Balances(call.db, call.account->id).Add(Currency::Money, rewards.money);
    AddExperience(call, rewards.experience);
}

int RatingOf(const CallContext& call, uint32_t userId) {
    SQLite::Statement row = Sql::Query(call.db, "SELECT rating FROM pvp_ratings WHERE user_id = ?", userId);
    return row.executeStep() ? row.getColumn(0).getInt() : PvpRuleOf(call.master).startRating;
}

void ChangeRating(CallContext& call, int win) {
    const MasterCatalog::PvpRule& rule = PvpRuleOf(call.master);
    const int change = win > 0 ? rule.winRating : win < 0 ? rule.loseRating : rule.drawRating;
    const int64_t rating = std::max<int64_t>(0, int64_t{RatingOf(call, call.account->id)} + change);
    Sql::Execute(call.db,
                 "INSERT INTO pvp_ratings (user_id, rating) VALUES (?, ?) "
                 "ON CONFLICT (user_id) DO UPDATE SET rating = excluded.rating",
                 call.account->id, static_cast<int>(std::min<int64_t>(rating, std::numeric_limits<int>::max())));
}

int64_t LeastSecondsOf(int64_t pitches, int64_t plateAppearances) {
    return pitches * kLeastSecondsPerPitch + plateAppearances * kLeastSecondsPerPlateAppearance;
}

}  // namespace PvpResults

const MasterCatalog::PvpRule& PvpRuleOf(const MasterData& master) {
    static const MasterCatalog::PvpRule kDefaults;
    const auto& rules = master.Tables().pvpRules;
    return rules.empty() ? kDefaults : rules.front();
}

}  // namespace Korvex::Server
