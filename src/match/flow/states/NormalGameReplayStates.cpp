#include "src/match/flow/states/NormalGameReplayStates.h"

namespace Korvex {

void NormalGameStateReplayInit::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateReplayInit::OnStay() {
    Engine::Unimplemented();
}

void NormalGameStateReplayInit::GotoNext() {
    Engine::Unimplemented();
}

Action NormalGameStateReplayInit::SkipAction() {
    Engine::Unimplemented();
    return {};
}

void NormalGameStateReplayStart::OnEnter() {
    m_Mode = EFFECT_INITIATE;
    m_WaitTimer = 0;
    Engine::Unimplemented();
}

void NormalGameStateReplayStart::OnStay() {
    Engine::Unimplemented();
}

void NormalGameStateReplayStart::OnEnd() {
    Engine::Unimplemented();
}

void NormalGameStateReplayStart::GotoNext() {
    Engine::Unimplemented();
}

void NormalGameStateReplayStart::RestoreRandom(int32_t /*randomSeed*/, const std::array<uint32_t, 4>& /*randomCount*/) {
    Engine::Unimplemented();
}

void NormalGameStateReplayEnd::SetupReplay() {
    Engine::Unimplemented();
}

}  // namespace Korvex
