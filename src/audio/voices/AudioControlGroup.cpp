/*
 * Starts voices for a group and applies the limits of their sounds. CreateAudio makes sure the
 * sound has a list, asks CanPlay, makes room and then creates the voice, which reports back to
 * JoinAudio before its handle is stored. LeaveAudio drops a voice once it fades or ends.
 * m_lastAudio holds the newest voice apart from the lists, because a sound without a culling type
 * is in none of them.
 */
#include "src/audio/voices/AudioControlGroup.h"

namespace Korvex {

REGISTER(AudioControlGroup)

Ref<AudioControlGroup> AudioControlGroup::Create(CullingTypes type, int limitNum, Ref<SceneObject> parent) {
    const Ref<AudioControlGroup> group =
        SceneObject::Create("AudioControlGroup", parent)->AddComponent<AudioControlGroup>();
    group->Setup(type, limitNum);
    return group;
}

void AudioControlGroup::Setup(CullingTypes type, int limitNum) {
    m_dicPlayingAudio.clear();
    m_CullingType = type;
    m_PlayingLimitNum = limitNum;
    m_PlayingCount = 0;
    m_bUnique = type == CullingTypes::OVERWRITE && limitNum == 1;
}

AudioHandle AudioControlGroup::CreateAudio(AudioRequest request) {
    if (!request.clip) {
        return nullptr;
    }
    // The list has to exist before CanPlay, which would otherwise skip the sound's limit and
    // interval, and before PrepareKeyOn, which looks it up unchecked.
    PreparePlayingList(request.clipId);
    if (!CanPlay(request.clipId)) {
        return nullptr;
    }
    PrepareKeyOn(request.clipId);
    if (!request.parent) {
        request.parent = Object();
    }
    m_lastAudio = AudioObject::Create(request, this);
    return m_lastAudio;
}

bool AudioControlGroup::CanPlay(int clipId) const {
    // Voices are counted by sound only, so a group's own limit refuses nothing unless it allows no voice at all.
    if (m_CullingType == CullingTypes::REJECT && m_PlayingCount >= m_PlayingLimitNum) {
        return false;
    }
    return !NeedControl(clipId) || m_dicPlayingAudio.at(clipId).CanPlay();
}

void AudioControlGroup::PreparePlayingList(int clipId) {
    if (!NeedControl(clipId)) {
        AddPlayingList(clipId);
    }
}

void AudioControlGroup::AddPlayingList(int clipId) {
    const SETable::Data& row = SETable::I()->GetSeData(clipId);
    m_dicPlayingAudio.emplace(clipId,
                              PlayingAudioList(clipId, row.priority, row.limitNum, row.intervalLimit, row.CullingType));
}

void AudioControlGroup::PrepareKeyOn(int clipId) {
    if (m_bUnique) {
        // The handle is emptied first, so LeaveAudio no longer finds the old voice there. Its fade
        // still overlaps the new voice for a few frames.
        std::exchange(m_lastAudio, nullptr).Stop();
    }
    m_dicPlayingAudio.at(clipId).OpanPlaySlot(1, false);
}

void AudioControlGroup::JoinAudio(Ref<AudioObject> voice) {
    if (PlayingAudioList* list = m_dicPlayingAudio.Find(voice->clipId())) {
        list->Add(voice);
    }
}

void AudioControlGroup::LeaveAudio(Ref<AudioObject> voice) {
    // An older voice may leave after a newer one has started; the newer one's handle must then
    // stay.
    if (m_lastAudio.Voice() == voice) {
        m_lastAudio = nullptr;
    }
    if (PlayingAudioList* list = m_dicPlayingAudio.Find(voice->clipId())) {
        list->Remove(voice);
    }
}

void AudioControlGroup::StopAll(int fadeoutFrames) {
    std::exchange(m_lastAudio, nullptr).Stop(fadeoutFrames);
    StopTracked(fadeoutFrames);
}

void AudioControlGroup::StopLoopAll(int fadeoutFrames) {
    // The latest voice is checked by itself, as it may be in no list.
    if (m_lastAudio && m_lastAudio.Voice()->IsLoopSound()) {
        std::exchange(m_lastAudio, nullptr).Stop(fadeoutFrames);
    }
    StopTracked(fadeoutFrames);
}

void AudioControlGroup::StopTracked(int fadeoutFrames) {
    for (auto& [clipId, list] : m_dicPlayingAudio) {
        list.StopAll(fadeoutFrames);
    }
}

}  // namespace Korvex
