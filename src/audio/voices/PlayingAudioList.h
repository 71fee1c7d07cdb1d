#pragma once

#include "src/audio/table/SETable.h"

namespace Korvex {

class AudioObject;

/// The voices of one sound in one control group, oldest first, and that sound's limit on them.
/// A sound with no culling type is not tracked.
class PlayingAudioList {
public:
    PlayingAudioList() = default;
    explicit PlayingAudioList(const SETable::Data& row)
        : m_LimitNum(row.limitNum), m_IntervalTime(row.intervalLimit), m_CullingType(row.CullingType) {}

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

    int m_LimitNum = 0;
    float m_IntervalTime = 0;
    AudioCullingTypes m_CullingType = AudioCullingTypes::NONE;
    std::vector<Ref<AudioObject>> m_AudioLists;
};

}  // namespace Korvex
