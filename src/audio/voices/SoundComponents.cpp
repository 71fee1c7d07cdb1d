#include "src/audio/voices/SoundComponents.h"

#include "src/audio/SoundManager.h"

namespace Korvex {
namespace {

/// The sound of that name, if there is one and a manager to play it.
template <class Id>
std::optional<Id> Playable(const std::string& key) {
    const std::optional<Id> id = ParseEnum<Id>(key);
    return SoundManager::IsValid() && id && Engine::IsNamed(*id) ? id : std::nullopt;
}

}  // namespace

REGISTER(AudioListenerManager, BgmFadeDestroyHelper, AnimEventPlayInGameSe, AnimEventPlayJingleSe)

void BgmFadeDestroyHelper::Setup(Ref<Engine::AudioPlayer> target) {
    m_targetAudioSource = target;
    m_listener = Object().AddComponent<Engine::AudioListener>();
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
}

void BgmFadeDestroyHelper::OnFrame() {
    if (AudioListenerManager::IsValid()) {
        Destroy(std::exchange(m_listener, nullptr));
    }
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
    if (const auto id = Playable<SoundId::InGame>(key)) {
        SoundManager::I()->PlaySe(*id);
    }
}

void AnimEventPlayInGameSe::PlayInGameSeUnaffectedDucking(const std::string& key) {
    if (const auto id = Playable<SoundId::InGame>(key)) {
        SoundManager::I()->PlayInGameSe(*id, false);
    }
}

void AnimEventPlayJingleSe::PlayJingleSE(const std::string& key) {
    if (const auto id = Playable<SoundId::Jingle>(key)) {
        SoundManager::I()->PlaySe(*id);
    }
}

}  // namespace Korvex
