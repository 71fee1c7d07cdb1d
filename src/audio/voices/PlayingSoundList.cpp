/*
 * Groups voices by sound id and compares their start times with the sound's interval. RemoveSE
 * finds a voice by its clipId, so it has to run before the voice is disposed of, which resets that
 * id to 0.
 */
#include "src/audio/voices/PlayingSoundList.h"

#include <cmath>

#include "src/audio/table/SETable.h"

namespace Korvex {

void PlayingSoundList::AddSE(Ref<AudioObject> voice) {
    constexpr size_t kListCapacity = 20;
    auto [entry, isNew] = playingObjects.emplace(voice->clipId(), {});
    if (isNew) entry->second.reserve(kListCapacity);
    entry->second.push_back(voice);
    ++m_playingSENum;
}

void PlayingSoundList::RemoveSE(Ref<AudioObject> voice) {
    if (std::vector<Ref<AudioObject>>* voices = playingObjects.Find(voice->clipId())) {
        if (std::erase(*voices, voice) > 0) m_playingSENum = std::max(m_playingSENum - 1, 0);
    }
}

bool PlayingSoundList::canPlay(int clipId) const {
    const std::vector<Ref<AudioObject>>* voices = playingObjects.Find(clipId);
    if (!voices) return true;
    const SETable::Data& row = SETable::I()->GetSeData(clipId);
    // A row that belongs to another id does not count, and the default applies. With an interval
    // of 0.1 and a start at 5.00, 5.06 is refused and 5.12 allowed.
    const float interval = row.keyIdHash == clipId ? row.intervalLimit : DEFAULT_INTERVAL;
    const double now = Time::Scaled();
    return std::ranges::none_of(*voices, [&](const Ref<AudioObject>& voice) {
        return voice && std::abs(now - voice->timeAtPlay()) < interval;
    });
}

}  // namespace Korvex
