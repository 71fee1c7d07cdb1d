#pragma once

#include <vector>

#include "src/data/baseball/CountData.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/ScoreRecords.h"
#include "src/match/flow/states/NormalGameStateBase.h"

namespace Korvex {

class UIInstructionChange;
class UIInstructionExplanation;
class UIInstructionResult;
class UIInstructionResultCutin;
class UISituationExplanation;
class UISituationFieldExplanation;
class UISituationScoreboard;

// The states of a career digest game: the server's battle result played back half inning by half inning, the user's
// at-bats sent to the server, and the manager's judgement of how his instruction was carried out.

/// Shows how the career player carried out the manager's instruction, then ends the match or returns to the digest.
class NormalGameStateInstructionResult final : public NormalGameStateBase {
public:
    NESTED_ENUM(Step, int, Idle, Cutin)

    explicit NormalGameStateInstructionResult(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::InstructionResult, director) {}
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    void ToNext();
    void ToResult();
    void ToDigest();
    static void HideUI();
    Step CurrentStep() const { return m_step; }

private:
    Step m_step = Step::Idle;
    Ref<UIInstructionResult> m_resultUi;
    Ref<UIInstructionResultCutin> m_resultCutinUi;
};

/// Plays the server's battle result back on the scoreboard up to the step-in point or the game set.
class NormalGameStateDigest final : public NormalGameStateBase {
public:
    NESTED_ENUM(Step, int, FadeIn, SlideIn, Timer, Change, Proceed, StepIn, SituationExplanation, Instruction, GameSet,
                FadeOut)

    static constexpr float PROCEED_TIME_PER_INNING = 0.25f;
    static constexpr float STEP_IN_WAIT_TIME = 1.0f;
    static constexpr float SLIDE_IN_TIME = 0.4f;

    explicit NormalGameStateDigest(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::Digest, director) {}
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    void ClearInningData();
    void SetupScoreboard();
    bool CheckTimer();
    void Proceed();
    bool IsLeaveEventInning() const;
    bool IsTimeToStepIn() const;
    bool IsGameSet() const;
    /// The game is over after this point of the ninth inning (index 8): after its bottom half, after its top when
    /// the home side led before it batted, or at once when the home side goes ahead in its bottom half.
    static bool IsGameSetAt(int inning, HomeAway side, int outs, int awayTotal, int homeTotal, int homeLastInning);
    /// The pause before the first half is played back: shared out among its at-bats.
    static float FirstProceedTime(size_t atBats);
    bool IsChange() const { return m_CurrentBallCount.outCount >= 3; }
    void ProceedTurn();
    void StepIn();
    void ProceedInstruction();
    void ProceedExplanation();
    void StepInInstruction();
    void GotoNext();

    Step CurrentStep() const { return m_Step; }
    float ProceedTime() const { return m_ProceedTime; }
    int CurrentInning() const { return m_CurrentInning; }
    HomeAway CurrentBattingSide() const { return m_CurrentBattingSide; }

private:
    void StartGameSet();

    float m_ProceedTime = 0;
    float m_Timer = 0;
    Step m_Step = Step::FadeIn;
    Ref<UISituationScoreboard> m_UIScoreboard;
    Ref<UISituationFieldExplanation> m_UIField;
    Ref<UISituationExplanation> m_UIExplanation;
    Ref<UIInstructionExplanation> m_UIInstruction;
    Ref<UIInstructionChange> m_UIChange;
    bool m_IsInTransition = false;
    bool m_IsInInstruction = false;
    std::vector<BattingData> m_CurrentBattingDataList;
    int m_CurrentInning = 0;
    HomeAway m_CurrentBattingSide = HomeAway::AWAY;
    BallCountData m_CurrentBallCount;
    int m_CurrentInningScore = 0;
    int m_CurrentInningHits = 0;
    int m_CurrentInningError = 0;
    int m_LeaveEventInning = -1;
    HomeAway m_LeaveEventSide = HomeAway::AWAY;
    bool m_IsDoneExplanationSetup = false;
};

/// Sends the user's at-bat and receives the continued battle result.
class NormalGameStatePrepareForDigest final : public NormalGameStateBase {
public:
    NESTED_ENUM(Step, int, Request, ReceiveRecords, End)

    explicit NormalGameStatePrepareForDigest(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::PrepareForDigest, director) {}
    void OnEnter() override;
    void OnStay() override;

    void Request();
    void GotoNext();
    bool IsNextBatter() const;
    void GotoDigest();
    void GotoBatterNext();

private:
    Step m_Step = Step::Request;
    bool m_IsChange = false;
    bool m_IsGameSet = false;
};

/// Applies the server's first battle result of a digest game.
class NormalGameStateStartForDigest final : public NormalGameStateBase {
public:
    NESTED_ENUM(Step, int, FadeOut, End)

    explicit NormalGameStateStartForDigest(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::StartForDigest, director) {}
    void OnEnter() override;
    void OnStay() override;

    static void HideUI();

private:
    Step m_Step = Step::FadeOut;
};

}  // namespace Korvex
