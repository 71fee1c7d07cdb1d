#pragma once

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {
class DefenseControllerSkelton;
class RunnerControllerSkelton;
}  // namespace Korvex

namespace Korvex::AI {

/// What an AI message is about.
NAMED_ENUM(MessageID, int, StateEnd, ActionEnd, BaseTouch, BallTouchGround, Foul, CatchErrorTunnel, CatchErrorFumble,
           MotionMoveEnd, StartPitching, Impact, Homerun, ChangeFor3Out, CatcherCatch, WalkOff, FlyCatched, BallCatched,
           Out, HomeIn, CatchPosture, FlyCatchPosture, StartThrow, Throw, RequestThrowBackup, GoToBase, ChaseBall)

/// The one event record of the AI. Receivers copy it, so a sender may reuse one object for many sends.
class Message {
public:
    Message() = default;
    explicit Message(MessageID id) : Id(id) {}

    Message Clone() const { return *this; }
    void CopyFrom(const Message& src) { *this = src; }

    MessageID Id = MessageID::StateEnd;
    /// Home when the message is about no base.
    BaseType TargetBase = BaseType::Home;
    Ref<DefenseControllerSkelton> TargetDefense;
    Ref<RunnerControllerSkelton> TargetRunner;
};

}  // namespace Korvex::AI
