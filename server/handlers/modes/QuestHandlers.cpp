#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/ServerRandom.h"
#include "server/handlers/Handlers.h"
#include "server/state/AppliedIds.h"
#include "server/state/ComputerUsers.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Grants.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/net/api/quest/QuestMessages.h"

namespace Korvex::Server {
namespace {

/// The plays of quest stages that have started and not yet ended, each with its one-time token; the best of each
/// stage that a user has ended; and the career's training results.
const Migrations::Step kQuestTables{900, "quest plays and clears", R"(
    CREATE TABLE quest_plays (
        user_id INTEGER NOT NULL,
        stage_id INTEGER NOT NULL,
        token TEXT NOT NULL,
        started_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, token)
    );
    CREATE TABLE quest_clears (
        user_id INTEGER NOT NULL,
        stage_id INTEGER NOT NULL,
        clear_count INTEGER NOT NULL,
        sub_mission1 INTEGER NOT NULL,
        sub_mission2 INTEGER NOT NULL,
        sub_mission3 INTEGER NOT NULL,
        high_score INTEGER NOT NULL,
        score_rank INTEGER NOT NULL,
        PRIMARY KEY (user_id, stage_id)
    );
    CREATE TABLE career_trainings (
        user_id INTEGER NOT NULL,
        ended_at INTEGER NOT NULL,
        condition INTEGER NOT NULL,
        score INTEGER NOT NULL
    );
)"};

/// The ids of `FirstTime` for a stage's first-clear rewards: a stage gives them once.
constexpr const char* kFirstClearKind = "quest-first-clear";

/// A board of the struck-out game has 3 by 3 panels.
constexpr int kStruckPanels = 9;

const MasterCatalog::QuestStageRow& StageRow(const CallContext& call, uint32_t stageId) {
    const auto& stages = call.master.Tables().questStages;
    const auto found = std::ranges::find_if(
        stages, [stageId](const MasterCatalog::QuestStageRow& row) { return row.stage.id == stageId; });
    if (found == stages.end()) throw Refusal{Network::ErrorCode::ERROR};
    return *found;
}

/// The sum of `base + step * (k - 1)` over the tries k from 1 to `tries`: a combo that grows with every try.
int64_t GrowingSum(int64_t tries, int64_t base, int64_t step) {
    return tries * base + step * tries * (tries - 1) / 2;
}

}  // namespace

/// The most points that a stage's tries can give under the rules of its game: every try a success, each combo as long
/// as it can be, and the best target or the longest counted home run every time.
int64_t MaxQuestScore(const MasterCatalog::QuestStageRow& row) {
    const QuestStageModel& stage = row.stage;
    if (!stage.mission) return 0;
    const int64_t tries = std::max(0, stage.mission->tryMax);
    const auto best = [](const auto& targets) {
        int point = 0;
        for (const auto& target : targets) point = std::max(point, target.point);
        return static_cast<int64_t>(point);
    };
    switch (stage.mission->modeType) {
        case QuestModeType::Pinball: return tries * best(stage.pinball);
        case QuestModeType::Meet:
        case QuestModeType::Bunt: return GrowingSum(tries, 300, 100);
        // 10 points a metre and 100 for each home run of the combo, which is at least 1 on a home run.
        case QuestModeType::Powerful: return GrowingSum(tries, 10 * std::max(0, row.maxDistance) + 100, 100);
        // 200 a panel and 50 for each panel of a combo past its first, and 300 for every try left at the end.
        case QuestModeType::Struck: return GrowingSum(kStruckPanels, 200, 50) + 300 * tries;
        case QuestModeType::Sniper: return GrowingSum(tries, best(stage.sniper), 50);
        case QuestModeType::PerfectPitch:
        case QuestModeType::WeakPoint: return 100 * tries;
    }
    return 0;
}

namespace {

QuestTargetDeckResponse TargetDeck(CallContext& call, const QuestTargetDeckRequest& request) {
    if (!request.isCareer) StageRow(call, static_cast<uint32_t>(request.stageId));
    const std::vector<uint32_t> computers = ComputerUsers::Ids(call.db);
    if (computers.empty()) throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    const uint32_t opponentId = computers[static_cast<size_t>(request.stageId) % computers.size()];
    const std::optional<Account> opponent = call.accounts.Find(opponentId);
    if (!opponent) throw Refusal{Network::ErrorCode::USER_BATTLE_DATA_IS_NOT_FOUND};
    QuestTargetDeckResponse reply;
    reply.targetUser = TargetUserOf(call, *opponent);
    reply.targetDeck = call.master.BuildDeck(static_cast<Baseball::Team>(opponent->teamId), opponent->id, 0);
    const bool anyDeck = request.number > 0 && request.number <= UINT16_MAX;
    reply.myDeck =
        DeckOf(call, anyDeck ? std::optional<uint16_t>(static_cast<uint16_t>(request.number)) : std::nullopt);
    return reply;
}

QuestStageDataResponse StageData(CallContext& call, const QuestStageDataRequest& request) {
    QuestStageDataResponse reply;
    reply.stage = std::make_shared<QuestStageModel>(StageRow(call, request.stageId).stage);
    return reply;
}

/// Starts a play: a new token, which the end of the play must bring back.
QuestStartResponse Start(CallContext& call, const QuestStartRequest& request) {
    StageRow(call, request.stageId);
    const std::string token = Engine::Format("{0:X}{1:X}", call.random.Next(), call.random.Next());
    Sql::Execute(call.db, "INSERT INTO quest_plays (user_id, stage_id, token, started_at) VALUES (?, ?, ?, ?)",
                 call.account->id, request.stageId, token, call.now);
    QuestStartResponse reply;
    reply.userQuest = std::make_shared<UserQuest>(UserQuest{.questToken = token});
    return reply;
}

/// Ends a play of its token, once: the stage's clears, extra goals and best score are kept, and the first clear gives
/// the stage's rewards.
QuestEndResponse End(CallContext& call, const QuestEndRequest& request) {
    const MasterCatalog::QuestStageRow& row = StageRow(call, request.stageId);
    const int taken = Sql::Execute(call.db, "DELETE FROM quest_plays WHERE user_id = ? AND stage_id = ? AND token = ?",
                                   call.account->id, request.stageId, request.questToken);
    if (taken == 0) throw Refusal{Network::ErrorCode::ERROR};
    if (static_cast<int64_t>(request.score) > MaxQuestScore(row)) throw Refusal{Network::ErrorCode::INVALID_FORMAT};
    const int rank = std::clamp(request.scoreRank.value_or(0), 0, static_cast<int>(QuestScoreRank::SS));
    const bool cleared = request.cl == 1;

    UserClearedQuestModel clear{.stadiumId = row.stadiumId, .stageId = static_cast<int>(request.stageId)};
    SQLite::Statement stored = Sql::Query(call.db,
                                          "SELECT clear_count, sub_mission1, sub_mission2, sub_mission3, high_score, "
                                          "score_rank FROM quest_clears WHERE user_id = ? AND stage_id = ?",
                                          call.account->id, request.stageId);
    if (stored.executeStep()) {
        clear.clearCount = stored.getColumn(0).getInt();
        clear.subMission1ClearFlag = stored.getColumn(1).getInt();
        clear.subMission2ClearFlag = stored.getColumn(2).getInt();
        clear.subMission3ClearFlag = stored.getColumn(3).getInt();
        clear.score = stored.getColumn(4).getInt();
        clear.scoreRank = stored.getColumn(5).getInt();
    }
    if (cleared) ++clear.clearCount;
    // A goal reached once stays reached; the best score and rank stay the best.
    clear.subMission1ClearFlag |= request.sb1 == 1 ? 1 : 0;
    clear.subMission2ClearFlag |= request.sb2 == 1 ? 1 : 0;
    clear.subMission3ClearFlag |= request.sb3 == 1 ? 1 : 0;
    clear.score = std::max(clear.score, static_cast<int>(request.score));
    clear.scoreRank = std::max(clear.scoreRank, rank);
    Sql::Execute(call.db,
                 "INSERT OR REPLACE INTO quest_clears (user_id, stage_id, clear_count, sub_mission1, sub_mission2, "
                 "sub_mission3, high_score, score_rank) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 call.account->id, request.stageId, clear.clearCount, clear.subMission1ClearFlag,
                 clear.subMission2ClearFlag, clear.subMission3ClearFlag, clear.score, clear.scoreRank);

    QuestEndResponse reply;
    if (cleared && FirstTime(call.db, call.account->id, kFirstClearKind, static_cast<int64_t>(request.stageId))) {
        Granted granted;
        for (const MasterCatalog::LoginBonusReward& reward : row.firstClearRewards) {
            Grants::Give(call.db, call.master, call.account->id,
                         {.type = reward.type, .objectId = reward.id, .count = reward.count}, call.now, granted);
            reply.firstClearIncentives.push_back({.itemType = reward.type,
                                                  .itemId = reward.id,
                                                  .itemNum = static_cast<int>(reward.count),
                                                  .comment = "",
                                                  .chara = nullptr});
        }
    }
    reply.userClearedQuest = std::make_shared<UserClearedQuestModel>(clear);
    reply.user = UserOf(call);
    return reply;
}

/// A career training's result is kept; the career's own calls read it.
CareerEndTrainingResponse EndTraining(CallContext& call, const CareerEndTrainingRequest& request) {
    Sql::Execute(call.db, "INSERT INTO career_trainings (user_id, ended_at, condition, score) VALUES (?, ?, ?, ?)",
                 call.account->id, call.now, static_cast<int>(request.condition), request.score);
    return {};
}

}  // namespace

namespace {

/// The quest world's stadiums as the master lists them.
QuestMasterResponse Master(CallContext& call, const QuestMasterRequest& /*request*/) {
    QuestMasterResponse reply;
    reply.master = std::make_shared<QuestMasterModel>();
    for (const MasterCatalog::QuestStadiumRow& row : call.master.Tables().questStadiums) {
        reply.master->stadium.push_back(row.stadium);
    }
    return reply;
}

}  // namespace

void AddQuestHandlers(Router& router) {
    router.Add(Master);
    router.Add(TargetDeck);
    router.Add(StageData);
    router.Add(Start);
    router.Add(End);
    router.Add(EndTraining);
}

}  // namespace Korvex::Server
