/*
 * Holds small components around the sound manager: one fades out music by itself and then destroys
 * its object, the others turn names from clip events into sound ids and play them. Both event
 * components go through Playable, which parses a name only when it differs from the last good one.
 */
#include "src/audio/voices/SoundComponents.h"

#include "src/audio/SoundManager.h"

namespace Korvex {
namespace {

/// Whether a manager can play the sound of that name, caching the name and its sound. A name that is no sound leaves
/// the cache as it is and plays nothing.
template <class Id>
bool Playable(const std::string& key, std::string& keyCache, Id& idCache) {
    // Checked even for a cached name, since callers use the manager right after.
    if (!SoundManager::IsValid()) return false;
    if (key != keyCache) {
        const std::optional<Id> id = ParseEnum<Id>(key);
        if (!id || !Engine::IsNamed(*id)) return false;
        keyCache = key;
        idCache = *id;
    }
    return true;
}

}  // namespace

REGISTER(AudioListenerManager, BgmFadeDestroyHelper, AnimEventPlayInGameSe, AnimEventPlayJingleSe)

void BgmFadeDestroyHelper::Setup(Ref<Engine::AudioPlayer> target) {
    m_targetAudioSource = target;
    m_listener = Object().AddComponent<Engine::AudioListener>();
    // Detached so that it does not go down with its former parent.
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
}

void BgmFadeDestroyHelper::OnFrame() {
    if (AudioListenerManager::IsValid()) {
        // The scene has its own listener now, so this one gives way.
        Destroy(std::exchange(m_listener, nullptr));
    }
    // A target that is gone counts as silent, which ends the helper at once. A volume of 0.5 takes
    // half a second to fade.
    const float volume = m_targetAudioSource ? m_targetAudioSource->Volume() - Time::Delta() : 0;
    if (volume > 0) {
        m_targetAudioSource->SetVolume(volume);
        return;
    }
    if (m_targetAudioSource) {
        m_targetAudioSource->Stop();
    }
    Destroy(Object());
}

void AnimEventPlayInGameSe::PlayInGameSE(const std::string& key) {
    if (Playable(key, m_inGameKeyCache, m_inGameIdCache)) SoundManager::I()->PlaySe(m_inGameIdCache);
}

void AnimEventPlayInGameSe::PlayInGameSeUnaffectedDucking(const std::string& key) {
    if (Playable(key, m_inGameKeyCache, m_inGameIdCache)) SoundManager::I()->PlayInGameSe(m_inGameIdCache, false);
}

void AnimEventPlayJingleSe::PlayJingleSE(const std::string& key) {
    if (Playable(key, m_jingleKeyCache, m_jingleIdCache)) SoundManager::I()->PlaySe(m_jingleIdCache);
}

}  // namespace Korvex
