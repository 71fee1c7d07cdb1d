#include "src/outgame/career/flow/CareerRollManager.h"

#include "engine/math/Random.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/story/ScenarioHelper.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/outgame/career/CareerDataManager.h"

namespace Korvex {

REGISTER(CareerRollManager)

// The story fills its training placeholder through this hook.
[[maybe_unused]] static const bool kAnswersTheStory = [] {
    ScenarioHelper::CareerAnswers().lastTrainingName = []() -> std::optional<std::string> {
        if (const Ref<CareerRollManager> roll = CareerRollManager::I()) return roll->LastRoleTrainingName();
        return std::nullopt;
    };
    return true;
}();

// One entry of weight 1 in each cell: batter Easy, Normal, other; pitcher the same.
const std::array<std::array<std::vector<CareerRollManager::TrainingRollData>, 3>, 2>
    CareerRollManager::m_TrainingRollDataTbl = {{
        {{{{3, 1.0F}}, {{10, 1.0F}}, {{11, 1.0F}}}},
        {{{{18, 1.0F}}, {{31, 1.0F}}, {{32, 1.0F}}}},
    }};

void CareerRollManager::Initialize() {
    CreateDummyConvertTable();
    SingletonComponent::Initialize();
}

void CareerRollManager::CreateDummyConvertTable() {
    m_QuestStageIdConvertTbl = {2005001, 2005002, 2005003, 2006001, 2006002, 2006003, 2004001, 2004002, 2004003,
                                2003001, 2003002, 2003003, 2008001, 2008002, 2008003, 2007011, 2007012, 2007013,
                                2007021, 2007022, 2007023, 2007031, 2007032, 2007033, 2007041, 2007042, 2007043,
                                2007051, 2007052, 2007053, 2011001, 2011002, 2011003};
}

void CareerRollManager::Setup() {
    if (const auto& scene = GlobalDataManager::I()->CareerData()) m_Difficulty = scene->Difficulty;
    Engine::Random::Seed(static_cast<uint64_t>(Math::RoundToInt(static_cast<float>(Time::Real()))));
}

int CareerRollManager::CareerPositionToIndex(Career::CareerPositionType position) {
    return position == Career::CareerPositionType::Batter ? 0 : 1;
}

int CareerRollManager::CareerDifficultyToIndex(Career::Difficulty difficulty) {
    switch (difficulty) {
        case Career::Difficulty::Easy: return 0;
        case Career::Difficulty::Normal: return 1;
        default: return 2;
    }
}

uint32_t CareerRollManager::RoleTraining(Career::CareerPositionType position, Career::Difficulty difficulty) const {
    const std::vector<TrainingRollData>& cell =
        m_TrainingRollDataTbl[static_cast<size_t>(CareerPositionToIndex(position))]
                             [static_cast<size_t>(CareerDifficultyToIndex(difficulty))];
    float total = 0.0F;
    for (const TrainingRollData& entry : cell) total += entry.Value;
    const float roll = Engine::Random::Range(0.0F, total);
    const TrainingRollData* winner = cell.empty() ? nullptr : &cell.front();
    float sum = 0.0F;
    for (const TrainingRollData& entry : cell) {
        sum += entry.Value;
        if (sum >= roll) {
            winner = &entry;
            break;
        }
    }
    return winner ? m_QuestStageIdConvertTbl.at(winner->Id) : 0;
}

void CareerRollManager::RollAndRequestTraining(StageCallback onComplete) {
    const Ref<CareerDataManager> data = CareerDataManager::I();
    const std::shared_ptr<CareerSceneData> scene = data ? data->SceneData() : nullptr;
    const std::shared_ptr<PlayerInfo> player = scene ? scene->Player() : nullptr;
    const bool fielder = player && player->Data() && player->Data()->p && player->Data()->p->EnableFielder();
    const Career::CareerPositionType position =
        fielder ? Career::CareerPositionType::Batter : Career::CareerPositionType::Pitcher;
    const Career::Difficulty difficulty = scene ? scene->Difficulty : Career::Difficulty::Easy;
    RequestTrainingData(RoleTraining(position, difficulty), std::move(onComplete));
}

void CareerRollManager::RequestTrainingData(uint32_t stageId, StageCallback onComplete) {
    QuestStageDataRequest request;
    request.stageId = stageId;
    AppNetworkManager::I()->Request<QuestStageDataResponse>(
        request, Bind(this, [this, stageId, onComplete](const std::shared_ptr<QuestStageDataResponse>& reply) {
            if (!reply || reply->HasError()) {
                Engine::Log::Error("Error: Not found StageId[" + std::to_string(stageId) + "]");
                return;
            }
            if (!onComplete) return;
            m_LastRoleTrainingData = reply->stage;
            onComplete(reply->stage);
        }));
}

std::string CareerRollManager::LastRoleTrainingName() const {
    return m_LastRoleTrainingData ? m_LastRoleTrainingData->title : std::string();
}

}  // namespace Korvex
