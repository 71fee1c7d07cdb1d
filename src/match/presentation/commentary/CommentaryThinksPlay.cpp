// Pitches, counts and situations; the batted ball and the play. Most events are plain rows of the cue tables; the
// chance lines name the attacking team first.

#include "src/match/presentation/commentary/CommentaryCueTable.h"
#include "src/match/presentation/commentary/CommentaryThinks.h"

namespace Korvex {

namespace {

using Id = LiveEventId;

using CommentaryThinks::Value;

}  // namespace

// Ranges of consecutive events are turned into cues by arithmetic, and the table is searched after
// them, so a table row for an event inside a range would not be used.
void CommentaryThink_Default_D::ThinkInternal(LiveEventId id) {
    const int value = Value(id);
    const auto attack = static_cast<uint32_t>(AttackTeamId());
    if (value >= Value(Id::D_PreemptChance) && value <= Value(Id::D_CounterattackChance)) {
        // Here the cue comes before the team name, unlike the other team lines below. The first
        // event of the range speaks 742, the next number 743.
        AddQue(static_cast<uint32_t>(742 + value - Value(Id::D_PreemptChance)));
        AddQue(LiveCategory::TeamMiddle, attack);
    } else if (id == Id::D_ChanceAttackTeam) {
        AddQue(LiveCategory::TeamMiddle, attack);
        AddQue(748);
    } else if (value >= Value(Id::D_TieChance_Runner3) && value <= Value(Id::D_TieReverseChance_Runner21)) {
        AddQue(LiveCategory::TeamMiddle, attack);
        AddQue(static_cast<uint32_t>(1350 + value - Value(Id::D_TieChance_Runner3)));
    } else if (value >= Value(Id::D_LastInningDiffScore1) && value <= Value(Id::D_LastInningDiffScore3)) {
        AddQue(LiveCategory::TeamMiddle, attack);
        AddQue(static_cast<uint32_t>(1367 + value - Value(Id::D_LastInningDiffScore1)));
    } else if (const LiveCueRow* row = FindCueRow(kPitchCueRows, id)) {
        AddQueRow(*row);
    } else {
        LiveThinkBase::ThinkInternal(id);
        return;
    }
    PlayQue();
}

// An event without a row is spoken as the voice of its own number by the base class.
void CommentaryThink_Default_E::ThinkInternal(LiveEventId id) {
    const LiveCueRow* row = FindCueRow(kPlayCueRows, id);
    if (!row) {
        LiveThinkBase::ThinkInternal(id);
        return;
    }
    AddQueRow(*row);
    PlayQue();
}

void CommentaryThink_Board_E::ThinkInternal(LiveEventId id) {
    const int value = Value(id);
    // Returning here keeps these events fully silent and leaves the queue as it was. Event 50299
    // is dropped, while 50300 goes on to the table search.
    if (value >= 50201 && value <= 50299) return;
    CommentaryThink_Default_E::ThinkInternal(id);
}

}  // namespace Korvex
