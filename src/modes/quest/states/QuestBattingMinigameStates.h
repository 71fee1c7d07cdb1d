#pragma once

#include <memory>

#include "src/match/characters/GameCharacterController.h"
#include "src/modes/quest/QuestBattingStatePlayResultCommon.h"
#include "src/modes/quest/QuestScoring.h"
#include "src/modes/quest/states/QuestMiniGameScoreStateBase.h"

namespace Korvex {

class BattingBallBehaviour;
class InGameFlyStateHelper;
class QuestMissionRecorder;
class QuestPinballBall;
class QuestPinballObject;
class UIQuestBattingComboResult;
class UIQuestBattingConditionMeter;
class UIQuestBattingNormaAndScore;
class UIQuestBattingPowerfulDistance;

// The batting mini-games: the user bats against the computer pitcher, set-up once, then start, batting, fly (only for
// a ball in play) and judge for every pitch, back to start or on to the game set. The bunt game plays on the meet
// states.

/// The common set-up of the batting games: the battery's controllers, the umpire out of sight, the match's strike and
/// ball judgement and the next-play handler, the mode's own objects, then the opening sequence.
class QuestMiniGameBattingStateSetupBase : public QuestBattingStateBase {
public:
    using QuestBattingStateBase::QuestBattingStateBase;
    void OnEnter() override;
    /// Shows the meter, the balls left, the norma and score, and the rule button.
    void OnExit() override;

    /// A play that has ended asks for its result.
    static void OnNextPlay(const std::shared_ptr<InGameEventManager::EventArgs>& args);

protected:
    virtual void SetupMode() {}
};

class QuestBattingStateSetupPinball final : public QuestMiniGameBattingStateSetupBase {
public:
    using QuestMiniGameBattingStateSetupBase::QuestMiniGameBattingStateSetupBase;

private:
    void SetupMode() override;
};

class QuestBattingStateSetupMeet final : public QuestMiniGameBattingStateSetupBase {
public:
    using QuestMiniGameBattingStateSetupBase::QuestMiniGameBattingStateSetupBase;
    /// The umpire's home-run flag.
    static void OnHomerun(const std::shared_ptr<InGameEventManager::EventArgs>& args);

private:
    void SetupMode() override;
};

class QuestBattingStateSetupPowerful final : public QuestMiniGameBattingStateSetupBase {
public:
    using QuestMiniGameBattingStateSetupBase::QuestMiniGameBattingStateSetupBase;
    /// The umpire's home-run flag and the home-run panel with its distance.
    static void OnHomerun(const std::shared_ptr<InGameEventManager::EventArgs>& args);

private:
    void SetupMode() override;
};

/// Before each pitch: the batting camera, the battery's per-play state, the recorder on.
class QuestMiniGameBattingStateStartBase : public QuestBattingStateBase {
public:
    using QuestBattingStateBase::QuestBattingStateBase;
    void OnEnter() override;

protected:
    virtual void StartMode() {}
};

class QuestBattingStateStartPinball final : public QuestMiniGameBattingStateStartBase {
public:
    using QuestMiniGameBattingStateStartBase::QuestMiniGameBattingStateStartBase;
};

class QuestBattingStateStartMeet final : public QuestMiniGameBattingStateStartBase {
public:
    using QuestMiniGameBattingStateStartBase::QuestMiniGameBattingStateStartBase;
};

class QuestBattingStateStartPowerful final : public QuestMiniGameBattingStateStartBase {
public:
    using QuestMiniGameBattingStateStartBase::QuestMiniGameBattingStateStartBase;

private:
    void StartMode() override;
};

/// The pitch and the swing: the batter is the user's, the battery the computer's.
class QuestMiniGameBattingStateBattingBase : public QuestBattingStateBase {
public:
    using QuestBattingStateBase::QuestBattingStateBase;
    void OnEnter() override;
    void OnExit() override;

    void SetBatterControlState(GameCharacterController::ControlState state) { m_BatterControlState = state; }

protected:
    /// The bunt button of the match's batting panel, when there is one.
    static Ref<class UIInGameBuntButton> BuntButton();
    static void ResetBallCount();

    GameCharacterController::ControlState m_BatterControlState = GameCharacterController::ControlState::User;
};

class QuestBattingStateBattingPinball final : public QuestMiniGameBattingStateBattingBase {
public:
    using QuestMiniGameBattingStateBattingBase::QuestMiniGameBattingStateBattingBase;
    void OnEnter() override;
};

class QuestBattingStateBattingMeet final : public QuestMiniGameBattingStateBattingBase {
public:
    using QuestMiniGameBattingStateBattingBase::QuestMiniGameBattingStateBattingBase;
    void OnEnter() override;
};

class QuestBattingStateBattingPowerful final : public QuestMiniGameBattingStateBattingBase {
public:
    using QuestMiniGameBattingStateBattingBase::QuestMiniGameBattingStateBattingBase;
    void OnEnter() override;
};

/// What the fly states of the batting games share: the fly helper and the score panels.
class QuestMiniGameBattingStateFlyBase : public QuestMiniGameScoreStateBase {
public:
    QuestMiniGameBattingStateFlyBase(QuestBattingDirectorState id, Ref<QuestBattingDirector> director);
    ~QuestMiniGameBattingStateFlyBase() override;

    /// The umpire ends the play, and the next-play handler asks for its result.
    void OnFinish() override;

protected:
    /// The score panels, the recorder and the match's ball.
    void FetchPanels();

    std::unique_ptr<InGameFlyStateHelper> m_helper;
    Ref<BattingBallBehaviour> m_battingBall;
    bool m_isFinishedResult = false;
};

/// The pinball game's ball in play: it scores the first panel it touches, or ends as soon as it can no longer reach
/// one.
class QuestBattingStateFlyPinball final : public QuestMiniGameBattingStateFlyBase {
public:
    NESTED_ENUM(State, int, Hit = 0, Miss = 1, Finish = 2)
    NESTED_ENUM(CameraWorkType, int, Orthodox = 0, PanCamera = 1, SideCamera = 2)

    using QuestMiniGameBattingStateFlyBase::QuestMiniGameBattingStateFlyBase;
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    State CurrentState() const { return m_state; }
    /// The camera work for a ball that will or will not hit a panel, from where it will be a second on.
    static CameraWorkType ChooseCameraWork(bool hit, const Vector3& future);
    /// Whether a ball scheduled to miss can end its play now.
    static bool IsMissOver(int totalFrame, int aliveFrame, float distanceSqr, float reachSqr, int maxHeightFrame,
                           float height, float lowHeight, bool foul);

private:
    void OnHitPanel(const Ref<QuestPinballObject>& panel);
    void FinishPlay();

    State m_state = State::Miss;
    Ref<QuestPinballBall> m_pinballBall;
    Vector3 m_homeBasePos;
    int m_maxHeightFrame = 0;
    int m_onePlayScore = 0;
};

/// The meet and bunt games' ball in play: a fair ball is a success, and successes in a row earn a bonus.
class QuestBattingStateFlyMeet final : public QuestMiniGameBattingStateFlyBase {
public:
    NESTED_ENUM(State, int, Fly = 0, Finish = 1)
    static constexpr Vector3 ResultEffectOffset{0, -190, 0};

    using QuestMiniGameBattingStateFlyBase::QuestMiniGameBattingStateFlyBase;
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    /// 100 for each success in a row after the first.
    static int CalcComboScore(int combo) { return QuestScoring::MeetComboBonus(combo); }

private:
    void FinishPlay();

    State m_state = State::Fly;
};

/// The powerful game's ball in play: its distance scores, home runs in a row earn a bonus.
class QuestBattingStateFlyPowerful final : public QuestMiniGameBattingStateFlyBase {
public:
    NESTED_ENUM(State, int, Idle = 0, Fly = 1, Homerun = 2, Finish = 3)
    static constexpr Vector3 RaycastStartPoint{0, 10, 0};
    static constexpr Vector3 ResultEffectOffset{0, -190, 0};
    static constexpr float HomerunShowSeconds = 3.4f;

    QuestBattingStateFlyPowerful(QuestBattingDirectorState id, Ref<QuestBattingDirector> director)
        : QuestMiniGameBattingStateFlyBase(id, std::move(director)) {}
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    static int GetBaseScore(int distance) { return QuestScoring::PowerfulBaseScore(distance); }
    static int CalcComboScore(int combo) { return QuestScoring::PowerfulComboBonus(combo); }

private:
    void PlayStep();
    void PlayHitEffect(const Vector3& pos, Action onComplete);
    void ShowDistance();
    void FinishPlay(bool isSuccess);

    State m_state = State::Fly;
    Ref<UIQuestBattingPowerfulDistance> m_distanceUi;
    int m_onePlayDistance = 0;
    float m_timer = 0;
};

/// What the batting games' judge states share: a pitch called a ball counts nothing; the tries, the norma and the
/// choice of the next play or the game set.
class QuestMiniGameBattingStateJudgeBase : public QuestBattingStatePlayResultCommon {
public:
    QuestMiniGameBattingStateJudgeBase(QuestBattingDirectorState id, Ref<QuestBattingDirector> director)
        : QuestBattingStatePlayResultCommon(id, std::move(director)) {
        SetCommonDefaultTime(0);
    }
    void OnEnter() override;
    void OnSetupSkipTimer() override;
    void OnGotoNextState() override;

    bool IsGameSet() const { return m_isGameSet; }

protected:
    /// The mode's combo rule for a counted pitch, before its try is used.
    virtual void JudgeCombo() {}
    virtual void JudgeTry() = 0;
    virtual void BeforeGameSet() {}

    bool m_isGameSet = false;
    QuestMissionRecorder* m_recorder = nullptr;
};

class QuestBattingStateJudgePinball final : public QuestMiniGameBattingStateJudgeBase {
public:
    using QuestMiniGameBattingStateJudgeBase::QuestMiniGameBattingStateJudgeBase;

private:
    void JudgeTry() override;
    void BeforeGameSet() override;
};

class QuestBattingStateJudgeMeet final : public QuestMiniGameBattingStateJudgeBase {
public:
    using QuestMiniGameBattingStateJudgeBase::QuestMiniGameBattingStateJudgeBase;

private:
    void JudgeCombo() override;
    void JudgeTry() override;
};

class QuestBattingStateJudgePowerful final : public QuestMiniGameBattingStateJudgeBase {
public:
    using QuestMiniGameBattingStateJudgeBase::QuestMiniGameBattingStateJudgeBase;

private:
    void JudgeCombo() override;
    void JudgeTry() override;
};

}  // namespace Korvex
