#pragma once

#include "engine/audio/AudioPlayer.h"
#include "src/audio/SoundId.h"
#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// Its presence says that a scene provides the audio listener.
class AudioListenerManager final : public SingletonComponent<AudioListenerManager> {
    REFLECT(AudioListenerManager, Component)
};

/// Outlives the sound manager and its scene just long enough to fade the music out, at one volume unit a second.
class BgmFadeDestroyHelper final : public Component {
public:
    void Setup(Ref<Engine::AudioPlayer> target);

private:
    void OnFrame() override;

    Ref<Engine::AudioPlayer> m_targetAudioSource;
    Ref<Engine::AudioListener> m_listener;

    REFLECT(BgmFadeDestroyHelper, Component)
};

/// Lets clip events play match sounds by name. An unknown name plays nothing.
class AnimEventPlayInGameSe final : public Component {
public:
    void PlayInGameSE(const std::string& key);
    void PlayInGameSeUnaffectedDucking(const std::string& key);

private:
    /// The last name asked for and its sound; a name that is no sound leaves them as they are.
    std::string m_inGameKeyCache;
    SoundId::InGame m_inGameIdCache = SoundId::InGame::None;

    REFLECT(AnimEventPlayInGameSe, Component, PlayInGameSE, PlayInGameSeUnaffectedDucking)
};

/// Lets clip events play jingles by name.
class AnimEventPlayJingleSe final : public Component {
public:
    void PlayJingleSE(const std::string& key);

private:
    std::string m_jingleKeyCache;
    SoundId::Jingle m_jingleIdCache = SoundId::Jingle::None;

    REFLECT(AnimEventPlayJingleSe, Component, PlayJingleSE)
};

}  // namespace Korvex
