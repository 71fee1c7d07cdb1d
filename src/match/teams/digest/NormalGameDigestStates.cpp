#include "src/match/teams/digest/NormalGameDigestStates.h"

namespace Korvex {

void NormalGameStateInstructionResult::OnEnter() {
    Engine::Unimplemented();  // the instruction's grade and the manager's cut-in
}

void NormalGameStateDigest::OnEnter() {
    Engine::Unimplemented();  // the scoreboard's playback of the battle result
}

void NormalGameStatePrepareForDigest::OnEnter() {
    Engine::Unimplemented();  // the continue-digest request after the user's at-bat
}

void NormalGameStateStartForDigest::OnEnter() {
    Engine::Unimplemented();  // the first battle result applied behind a fade
}

}  // namespace Korvex
