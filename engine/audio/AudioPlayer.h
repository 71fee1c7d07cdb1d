#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where spatial voices are heard from. The one enabled last counts.
class AudioListener final : public Component {
public:
    void OnEnabled() override;

    REFLECT(AudioListener, Component)
};

/// How a voice gets quieter with its distance from the listener. Voices are never panned.
struct AudioFalloff {
    enum class Curve { Logarithmic, Linear };

    /// 0 ignores the distance.
    float blend = 0;
    Curve curve = Curve::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    float GainAt(float distance) const;
};

/// One voice. Its playing time follows the engine's unscaled clock, so a clip ends on time with or without a device.
/// Disabling the player, or giving it another clip, stops it.
class AudioPlayer final : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    /// From 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }
    /// When the device has too few voices, those with the lowest numbers are heard.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    const AudioGroup& Group() const { return m_Group; }
    void SetGroup(AudioGroup group) { m_Group = std::move(group); }
    const AudioFalloff& Falloff() const { return m_Falloff; }
    void SetFalloff(const AudioFalloff& falloff) { m_Falloff = falloff; }

    /// From the start. Nothing happens without a clip, or while the player is inactive or disabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }
    /// Seconds into the clip; it starts over with each loop.
    float PlayTime() const { return static_cast<float>(m_PlayTime); }

    /// Volume, mixer and distance together.
    float OutputGain() const;

    /// Raised whenever any player starts.
    static Event<const AudioPlayer&>& Started();
    /// In the order in which they were started.
    static std::vector<Ref<AudioPlayer>> Playing();

    void OnDisabled() override { Stop(); }

private:
    static void StepAll();
    void Advance(float seconds);

    std::shared_ptr<AudioClip> m_Clip;
    bool m_Loop = false;
    float m_Volume = 1;
    float m_Pitch = 1;
    int m_Priority = 128;
    AudioGroup m_Group;
    AudioFalloff m_Falloff;

    bool m_IsPlaying = false;
    double m_PlayTime = 0;
    /// Tells one start from every other, for the device.
    uint64_t m_VoiceId = 0;

    static const struct FrameStep s_Step;

    REFLECT(AudioPlayer, Component, m_Clip, m_Loop, m_Volume, m_Pitch, m_Priority)
};

}  // namespace Engine
