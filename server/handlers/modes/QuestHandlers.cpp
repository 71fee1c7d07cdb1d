#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/ServerRandom.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/modes/QuestScoreBounds.h"
#include "server/state/AppliedIds.h"
#include "server/state/ComputerUsers.h"
#include "server/state/Migrations.h"
#include "server/state/Sql.h"
#include "server/state/holdings/Grants.h"
#include "server/state/holdings/Items.h"
#include "src/data/records/UserRecords.h"
#include "src/modes/quest/QuestMissionRecord.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/net/api/quest/QuestMessages.h"

namespace Korvex::Server {
namespace {

/// The plays of quest stages that have started and not yet ended, each with its one-time token (one a user, below); the
/// best of each stage that a user has ended; and the career's training results.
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

/// A user has one play under way: a start ends the play before it, of whatever stage, so that its token ends nothing
/// more. The stages that he has started stay known, for the stage lists' marks of stages played, whether their plays
/// ended, were given up or were cut off. Plays under way of older builds go but for each user's last.
const Migrations::Step kOnePlayUnderWay{901, "one quest play under way", R"(
    CREATE TABLE quest_stages_started (
        user_id INTEGER NOT NULL,
        stage_id INTEGER NOT NULL,
        PRIMARY KEY (user_id, stage_id)
    ) WITHOUT ROWID;
    INSERT OR IGNORE INTO quest_stages_started (user_id, stage_id) SELECT user_id, stage_id FROM quest_plays;
    DELETE FROM quest_plays WHERE rowid <> (SELECT last.rowid FROM quest_plays AS last
        WHERE last.user_id = quest_plays.user_id ORDER BY last.started_at DESC, last.rowid DESC LIMIT 1);
    CREATE UNIQUE INDEX quest_plays_one_a_user ON quest_plays (user_id);
)"};

/// The ids of `FirstTime` for a stage's first-clear rewards: a stage gives them once.
constexpr const char* kFirstClearKind = "quest-first-clear";

const MasterCatalog::QuestStageRow& StageRow(const CallContext& call, uint32_t stageId) {
    const auto& stages = call.master.Tables().questStages;
    const auto found = std::ranges::find_if(
        stages, [stageId](const MasterCatalog::QuestStageRow& row) { return row.stage.id == stageId; });
    if (found == stages.end()) throw Refusal{Network::ErrorCode::ERROR};
    return *found;
}

/// The extra goals that a user has reached at a stage, in the stage's order.
using GoalFlags = std::array<int, 3>;

/// Refuses an end report that no play of the stage could give: a score that no play ending so can have, a score or
/// a clear reached sooner after the start than its tries take, a rank past the one that the score reaches, a goal of
/// a rank reached with a score short of that rank (unless it was reached before), or a sub-mission that the stage
/// does not have.
void CheckPlayed(const CallContext& call, const MasterCatalog::QuestStageRow& row, const QuestEndRequest& request,
                 int64_t startedAt, const GoalFlags& reachedBefore) {
    const int64_t score = request.score;
    const bool cleared = request.cl == 1;
    const auto refuse = [&](const std::string& why) {
        call.log("the end of quest stage " + std::to_string(request.stageId) + " by user " +
                 std::to_string(call.account->id) + " " + why);
        throw Refusal{Network::ErrorCode::INVALID_FORMAT};
    };
    const std::optional<QuestScoreRange> scores = QuestScores(row, INT_MAX, cleared);
    if (!scores || !scores->Holds(score)) {
        refuse("has a score of " + std::to_string(score) + " that no " + (cleared ? "clear" : "play") +
               " of the stage ends with");
    }
    const std::optional<int> tries = QuestLeastTries(row, cleared, score);
    const std::optional<double> least = QuestLeastSeconds(row, cleared, score);
    if (tries && least && static_cast<double>(call.now - startedAt) < *least) {
        refuse("came " + std::to_string(call.now - startedAt) + " s after its start, sooner than the " +
               std::to_string(*tries) + " tries of its score take (" + Engine::Format("{0:0.0}", *least) + " s)");
    }
    // The rank as the game reckons it from the stage's thresholds.
    const QuestScoreRank reached = QuestMissionRecord::GetRankFromScore(row.stage.scoreThreshold, request.score);
    if (request.scoreRank.value_or(0) > static_cast<int>(reached)) refuse("has a rank past its score's");
    const std::array<uint8_t, 3> flags = {request.sb1, request.sb2, request.sb3};
    for (size_t sub = 0; sub < flags.size(); ++sub) {
        if (flags[sub] == 0) continue;
        if (sub >= row.stage.subMission.size()) refuse("has a sub-mission that the stage does not have");
        const int category = row.stage.subMission[sub].category;
        const bool ofRank = category >= static_cast<int>(QuestSubMissionType::RankC) &&
                            category <= static_cast<int>(QuestSubMissionType::RankSS);
        if (ofRank && category > static_cast<int>(reached) && reachedBefore[sub] == 0) {
            refuse("reaches a sub-mission of rank " + std::to_string(category) + " with a score of rank " +
                   std::to_string(static_cast<int>(reached)));
        }
        // Each home run that a goal asks for is a ball put in play, and one of the stage's tries.
        const int homeRuns = QuestHomeRunsOf(category);
        const double homeRunSeconds =
            homeRuns *
            QuestSecondsOfABall(row.stage.mission ? row.stage.mission->modeType : QuestModeType::Powerful).scoring;
        const int tryMax = row.stage.mission ? row.stage.mission->tryMax : 0;
        if (homeRuns > 0 && reachedBefore[sub] == 0 &&
            (homeRuns > tryMax || static_cast<double>(call.now - startedAt) < homeRunSeconds)) {
            refuse("reaches a sub-mission of " + std::to_string(homeRuns) + " home runs " +
                   std::to_string(call.now - startedAt) + " s after its start, sooner than they take");
        }
    }
}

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

/// A user's plays under way are one a stage at most: a start of a stage whose play is under way is a copy of the start
/// that began it, however late it comes, and a play paid ends every other (`End`), so that plays are paid one after
/// another. Plays under way of older builds, one a user, stay.
const Migrations::Step kOnePlayAStage{902, "one quest play under way a stage", R"(
    DROP INDEX IF EXISTS quest_plays_one_a_user;
    CREATE UNIQUE INDEX quest_plays_one_a_stage ON quest_plays (user_id, stage_id);
)"};

/// Bytes of a play's token, sent as twice as many hexadecimal digits: no play of any server is given one that another
/// was given.
constexpr size_t kPlayTokenBytes = 16;

/// Starts a play: a new token, which the end of the play must bring back, and a time from which its stage's least
/// time counts. A start of a stage whose play is under way is a copy of the start that began it, sent again by the
/// game's retry or arriving late after the start of another stage: it is answered with the play's token and changes
/// nothing, and the play of the other stage goes on.
QuestStartResponse Start(CallContext& call, const QuestStartRequest& request) {
    StageRow(call, request.stageId);
    QuestStartResponse reply;
    SQLite::Statement open = Sql::Query(call.db, "SELECT token FROM quest_plays WHERE user_id = ? AND stage_id = ?",
                                        call.account->id, request.stageId);
    if (open.executeStep()) {
        call.log("answered a copy of the start of quest stage " + std::to_string(request.stageId) + " by user " +
                 std::to_string(call.account->id) + " with the play under way");
        reply.userQuest = std::make_shared<UserQuest>(UserQuest{.questToken = open.getColumn(0).getString()});
        return reply;
    }
    const std::string token = Secret::HexToken(kPlayTokenBytes);
    Sql::Execute(call.db, "INSERT OR IGNORE INTO quest_stages_started (user_id, stage_id) VALUES (?, ?)",
                 call.account->id, request.stageId);
    Sql::Execute(call.db, "INSERT INTO quest_plays (user_id, stage_id, token, started_at) VALUES (?, ?, ?, ?)",
                 call.account->id, request.stageId, token, call.now);
    reply.userQuest = std::make_shared<UserQuest>(UserQuest{.questToken = token});
    return reply;
}

/// Gives one of a stage's rewards inside the call's transaction: experience to the user, with the rewards of the
/// ranks that it reaches; anything else through the grants. Notes the items given, and answers the reward's line.
UserIncentiveModel GiveReward(CallContext& call, const MasterCatalog::LoginBonusReward& reward,
                              std::set<uint64_t>& itemsGiven) {
    if (reward.type == PresentType::EXPERIENCE) {
        if (reward.count < 0) throw std::invalid_argument("a quest stage's reward of negative experience");
        call.account->experience += reward.count;
        RankUp(call, *call.account);
        call.accounts.Update(*call.account);
    } else {
        Granted granted;
        Grants::Give(call.db, call.master, call.account->id,
                     {.type = reward.type, .objectId = reward.id, .count = reward.count}, call.now, granted);
        if (reward.type == PresentType::ITEM) itemsGiven.insert(reward.id);
    }
    return {.itemType = reward.type,
            .itemId = reward.id,
            .itemNum = static_cast<int>(reward.count),
            .comment = "",
            .chara = nullptr};
}

/// Ends a play of its token, once: the stage's clears, extra goals and best score are kept, every clear gives the
/// stage's experience and money, and the first clear its first-clear rewards.
QuestEndResponse End(CallContext& call, const QuestEndRequest& request) {
    const MasterCatalog::QuestStageRow& row = StageRow(call, request.stageId);
    SQLite::Statement play =
        Sql::Query(call.db, "SELECT started_at FROM quest_plays WHERE user_id = ? AND stage_id = ? AND token = ?",
                   call.account->id, request.stageId, request.questToken);
    if (!play.executeStep()) throw Refusal{Network::ErrorCode::ERROR};
    const int64_t startedAt = play.getColumn(0).getInt64();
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
    CheckPlayed(call, row, request, startedAt,
                {clear.subMission1ClearFlag, clear.subMission2ClearFlag, clear.subMission3ClearFlag});
    // The play ends, and with it every other that the user had under way: each is paid after the one before.
    Sql::Execute(call.db, "DELETE FROM quest_plays WHERE user_id = ?", call.account->id);
    const int rank = std::clamp(request.scoreRank.value_or(0), 0, static_cast<int>(QuestScoreRank::SS));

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
    std::set<uint64_t> itemsGiven;
    if (cleared) {
        // Every clear gives the stage's experience and money; the answer's user shows them given.
        for (const MasterCatalog::LoginBonusReward& reward : row.clearRewards) {
            reply.stIncentives.push_back(GiveReward(call, reward, itemsGiven));
        }
    }
    if (cleared && FirstTime(call.db, call.account->id, kFirstClearKind, static_cast<int64_t>(request.stageId))) {
        for (const MasterCatalog::LoginBonusReward& reward : row.firstClearRewards) {
            reply.firstClearIncentives.push_back(GiveReward(call, reward, itemsGiven));
        }
    }
    // The items the rewards changed, as they now stand, so that the game holds them at once.
    if (!itemsGiven.empty()) {
        for (const UserItemModel& item : Items(call.db, call.account->id).Records()) {
            if (itemsGiven.contains(static_cast<uint64_t>(item.id))) reply.userItems.push_back(item);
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
    router.Add(End, CopyKeys::UsedUp<QuestEndRequest>);
    router.Add(EndTraining);
}

}  // namespace Korvex::Server
