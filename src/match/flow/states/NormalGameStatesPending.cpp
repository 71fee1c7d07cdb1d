#include "src/match/flow/states/NormalGameStates.h"

namespace Korvex {

void NormalGameStateBattingInit::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStatePitchingInit::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateSyncronize::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateBattingIdle::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStatePitchingIdle::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStatePitchingAndBatting::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateBattingFly::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStatePitchingFly::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStatePitcherChange::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateHomerun::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStatePause::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateChangeSituation::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateGotoQuest3D::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateBattingView::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStatePitchingView::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateInstructionResult::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateDigest::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStatePrepareForDigest::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateStartForDigest::OnEnter() {
    Engine::Unimplemented();
}

}  // namespace Korvex
