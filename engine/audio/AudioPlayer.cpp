/*
 * Keeps the shared list of playing voices and moves them on by the unscaled clock. `Play` and
 * `Stop` put a player on the list and take it off. At the end of a frame `StepAll` first hands the
 * voices to the device, if one is open, and then advances each player, which loops or stops it at
 * the clip's end.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Reset.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct State {
    std::vector<Ref<AudioPlayer>> playing;
    Ref<AudioListener> listener;
    Event<const AudioPlayer&> started;
    uint64_t lastVoiceId = 0;
};

Resettable<State> g_State;

}  // namespace

REGISTER(AudioListener, AudioPlayer)

const FrameStep AudioPlayer::s_Step{FramePhase::EndOfFrame, &AudioPlayer::StepAll};

void AudioListener::OnEnabled() {
    g_State->listener = this;
}

float AudioFalloff::GainAt(float distance) const {
    const float clamped = std::min(distance, maxDistance);
    float gain = 1;
    if (clamped > minDistance) {
        // With a `minDistance` of 1, the logarithmic curve gives 0.25 at distance 4. Past
        // `maxDistance` it stays at `minDistance / maxDistance`, whereas the linear one has
        // reached 0.
        gain = curve == Curve::Linear ? Math::InverseLerp(maxDistance, minDistance, clamped) : minDistance / clamped;
    }
    return Math::Lerp(1, gain, blend);
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != m_Clip) {
        Stop();
        m_Clip = std::move(clip);
    }
}

void AudioPlayer::SetVolume(float volume) {
    m_Volume = Math::Clamp01(volume);
}

void AudioPlayer::Play() {
    // Stopping first keeps a player from being listed twice. The new id below makes the device
    // drop the old source and start afresh.
    Stop();
    if (m_Clip && IsActiveAndEnabled()) {
        m_IsPlaying = true;
        m_VoiceId = ++g_State->lastVoiceId;
        g_State->playing.emplace_back(this);
        g_State->started.Raise(*this);
    }
}

void AudioPlayer::Stop() {
    m_PlayTime = 0;
    // A second call finds the flag already cleared, so stopping a silent player only resets its
    // time.
    if (std::exchange(m_IsPlaying, false)) {
        std::erase(g_State->playing, this);
    }
}

float AudioPlayer::OutputGain() const {
    const Ref<AudioListener> listener = g_State->listener;
    // Without a listener the distance counts as 0.
    const bool isSpatial = m_Falloff.blend > 0 && listener;
    const float distance = isSpatial ? Vector3::Distance(listener->Object().Position(), Object().Position()) : 0;
    return m_Volume * m_Group.Gain() * m_Falloff.GainAt(distance);
}

Event<const AudioPlayer&>& AudioPlayer::Started() {
    return g_State->started;
}

std::vector<Ref<AudioPlayer>> AudioPlayer::Playing() {
    return g_State->playing;
}

void AudioPlayer::Advance(float seconds) {
    constexpr double kTolerance = 1e-5;
    const double length = m_Clip->Length();
    // A negative pitch counts as 0, and the time stands still.
    m_PlayTime += seconds * std::max(m_Pitch, 0.0F);
    if (m_PlayTime + kTolerance < length) {
        return;
    }
    if (m_Loop && length > 0) {
        // Keeps what ran past the end: 2.05 s into a clip of 2 s becomes 0.05. The tolerance can
        // take the result just below 0, hence the `max`. An empty clip never gets here, as `fmod`
        // by 0 is not a number.
        m_PlayTime = std::max(0.0, std::fmod(m_PlayTime + kTolerance, length) - kTolerance);
    } else {
        Stop();
    }
}

void AudioPlayer::StepAll() {
    std::vector<Ref<AudioPlayer>>& playing = g_State->playing;
    // Sent before advancing, so a voice that has just started reaches the device at time 0.
    if (AudioDevice::IsOpen()) {
        std::vector<AudioDevice::Voice> voices;
        for (const Ref<AudioPlayer>& player : playing) {
            voices.push_back({player->m_VoiceId, player->m_Clip, player->PlayTime(), player->OutputGain(),
                              player->m_Pitch, player->m_Loop, player->m_Priority});
        }
        AudioDevice::Sound(std::move(voices));
    }
    // Backwards, because a player that ends leaves the list.
    for (size_t i = playing.size(); i-- > 0;) {
        playing[i]->Advance(Time::UnscaledDelta());
    }
}

}  // namespace Engine
