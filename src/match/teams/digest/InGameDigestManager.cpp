#include "src/match/teams/digest/InGameDigestManager.h"

namespace Korvex {

REGISTER(InGameDigestManager)

void InGameDigestManager::Initialize() {
    m_StepInStealData.reset();
    m_IsSendStealData = false;
    m_judgeCount = 0;
    m_NextStateAfterWaitForParticipant = InGameState::Start;
    m_OpponentControlType = Korvex::UserControlType::Both;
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

void InGameDigestManager::ExecInvalidMatch(bool /*isStateTimeOut*/) {
    Engine::Unimplemented();  // the invalid end of a real-time match, with the trace log and the server
}

void InGameDigestManager::ClearRealtimePvpData() {
    m_IsRequestedForAcceptToParticipate = false;
    m_IsAcceptedToParticipate = false;
}

}  // namespace Korvex
