#pragma once

#include <string>
#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/modes/tutorial/match/TutorialGameStateBase.h"

namespace Korvex {

class PitcherControllerSkelton;
class UINormalBatting;

/// Base of the tutorial match's states that play a scripted scene on the field: the lessons, the movies and the card
/// pack. The step's script drives a numbered sub-step machine with "State,n" calls; the state ends once the script has
/// ended. It also holds the match manipulations that the lessons share.
class TutorialGameStatePlayingCommon : public TutorialGameStateBase {
public:
    NESTED_ENUM(SideType, int, None = 0, Offense = 1, Defense = 2)

    /// The sub-step of the final sequence, which no lesson gives actions.
    static constexpr int kFinishSubStep = 99;

    using TutorialGameStateBase::TutorialGameStateBase;

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    /// The script has ended: a freeze that it left in force is lifted, and the state finishes on a later frame.
    void OnTutorialEnd() override;
    void OnChangeState(int state, const std::vector<std::string>& data) override;

    int CurrentSubStep() const { return m_State; }
    bool IsRequestEndStep() const { return m_RequestEndStep; }
    bool IsFinishState() const { return m_IsFinishState; }
    float RandomRange() const { return m_RandomRange; }

    /// The previous sub-step's exit actions, then the new one's enter actions. `data` may be empty.
    virtual void ChangeState(int state, const std::vector<std::string>& data);
    /// Runs the current sub-step's exit and enter actions again, with no data.
    void RestartState() { ChangeState(m_State, {}); }
    /// Ends the sub-steps: the current one's exit actions run and nothing is stepped any more.
    void FinishState();

    /// Hands control back to the step's script after the final sequence.
    virtual void OnPlayFinalTutorial();
    /// The final sequence of a lesson: once only, and never after the skip button has been pressed.
    void ExecStateFin();

    // The match manipulations of the lessons.

    /// Stops the director's routines and lays the field out for a fresh pitch.
    void Clear();
    /// Returns every character and manager to the state before a pitch.
    virtual void ResetBatting();
    void InitializeTutorialState(InGameCameraController::CameraViewType cameraType);
    /// One practice pitch, down the middle or to a random course within the range, now or after `delay` seconds.
    void Throw(bool random, float delay);
    /// Puts the user's team on offense or defense, if it is not there already.
    void ChangeSide(SideType side);
    /// Moves on one half inning and swaps the sides.
    void ChangeSide();
    void SpawnBatter();
    /// The batters one, two, three places before the current one stand on the listed bases, in order.
    void MakeRunnerAt(const std::vector<BaseType>& baseTypes);
    void VisibleDefense();
    void HiddenDefense();
    void HiddenRunner();
    /// Shows the batting panel; null when the panel shown is of another class.
    Ref<UINormalBatting> ShowBattingUI();
    void SetTouchpad(bool v);

    /// Whether the user's team is at bat.
    static bool IsUserBatting();
    /// The order index of the runner for the `i`-th listed base: `i + 1` places before `current`, wrapping round an
    /// order of `length`.
    static int RunnerIndex(int current, int i, int length);

protected:
    virtual void OnEnterState(int /*state*/, const std::vector<std::string>& /*data*/) {}
    virtual void OnUpdateState(int /*state*/) {}
    virtual void OnExitState(int /*state*/) {}

    static Routine DelayedPitch(Ref<PitcherControllerSkelton> pitcher, float delay);

    int m_State = -1;
    bool m_RequestEndStep = false;
    bool m_IsFinishState = false;
    float m_RandomRange = 0.8F;
    bool m_UseCompleteEffect = true;
    bool m_UseLiveEffect = false;
    Ref<SceneObject> m_LiveEffect;
};

}  // namespace Korvex
