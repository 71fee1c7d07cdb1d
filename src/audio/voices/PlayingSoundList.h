#pragma once

#include "src/audio/voices/AudioObject.h"

namespace Korvex {

/// The voices that play, by sound id, for callers that limit how soon a sound may start again. Not tied to the
/// control groups.
class PlayingSoundList {
public:
    static constexpr int HIGHEST_PRIORITY = 0;
    static constexpr int LOWEST_PRIORITY = 255;
    static constexpr int MAX_PRIORITY_NUM = 256;
    static constexpr float DEFAULT_INTERVAL = 0.002F;

    void AddSE(Ref<AudioObject> voice);
    void RemoveSE(Ref<AudioObject> voice);
    /// False while a voice of the sound started less than its row's interval ago.
    bool canPlay(int clipId) const;
    int playingSENum() const { return m_playingSENum; }

private:
    OrderedMap<int, std::vector<Ref<AudioObject>>> playingObjects;
    int m_playingSENum = 0;
};

}  // namespace Korvex
