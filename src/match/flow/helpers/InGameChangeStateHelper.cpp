#include "src/match/flow/helpers/InGameChangeStateHelper.h"

namespace Korvex {

void InGameChangeStateHelper::OnEnter() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::OnStay() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::OnExit() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::OnPlayFinishAnimation(Action onComplete) {
    Engine::Unimplemented();
    ExecChange();
    if (onComplete) onComplete();
}

void InGameChangeStateHelper::ExecChange() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::ResetBeforeProceedTurn() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::ProceedTurn() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::ResetAfterProceedTurn() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::LiveBeforeProceedTurn() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::LiveAfterProceedTurn() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::HideUIs() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::ShowUIs() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::ProductDefenses() {
    Engine::Unimplemented();
}

void InGameChangeStateHelper::ProductCloseUp(bool /*isStrikeOut*/) {
    Engine::Unimplemented();
}

std::vector<uint32_t> InGameChangeStateHelper::SelectLiveBeforeProceedTurn(const InGameScoreManager& /*book*/,
                                                                           const InGameUmpire& /*umpire*/) {
    Engine::Unimplemented();
    return {};
}

uint32_t InGameChangeStateHelper::SelectLiveAfterProceedTurn(const InGameScoreManager& /*book*/) {
    Engine::Unimplemented();
    return 0;
}

InGameChangeStateHelper::HomerunLoadType InGameChangeStateHelper::SelectHomerunLoadType(
    const InGameScoreManager& /*book*/) {
    Engine::Unimplemented();
    return HomerunLoadType::PreEmpt;
}

}  // namespace Korvex
