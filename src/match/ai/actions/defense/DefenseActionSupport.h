#pragma once

#include "src/Prelude.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex {
class BattingBallBehaviour;
class DefenseAvatarSkelton;
class DefenseControllerSkelton;
}  // namespace Korvex

/// What the fielders' actions share: the play's frame, the ball, the body, and the report of a glove touch.
namespace Korvex::AI::DefenseAction {

/// The play's frame counter; 0 without a match.
int CurrentFrame();
/// A planned frame has come once the counter is at or past it.
inline bool HasCome(int frame) {
    return CurrentFrame() >= frame;
}
/// The frames from now to a planned frame, never fewer than one.
int FramesUntil(int frame);

/// The batted ball of the play, or none.
Ref<BattingBallBehaviour> FieldBall();
/// The ball's object, for the head to follow; none without a ball.
Ref<SceneObject> BallObject();

/// The fielder's body, or none (with an error in the log).
Ref<DefenseAvatarSkelton> Body(const Ref<DefenseControllerSkelton>& owner);
/// Stops following the path and the accelerator.
void EndMove(const Ref<DefenseControllerSkelton>& owner);
/// The fielder's velocity on his mover.
Vector3 Velocity(const Ref<DefenseControllerSkelton>& owner);
/// Hands a path to the mover, or nothing when there is none.
void RunTo(const Ref<DefenseControllerSkelton>& owner, const Vector3& target, float maxSpeed);
/// Brakes to a stop at the rate; nothing when he stands.
void Decelerate(const Ref<DefenseControllerSkelton>& owner, float deceleration);
/// Arrives on the point exactly `frames` fixed steps from now, then brakes at 10 m/s^2.
void ReachAndDecelerate(const Ref<DefenseControllerSkelton>& owner, const Vector3& target, int frames);

/// The glove meets a batted ball: reported once, with the planned error and the kind of catch.
void TouchBall(const Ref<DefenseControllerSkelton>& owner, CatchErrorType errorType, BattedBallCatchType catchType);
/// The glove meets a thrown ball, unless somebody already holds it.
void TouchThrownBall(const Ref<DefenseControllerSkelton>& owner);
/// Some fielder holds the ball.
bool IsBallHeld();

/// The unit ground direction from one point to another; zero when they nearly coincide.
Vector3 GroundDirection(const Vector3& from, const Vector3& to);
/// The ground direction of a vector; zero when it is nearly zero.
Vector3 GroundDirection(const Vector3& v);

/// Acceleration and braking of every fielder's run, in m/s^2.
inline constexpr float kRunAcceleration = 10.0f;

}  // namespace Korvex::AI::DefenseAction
