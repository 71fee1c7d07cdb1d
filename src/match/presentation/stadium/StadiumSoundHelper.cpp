/*
 * Registers the component and defines its methods, each of which is a single call to
 * Engine::Unimplemented. The parameters are unnamed and never read, so no mixer, group or clip is
 * kept here.
 */
#include "src/match/presentation/stadium/StadiumSoundHelper.h"

namespace Korvex {

REGISTER(StadiumSoundHelper)

void StadiumSoundHelper::Setup(std::shared_ptr<Engine::AudioMixer>, std::span<const Engine::AudioGroup>) {
    Engine::Unimplemented();
}

void StadiumSoundHelper::PlayStadiumAmbientSE(std::shared_ptr<Engine::AudioClip>, float,
                                              SoundManager::StadiumAudioKind) {
    Engine::Unimplemented();
}

void StadiumSoundHelper::PlayStadiumSurpriseSE(std::shared_ptr<Engine::AudioClip>, float, AudienceSurpriseType,
                                               AudienceSurpriseTime) {
    Engine::Unimplemented();
}

void StadiumSoundHelper::StopStadiumAudio(SoundManager::StadiumAudioKind, float) {
    Engine::Unimplemented();
}

}  // namespace Korvex
