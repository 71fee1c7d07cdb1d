/*
 * Tracks the voices of a sound in starting order and culls from the front. CanPlay decides on a
 * start, OpanPlaySlot makes room before it and Add trims after it. Stopping a voice makes its
 * group call Remove.
 */
#include "src/audio/voices/PlayingAudioList.h"

#include <algorithm>

#include "src/audio/voices/AudioObject.h"

namespace Korvex {

void PlayingAudioList::Setup(int clipId, uint32_t priority, int limitNum, float intervalTime, AudioCullingTypes type) {
    m_ClipId = clipId;
    m_Priority = priority;
    m_LimitNum = limitNum;
    m_IntervalTime = intervalTime;
    m_CullingType = type;
    if (type != AudioCullingTypes::NONE) {
        m_AudioLists.clear();
        // The limit may be as large as INT_MAX, so the memory set aside is capped at 64 entries.
        m_AudioLists.reserve(static_cast<size_t>(std::clamp(limitNum, 0, 64)));
    }
}

bool PlayingAudioList::CanPlay() const {
    if (m_AudioLists.empty()) {
        return true;
    }
    // The last entry is the newest: with an interval of 0.05 and a start at 10.00, 10.03 is
    // refused.
    if (Time::Scaled() - m_AudioLists.back()->timeAtPlay() < m_IntervalTime) {
        return false;
    }
    return m_CullingType != AudioCullingTypes::REJECT || PlayingCount() < m_LimitNum;
}

void PlayingAudioList::OpanPlaySlot(int slotCount, bool force) {
    // With limit 3 and 3 voices, 1 + 3 - 3 stops one. A limit of 1 is left to Add, which culls
    // once the new voice has joined.
    if ((force || m_CullingType == AudioCullingTypes::OVERWRITE) && m_LimitNum >= 2) {
        DoCullingAudio(slotCount + PlayingCount() - m_LimitNum);
    }
}

void PlayingAudioList::DoCullingAudio(int needCullingNum) {
    for (const Ref<AudioObject>& voice : Snapshot()) {
        if (needCullingNum-- > 0) {
            voice->Stop(0);
        }
    }
}

void PlayingAudioList::Add(Ref<AudioObject> voice) {
    if (m_CullingType != AudioCullingTypes::NONE) {
        m_AudioLists.push_back(voice);
        DoCullingAudio(PlayingCount() - m_LimitNum);
    }
}

void PlayingAudioList::Remove(Ref<AudioObject> voice) {
    std::erase(m_AudioLists, voice);
}

void PlayingAudioList::StopAll(int fadeoutFrames) {
    for (const Ref<AudioObject>& voice : Snapshot()) {
        voice->Stop(fadeoutFrames);
    }
}

void PlayingAudioList::StopLoopAll(int fadeoutFrames) {
    for (const Ref<AudioObject>& voice : Snapshot()) {
        if (voice->IsLoopSound()) {
            voice->Stop(fadeoutFrames);
        }
    }
}

}  // namespace Korvex
