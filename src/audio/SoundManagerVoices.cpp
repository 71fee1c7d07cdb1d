// Spoken lines, umpire calls and the crowd.

#include "engine/assets/Asset.h"
#include "src/audio/SoundManager.h"
#include "src/audio/StadiumSoundHelper.h"
#include "src/audio/table/SoundTableData.h"
#include "src/audio/table/SoundUtility.h"
#include "src/audio/voices/AudioControlGroup.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

// Commentary

AudioHandle SoundManager::PlayLive(int id, bool sequence, Action onComplete, float volume) {
    // Looked up before any state changes: if the clip is missing, the line now playing goes on
    // with its completion, and the new completion is dropped uncalled.
    Clip clip = GetLiveAudioClip(id);
    if (!clip) {
        Engine::Log::Error(Format("not_PlayLive:{0}", id));
        return nullptr;
    }
    // Without a table the line gets 0 decibels, which is unity gain, and volume then scales it.
    const float gain =
        SoundUtility::DecibelToVolume(static_cast<float>(m_soundTableData ? m_soundTableData->GetVolumeData(id) : 0));
    // In a sequence the earlier voice is not stopped here, and its completion is replaced below
    // without being called.
    if (m_liveAudioObject.IsPlayingSound() && !sequence) {
        m_OnCompleteLive.CallOnce();
        std::exchange(m_liveAudioObject, nullptr).Stop(0);
    }
    m_OnCompleteLive = std::move(onComplete);
    m_IsPlayingLive = true;
    m_liveAudioObject = m_ControlGroups[static_cast<size_t>(Kind::Live)]->CreateAudio(
        {.clip = std::move(clip), .clipId = 0, .volume = gain * volume, .mixerGroup = GetAudioMixerGroup(kLiveGroup)});
    StartLiveWatcher();
    // Set on every start, but it matters when a completion makes the call: WatchLive clears it
    // just before and reads it just after.
    m_CheckLiveNestFlag = true;
    return m_liveAudioObject;
}

void SoundManager::StopLive(int fadeoutFrames) {
    // Dropped before the voice goes, so WatchLive finds no completion to call. As the handle is
    // emptied too, the watcher does not wait for the fade-out, and it lowers m_IsPlayingLive on
    // its next pass.
    m_OnCompleteLive = nullptr;
    std::exchange(m_liveAudioObject, nullptr).Stop(fadeoutFrames);
}

void SoundManager::StartLiveWatcher() {
    // One watcher serves every line; a completion that starts the next line runs inside it.
    if (!m_LiveWatcher.IsRunning()) m_LiveWatcher = StartRoutine(WatchLive());
}

// Checks once a frame whether the line has ended, then runs its completion. If line A's completion
// starts line B, the loop goes on and watches B; otherwise the flag drops and the routine ends, to
// be started again by the next line.
Routine SoundManager::WatchLive() {
    while (m_IsPlayingLive) {
        if (!m_liveAudioObject.IsPlayingSound()) {
            m_liveAudioObject = nullptr;
            if (m_OnCompleteLive) {
                m_CheckLiveNestFlag = false;
                // A copy, because a completion that calls PlayLive assigns m_OnCompleteLive while
                // it is still running.
                const Action completion = m_OnCompleteLive;
                completion();
                // Still false means that no new line was started, so the old completion is cleared
                // and will not run twice. If it is true, m_OnCompleteLive already belongs to the
                // next line and must be kept.
                if (!m_CheckLiveNestFlag) {
                    m_OnCompleteLive = nullptr;
                    m_IsPlayingLive = false;
                }
            } else {
                m_IsPlayingLive = false;
            }
        }
        // Waits only while there is something left to watch, so the routine finishes in the same
        // pass that lowers the flag.
        if (m_IsPlayingLive) co_await NextFrame{};
    }
}

// Umpire calls

void SoundManager::PlayUmpireSE(SoundId::Umpire key, bool useDuckingMixerGroupe) {
    // An unset hook counts as no replay, so the call is heard.
    if (const MatchHooks& hooks = Match(); hooks.showingReplay && hooks.showingReplay()) return;
    if (useDuckingMixerGroupe) {
        // Shares the flag with commentary, so the watcher has to run to lower it again.
        m_IsPlayingLive = true;
        m_umpireAudioObject = PlaySe(key);
        StartLiveWatcher();
    } else {
        // Takes the plain effects group of the mixer instead of the umpire's own, and the voice is
        // not kept in m_umpireAudioObject.
        Play(kUnduckedInGameRoute, static_cast<int>(key), 1, false);
    }
}

// The crowd

void SoundManager::RunStadiumSoundSystem() {
    // The instance marks the system as running, so a second call changes nothing.
    if (m_StadiumSoundHelperInstance) return;
    const Ref<ResourceManager> resources = ResourceManager::I();
    // A missing resource manager ends in the same error as a missing template, and a later call
    // can try again.
    m_StadiumSoundHelperInstance =
        resources ? resources->InstantiateSceneObject("Prefabs/Sound/StadiumSoundHelper") : nullptr;
    if (!m_StadiumSoundHelperInstance) {
        Engine::Log::Error("the crowd's sound template Prefabs/Sound/StadiumSoundHelper is missing");
        return;
    }
    m_StadiumSoundHelperInstance->SetName("StadiumSoundHelper(auto gen)");
    m_StadiumSoundHelper = m_StadiumSoundHelperInstance->GetComponent<StadiumSoundHelper>();
    // The helper receives the stadium mixer and its groups here, so both have to be set up before
    // the crowd is run.
    if (m_StadiumSoundHelper) m_StadiumSoundHelper->Setup(m_StadiumMixer, m_stadiumMixerGroupList);
}

void SoundManager::ExitStadiumSoundSystem() {
    if (!m_StadiumSoundHelperInstance) return;
    // Cleared along with the instance, so later crowd calls return early instead of reaching a
    // destroyed helper. Emptying the instance lets the system be run again.
    m_StadiumSoundHelper = nullptr;
    Destroy(std::exchange(m_StadiumSoundHelperInstance, nullptr));
}

SoundManager::Clip SoundManager::GetStadiumClip(SoundId::Stadium key) const {
    Clip clip = GetSeAudioClip(RouteOf(key).bundleKind, static_cast<int>(key));
    // Logs here for both callers, which then just skip the sound.
    if (!clip) Engine::Log::Error(Format("not_PlayStadium:{0}:{1}", EnumName(key), static_cast<int>(key)));
    return clip;
}

void SoundManager::PlayStadiumAmbientSE(SoundId::Stadium key, StadiumAudioKind kind) {
    // None, or a crowd that is not running, is a normal case and stays silent without a log entry.
    if (key == SoundId::Stadium::None || !m_StadiumSoundHelper) return;
    if (Clip clip = GetStadiumClip(key)) {
        m_StadiumSoundHelper->PlayStadiumAmbientSE(std::move(clip),
                                                   SETable::I()->GetSeData(static_cast<int>(key)).volumeScale, kind);
    }
}

void SoundManager::PlayStadiumSurpriseSE(SoundId::Stadium key, AudienceSurpriseType type, AudienceSurpriseTime time) {
    if (key == SoundId::Stadium::None || !m_StadiumSoundHelper) return;
    if (Clip clip = GetStadiumClip(key)) {
        // The volume scale comes from the same table as for ambient sounds, while type and time
        // are passed on for the helper to act on.
        m_StadiumSoundHelper->PlayStadiumSurpriseSE(
            std::move(clip), SETable::I()->GetSeData(static_cast<int>(key)).volumeScale, type, time);
    }
}

void SoundManager::StopStadium(StadiumAudioKind channel, float fadeTime) {
    if (m_StadiumSoundHelper) m_StadiumSoundHelper->StopStadiumAudio(channel, fadeTime);
}

}  // namespace Korvex
