#pragma once

#include <span>

#include "src/audio/SoundManager.h"

namespace Korvex {

/// Plays the crowd of a match on the stadium mixer: three ambient layers and three reaction voices.
class StadiumSoundHelper final : public Component {
public:
    /// `groups` are the stadium mixer's six groups, in the sound manager's order.
    void Setup(std::shared_ptr<Engine::AudioMixer> stadiumMixer, std::span<const Engine::AudioGroup> groups);
    void PlayStadiumAmbientSE(std::shared_ptr<Engine::AudioClip> sound, float volume,
                              SoundManager::StadiumAudioKind kind);
    void PlayStadiumSurpriseSE(std::shared_ptr<Engine::AudioClip> sound, float volume, AudienceSurpriseType type,
                               AudienceSurpriseTime time);
    void StopStadiumAudio(SoundManager::StadiumAudioKind kind, float fadeTime);

    REFLECT(StadiumSoundHelper, Component)
};

}  // namespace Korvex
