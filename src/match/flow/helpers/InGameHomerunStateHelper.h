#pragma once

#include <string>

#include "src/match/flow/helpers/DirectorStateHelper.h"

namespace Korvex {

class InGameCharacterManager;
class RunnerControllerSkelton;

/// The production of a home run, an entitled two-base hit or a dead ball. A home run stages the trot: logo, crowd,
/// commentary chosen from the score, the camera animation at home-in and the pitcher's reaction. A two-base award or
/// a dead ball moves the runners at once, credits the runs and ends after a short wait. A skip ends either early.
class InGameHomerunStateHelper final : public DirectorStateHelper {
public:
    NESTED_ENUM(State, int, BeforeHomeIn, AfterHomeIn, WaitAnimation, EndWait)
    /// The home-run productions of the home-run panel.
    NESTED_ENUM(PlayType, int, Normal, PreEmpt, FirstBatter, Reverse, Tie, Sayonara, SayonaraReverse)
    NESTED_ENUM(LogoType, int, Homerun, Entitle2Base, BallDead)

    static constexpr float CALLED_GAME_FINISH_TIME = 2.0F;
    static constexpr float END_WAIT_TIME = 1.5F;
    static constexpr float END_WAIT_TIME_FOR_ADD_SCORE = END_WAIT_TIME + 0.5F;

    explicit InGameHomerunStateHelper(Ref<StateBase> owner) : DirectorStateHelper(owner, nullptr) {}

    bool IsCompleted() const { return m_state == State::WaitAnimation; }
    State CurrentState() const { return m_state; }
    float EndWaitTime() const { return m_endWaitTime; }
    const std::string& CameraAnimName() const { return m_cameraAnimName; }

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    void ExecuteHomerun();
    void ExecuteEntitled2B();
    void ExecuteBallDead();

    /// The score as the home run finds it, before the runs of the play are added.
    struct Situation {
        int home = 0;
        int away = 0;
        /// The runners of the play, the batter-runner included.
        int runners = 0;
        bool isTop = true;
        bool isLastInning = false;
        /// The called-game rule is on and a margin is configured.
        bool isCalledGameEnabled = false;
        float calledGameScore = 0;
        int inning = 0;
        /// The batter's place in the order, from 1.
        int battingOrder = 0;
        /// Runs the batting side has scored in this half-inning.
        int battingInningScore = 0;
        bool isQuest = false;

        int HomeAfter() const { return isTop ? home : home + runners; }
        int AwayAfter() const { return isTop ? away + runners : away; }
        bool IsReverse() const;
        bool IsWalkOff() const { return isLastInning && !isTop && HomeAfter() > AwayAfter(); }
        /// Measured by the home side's lead, in either half.
        bool IsCalled() const {
            return isCalledGameEnabled && static_cast<float>(HomeAfter() - AwayAfter()) >= calledGameScore;
        }
    };

    /// The production that the score calls for, taken before the runs of this play are added.
    static PlayType GetPlayType();
    static PlayType DecidePlayType(const Situation& situation);
    /// The commentary on the home run itself.
    static int DecideLiveEvent(const Situation& situation);
    /// The commentary after the trot, by the batted ball.
    static int DecideHomeInLiveEvent(bool isBackScreen, bool isHomerunProperty, bool isLiner, bool hasBoxSeats);
    /// "Homerun_05" for a walk-off, else by the runs of the play, at most four.
    static std::string CameraAnimationName(bool isWalkOffGame, int addedScore);
    /// The situation of the current play.
    static Situation CurrentSituation();

private:
    /// The shared steps of a two-base award and a dead ball.
    void ExecuteAwardedBases(LogoType logo);
    void OnStayBeforeHomeIn();
    static void PlayScoreAdd();
    static void PlayPitcherReaction(InGameCharacterManager& characters);
    void PlayHomeInCamera();
    Routine FinishCalledGame();
    void ShowSkipButton();
    static void SetRunnersTrot(bool trot);
    static bool IsHomeIn(const RunnerControllerSkelton& runner);
    /// Ends the production and finishes the state.
    void Complete();

    State m_state = State::BeforeHomeIn;
    bool m_IsPlayedCamera = false;
    float m_cameraTime = 0;
    float m_endWaitTime = END_WAIT_TIME;
    std::string m_cameraAnimName;
};

}  // namespace Korvex
