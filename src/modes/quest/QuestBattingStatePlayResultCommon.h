#pragma once

#include "src/modes/quest/QuestBattingDirector.h"

namespace Korvex {

/// The step that closes every play of a mini-game, under each mode's judge state: it lets the play's outcome be seen
/// for a while, checks the extra goals, keeps the resume checkpoint, waits for the auto-skip time and then lets the
/// judge state choose between the next play and the game set.
///
/// A judge state enters this step after its own judgement (`OnEnter`), overrides `OnGotoNextState` to finish with
/// `Next` or `GameSet` and then calls the base, and sets its own shown time from its constructor. A touch never
/// shortens the wait: a frame in which a finger goes down adds nothing to it.
class QuestBattingStatePlayResultCommon : public QuestBattingStateBase {
public:
    NESTED_ENUM(State, int, Common = 0, WaitTouch = 1, Next = 2)

    static constexpr float kDefaultCommonTime = 1.3f;

    QuestBattingStatePlayResultCommon(QuestBattingDirectorState id, Ref<QuestBattingDirector> director)
        : QuestBattingStateBase(id, std::move(director)) {}

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    /// The auto-skip time from the match's configuration; kept from the last entry when the row is missing.
    virtual void OnSetupSkipTimer();
    virtual void CheckSubMissions();
    /// Back to the normal time scale. Judge states finish first, then call this.
    virtual void OnGotoNextState();
    virtual QuestBattingDirectorState GetNext() { return QuestBattingDirectorState::Next; }

    void SetupWaitTouch() { m_State = State::WaitTouch; }
    /// How long the outcome shows before the wait begins.
    void SetCommonDefaultTime(float seconds) { m_CommonDefaultTime = seconds; }

    State CurrentState() const { return m_State; }
    bool IsGoToNext() const { return m_IsGoToNext; }
    float AutoSkipTime() const { return m_AutoSkipTime; }

protected:
    State m_State = State::Common;
    float m_Timer = 0;
    bool m_IsGoToNext = false;
    float m_CommonDefaultTime = kDefaultCommonTime;
    float m_AutoSkipTime = 0;
    float m_AutoSkipWaitTimer = 0;

private:
    void OnStayCommon();
    void OnStayWaitTouch();
    /// Leaves at once before the game set; otherwise once the frame for the camera's cross-fade is captured.
    void NextState();
    /// The bases held by the runners still in play, for the score book's diamond.
    static void ApplyDiamondCount();
};

}  // namespace Korvex
