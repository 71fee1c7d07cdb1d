#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/records/CareerEnums.h"

namespace Korvex {

struct QuestStageModel;

/// Picks a training day's quest stage: a weighted lottery over a table by the player's position and the career's
/// difficulty gives an index, the conversion table the stage id, and the server the stage's record.
class CareerRollManager final : public SingletonComponent<CareerRollManager> {
public:
    struct TrainingRollData {
        uint32_t Id = 0;  ///< index into the conversion table
        float Value = 0;  ///< weight
    };
    using StageCallback = Callback<void(const std::shared_ptr<QuestStageModel>&)>;

    static constexpr size_t kStageCount = 33;

    void Setup();
    static int CareerPositionToIndex(Career::CareerPositionType position);
    static int CareerDifficultyToIndex(Career::Difficulty difficulty);
    /// The quest stage id that the lottery gives.
    uint32_t RoleTraining(Career::CareerPositionType position, Career::Difficulty difficulty) const;
    /// Rolls for the running career's player and difficulty and fetches the stage.
    void RollAndRequestTraining(StageCallback onComplete);
    void RequestTrainingData(uint32_t stageId, StageCallback onComplete);

    /// The title of the stage rolled last; empty before the first.
    std::string LastRoleTrainingName() const;
    const std::shared_ptr<QuestStageModel>& LastRoleTrainingData() const { return m_LastRoleTrainingData; }
    const std::array<uint32_t, kStageCount>& ConvertTable() const { return m_QuestStageIdConvertTbl; }

protected:
    void Initialize() override;

private:
    void CreateDummyConvertTable();

    static const std::array<std::array<std::vector<TrainingRollData>, 3>, 2> m_TrainingRollDataTbl;
    std::array<uint32_t, kStageCount> m_QuestStageIdConvertTbl{};
    std::shared_ptr<QuestStageModel> m_LastRoleTrainingData;
    Career::Difficulty m_Difficulty = Career::Difficulty::Easy;

    REFLECT(CareerRollManager, Component)
};

}  // namespace Korvex
