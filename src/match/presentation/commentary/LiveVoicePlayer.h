#pragma once

#include <cstdint>
#include <deque>

#include "src/Prelude.h"
#include "src/audio/voices/AudioObject.h"

namespace Korvex {

/// How a cue's id becomes a voice number: as it is, or as part of a team's name, an inning, a score or a result.
NAMED_ENUM(LiveCategory, int, CM = 0, AwayTeam = 1, HomeTeam = 2, TeamLow = 3, TeamHigh = 4, TeamP = 5, TeamAtk = 6,
           TeamBase = 7, Inning = 8, InningTop = 9, CurrentInningTop = 10, InningBottom = 11, BattingResult = 12,
           ScoreLow = 13, ScoreHight = 14, TeamMiddle = 15, TeamGa = 16)

/// The commentator's one voice: a queue of cues spoken one after another, each starting when the one before ends,
/// and cues spoken at once. A cue whose voice is missing is skipped, so the queue never stalls on it.
class LiveVoicePlayer final : public Engine::Referable {
public:
    struct VoiceData {
        LiveCategory Category = LiveCategory::CM;
        uint32_t Id = 0;
        uint32_t Option = 0;
    };

    float Volume() const { return m_Volume; }
    void SetVolume(float value) { m_Volume = value; }
    bool IsPlayingQue() const { return m_IsPlayingQue; }
    /// The cues still waiting, the next first.
    const std::deque<VoiceData>& QueVoice() const { return m_QueVoice; }

    void Clear() { m_QueVoice.clear(); }
    /// Queue playback off, the queue emptied and the voice stopped.
    void CompletelyStop();
    /// Queue playback off, so that the next `PlayQue` starts again.
    void ReplayLiveReStart() { m_IsPlayingQue = false; }

    /// Speaks the cue at once at full volume; when it ends, queue playback is off and the queue empty.
    void PlayVoice(LiveCategory category, uint32_t id, uint32_t option);
    /// Loads the cue's voice ahead and appends the cue.
    void AddPlayQue(LiveCategory category, uint32_t id, uint32_t option);
    /// Starts speaking the queue, unless it is already speaking or empty.
    void PlayQue();
    /// The completion of a queued voice: the next cue, or the end of queue playback.
    void PlayNext();

    AudioHandle PlayVoice(LiveCategory category, uint32_t id, uint32_t subId, bool sequence, Action onComplete,
                          float volume);
    static uint32_t ResolveId(LiveCategory category, uint32_t id, uint32_t subId);

private:
    /// Speaks the first cue that has a voice; with none left, queue playback ends.
    void PlayFromQueue(bool sequence);
    void OnCompleteImmediate();

    float m_Volume = 4;
    std::deque<VoiceData> m_QueVoice;
    bool m_IsPlayingQue = false;
};

}  // namespace Korvex
