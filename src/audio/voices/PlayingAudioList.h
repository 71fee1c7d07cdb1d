#pragma once

#include <climits>

#include "src/audio/table/SETable.h"

namespace Korvex {

class AudioObject;

/// The voices of one sound in one control group, oldest first, and that sound's limit on them.
/// A sound with no culling type is not tracked.
class PlayingAudioList {
public:
    static constexpr uint32_t HIGHEST_PRIORITY = 0;
    static constexpr uint32_t LOWEST_PRIORITY = 255;
    static constexpr float DEFAULT_INTERVAL = 0.002F;

    PlayingAudioList() = default;
    PlayingAudioList(int clipId, uint32_t priority, int limitNum, float intervalTime, AudioCullingTypes type) {
        Setup(clipId, priority, limitNum, intervalTime, type);
    }
    /// A sound without a culling type keeps the voices it has, and tracks no new ones.
    void Setup(int clipId, uint32_t priority, int limitNum, float intervalTime, AudioCullingTypes type);

    int ClipId() const { return m_ClipId; }
    uint32_t Priority() const { return m_Priority; }
    float IntervalTime() const { return m_IntervalTime; }
    int LimitNum() const { return m_LimitNum; }
    AudioCullingTypes CullingType() const { return m_CullingType; }
    int PlayingCount() const { return static_cast<int>(m_AudioLists.size()); }
    bool CanPlay() const;
    /// Makes room for voices to come, for a sound that overwrites or when forced.
    void OpanPlaySlot(int slotCount, bool force);
    /// Fades out the oldest voices.
    void DoCullingAudio(int needCullingNum);

    void Add(Ref<AudioObject> voice);
    void Remove(Ref<AudioObject> voice);
    void StopAll(int fadeoutFrames);
    void StopLoopAll(int fadeoutFrames);

private:
    /// A voice that is stopped leaves the list, so loops go over a copy.
    std::vector<Ref<AudioObject>> Snapshot() const { return m_AudioLists; }

    int m_ClipId = -1;
    uint32_t m_Priority = LOWEST_PRIORITY;
    int m_LimitNum = INT_MAX;
    float m_IntervalTime = DEFAULT_INTERVAL;
    AudioCullingTypes m_CullingType = AudioCullingTypes::NONE;
    std::vector<Ref<AudioObject>> m_AudioLists;
};

}  // namespace Korvex
