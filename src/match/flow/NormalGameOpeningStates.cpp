#include "src/match/flow/NormalGameStates.h"

namespace Korvex {

// Every opening state but Load and LoadSynchronize does its work on entry and moves on at once.

void NormalGameStateSetupBeforeLoading::OnEnter() {
    Engine::Unimplemented();  // stadium sound, commentary, the scene's post set-up and the loading screen
    Finish(InGameState::Next, true);
}

void NormalGameStateInitializeSetup::OnEnter() {
    Engine::Unimplemented();  // the mode's rules of innings, the computer levels and the batting cursors
    Finish(InGameState::Next, true);
}

void NormalGameStateResumeSetup::OnEnter() {
    Engine::Unimplemented();  // the stored match phase
    Finish(InGameState::Next, true);
}

void NormalGameStateLoad::OnEnter() {
    Engine::Unimplemented();  // a real-time match against the computer starts with the peer disconnected
}

void NormalGameStateLoad::OnExit() {
    Engine::Unimplemented();  // the start screen, the loading screen, the skip button and the effect camera's tweens
    NormalGameStateBase::OnExit();
}

void NormalGameStateLoadSynchronize::OnEnter() {
    Engine::Unimplemented();  // warming the ball system up
}

}  // namespace Korvex
