#include "src/core/time/TimeManager.h"

namespace Korvex {

REGISTER(TimeManager)

TimeManager::TimeManager() {
    Engine::Unimplemented();
}

void TimeManager::InitTimeScale() {
    Engine::Unimplemented();
}

void TimeManager::UpdateElapsedTime() {
    Engine::Unimplemented();
}

Engine::DateTime TimeManager::now() const {
    Engine::Unimplemented();
    return {};
}

void TimeManager::OnLateFrame() {
    Engine::Unimplemented();
}

void TimeManager::OnAppPause(bool) {
    Engine::Unimplemented();
}

}  // namespace Korvex
