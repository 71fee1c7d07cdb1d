#include <algorithm>
#include <map>

#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/state/AppliedIds.h"
#include "server/state/holdings/Balances.h"
#include "server/state/progress/LeagueHistory.h"
#include "server/state/progress/LeagueProgress.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/battle/LeagueMessages.h"

namespace Korvex::Server {
namespace {

constexpr int kTopLevel = 5;

/// For each group of regions: how many of its regions have reached each best win streak from 1 to 5.
struct AreaProgress {
    int regions = 0;
    std::array<int, kTopLevel> reached{};
};

std::map<int, AreaProgress> ProgressByArea(const CallContext& call) {
    std::map<int, AreaProgress> areas;
    const std::vector<UserLeagueRecordModel> records = LeagueProgress(call.db, call.account->id).Regions();
    for (const RegionMasterModel& region : call.master.Tables().regions) {
        const int group = static_cast<int>(region.groupId);
        if (group < 1) continue;  // the practice regions belong to no title
        AreaProgress& area = areas[group];
        ++area.regions;
        const auto record = std::ranges::find(records, region.id, &UserLeagueRecordModel::regionId);
        const int best = record == records.end() ? 0 : static_cast<int>(record->bestWinStreak);
        for (int level = 1; level <= std::min(best, kTopLevel); ++level) ++area.reached[static_cast<size_t>(level - 1)];
    }
    return areas;
}

int RewardGold(const CallContext& call, int level) {
    const auto& rewards = call.master.Tables().titleRewards;
    const auto row = std::ranges::find(rewards, level, &MasterCatalog::TitleRewardRow::level);
    return row == rewards.end() ? 0 : row->gold;
}

const TitleMasterModel* TitleOf(const CallContext& call, int id) {
    const auto& titles = call.master.Tables().titles;
    const auto found = std::ranges::find(titles, id, &TitleMasterModel::id);
    return found == titles.end() ? nullptr : &*found;
}

/// Records every title whose level each region of its group has now reached.
void RecordWonTitles(CallContext& call) {
    const std::map<int, AreaProgress> areas = ProgressByArea(call);
    LeagueProgress progress(call.db, call.account->id);
    for (const TitleMasterModel& title : call.master.Tables().titles) {
        const auto area = areas.find(title.targetAreaId);
        const int level = title.dominationWinCount;
        if (area == areas.end() || level < 1 || level > kTopLevel || area->second.regions == 0) continue;
        if (area->second.reached[static_cast<size_t>(level - 1)] >= area->second.regions) {
            progress.WinTitle(title.id, call.now);
        }
    }
}

/// The user's titles and how far he has come in each group. The list shows a row for each group, marked with the
/// group's level and drawn as won once its first level is: so one title of each group is listed, the highest he has
/// won there, or the first while he has won none.
GetAchievedTitleResponse AchievedTitles(CallContext& call, const GetAchievedTitleRequest&) {
    RecordWonTitles(call);
    const std::vector<LeagueProgress::WonTitle> won = LeagueProgress(call.db, call.account->id).Titles();
    const auto hasWon = [&won](int id) { return std::ranges::count(won, id, &LeagueProgress::WonTitle::titleId) > 0; };
    GetAchievedTitleResponse reply;
    reply.achievedRewardIds = std::vector<int>{};
    for (const LeagueProgress::WonTitle& title : won) {
        if (title.rewardGiven) reply.achievedRewardIds->push_back(title.titleId);
    }
    const auto& titles = call.master.Tables().titles;
    std::map<int, int> listedLevel;  // by area: the highest level won, at least 1
    for (const TitleMasterModel& title : titles) {
        int& level = listedLevel.try_emplace(title.targetAreaId, 1).first->second;
        if (hasWon(title.id)) level = std::max(level, title.dominationWinCount);
    }
    for (const TitleMasterModel& title : titles) {
        reply.visibleInList.push_back(title.dominationWinCount == listedLevel[title.targetAreaId]);
    }
    for (const auto& [area, progress] : ProgressByArea(call)) {
        const auto& r = progress.reached;
        reply.progressList.push_back({.v5Count = r[4],
                                      .v4Count = r[3],
                                      .v3Count = r[2],
                                      .v2Count = r[1],
                                      .v1Count = r[0],
                                      .maxCount = progress.regions,
                                      .targetAreaId = area});
    }
    return reply;
}

/// The help desk's history's look of a result: 1 a win, 2 a loss, 3 a draw.
uint32_t ResultTypeOf(int win) {
    return win > 0 ? 1 : win < 0 ? 2 : 3;
}

/// The help desk's league rewards: what each title gives, and the weekly ranking's tiers; and the user's latest league
/// matches, the latest first.
BattleHelpResponse Help(CallContext& call, const BattleHelpRequest&) {
    BattleHelpResponse reply;
    for (const TitleMasterModel& title : call.master.Tables().titles) {
        auto incentive = std::make_shared<UserIncentiveModel>();
        incentive->itemType = PresentType::GOLD;
        incentive->itemNum = RewardGold(call, title.dominationWinCount);
        incentive->comment = title.name;
        reply.LeagueIncentives.push_back(
            {.leagueId = static_cast<uint32_t>(title.id), .title = title.name, .incentive = incentive});
    }
    reply.PvpRankingIncentives = WeeklyRankingTiers(call);
    const int shown = std::max(0, PvpRuleOf(call.master).historyMatches);
    for (const LeagueHistory::Match& match : LeagueHistory(call.db, call.account->id).Latest(shown)) {
        const std::optional<Account> opponent = call.accounts.Find(match.opponentId);
        reply.LeagueRecords.push_back({.resultType = ResultTypeOf(match.win),
                                       .teamId = static_cast<uint32_t>(std::max(match.teamId, 0)),
                                       .targetTeamId = static_cast<uint32_t>(std::max(match.opponentTeamId, 0)),
                                       .opponentUser = opponent ? FriendOf(call, *opponent) : nullptr,
                                       .myScore = static_cast<uint32_t>(std::max(match.runs, 0)),
                                       .opponentScore = static_cast<uint32_t>(std::max(match.opponentRuns, 0)),
                                       .isGiveUp = match.givenUp});
    }
    return reply;
}

}  // namespace

void FillLeague(CallContext& call, UserRegionResponse& reply) {
    RecordWonTitles(call);
    LeagueProgress progress(call.db, call.account->id);
    reply.leagueRecords = progress.Regions();
    for (const int titleId : progress.TakeNewTitles()) {
        const TitleMasterModel* title = TitleOf(call, titleId);
        const int gold = title ? RewardGold(call, title->dominationWinCount) : 0;
        // Handed over once: a repeated answer after a lost one finds the reward given.
        if (FirstTime(call.db, call.account->id, "title-reward", titleId) && gold > 0) {
            Balances(call.db, call.account->id).Add(Currency::Gold, gold);
        }
        reply.titleRewardList.push_back({.titleId = titleId, .jewelCount = gold});
    }
}

LeagueMode LeagueModeOf(const CallContext& call, uint32_t userId) {
    return LeagueProgress(call.db, userId).Mode();
}

void AddLeagueHandlers(Router& router) {
    router.Add(AchievedTitles);
    router.Add(Help);
}

}  // namespace Korvex::Server
