#include "src/match/flow/states/NormalGameStateResult.h"

namespace Korvex {

void NormalGameStateResult::ExecuteOnEnter() {
    m_isSendBattingRecord = false;
    m_isAjdustMy = false;
    m_syncErrorResultEndTime = 0;
    Engine::Unimplemented();
}

bool NormalGameStateResult::ExecuteOnStay() {
    Engine::Unimplemented();
    return m_IsEndProcess;
}

void NormalGameStateResult::ExecuteOnTrans() {
    Finish(m_RequestNext, true);
}

void NormalGameStateResult::ExecuteOnExit() {
    m_Helper.OnExit();
}

void NormalGameStateResult::OnFinish() {
    OnFinishInternal();
}

InGameState NormalGameStateResult::GetNext() {
    Engine::Unimplemented();
    return InGameState::Syncronize;
}

void NormalGameStateResult::CheckMatchStatus() {
    Engine::Unimplemented();
}

void NormalGameStateResult::SendLastBattingRecord() {
    Engine::Unimplemented();
}

void NormalGameStateResult::OnSyncError() {
    Engine::Unimplemented();
}

void NormalGameStateResult::OnJudgeResponse(const BattlePvPJudgeResponse& /*response*/) {
    Engine::Unimplemented();
}

void NormalGameStateResult::OnSyncErrorEnd() {
    Engine::Unimplemented();
}

void NormalGameStateResult::SetupDiscussionResult() {
    Engine::Unimplemented();
}

void NormalGameStateResult::HideUI() {
    Engine::Unimplemented();
}

void NormalGameStateResult::SendBattleSaveDigestResult() {
    Engine::Unimplemented();
}

void NormalGameStateResult::OnFinishInternal() {
    RequestNextState(m_RequestNext);
}

int NormalGameStateResult::PitchingResultCode(bool /*isEndBatting*/) const {
    Engine::Unimplemented();
    return 3;
}

void NormalGameStateResult::DeclareInvalidMatch() {
    Engine::Unimplemented();
}

}  // namespace Korvex
