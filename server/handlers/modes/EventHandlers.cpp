#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "server/MasterData.h"
#include "server/handlers/Handlers.h"
#include "server/state/Sql.h"
#include "src/net/api/quest/QuestMessages.h"

namespace Korvex::Server {
namespace {

/// The world of the event quests.
constexpr uint8_t kEventWorld = 3;
constexpr uint8_t kQuestWorld = 0;
/// The only area of the events.
constexpr uint32_t kEventArea = 1;

using EventRow = MasterCatalog::EventStadiumRow;

/// Whether the event runs at `now` (Unix seconds): from its start until before its end.
bool IsOpen(const EventRow& row, int64_t now) {
    return row.stadium.startAt.UnixSeconds() <= now && now < row.stadium.endAt.UnixSeconds();
}

/// The event's record as the player sees it at `now`: a returning event's start and end are those of the term under
/// way, the last term ending with the event itself.
EventQuestStadiumMasterModel TermAt(const EventRow& row, int64_t now) {
    EventQuestStadiumMasterModel term = row.stadium;
    if (row.repeatDays <= 0) return term;
    const int64_t length = int64_t{row.repeatDays} * 24 * 60 * 60;
    const int64_t start = row.stadium.startAt.UnixSeconds();
    const int64_t termStart = start + std::max<int64_t>(0, now - start) / length * length;
    term.startAt = Engine::DateTime::FromUnixSeconds(termStart);
    term.endAt = std::min(row.stadium.endAt, Engine::DateTime::FromUnixSeconds(termStart + length));
    return term;
}

/// The events that run at `now`, the one that ends first first, and those of one end in the table's order.
std::vector<const EventRow*> OpenEvents(const CallContext& call) {
    std::vector<const EventRow*> open;
    for (const EventRow& row : call.master.Tables().eventStadiums) {
        if (IsOpen(row, call.now)) open.push_back(&row);
    }
    std::ranges::stable_sort(open, [&call](const EventRow* a, const EventRow* b) {
        return TermAt(*a, call.now).endAt < TermAt(*b, call.now).endAt;
    });
    return open;
}

/// The caller's stages that he has played, ended or only started (a play given up or cut off has no end), and
/// those of them that he has cleared.
struct Played {
    std::set<uint32_t> played;
    std::set<uint32_t> cleared;
};

Played PlayedStages(const CallContext& call) {
    Played played;
    SQLite::Statement rows =
        Sql::Query(call.db, "SELECT stage_id, clear_count FROM quest_clears WHERE user_id = ?", call.account->id);
    while (rows.executeStep()) {
        const auto stage = static_cast<uint32_t>(rows.getColumn(0).getInt64());
        played.played.insert(stage);
        if (rows.getColumn(1).getInt() > 0) played.cleared.insert(stage);
    }
    SQLite::Statement started =
        Sql::Query(call.db, "SELECT stage_id FROM quest_stages_started WHERE user_id = ?", call.account->id);
    while (started.executeStep()) played.played.insert(static_cast<uint32_t>(started.getColumn(0).getInt64()));
    return played;
}

/// A stage never played is new, one cleared once is clear, any other is in progress.
QuestStageModel::Clear StageState(const Played& played, uint32_t stage) {
    if (played.cleared.contains(stage)) return QuestStageModel::Clear::Clear;
    return played.played.contains(stage) ? QuestStageModel::Clear::Progress : QuestStageModel::Clear::New;
}

/// The stages of an event's position in the table's order, with the caller's state of each; their first-clear
/// rewards go into `incentives` under "<stage id>-<n>", which the stage names.
std::vector<QuestStageModel> PositionStages(const CallContext& call, const Played& played, uint32_t positionId,
                                            Engine::OrderedMap<std::string, UserIncentiveModel>& incentives) {
    std::vector<QuestStageModel> stages;
    for (const MasterCatalog::QuestStageRow& row : call.master.Tables().questStages) {
        if (row.stage.positionId != static_cast<int>(positionId)) continue;
        QuestStageModel stage = row.stage;
        stage.clearState = StageState(played, stage.id);
        stage.incentiveIds.clear();
        for (size_t i = 0; i < row.firstClearRewards.size(); ++i) {
            const MasterCatalog::LoginBonusReward& reward = row.firstClearRewards[i];
            const std::string key = Engine::Format("{0}-{1}", stage.id, i + 1);
            incentives[key] = {.itemType = reward.type,
                               .itemId = reward.id,
                               .itemNum = static_cast<int>(reward.count),
                               .comment = "",
                               .chara = nullptr};
            stage.incentiveIds.push_back(key);
        }
        stages.push_back(std::move(stage));
    }
    return stages;
}

/// Clear once every stage is, new while none has been played, in progress between.
template <class Clear>
Clear SummaryState(const std::vector<QuestStageModel>& stages) {
    const bool all = std::ranges::all_of(
        stages, [](const QuestStageModel& stage) { return stage.clearState == QuestStageModel::Clear::Clear; });
    const bool none = std::ranges::all_of(
        stages, [](const QuestStageModel& stage) { return stage.clearState == QuestStageModel::Clear::New; });
    if (!stages.empty() && all) return Clear::Clear;
    return none ? Clear::New : Clear::Progress;
}

/// A stadium of the list: an event's record, or, in the quest world, the stadium's id with the user's progress.
struct ListedStadium : EventQuestStadiumModel {
    uint32_t stadiumId = 0;

    REFLECT_RECORD(ListedStadium, EventQuestStadiumModel, stadiumId)
};

struct ListedArea {
    uint32_t id = 0;
    uint32_t areaId = 0;
    std::vector<ListedStadium> stadium;

    REFLECT_RECORD(ListedArea, void, id, areaId, stadium)
};

/// The stadium list as either world reads it: the events' area for world 3, the quest world's areas otherwise.
struct StadiumListReply : Network::Response {
    std::vector<ListedArea> area;
    std::shared_ptr<EventQuestStadiumModel> pickUpEvent;

    REFLECT_RECORD(StadiumListReply, Network::Response, area, pickUpEvent)
};

REGISTER(ListedStadium, ListedArea, StadiumListReply)

const MasterCatalog::QuestStadiumRow* QuestStadium(const CallContext& call, uint32_t id) {
    const auto& rows = call.master.Tables().questStadiums;
    const auto found = std::ranges::find_if(rows, [id](const auto& row) { return row.stadium.id == id; });
    return found != rows.end() ? &*found : nullptr;
}

/// The quest world's stadiums by area, in the order of the master, each with the user's progress over its stages.
StadiumListReply QuestWorldList(CallContext& call) {
    StadiumListReply reply;
    const Played played = PlayedStages(call);
    for (const MasterCatalog::QuestStadiumRow& row : call.master.Tables().questStadiums) {
        auto area = std::ranges::find_if(reply.area, [&row](const ListedArea& a) { return a.areaId == row.areaId; });
        if (area == reply.area.end()) {
            reply.area.push_back({.id = row.areaId, .areaId = row.areaId, .stadium = {}});
            area = reply.area.end() - 1;
        }
        std::vector<QuestStageModel> stages;
        Engine::OrderedMap<std::string, UserIncentiveModel> unused;
        for (const QuestPositionModel& position : row.positions) {
            for (QuestStageModel& stage : PositionStages(call, played, position.id, unused)) {
                stages.push_back(std::move(stage));
            }
        }
        ListedStadium stadium;
        stadium.id = row.stadium.id;
        stadium.stadiumId = row.stadium.id;
        stadium.clearState = SummaryState<EventQuestStadiumModel::Clear>(stages);
        stadium.clearStageCount = static_cast<int>(std::ranges::count_if(
            stages, [](const QuestStageModel& stage) { return stage.clearState == QuestStageModel::Clear::Clear; }));
        area->stadium.push_back(std::move(stadium));
    }
    return reply;
}

/// The running events as one area, for world 3; the quest world's stadiums for world 0; no other world has any.
StadiumListReply StadiumList(CallContext& call, const QuestStadiumListRequest& request) {
    if (request.worldId == kQuestWorld) return QuestWorldList(call);
    StadiumListReply reply;
    if (request.worldId != kEventWorld) return reply;
    const std::vector<const EventRow*> open = OpenEvents(call);
    if (open.empty()) return reply;
    const Played played = PlayedStages(call);
    ListedArea area{.id = kEventArea, .areaId = kEventArea, .stadium = {}};
    for (const EventRow* row : open) {
        Engine::OrderedMap<std::string, UserIncentiveModel> unused;
        std::vector<QuestStageModel> stages;
        for (const QuestPositionModel& position : row->positions) {
            for (QuestStageModel& stage : PositionStages(call, played, position.id, unused)) {
                stages.push_back(std::move(stage));
            }
        }
        ListedStadium stadium;
        stadium.id = row->stadium.id;
        stadium.stadium = std::make_shared<EventQuestStadiumMasterModel>(TermAt(*row, call.now));
        stadium.clearState = SummaryState<EventQuestStadiumModel::Clear>(stages);
        stadium.clearStageCount = static_cast<int>(std::ranges::count_if(
            stages, [](const QuestStageModel& stage) { return stage.clearState == QuestStageModel::Clear::Clear; }));
        area.stadium.push_back(std::move(stadium));
    }
    reply.area.push_back(std::move(area));
    return reply;
}

/// The positions of the events asked for, in the order asked, each with its stages, their rewards and the caller's
/// deck. An event that does not run now, or is no event, is refused.
QuestStageListResponse StageList(CallContext& call, const QuestStageListRequest& request) {
    std::vector<uint32_t> ids = request.stadiumIds.value_or(std::vector<uint32_t>());
    if (!request.stadiumIds) ids.push_back(request.stadiumId);
    const auto& events = call.master.Tables().eventStadiums;
    std::vector<const EventRow*> wanted;
    QuestStageListResponse reply;
    const Played played = PlayedStages(call);
    // A stadium of the quest world lists its points; the rest must be events that run now.
    if (ids.size() == 1) {
        if (const MasterCatalog::QuestStadiumRow* stadium = QuestStadium(call, ids.front())) {
            for (QuestPositionModel position : stadium->positions) {
                position.stadiumId = static_cast<int>(stadium->stadium.id);
                position.stage = PositionStages(call, played, position.id, reply.incentives);
                position.clearState = SummaryState<QuestPositionModel::Clear>(position.stage);
                reply.position.push_back(std::move(position));
            }
            reply.myDeck = DeckOf(call);
            return reply;
        }
    }
    for (const uint32_t id : ids) {
        const auto found = std::ranges::find_if(events, [id](const EventRow& row) { return row.stadium.id == id; });
        if (found == events.end() || !IsOpen(*found, call.now)) throw Refusal{Network::ErrorCode::ERROR};
        wanted.push_back(&*found);
    }
    for (const EventRow* row : wanted) {
        for (QuestPositionModel position : row->positions) {
            position.stadiumId = static_cast<int>(row->stadium.id);
            position.stage = PositionStages(call, played, position.id, reply.incentives);
            position.clearState = SummaryState<QuestPositionModel::Clear>(position.stage);
            reply.position.push_back(std::move(position));
        }
    }
    reply.myDeck = DeckOf(call);
    return reply;
}

}  // namespace

void AddEventHandlers(Router& router) {
    router.Add(StadiumList);
    router.Add(StageList);
}

}  // namespace Korvex::Server
