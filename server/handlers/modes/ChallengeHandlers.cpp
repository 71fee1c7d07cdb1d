#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/AppliedIds.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Grants.h"
#include "server/state/holdings/Presents.h"
#include "src/net/api/quest/ChallengeMessages.h"

namespace Korvex::Server {
namespace {

/// The challenges that users have been given: each a row with its own user challenge id, the period it belongs to
/// (the start of the server's day for a daily one, 0 for one that lasts), its status, and the count of the user's
/// results from which its progress is reckoned.
const Migrations::Step kChallengeTables{862, "challenges", R"(
    CREATE TABLE user_challenges (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL,
        challenge_id INTEGER NOT NULL,
        period INTEGER NOT NULL,
        status INTEGER NOT NULL,
        current_value INTEGER NOT NULL,
        baseline INTEGER NOT NULL,
        start_at INTEGER NOT NULL,
        end_at INTEGER NOT NULL,
        UNIQUE (user_id, challenge_id, period)
    );
)"};

/// The ids of `FirstTime` for a challenge's reward: a user challenge gives it once.
constexpr const char* kRewardKind = "challenge-reward";
/// The finished challenges that the list holds at most, the latest first.
constexpr int kFinishedListed = 30;

using Row = MasterCatalog::ChallengeRow;
using Status = UserChallengeModel::Status;

bool IsDaily(const Row& row) {
    return row.challenge.type == ChallengeModel::Type::Daily;
}

/// The start and end of the server's day of a moment, in its local calendar.
std::pair<int64_t, int64_t> DayOf(int64_t now) {
    const Engine::CalendarTime local = Engine::DateTime::FromUnixSeconds(now).Local();
    const Engine::DateTime start = Engine::DateTime::FromLocal(local.year, local.month, local.day);
    return {start.UnixSeconds(), (start + Engine::TimeSpan::FromDays(1)).UnixSeconds()};
}

/// The user's results that a challenge counts, all told.
int64_t CountOf(const CallContext& call, Row::Counter counter) {
    const char* sql = nullptr;
    switch (counter) {
        case Row::Counter::LeagueMatches:
            sql = "SELECT COALESCE(SUM(wins + draws + losses), 0) FROM pvp_records WHERE user_id = ?";
            break;
        case Row::Counter::LeagueWins: sql = "SELECT COALESCE(SUM(wins), 0) FROM pvp_records WHERE user_id = ?"; break;
        case Row::Counter::QuestClears:
            sql = "SELECT COALESCE(SUM(clear_count), 0) FROM quest_clears WHERE user_id = ?";
            break;
    }
    SQLite::Statement query = Sql::Query(call.db, sql, call.account->id);
    return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

const Row* RowOf(const CallContext& call, uint32_t challengeId) {
    const auto& rows = call.master.Tables().challenges;
    const auto found =
        std::ranges::find_if(rows, [challengeId](const Row& row) { return row.challenge.id == challengeId; });
    return found == rows.end() ? nullptr : &*found;
}

struct Stored {
    uint64_t id = 0;
    uint32_t challengeId = 0;
    Status status{};
    uint32_t currentValue = 0;
    int64_t baseline = 0;
    int64_t startAt = 0;
    int64_t endAt = 0;
};

constexpr const char* kColumns = "id, challenge_id, status, current_value, baseline, start_at, end_at";

Stored Read(SQLite::Statement& row) {
    return {.id = static_cast<uint64_t>(row.getColumn(0).getInt64()),
            .challengeId = static_cast<uint32_t>(row.getColumn(1).getInt64()),
            .status = static_cast<Status>(row.getColumn(2).getInt()),
            .currentValue = static_cast<uint32_t>(row.getColumn(3).getInt64()),
            .baseline = row.getColumn(4).getInt64(),
            .startAt = row.getColumn(5).getInt64(),
            .endAt = row.getColumn(6).getInt64()};
}

std::vector<Stored> Query(const CallContext& call, const std::string& where, const std::string& order) {
    std::vector<Stored> rows;
    SQLite::Statement query = Sql::Query(
        call.db,
        (std::string("SELECT ") + kColumns + " FROM user_challenges WHERE user_id = ? AND " + where + order).c_str(),
        call.account->id);
    while (query.executeStep()) rows.push_back(Read(query));
    return rows;
}

UserChallengeDataModel ModelOf(const Row& row, const Stored& stored) {
    UserChallengeDataModel model;
    model.c = std::make_shared<ChallengeModel>(row.challenge);
    model.uc = std::make_shared<UserChallengeModel>();
    model.uc->id = stored.id;
    model.uc->status = stored.status;
    model.uc->currentValue = stored.currentValue;
    model.uc->startAt = stored.startAt;
    model.uc->endAt = stored.endAt;
    for (const MasterCatalog::LoginBonusReward& reward : row.rewards) {
        model.uc->clearIncentives.push_back({.itemType = reward.type,
                                             .itemId = reward.id,
                                             .itemNum = static_cast<int>(reward.count),
                                             .comment = "",
                                             .chara = nullptr});
    }
    return model;
}

/// Gives the user this day's daily challenges and the lasting ones he lacks, each counting from now on.
void Give(CallContext& call) {
    const auto [dayStart, dayEnd] = DayOf(call.now);
    for (const Row& row : call.master.Tables().challenges) {
        const bool daily = IsDaily(row);
        Sql::Execute(call.db,
                     "INSERT OR IGNORE INTO user_challenges (user_id, challenge_id, period, status, current_value, "
                     "baseline, start_at, end_at) VALUES (?, ?, ?, ?, 0, ?, ?, ?)",
                     call.account->id, row.challenge.id, daily ? dayStart : 0, static_cast<int>(Status::New),
                     CountOf(call, row.counter), daily ? dayStart : call.now, daily ? dayEnd : 0);
    }
}

/// Gives the user this day's challenges and the lasting ones he lacks, ends the daily ones of earlier days that were
/// not reached (a reached one keeps its reward to take), and brings the progress of the open ones up to date.
void Refresh(CallContext& call) {
    const auto [dayStart, dayEnd] = DayOf(call.now);
    Sql::Execute(call.db,
                 "UPDATE user_challenges SET status = ? WHERE user_id = ? AND period > 0 AND period < ? AND status IN "
                 "(?, ?)",
                 static_cast<int>(Status::TimeOut), call.account->id, dayStart, static_cast<int>(Status::New),
                 static_cast<int>(Status::Challenging));
    Give(call);
    for (const Stored& stored : Query(call, "status IN (1, 2)", "")) {
        const Row* row = RowOf(call, stored.challengeId);
        if (!row) continue;
        const int64_t done = std::max<int64_t>(0, CountOf(call, row->counter) - stored.baseline);
        const auto value = static_cast<uint32_t>(std::min<int64_t>(done, row->challenge.targetValue));
        const Status status = value >= row->challenge.targetValue ? Status::Cleared
                              : value > 0                         ? Status::Challenging
                                                                  : stored.status;
        Sql::Execute(call.db, "UPDATE user_challenges SET status = ?, current_value = ? WHERE id = ?",
                     static_cast<int>(status), value, static_cast<int64_t>(stored.id));
    }
}

/// The open challenges in the order they were given, the finished ones the latest first (at most 30), and the count
/// of all those finished.
ChallengeMasterResponse Master(CallContext& call, const ChallengeMasterRequest&) {
    Refresh(call);
    ChallengeMasterResponse reply;
    for (const Stored& stored : Query(call, "status IN (1, 2, 3)", " ORDER BY id")) {
        if (const Row* row = RowOf(call, stored.challengeId))
            reply.dailyUserChallenges.push_back(ModelOf(*row, stored));
    }
    const std::string finished = "status IN (4, 7, 8, 9)";
    for (const Stored& stored : Query(call, finished, " ORDER BY id DESC")) {
        if (static_cast<int>(reply.clearedUserChallenges.size()) >= kFinishedListed) break;
        if (const Row* row = RowOf(call, stored.challengeId))
            reply.clearedUserChallenges.push_back(ModelOf(*row, stored));
    }
    SQLite::Statement count = Sql::Query(
        call.db, ("SELECT COUNT(*) FROM user_challenges WHERE user_id = ? AND " + finished).c_str(), call.account->id);
    reply.totalClearedChallengeCount = count.executeStep() ? static_cast<uint32_t>(count.getColumn(0).getInt64()) : 0;
    return reply;
}

/// Takes a reached challenge's reward, once: straight to the user, or to his present box. A call retried after a
/// lost answer finds the reward taken and answers the same without giving it again; a challenge that is another
/// user's or not reached is refused.
ChallengeAcceptIncentiveResponse AcceptIncentive(CallContext& call, const ChallengeAcceptIncentiveRequest& request) {
    if (request.userChallengeId > static_cast<uint64_t>(INT64_MAX)) throw Refusal{Network::ErrorCode::ERROR};
    SQLite::Statement query = Sql::Query(
        call.db, (std::string("SELECT ") + kColumns + " FROM user_challenges WHERE user_id = ? AND id = ?").c_str(),
        call.account->id, static_cast<int64_t>(request.userChallengeId));
    if (!query.executeStep()) throw Refusal{Network::ErrorCode::ERROR};
    Stored stored = Read(query);
    const Row* row = RowOf(call, stored.challengeId);
    if (!row || (stored.status != Status::Cleared && stored.status != Status::Accepted)) {
        throw Refusal{Network::ErrorCode::ERROR};
    }
    if (FirstTime(call.db, call.account->id, kRewardKind, static_cast<int64_t>(stored.id))) {
        Granted granted;
        for (const MasterCatalog::LoginBonusReward& reward : row->rewards) {
            if (row->toPresentBox) {
                Presents(call.db, call.account->id)
                    .Add({.type = reward.type,
                          .objectId = reward.id,
                          .count = reward.count,
                          .name = row->challenge.name,
                          .comment = "チャレンジ達成報酬",
                          .createdAt = call.now});
            } else {
                Grants::Give(call.db, call.master, call.account->id,
                             {.type = reward.type, .objectId = reward.id, .count = reward.count}, call.now, granted);
            }
        }
        Sql::Execute(call.db, "UPDATE user_challenges SET status = ? WHERE id = ?", static_cast<int>(Status::Accepted),
                     static_cast<int64_t>(stored.id));
    }
    stored.status = Status::Accepted;
    ChallengeAcceptIncentiveResponse reply;
    reply.user = UserOf(call);
    reply.updatedUserChallenge.push_back(ModelOf(*row, stored));
    reply.grantType = row->toPresentBox ? ChallengeAcceptIncentiveResponse::GrantType::Present
                                        : ChallengeAcceptIncentiveResponse::GrantType::Normal;
    return reply;
}

}  // namespace

void GiveTodaysChallenges(CallContext& call) {
    if (!call.account || call.master.Tables().challenges.empty()) return;
    SQLite::Statement given =
        Sql::Query(call.db, "SELECT 1 FROM user_challenges WHERE user_id = ? AND period = ? LIMIT 1", call.account->id,
                   DayOf(call.now).first);
    if (!given.executeStep()) Give(call);
}

void ReachChallenges(CallContext& call, const std::vector<uint32_t>& challengeIds) {
    if (challengeIds.empty()) return;
    Refresh(call);
    for (const uint32_t id : challengeIds) {
        const Row* row = RowOf(call, id);
        if (!row) throw std::invalid_argument("no challenge " + std::to_string(id) + " in the master data");
        Sql::Execute(call.db,
                     "UPDATE user_challenges SET status = ?, current_value = ? WHERE user_id = ? AND challenge_id = ? "
                     "AND status IN (1, 2)",
                     static_cast<int>(Status::Cleared), row->challenge.targetValue, call.account->id, id);
    }
}

void AddChallengeHandlers(Router& router) {
    router.Add(Master);
    router.Add(AcceptIncentive);
}

}  // namespace Korvex::Server
