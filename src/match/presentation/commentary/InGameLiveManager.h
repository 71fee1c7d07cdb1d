#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/match/presentation/commentary/LiveEventId.h"
#include "src/match/presentation/commentary/LiveThinkBase.h"
#include "src/match/presentation/commentary/LiveVoicePlayer.h"

namespace Korvex {

/// The live commentary of a match. Events pass two gates (commentary on for the match, and the order gate that
/// closes once the runs of a play have been told, until the next batter), may be held back by a delay that stays
/// until the next batter, and go to the group named by their ten-thousands digit, which queues the voices.
class InGameLiveManager final : public SingletonComponent<InGameLiveManager> {
public:
    NESTED_ENUM(CommentaryMode, int, Default = 0, QuestBoard = 1)
    NESTED_ENUM(LiveSceneType, int, A_Opening = 0, B_PitcherIntro = 1, C_BatterIntro = 2, D_Batting = 3, E_Fly = 4,
                F_Score = 5, G_Homerun = 6, H_Change = 7, I_GameResult = 8)

    /// The voice volume from the configuration.
    void Setup();
    void Run();
    void Stop();
    void Exit();
    bool IsEnabledLive() const { return m_IsEnableLive; }

    /// Always true. With a delay above 0, this and every later event wait that long, until `StartOrderLive`.
    bool FireLiveEvent(LiveEventId id, float delay);
    /// The next batter: no delay, and the order gate open.
    void StartOrderLive();
    void StopOrderLive() { m_IsEnabledOrderLive = false; }

    // Lines that are spoken once a match.

    bool IsContainOnceLiveList(LiveEventId id) const;
    void AddOnceLiveList(LiveEventId id) { m_OnceLiveList.push_back(id); }
    void ClearOnceLiveList() { m_OnceLiveList.clear(); }

    // One line among candidates, never the one picked last time.

    void AddLiveIdList(LiveEventId id);
    void RottyLiveId();

    /// Waits that many seconds of game time, then runs `action`; started on the caller's component.
    static Routine DelayLive(float waitTime, Action action);

    /// Speaks a cue at once, when commentary is on.
    void PlayVoice(LiveCategory category, uint32_t id);
    void PlayVoice(uint32_t /*id*/) {}
    /// Empties the queue; the voice that is speaking finishes.
    void StopVoice() { m_VoicePlayer->Clear(); }
    void CompletyStopVoice() { m_VoicePlayer->CompletelyStop(); }
    void ReplayLiveReStart() { m_VoicePlayer->ReplayLiveReStart(); }

    LiveVoicePlayer& VoicePlayer() { return *m_VoicePlayer; }
    float DelayTime() const { return delayTime; }

protected:
    void Initialize() override;

private:
    Routine ThinkLater(float seconds, LiveEventId id);
    void ThinkNow(LiveEventId id);

    std::array<std::unique_ptr<LiveThinkBase>, 10> m_CommentaryThinks;
    bool m_IsEnableLive = false;
    bool m_IsEnabledOrderLive = false;
    std::vector<LiveEventId> m_OnceLiveList;
    std::unique_ptr<LiveVoicePlayer> m_VoicePlayer = std::make_unique<LiveVoicePlayer>();
    float delayTime = 0;
    LiveEventId beforeLiveId = LiveEventId::Unknown;
    std::vector<LiveEventId> liveIdList;

    REFLECT(InGameLiveManager, Component)
};

/// Asks the match's commentary for a line, as `FireLiveEvent` does; nothing while there is no live manager.
void FireLive(LiveEventId id, float delay = 0);

}  // namespace Korvex
