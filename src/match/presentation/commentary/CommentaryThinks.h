#pragma once

#include <cstdint>

#include "src/match/presentation/commentary/LiveThinkBase.h"

namespace Korvex {

struct BattingRecord;
struct LiveCueRow;

/// What the commentary groups share in reading their events.
namespace CommentaryThinks {

/// An event's number: its ten-thousands digit picks the group, the rest the line.
inline int Value(LiveEventId id) {
    return static_cast<int>(id);
}

/// A team id as a cue's value.
inline uint32_t Team(int id) {
    return static_cast<uint32_t>(id);
}

}  // namespace CommentaryThinks

/// The group that has no events of its own: everything is spoken as the voice of its own number.
class CommentaryThink_Default_Common final : public LiveThinkBase {
public:
    void Initialize() override {}
};

/// The opening: the two teams and their starters.
class CommentaryThink_Default_A final : public LiveThinkBase {
public:
    void Initialize() override {}

protected:
    void ThinkInternal(LiveEventId id) override;
};

/// The pitchers' introductions and changes.
class CommentaryThink_Default_B final : public LiveThinkBase {
public:
    void Initialize() override {}

protected:
    void ThinkInternal(LiveEventId id) override;
};

/// Innings, batters and substitutions.
class CommentaryThink_Default_C final : public LiveThinkBase {
public:
    void Initialize() override {}
    /// The batting-result voice of an at-bat, minus 548; -548 when the result has no voice.
    static int GetBattingRecordVoiceId(const BattingRecord& record);

protected:
    void ThinkInternal(LiveEventId id) override;
};

/// Pitches, counts and situations.
class CommentaryThink_Default_D final : public LiveThinkBase {
public:
    void Initialize() override {}

protected:
    void ThinkInternal(LiveEventId id) override;
};

/// The batted ball, fielding, running and throwing.
class CommentaryThink_Default_E : public LiveThinkBase {
public:
    void Initialize() override {}

protected:
    void ThinkInternal(LiveEventId id) override;
};

/// The play group without the outfielders' chases and runs to the fence.
class CommentaryThink_Board_E final : public CommentaryThink_Default_E {
protected:
    void ThinkInternal(LiveEventId id) override;
};

/// Runs and the score.
class CommentaryThink_Default_F final : public LiveThinkBase {
public:
    void Initialize() override {}
    /// The score of both sides, when neither has more than ten.
    void Think_Score_Under10();

protected:
    void ThinkInternal(LiveEventId id) override;
};

/// Home runs.
class CommentaryThink_Default_G final : public LiveThinkBase {
public:
    void Initialize() override {}

protected:
    void ThinkInternal(LiveEventId id) override;
};

/// The change of sides.
class CommentaryThink_Default_H final : public LiveThinkBase {
public:
    void Initialize() override {}

protected:
    void ThinkInternal(LiveEventId id) override;
};

/// The result of the match.
class CommentaryThink_Default_I final : public LiveThinkBase {
public:
    void Initialize() override {}

protected:
    void ThinkInternal(LiveEventId id) override;
};

}  // namespace Korvex
