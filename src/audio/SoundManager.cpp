#include "src/audio/SoundManager.h"

namespace Korvex {

REGISTER(SoundManager)

void SoundManager::Setup() {
    Engine::Unimplemented();
}

AudioHandle SoundManager::PlayInGameSe(SoundId::InGame, bool, float, bool) {
    Engine::Unimplemented();
    return {};
}

AudioHandle SoundManager::Play(const Route&, int, float, bool) {
    Engine::Unimplemented();
    return {};
}

}  // namespace Korvex
