#include "src/outgame/dugout/states/DugoutOrderStates.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStateOrderEnter, OrderEnter)
REGISTER_DUGOUT_STATE(DugoutStateOrder, Order)
REGISTER_DUGOUT_STATE(DugoutStateOrderEnd, OrderEnd)
REGISTER_DUGOUT_STATE(DugoutStateOrderReset, OrderReset)
REGISTER_DUGOUT_STATE(DugoutStateOrderConfirm, OrderConfirm)
REGISTER_DUGOUT_STATE(DugoutStateOrderExecute, OrderExecute)
REGISTER_DUGOUT_STATE(DugoutStateOrderModifiedSave, OrderModifiedSave)

void DugoutStateOrderEnter::OnEnter() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnter();
}

void DugoutStateOrderEnter::OnFadeIn() {
    Engine::Unimplemented();
}

void DugoutStateOrder::OnEnter() {
    DugoutCommonState::OnEnter();
    TutorialStep();
}

void DugoutStateOrder::TutorialStep() {
    Engine::Unimplemented();
}

void DugoutStateOrder::Finish(State next) {
    DugoutCommonState::Finish(next);
}

void DugoutStateOrder::OnCloseDialog(UIDialog::Result /*result*/, State /*state*/,
                                     std::function<void()> /*onComplete*/) {
    Engine::Unimplemented();
}

void DugoutStateOrderEnd::OnEnter() {
    Engine::Unimplemented();
}

void DugoutStateOrderEnd::OnEnd() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnd();
}

void DugoutStateOrderReset::OnEnter() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnter();
}

void DugoutStateOrderReset::OnCloseDialog(UIDialog::Result /*result*/) {
    Engine::Unimplemented();
}

void DugoutStateOrderConfirm::OnEnter() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnter();
}

void DugoutStateOrderConfirm::OnEnd() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnd();
}

void DugoutStateOrderExecute::OnEnter() {
    OrderExecute();
    DugoutCommonState::OnEnter();
}

void DugoutStateOrderExecute::OrderExecute() {
    Engine::Unimplemented();
}

void DugoutStateOrderModifiedSave::OnEnter() {
    Engine::Unimplemented();
    DugoutCommonState::OnEnter();
}

void DugoutStateOrderModifiedSave::OnCloseDialog(UIDialog::Result /*result*/) {
    Engine::Unimplemented();
}

}  // namespace Korvex
