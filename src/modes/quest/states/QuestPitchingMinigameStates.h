#pragma once

#include <vector>

#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/rules/MatchEnums.h"
#include "src/modes/quest/QuestBattingStatePlayResultCommon.h"
#include "src/modes/quest/states/QuestMiniGameScoreStateBase.h"

namespace Korvex {

class QuestMissionRecorder;
class QuestSniperBall;
class QuestSniperObject;
class QuestStruckBall;
class QuestStruckObject;
class UIQuestBattingComboResult;
class UIQuestBattingConditionMeter;
class UIQuestBattingNormaAndScore;

// The pitching mini-games: the user pitches at the struck-out board or the sniper's target, set-up once, then start,
// pitching and judge for every pitch, back to start or on to the game set. The match judges each pitch with its own
// strike and ball handlers; the next-play event then asks for the result, which the graph leads to the judge.

/// The common set-up: the battery's controllers and looks, the match's strike, ball and next-play handlers, the
/// mode's own objects, then the opening sequence.
class QuestMiniGamePitchingStateSetupBase : public QuestBattingStateBase {
public:
    using QuestBattingStateBase::QuestBattingStateBase;
    void OnEnter() override;
    /// Shows the meter, the balls left, the norma and score, and the rule button.
    void OnExit() override;

    /// A pitch that has been judged asks for its result.
    static void OnNextPlay(const std::shared_ptr<InGameEventManager::EventArgs>& args);

protected:
    virtual void SetupMode() {}
    /// Whether the catcher stands behind the plate in this mode.
    virtual bool ShowsCatcher() const { return true; }
};

class QuestBattingStateSetupStruck final : public QuestMiniGamePitchingStateSetupBase {
public:
    using QuestMiniGamePitchingStateSetupBase::QuestMiniGamePitchingStateSetupBase;

private:
    void SetupMode() override;
    bool ShowsCatcher() const override { return false; }
};

class QuestBattingStateSetupSniper final : public QuestMiniGamePitchingStateSetupBase {
public:
    using QuestMiniGamePitchingStateSetupBase::QuestMiniGamePitchingStateSetupBase;

private:
    void SetupMode() override;
};

/// The perfect-pitch and weak-point games' set-up: the stage may allow only the straight ball, or only breaking balls.
class QuestMiniGamePitchingStateSetupFiltered : public QuestMiniGamePitchingStateSetupBase {
public:
    using QuestMiniGamePitchingStateSetupBase::QuestMiniGamePitchingStateSetupBase;

private:
    void SetupMode() override;
};

class QuestBattingStateSetupPerfectPitch final : public QuestMiniGamePitchingStateSetupFiltered {
public:
    using QuestMiniGamePitchingStateSetupFiltered::QuestMiniGamePitchingStateSetupFiltered;
};

class QuestBattingStateSetupWeakPoint final : public QuestMiniGamePitchingStateSetupFiltered {
public:
    using QuestMiniGamePitchingStateSetupFiltered::QuestMiniGamePitchingStateSetupFiltered;
};

/// Before each pitch: the pitching camera, the battery's per-play state, the recorder on.
class QuestMiniGamePitchingStateStartBase : public QuestBattingStateBase {
public:
    using QuestBattingStateBase::QuestBattingStateBase;
    void OnEnter() override;

protected:
    virtual void StartMode() {}
};

class QuestBattingStateStartStruck final : public QuestMiniGamePitchingStateStartBase {
public:
    using QuestMiniGamePitchingStateStartBase::QuestMiniGamePitchingStateStartBase;

private:
    void StartMode() override;
};

class QuestBattingStateStartSniper final : public QuestMiniGamePitchingStateStartBase {
public:
    using QuestMiniGamePitchingStateStartBase::QuestMiniGamePitchingStateStartBase;
};

/// The perfect window of the timing gauge for the pitch, from the stage's row for the successes so far.
class QuestBattingStateStartPerfectPitch final : public QuestMiniGamePitchingStateStartBase {
public:
    static constexpr float BadArea = 0.075f;
    static constexpr float AreaCoeff = 0.001125f;

    using QuestMiniGamePitchingStateStartBase::QuestMiniGamePitchingStateStartBase;
    /// The gauge's bad threshold, then its perfect, great and nice thresholds, for a row's length.
    static std::vector<float> TimingTable(int length);

private:
    void StartMode() override;

    std::vector<float> m_timingTable{BadArea, 0, 1, 1};
};

/// The batter's weak and strong areas for the pitch, from the stage's row for the successes so far.
class QuestBattingStateStartWeakPoint final : public QuestMiniGamePitchingStateStartBase {
public:
    using QuestMiniGamePitchingStateStartBase::QuestMiniGamePitchingStateStartBase;

private:
    void StartMode() override;
};

/// The pitch itself: the user pitches; the mode's ball rides on the pitched ball and reports what it touches.
class QuestMiniGamePitchingStateBase : public QuestMiniGameScoreStateBase {
public:
    using QuestMiniGameScoreStateBase::QuestMiniGameScoreStateBase;
    void OnEnter() override;

protected:
    virtual void ResetPerPitch() {}
    virtual void SetupCallbacks() {}
};

/// Every panel of the board that the pitch touches is knocked out; a pitch at the frame bounces off.
class QuestBattingStatePitchingStruck final : public QuestMiniGamePitchingStateBase {
public:
    using QuestMiniGamePitchingStateBase::QuestMiniGamePitchingStateBase;
    void OnExit() override;

    static int CalcBaseScore(int count) { return 200 * count; }
    /// 50 for each panel of a combo past its first, over the combo values of the pitch's panels.
    static int CalcComboScore(const std::vector<int>& comboCounts);
    static int CalcRestScore(int rest) { return 300 * rest; }

private:
    void ResetPerPitch() override;
    void SetupCallbacks() override;
    void OnHitPanel(const Ref<QuestStruckObject>& panel);
    void OnHitEdge();
    void OnFinishPath();

    int m_onePlayPanelBreakCount = 0;
    std::vector<int> m_comboCounts;
    bool m_isPlayHitEffect = false;
    Ref<QuestStruckBall> m_struckBall;
};

/// The one target shown is hit or missed; the target stops as the pitcher begins his pitching action.
class QuestBattingStatePitchingSniper final : public QuestMiniGamePitchingStateBase {
public:
    using QuestMiniGamePitchingStateBase::QuestMiniGamePitchingStateBase;
    void OnExit() override;

    static void OnExecPitchingAction(const std::shared_ptr<InGameEventManager::EventArgs>& args);
    static int CalcComboScore(int combo) { return combo >= 2 ? 50 * (combo - 1) : 0; }

private:
    void ResetPerPitch() override;
    void SetupCallbacks() override;
    void OnHitPanel(const Ref<QuestSniperObject>& panel);
    void OnFinishPath();

    int m_onePlayScore = 0;
    bool m_isPanelHit = false;
    Ref<QuestSniperBall> m_sniperBall;
};

/// What the perfect-pitch and weak-point pitches share: the batter swings by the rules of the game, not by his own
/// eye, and the pitch's judgement replaces his contact.
class QuestMiniGamePitchingStateAgainstBatter : public QuestMiniGamePitchingStateBase {
public:
    NESTED_ENUM(Step, int, Idle = 0, Wait = 1)
    static constexpr Vector3 HitVelocityL{3.1f, 8.0f, 59.4f};
    static constexpr Vector3 HitVelocityR{-3.1f, 8.0f, 59.4f};

    using QuestMiniGamePitchingStateBase::QuestMiniGamePitchingStateBase;
    void OnStay() override;
    void OnExit() override;

    static void OnBattingSwing(const std::shared_ptr<InGameEventManager::EventArgs>& args);

protected:
    void SetupCallbacks() override;
    void ResetPerPitch() override { m_step = Step::Idle; }
    virtual void OnShotStart() = 0;
    virtual bool JudgeBat(BatJudgeResult& result) = 0;
    virtual void ResultStep() = 0;
    /// Whether the pitch's point in the strike zone lies inside it.
    static bool IsInsideZone();
    bool IsLeftHandedPitcher() const;
    void Contact(BatJudgeResult& result, const Vector3& force);

    Step m_step = Step::Idle;
    bool m_isSwing = false;
    bool m_resultDone = false;
};

class QuestBattingStatePitchingPerfectPitch final : public QuestMiniGamePitchingStateAgainstBatter {
public:
    using QuestMiniGamePitchingStateAgainstBatter::QuestMiniGamePitchingStateAgainstBatter;

private:
    void OnShotStart() override;
    bool JudgeBat(BatJudgeResult& result) override;
    void ResultStep() override;

    bool m_isSuccess = false;
};

class QuestBattingStatePitchingWeakPoint final : public QuestMiniGamePitchingStateAgainstBatter {
public:
    NESTED_ENUM(Result, int, Success = 0, Failed = 1, Foul = 2)

    using QuestMiniGamePitchingStateAgainstBatter::QuestMiniGamePitchingStateAgainstBatter;
    /// Inside the zone, a weak area is a success and a normal one a foul; anything else fails.
    static Result Judge(bool inside, StrikezoneAreaAttribute attribute);

private:
    void SetupCallbacks() override;
    void OnShotStart() override;
    bool JudgeBat(BatJudgeResult& result) override;
    void ResultStep() override;

    Result m_result = Result::Failed;
};

/// What the pitching games' judge states share: one try a pitch, the norma, and the next pitch or the game set.
class QuestMiniGamePitchingStateJudgeBase : public QuestBattingStatePlayResultCommon {
public:
    QuestMiniGamePitchingStateJudgeBase(QuestBattingDirectorState id, Ref<QuestBattingDirector> director,
                                        float shownSeconds)
        : QuestBattingStatePlayResultCommon(id, std::move(director)) {
        SetCommonDefaultTime(shownSeconds);
    }
    void OnEnter() override;
    void OnGotoNextState() override;

    bool IsGameSet() const { return m_isGameSet; }

protected:
    virtual bool CountsTry() const { return true; }
    virtual void JudgeTry() = 0;
    virtual void BeforeGameSet() {}
    virtual void BeforeNext() {}

    bool m_isGameSet = false;
    QuestMissionRecorder* m_recorder = nullptr;
};

class QuestBattingStateJudgeStruck final : public QuestMiniGamePitchingStateJudgeBase {
public:
    QuestBattingStateJudgeStruck(QuestBattingDirectorState id, Ref<QuestBattingDirector> director)
        : QuestMiniGamePitchingStateJudgeBase(id, std::move(director), 0.0f) {}

private:
    void JudgeTry() override;
    void BeforeGameSet() override;
};

class QuestBattingStateJudgePerfectPitch final : public QuestMiniGamePitchingStateJudgeBase {
public:
    QuestBattingStateJudgePerfectPitch(QuestBattingDirectorState id, Ref<QuestBattingDirector> director)
        : QuestMiniGamePitchingStateJudgeBase(id, std::move(director), 0.8f) {}

private:
    void JudgeTry() override;
};

/// A foul uses no try.
class QuestBattingStateJudgeWeakPoint final : public QuestMiniGamePitchingStateJudgeBase {
public:
    QuestBattingStateJudgeWeakPoint(QuestBattingDirectorState id, Ref<QuestBattingDirector> director)
        : QuestMiniGamePitchingStateJudgeBase(id, std::move(director), 0.8f) {}

private:
    bool CountsTry() const override;
    void JudgeTry() override;
};

class QuestBattingStateJudgeSniper final : public QuestMiniGamePitchingStateJudgeBase {
public:
    QuestBattingStateJudgeSniper(QuestBattingDirectorState id, Ref<QuestBattingDirector> director)
        : QuestMiniGamePitchingStateJudgeBase(id, std::move(director), 0.8f) {}

private:
    void JudgeTry() override;
    void BeforeNext() override;
};

}  // namespace Korvex
