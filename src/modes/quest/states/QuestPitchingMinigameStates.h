#pragma once

#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/modes/quest/QuestBattingStatePlayResultCommon.h"
#include "src/modes/quest/QuestScoring.h"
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
// The games against a batter, perfect pitch and weak point, build on the same bases in
// QuestPitchingAgainstBatterStates.h.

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

    static int CalcBaseScore(int count) { return QuestScoring::StruckBaseScore(count); }
    /// 50 for each panel of a combo past its first, over the combo values of the pitch's panels.
    static int CalcComboScore(const std::vector<int>& comboCounts) {
        return QuestScoring::StruckComboBonus(comboCounts);
    }
    static int CalcRestScore(int rest) { return QuestScoring::StruckRestScore(rest); }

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
    static int CalcComboScore(int combo) { return QuestScoring::SniperComboBonus(combo); }

private:
    void ResetPerPitch() override;
    void SetupCallbacks() override;
    void OnHitPanel(const Ref<QuestSniperObject>& panel);
    void OnFinishPath();

    int m_onePlayScore = 0;
    bool m_isPanelHit = false;
    Ref<QuestSniperBall> m_sniperBall;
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

class QuestBattingStateJudgeSniper final : public QuestMiniGamePitchingStateJudgeBase {
public:
    QuestBattingStateJudgeSniper(QuestBattingDirectorState id, Ref<QuestBattingDirector> director)
        : QuestMiniGamePitchingStateJudgeBase(id, std::move(director), 0.8f) {}

private:
    void JudgeTry() override;
    void BeforeNext() override;
};

}  // namespace Korvex
