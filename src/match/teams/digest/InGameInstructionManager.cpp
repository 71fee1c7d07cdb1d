#include "src/match/teams/digest/InGameInstructionManager.h"

#include "src/data/records/CareerRecords.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"

namespace Korvex {

REGISTER(InGameInstructionManager)

InstructionData::InstructionData(std::shared_ptr<CareerInstructionModel> data)
    : Data(data ? std::move(data) : std::make_shared<CareerInstructionModel>()) {}

bool InGameInstructionManager::IsEnable() {
    return InGameManager::IsValid() && InGameManager::GameSettings() &&
           InGameManager::GameSettings()->MainGameMode == MainGameMode::Career;
}

void InGameInstructionManager::Setup(Baseball::Position /*position*/) {
    if (!IsEnable()) return;
    Engine::Unimplemented();  // the manager's figure and the player's side of the instructions
}

void InGameInstructionManager::CheckBattingBefore() {
    if (!IsEnable()) return;
    Engine::Unimplemented();  // the career step-in's at-bat log
}

void InGameInstructionManager::JudgeMatchResultEvaluation(std::shared_ptr<PlayerInfo> /*pi*/,
                                                          Korvex::BattleResult /*result*/,
                                                          const BattleResultModel& /*battleResult*/) {
    if (!IsEnable()) return;
    Engine::Unimplemented();  // the career's evaluation lines of the match, from the player's statistics
}

}  // namespace Korvex
