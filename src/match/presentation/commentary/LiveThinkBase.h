#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "src/match/presentation/commentary/LiveEventId.h"
#include "src/match/presentation/commentary/LiveVoicePlayer.h"

namespace Korvex {

struct LiveCueRow;

/// Decides what the commentator says for one group of events, as cues in the voice queue. An event that a group
/// does not know is spoken at once as the voice of the event's own number.
class LiveThinkBase {
public:
    virtual ~LiveThinkBase() = default;

    virtual void Initialize() = 0;
    void Think(LiveVoicePlayer& player, LiveEventId id);

protected:
    virtual void ThinkInternal(LiveEventId id);

    void PlayImmediate(LiveCategory category, uint32_t id, uint32_t subId = 0);
    void PlayImmediateRandom(LiveCategory category, std::span<const uint32_t> ids);
    void AddQue(LiveCategory category, uint32_t id, uint32_t option = 0);
    /// A CM cue.
    void AddQue(uint32_t id) { AddQue(LiveCategory::CM, id, 0); }
    void AddQueRandom(LiveCategory category, std::span<const uint32_t> ids);
    void AddQueRandom(LiveCategory category, uint32_t one, uint32_t two);
    void AddQueRandom(LiveCategory category, uint32_t one, uint32_t two, uint32_t three);
    /// Appends the cues of a row of the cue tables.
    void AddQueRow(const LiveCueRow& row);
    /// Starts the queue, except while a replay is between its plays: the cues then wait.
    void PlayQue();

    // The teams that the sentences name, by their real team ids; 0 when the match has no such team.

    static int AwayTeamId();
    static int HomeTeamId();
    static int MyTeamId();
    static int OpponentTeamId();
    /// The batting side's, by the half-inning of the score book.
    static int AttackTeamId();
    static int FieldingTeamId();

    Ref<LiveVoicePlayer> m_DefaultPlayer;
};

}  // namespace Korvex
