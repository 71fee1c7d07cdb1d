#pragma once

#include <memory>
#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/career/CareerDirector.h"

namespace Korvex {

class CareerMatchResult;
struct QuestStageModel;

/// Opens the calendar: the pause screen, and the header with the difficulty and the condition.
class CareerStateCalenderStart final : public CareerStateBase {
public:
    void OnEnter() override;
};

/// The start of a day. On the way back from a training match the manager talks of the new condition first; any
/// other day goes straight to its processing.
class CareerStateCalenderTermStart final : public CareerStateBase {
public:
    void OnEnter() override;

    /// The manager's talk on a condition.
    static Career::CareerEventMessage ConditionMessage(Career::Condition condition);

private:
    void PlayTalk();
    void OnTalkComplete();

    Career::CareerEventMessage m_Message = Career::CareerEventMessage::ConditionNormal;
};

/// Moves to the next day and, unless it is a digest day (which makes its own call), has the server play it. A play
/// answer that ends the career leads to the end report.
class CareerStateCalenderDayNext final : public CareerStateBase {
public:
    void OnEnter() override;
    /// The day's play call has answered: the next day's start, or the end report for a career that has ended.
    void OnPlayed();
};

/// The day itself: the board turns to it at a tap, the header shows it, and then a training or a digest day leaves
/// for its match while a pennant day replays the server's game on the daily result.
class CareerStateCalenderDayProcessing final : public CareerStateBase {
public:
    void OnEnter() override;
    void OnExit() override;

    /// Whether the state listens for the tap that turns the board.
    bool IsWaitingForTap() const { return m_Subscribed; }

private:
    Routine SubscribeAfter(float seconds);
    void OnTap();
    void OnHeaderShown();
    void ExecuteDay();
    void EndDay();
    /// The end of a pennant game's day: its line score slides away before the next day's board comes.
    void EndGameDay();
    void SetPauseEnabled(bool enabled);

    std::shared_ptr<CareerMatchResult> m_DayResult;
    bool m_Subscribed = false;
    RoutineHandle m_Waiting;
};

/// The manager's talk before a digest match, then the match's settings, the play call and the match scene.
class CareerStateCalenderGotoMatch final : public CareerStateBase {
public:
    void OnEnter() override;

    /// The talk before a match from the club's results so far; `coin` (0 or 1) picks between the two plain talks.
    static Career::CareerEventMessage BeforeMatchMessage(const std::vector<BattleResult>& results, int coin);

private:
    void OnTalkComplete();
};

/// Rolls the training stage and fetches it, the manager's talk, then the training's settings, the play call and the
/// training match.
class CareerStateCalenderGotoTraining final : public CareerStateBase {
public:
    void OnEnter() override;

private:
    void OnStage(const std::shared_ptr<QuestStageModel>& stage);
    void OnTalkComplete();
};

}  // namespace Korvex
