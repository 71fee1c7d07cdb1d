#pragma once

#include "engine/audio/AudioPlayer.h"
#include "src/audio/voices/DisableNotifyComponent.h"

namespace Korvex {

class AudioControlGroup;
class AudioObject;

/// Everything about one start of a sound.
struct AudioRequest {
    std::shared_ptr<Engine::AudioClip> clip;
    /// The sound id; 0 for commentary.
    int clipId = 0;
    float volume = 1;
    bool loop = false;
    Engine::AudioGroup mixerGroup;
    bool is3DSound = false;
    /// Disabling it stops a looping voice.
    Ref<DisableNotifyComponent> master;
    /// The voice follows this object, unless it is given a position.
    Ref<SceneObject> parent;
    std::optional<Vector3> initPos;
};

/// Names one start of a sound. Voices are pooled, so this is what callers keep: once the sound has ended it reads as
/// false and does nothing, whatever the voice plays by then.
class AudioHandle {
public:
    AudioHandle() = default;
    AudioHandle(std::nullptr_t) {}
    explicit AudioHandle(AudioObject& voice);

    /// Null once the sound has ended.
    Ref<AudioObject> Voice() const;
    explicit operator bool() const { return static_cast<bool>(Voice()); }
    /// False from the moment it is told to stop.
    bool IsPlayingSound() const;
    void Stop(int fadeoutFrames = 0) const;
    void StopImmidiate() const;

private:
    Ref<AudioObject> m_Voice;
    uint32_t m_Use = 0;
};

/// A voice: borrowed from the pool to play one sound, and given back when that ends.
class AudioObject final : public DisableNotifyComponent {
public:
    enum class Phase { NONE, PREPLAY, PLAYING, PRESTOP, STOP };

    static constexpr int MIN_FADEOUT_FRAMECOUNT = 4;

    /// Nothing plays without a clip or without the pool.
    static AudioHandle Create(const AudioRequest& request, Ref<AudioControlGroup> controlGroup = nullptr);
    /// `managedId` is the pool slot's, or -1 for a voice made outside the pool.
    void Init(Ref<Engine::AudioPlayer> source, int managedId);

    /// Fades out over at least four frames. The voice leaves its group at once.
    void Stop(int fadeoutFrames);
    void StopImmidiate();
    void Dispose();

    Phase PlayPhase() const { return m_PlayPhase; }
    bool IsPlayingSound() const { return m_PlayPhase == Phase::PREPLAY || m_PlayPhase == Phase::PLAYING; }
    bool IsLoopSound() const;
    int ID() const { return m_ID; }
    int clipId() const { return m_ClipId; }
    bool IsSpatialSound() const { return m_IsSpatialSound; }
    double timeAtPlay() const { return m_TimeAtPlay; }

private:
    friend class AudioHandle;

    static float GenRandomPitch();
    void Play(const AudioRequest& request);
    void InitParams();
    void InitAudioSource();
    void TraceParent();
    /// `released`: asked to stop and fading out; else ended.
    void LeaveGroup(bool released = false);
    void OnLateFrame() override;
    void OnDisableMaster() override;

    Ref<Engine::AudioPlayer> audioSource;
    Ref<SceneObject> parentObject;
    bool needParent = false;
    /// Taken off the volume each frame; 0 when not fading.
    float fadeoutVolume = 0;
    Ref<AudioControlGroup> m_masterGroup;
    bool m_IsStaticPosition = false;
    bool m_IsSpatialSound = false;
    Phase m_PlayPhase = Phase::NONE;
    int m_ID = -1;
    int m_ClipId = 0;
    double m_TimeAtPlay = 0;
    /// Counts the sounds that this voice has finished.
    uint32_t m_Use = 0;

    REFLECT(AudioObject, DisableNotifyComponent)
};

}  // namespace Korvex
