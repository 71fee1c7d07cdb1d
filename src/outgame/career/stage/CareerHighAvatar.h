#pragma once

#include <memory>

#include "src/Prelude.h"
#include "src/avatar/AvatarConstants.h"

namespace Engine {
class AnimatorController;
}

namespace Korvex {

class GameCharacterController;

/// Drives the career player's figure on the calendar by the triggers of its body and face state machines, and
/// remembers the last state it asked for. Body triggers go out only on a change of state, face triggers every time.
/// `Pose` switches the body to the player's own match animations; any other body state puts the career set back.
class CareerHighAvatar final : public Component {
public:
    NESTED_ENUM(State, int, Idle = 0, Walk = 1, Jog = 2, Win2 = 3, Win1 = 4, Normal = 5, Lose1 = 6, Lose2 = 7,
                BoxIn = 8, Hit = 9, Homerun = 10, Out = 11, StrikeOut = 12, FourBall = 13, Bunt = 14, Pose = 15)
    NESTED_ENUM(FacialState, int, Good1 = 0, Good2 = 1, Bad1 = 2, Bad2 = 3, ResultGood1 = 4, ResultGood2 = 5,
                ResultBad1 = 6, ResultBad2 = 7, ResultNormal = 8)

    /// How long the state machine is stepped at once after its controller has been swapped.
    static constexpr float kSwapStepSeconds = 0.1F;

    // The hashed names of the parameters and states.
    static const int ParamTrigger_Idle, ParamTrigger_Walk, ParamTrigger_Jog, ParamTrigger_Win2, ParamTrigger_Win1,
        ParamTrigger_Normal, ParamTrigger_Lose1, ParamTrigger_Lose2, ParamTrigger_BoxIn, ParamTrigger_Hit,
        ParamTrigger_Homerun, ParamTrigger_Out, ParamTrigger_StrikeOut, ParamTrigger_FourBall, ParamTrigger_Bunt;
    static const int ParamTrigger_Good01, ParamTrigger_Good02, ParamTrigger_Bad01, ParamTrigger_Bad02,
        ParamTrigger_ResultGood1, ParamTrigger_ResultGood2, ParamTrigger_ResultBad1, ParamTrigger_ResultBad2,
        ParamTrigger_ResultNormal;
    static const int ParamInt_BoxInType, ParamBool_IsBatter;
    static const int StateHash_HitAfter, StateHash_HomerunAfter, StateHash_OutAfter, StateHash_StrikeOutAfter,
        StateHash_FourBallAfter;
    static const int StateHash_BoxIn0, StateHash_BoxIn1, StateHash_BoxIn2, StateHash_BoxIn3, StateHash_BoxIn4;

    void Setup(Ref<GameCharacterController> ctrl);
    /// Notes the career set the figure was built with, and finds the player's own match set.
    void SetupAnimator();

    void Play(State state, int hash);
    void Idle() { Play(State::Idle, ParamTrigger_Idle); }
    void Walking() { Play(State::Walk, ParamTrigger_Walk); }
    void Jogging() { Play(State::Jog, ParamTrigger_Jog); }
    void Win2() { Play(State::Win2, ParamTrigger_Win2); }
    void Win1() { Play(State::Win1, ParamTrigger_Win1); }
    void Normal() { Play(State::Normal, ParamTrigger_Normal); }
    void Lose1() { Play(State::Lose1, ParamTrigger_Lose1); }
    void Lose2() { Play(State::Lose2, ParamTrigger_Lose2); }
    void BoxIn(int type);
    void Hit() { Play(State::Hit, ParamTrigger_Hit); }
    void Homerun() { Play(State::Homerun, ParamTrigger_Homerun); }
    void Out() { Play(State::Out, ParamTrigger_Out); }
    void StrikeOut() { Play(State::StrikeOut, ParamTrigger_StrikeOut); }
    void FourBall() { Play(State::FourBall, ParamTrigger_FourBall); }
    void Bunt() { Play(State::Bunt, ParamTrigger_Bunt); }

    void PlayFacial(FacialState state, int hash);
    void FacialGood1() { PlayFacial(FacialState::Good1, ParamTrigger_Good01); }
    void FacialGood2() { PlayFacial(FacialState::Good2, ParamTrigger_Good02); }
    void FacialBad1() { PlayFacial(FacialState::Bad1, ParamTrigger_Bad01); }
    void FacialBad2() { PlayFacial(FacialState::Bad2, ParamTrigger_Bad02); }
    void FacialResultGood1() { PlayFacial(FacialState::ResultGood1, ParamTrigger_ResultGood1); }
    void FacialResultGood2() { PlayFacial(FacialState::ResultGood2, ParamTrigger_ResultGood2); }
    void FacialResultBad1() { PlayFacial(FacialState::ResultBad1, ParamTrigger_ResultBad1); }
    void FacialResultBad2() { PlayFacial(FacialState::ResultBad2, ParamTrigger_ResultBad2); }
    void FacialResultNormal() { PlayFacial(FacialState::ResultNormal, ParamTrigger_ResultNormal); }

    /// The stance of the player's own match set: a pitcher's idle or a batter's batting pose.
    void Pose();
    /// The body has played an at-bat's reaction to its end.
    bool IsActionAfterAnim() const;
    /// The walk into the box has ended.
    bool IsBoxInEnd() const;

    void SetFootOnSoil();
    void ChangeHand(AvatarHandType left, AvatarHandType right);
    void ChangeHand(AvatarHandType type);
    void Visible();
    void Hidden();
    void ChangeState(State state) { m_CurrentState = state; }
    void ChangeState(FacialState state) { m_CurrentFacialState = state; }

    State CurrentState() const { return m_CurrentState; }
    FacialState CurrentFacialState() const { return m_CurrentFacialState; }
    Ref<GameCharacterController> Controller() const { return m_ctrl; }

private:
    /// Whether the body's current state on the first layer is one of `hashes`, played to its end.
    bool IsInEndedState(std::initializer_list<int> hashes) const;

    Ref<GameCharacterController> m_ctrl;
    std::shared_ptr<Engine::AnimatorController> m_carrerHighAnimator;
    std::shared_ptr<Engine::AnimatorController> m_characterAnimator;
    bool m_IsBatter = true;
    State m_CurrentState = State::Idle;
    FacialState m_CurrentFacialState = FacialState::Good1;

    REFLECT(CareerHighAvatar, Component)
};

/// A menu character's idle, jog and action states and its slot number; the menu scene's data calls it.
class CareerMenuAvatar final : public Component {
public:
    NESTED_ENUM(State, int, Idle = 0, Jog = 1, Action = 2)

    static const int ParamTrigger_Idle, ParamTrigger_Jog, ParamTrigger_Action, ParamInt_Slot;

    void Setup(Ref<GameCharacterController> ctrl) { m_ctrl = ctrl; }
    void Play(State state, int hash);
    void Idle() { Play(State::Idle, ParamTrigger_Idle); }
    void Jogging() { Play(State::Jog, ParamTrigger_Jog); }
    void Action() { Play(State::Action, ParamTrigger_Action); }
    void SetSlotSelected();
    void SetSelectUnSelected(int idx);
    /// Selected, then a jog and the action.
    void Reaction();
    void Visible();
    void Hidden();
    void ChangeState(State state) { m_CurrentState = state; }
    State CurrentState() const { return m_CurrentState; }

private:
    Ref<GameCharacterController> m_ctrl;
    State m_CurrentState = State::Idle;

    REFLECT(CareerMenuAvatar, Component, Idle, Jogging, Action, SetSlotSelected, Reaction, Visible, Hidden)
};

}  // namespace Korvex
