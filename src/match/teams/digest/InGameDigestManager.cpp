#include "src/match/teams/digest/InGameDigestManager.h"

#include <algorithm>
#include <cstdlib>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/rules/InGameExtension.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/PlayerDataList.h"
#include "src/outgame/career/CareerSceneData.h"

namespace Korvex {

REGISTER(InGameDigestManager)

void InGameDigestManager::Initialize() {
    m_StepInCondition = nullptr;
    m_StepInStealData.reset();
    m_IsSendStealData = false;
    m_judgeCount = 0;
    m_NextStateAfterWaitForParticipant = InGameState::Start;
    m_OpponentControlType = Korvex::UserControlType::Both;
}

bool InGameDigestManager::IsStepInFirstInning() const {
    if (!m_StepInCondition) return false;
    const StepInConditionModel& step = *m_StepInCondition;
    const bool empty = std::all_of(step.runnerIds.begin(), step.runnerIds.end(), [](uint64_t id) { return id == 0; });
    return step.strike == 0 && step.ball == 0 && step.out == 0 && empty;
}

std::shared_ptr<PlayerInfo> InGameDigestManager::CareerCarrentPlayer() const {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global || !global->CareerData() || !global->PlayerData()) return nullptr;
    return global->PlayerData()->GetPlayerData(global->CareerData()->PlayerId);
}

bool InGameDigestManager::NeedToBackDigest(bool isChange) const {
    if (InGameManager::GameSettings()->MainGameMode == MainGameMode::Career) return true;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return isChange;
    if (book->IsLastBatterRecordValid()) {
        const BattingResultType result = book->LastBatterRecord().Result;
        if (InGameExtension::IsEasyOut(result) || InGameExtension::IsHomeRun(result)) return true;
    }
    return isChange || std::abs(book->HomeScore() - book->AwayScore()) > 4;
}

void InGameDigestManager::RequestLoadRealtimeBattleSituation(Action /*onComplete*/, Action /*onError*/) {
    Engine::Unimplemented();  // the load-digest request and the battle result played into the match
}

void InGameDigestManager::SetupBattleStartDigest(std::shared_ptr<BattleResultModel> /*battleResultModel*/,
                                                 const CardList& /*myDeck*/, const CardList& /*targetDeck*/,
                                                 std::shared_ptr<TargetUserModel> /*targetUserModel*/,
                                                 std::shared_ptr<CareerInstructionModel> /*careerInstructionModel*/,
                                                 bool /*isAutoApply*/) {
    Engine::Unimplemented();  // the career match's battle result, decks and instruction
}

void InGameDigestManager::StartRecordingStepInResult() {
    Engine::Unimplemented();  // the step-in records of a kept match, opened with the runners on base
}

void InGameDigestManager::EndRecordingStepInBattingDataResult(int /*lostStamina*/) {
    Engine::Unimplemented();  // the at-bat record of a kept match, sent to the server
}

void InGameDigestManager::EndRecordingStepInStealDataResult(bool /*isEndBatting*/) {
    Engine::Unimplemented();  // the steal record of a kept match, sent to the server
}

void InGameDigestManager::EndRecordingStepInStealDataResult(const StealData& /*stealData*/) {
    Engine::Unimplemented();  // the opponent's steal record of a real-time match
}

void InGameDigestManager::ResetCollectRunnerIds() {
    Engine::Unimplemented();  // the runner ids collected for the step-in records of a kept match
}

void InGameDigestManager::SendBattleSaveDigestRequest(bool /*isEndBatting*/, int /*diffStrike*/, int /*diffBall*/,
                                                      int /*pitchingCount*/, uint64_t /*pitcherId*/,
                                                      int /*pitchingResult*/, Action /*onComplete*/) {
    Engine::Unimplemented();  // the per-pitch save of a real-time match, with the trace log and the step-in records
}

void InGameDigestManager::ExecInvalidMatch(bool /*isStateTimeOut*/) {
    Engine::Unimplemented();  // the invalid end of a real-time match, with the trace log and the server
}

void InGameDigestManager::ClearRealtimePvpData() {
    m_IsRequestedForAcceptToParticipate = false;
    m_IsAcceptedToParticipate = false;
}

}  // namespace Korvex
