#include "src/match/presentation/replay/InGameReplayManager.h"

namespace Korvex {

REGISTER(InGameReplayManager)

// The recording and playing of replays is still to come: nothing is recorded, so no replay is offered.

bool InGameReplayManager::IsReplayInGame() const {
    Engine::Unimplemented();
    return true;
}

bool InGameReplayManager::IsDataExist() const {
    Engine::Unimplemented();
    return false;
}

int InGameReplayManager::CurrentBatterIndex() const {
    Engine::Unimplemented();
    return 0;
}

bool InGameReplayManager::IsCanPlayReplay() const {
    Engine::Unimplemented();
    return false;
}

void InGameReplayManager::StartReplay() {
    Engine::Unimplemented();
}

void InGameReplayManager::LoadEffectData() {
    Engine::Unimplemented();
}

bool InGameReplayManager::IsLoadedEffect() const {
    Engine::Unimplemented();
    return false;
}

bool InGameReplayManager::SetupReplay() {
    Engine::Unimplemented();
    return false;
}

void InGameReplayManager::PlayInningEffect() {
    Engine::Unimplemented();
}

void InGameReplayManager::StopInningEffect() {
    Engine::Unimplemented();
}

void InGameReplayManager::PlayUIEffect() {
    Engine::Unimplemented();
}

void InGameReplayManager::StopUIEffect() {
    Engine::Unimplemented();
}

void InGameReplayManager::NextReplay() {
    Engine::Unimplemented();
}

bool InGameReplayManager::IsEndReplay() const {
    Engine::Unimplemented();
    return true;
}

void InGameReplayManager::EndReplay() {
    Engine::Unimplemented();
}

void InGameReplayManager::ReleaseResource() {
    Engine::Unimplemented();
}

void InGameReplayManager::Skip() {
    Engine::Unimplemented();
}

void InGameReplayManager::SetPvpJudge() {
    Engine::Unimplemented();
}

void InGameReplayManager::SaveReplayData(bool /*isGameSet*/) {
    Engine::Unimplemented();
}

}  // namespace Korvex
