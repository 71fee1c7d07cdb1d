/*
 * Entry handlers of the instruction-result state and three digest states; each one only calls
 * Engine::Unimplemented and requests no next state.
 */
#include "src/match/flow/states/NormalGameStates.h"

namespace Korvex {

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
