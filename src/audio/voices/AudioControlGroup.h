#pragma once

#include "src/audio/voices/AudioObject.h"
#include "src/audio/voices/PlayingAudioList.h"

namespace Korvex {

/// Starts voices, keeping each sound within its own limit and interval, and can stop them together.
class AudioControlGroup final : public DisableNotifyComponent {
public:
    using CullingTypes = AudioCullingTypes;

    /// A group that overwrites with a limit of 1 keeps only its latest voice, of whatever sound.
    static Ref<AudioControlGroup> Create(CullingTypes type, int limitNum, Ref<SceneObject> parent);
    void Setup(CullingTypes type, int limitNum);

    /// Nothing plays without a clip, or when the start is refused.
    AudioHandle CreateAudio(AudioRequest request);
    bool CanPlay(int clipId) const;
    bool NeedControl(int clipId) const { return m_dicPlayingAudio.contains(clipId); }
    CullingTypes CullingType() const { return m_CullingType; }
    int PlayingLimitNum() const { return m_PlayingLimitNum; }
    /// Voices are counted by sound, so the group's own count stays 0.
    int PlayingCount() const { return m_PlayingCount; }
    /// The list of a sound, from its playback row.
    void AddPlayingList(int clipId);

    /// A voice of the group started, was asked to stop, or ended.
    void NotifyOnStart(Ref<AudioObject> voice) { JoinAudio(voice); }
    void NotifyOnRelease(Ref<AudioObject> voice) { LeaveAudio(voice); }
    void NotifyOnStop(Ref<AudioObject> voice) { LeaveAudio(voice); }
    void JoinAudio(Ref<AudioObject> voice);
    void LeaveAudio(Ref<AudioObject> voice);

    void StopAll(int fadeoutFrames);
    /// Spares the latest voice if it is an untracked one-shot; tracked voices stop whether they loop or not.
    void StopLoopAll(int fadeoutFrames);

private:
    void PreparePlayingList(int clipId);
    void PrepareKeyOn(int clipId);
    void StopTracked(int fadeoutFrames);

    CullingTypes m_CullingType = CullingTypes::NONE;
    int m_PlayingLimitNum = 0;
    int m_PlayingCount = 0;
    bool m_bUnique = false;
    AudioHandle m_lastAudio;
    OrderedMap<int, PlayingAudioList> m_dicPlayingAudio;

    REFLECT(AudioControlGroup, DisableNotifyComponent)
};

}  // namespace Korvex
