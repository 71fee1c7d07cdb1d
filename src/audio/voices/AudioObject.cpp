/*
 * Runs one voice from start to return. Create borrows a voice and Play sets up its player and
 * tells the group; from then on OnLateFrame follows the parent, lowers the volume of a fading
 * voice and calls Dispose once the player is silent. Stop and StopImmidiate therefore never give
 * the voice back themselves. Handles compare their m_Use with the voice's, which Dispose raises.
 */
#include "src/audio/voices/AudioObject.h"

#include <algorithm>

#include "src/audio/SoundManager.h"
#include "src/audio/table/SoundUtility.h"
#include "src/audio/voices/AudioControlGroup.h"
#include "src/audio/voices/AudioObjectPool.h"

namespace Korvex {

REGISTER(AudioObject)

AudioHandle::AudioHandle(AudioObject& voice) : m_Voice(voice), m_Use(voice.m_Use) {}

Ref<AudioObject> AudioHandle::Voice() const {
    // A handle made at use 3 stops matching when Dispose raises the voice to 4. During a fade it
    // still matches.
    return m_Voice && m_Voice->m_Use == m_Use ? m_Voice : nullptr;
}

bool AudioHandle::IsPlayingSound() const {
    return *this && m_Voice->IsPlayingSound();
}

void AudioHandle::Stop(int fadeoutFrames) const {
    if (const Ref<AudioObject> voice = Voice()) {
        voice->Stop(fadeoutFrames);
    }
}

void AudioHandle::StopImmidiate() const {
    if (const Ref<AudioObject> voice = Voice()) {
        voice->StopImmidiate();
    }
}

AudioHandle AudioObject::Create(const AudioRequest& request, Ref<AudioControlGroup> controlGroup) {
    const Ref<AudioObject> voice = request.clip ? AudioObjectPool::Borrow() : nullptr;
    if (!voice) {
        return nullptr;
    }
    // Set before Play, which ends by notifying this group.
    voice->m_masterGroup = controlGroup;
    voice->m_IsSpatialSound = request.is3DSound;
    voice->m_IsStaticPosition = request.initPos.has_value();
    if (request.initPos) {
        voice->Object().SetPosition(*request.initPos);
    }
    voice->Play(request);
    return AudioHandle(*voice);
}

void AudioObject::Init(Ref<Engine::AudioPlayer> source, int managedId) {
    audioSource = source;
    m_ID = managedId;
    InitParams();
    InitAudioSource();
}

void AudioObject::Play(const AudioRequest& request) {
    SetNotifyMaster(request.master);
    m_ClipId = request.clipId;
    m_PlayPhase = Phase::PREPLAY;

    const SETable::Data& row = SETable::I()->GetSeData(m_ClipId);
    const SoundManager::AudioPreset preset =
        SoundManager::IsValid() ? SoundManager::I()->CurrentPreset() : SoundManager::AudioPreset();
    audioSource->SetGroup(request.mixerGroup);
    // A row distance of 0 or less falls back to the preset's.
    audioSource->SetFalloff({.blend = m_IsSpatialSound ? 1.0F : 0.0F,
                             .curve = preset.rollOffMode,
                             .minDistance = row.minDistance > 0 ? row.minDistance : preset.minDistance,
                             .maxDistance = row.maxDistance > 0 ? row.maxDistance : preset.maxDistance});
    audioSource->SetPriority(static_cast<int>(row.priority));
    audioSource->SetPitch(row.randomPitch > 0 ? GenRandomPitch() : 1);
    audioSource->SetClip(request.clip);
    audioSource->SetLoop(request.loop);
    audioSource->SetVolume(row.volumeScale * request.volume);

    parentObject = request.parent;
    // Remembers that there was a parent, so that a null parentObject later means it is gone.
    needParent = static_cast<bool>(parentObject);
    fadeoutVolume = 0;
    // Moves the voice to its parent before the first sample is heard.
    TraceParent();

    audioSource->Play();
    m_PlayPhase = Phase::PLAYING;
    m_TimeAtPlay = Time::Scaled();
    // The group is told last: joining can cull voices, even this one under a limit of 0, and a
    // phase set afterwards would undo that stop.
    if (m_masterGroup) {
        m_masterGroup->NotifyOnStart(this);
    }
}

float AudioObject::GenRandomPitch() {
    // Gives a pitch from 0.7 to 1.3, centred on the normal 1.
    return 0.7F + SoundUtility::Random(0.6F);
}

bool AudioObject::IsLoopSound() const {
    return audioSource && audioSource->IsPlaying() && audioSource->Loop() && m_PlayPhase != Phase::NONE &&
           m_PlayPhase != Phase::STOP;
}

void AudioObject::Stop(int fadeoutFrames) {
    // A voice that is already fading is left alone, so a second call cannot restart or stretch the
    // fade.
    if (!audioSource || !IsPlayingSound()) {
        return;
    }
    // The step is fixed here: volume 0.8 with 0 frames uses the minimum of 4, so 0.2 goes each
    // frame and the fourth frame ends it.
    fadeoutVolume = audioSource->Volume() / static_cast<float>(std::max(fadeoutFrames, MIN_FADEOUT_FRAMECOUNT));
    if (fadeoutVolume <= 0) {
        StopImmidiate();  // a silent voice would never finish fading
        return;
    }
    LeaveGroup(true);
    m_PlayPhase = Phase::PRESTOP;
}

void AudioObject::StopImmidiate() {
    if (audioSource && m_PlayPhase != Phase::NONE && m_PlayPhase != Phase::STOP) {
        audioSource->Stop();
        LeaveGroup();
        m_PlayPhase = Phase::STOP;
    }
}

void AudioObject::Dispose() {
    // Leaving comes first, because the group finds the list by clipId, which InitParams clears,
    // and matches its handle by m_Use, which is raised below. Release comes last, as it may
    // destroy the object.
    LeaveGroup();
    InitParams();
    InitAudioSource();
    ++m_Use;
    AudioObjectPool::Release(this);
}

void AudioObject::InitParams() {
    parentObject = nullptr;
    needParent = false;
    m_IsStaticPosition = false;
    m_IsSpatialSound = false;
    fadeoutVolume = 0;
    m_ClipId = 0;
    m_TimeAtPlay = 0;
    m_PlayPhase = Phase::NONE;
}

void AudioObject::InitAudioSource() {
    constexpr int kDefaultPriority = 128;
    constexpr float kDefaultMaxDistance = 999;
    audioSource->Stop();
    audioSource->SetGroup({});
    audioSource->SetFalloff({.blend = 0,
                             .curve = Engine::AudioFalloff::Curve::Linear,
                             .minDistance = 0,
                             .maxDistance = kDefaultMaxDistance});
    audioSource->SetPriority(kDefaultPriority);
    audioSource->SetPitch(1);
    audioSource->SetClip(nullptr);
    audioSource->SetLoop(false);
    audioSource->SetVolume(1);
}

void AudioObject::TraceParent() {
    if (!needParent || m_IsStaticPosition) {
        return;
    }
    if (parentObject) {
        Object().SetPosition(parentObject->Position());
    } else if (audioSource->Loop()) {
        // A loop would otherwise go on forever without its parent. A one-shot plays out where it
        // last was.
        Stop(0);
        needParent = false;
    }
}

void AudioObject::LeaveGroup(bool released) {
    // The link is cleared before the call, so a voice that left when its fade began is not
    // reported again at its end.
    if (const Ref<AudioControlGroup> group = std::exchange(m_masterGroup, nullptr)) {
        if (released) {
            group->NotifyOnRelease(this);
        } else {
            group->NotifyOnStop(this);
        }
    }
}

void AudioObject::OnLateFrame() {
    if (m_PlayPhase == Phase::NONE) {
        return;
    }
    TraceParent();
    if (fadeoutVolume > 0) {
        // Less than half a step is what rounding left over.
        const float volume = audioSource->Volume() - fadeoutVolume;
        audioSource->SetVolume(volume);
        if (volume < fadeoutVolume / 2) {
            StopImmidiate();
        }
    }
    // Checked after the fade step, so a voice whose fade has just ended can go back in the same
    // frame.
    if (!audioSource->IsPlaying()) {
        Dispose();
    }
}

void AudioObject::OnDisableMaster() {
    if (IsLoopSound()) {
        Stop(0);
    }
    // One-shots play on, but stay where they are.
    needParent = false;
}

}  // namespace Korvex
