#include "src/audio/voices/PlayingAudioList.h"

#include "src/audio/voices/AudioObject.h"

namespace Korvex {

bool PlayingAudioList::CanPlay() const {
    if (m_AudioLists.empty()) {
        return true;
    }
    if (Time::Scaled() - m_AudioLists.back()->timeAtPlay() < m_IntervalTime) {
        return false;
    }
    return m_CullingType != AudioCullingTypes::REJECT || PlayingCount() < m_LimitNum;
}

void PlayingAudioList::OpanPlaySlot(int slotCount, bool force) {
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
