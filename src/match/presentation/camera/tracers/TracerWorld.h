#pragma once

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

class BattingBallBehaviour;
class ThrowballInfo;

/// What the match cameras read of the field, the ball and the characters, in one place, so that each tracer states
/// only its own rules. Every answer tolerates a missing manager.
namespace TracerWorld {

Ref<BattingBallBehaviour> Ball();
/// A ball object is registered and active.
bool IsExistBall();
/// The batted ball of the play is present.
bool IsFlyBall();
/// The ball's position this step.
Vector3 BallPosition();
Ref<SceneObject> BaseNode(BaseType base);
/// The defense's current throw, or null.
const ThrowballInfo* CurrentThrow();
/// The current batter is bunting.
bool IsBatterBunting();
/// The current batter bats left-handed now.
bool IsCurrentLeftHandBatting();
/// The current batter's registered hand is anything but right (left or both).
bool IsBatterRegisteredNotRight();
bool IsCurrentLeftHandPitching();

/// The runner of a squeeze heading for the base, or null.
Ref<SceneObject> RunnerHeadingFor(BaseType base);
/// The stealing runner and the base he started the play on, or null.
Ref<SceneObject> StealRunner(BaseType& startedOn);
/// The match ball is held by someone other than the current catcher.
bool IsBallOwnerNotCatcher();
/// Shows the second-base umpire, idle, at the pose; false when the match has none.
bool PlaceSecondBaseUmpire(const Vector3& position, const Vector3& eulerAngles);
Vector3 BasePoint(BaseType base);

/// Where the quest's landing point effect stands, or false when the quest shows none.
bool LandingPoint(Vector3& position);

/// Where the fielder who runs to catch the batted ball on the fly stands: the one whose ready plan is a catch on the
/// fly and who has the ball first. False before anyone has decided to, or when nobody will.
bool FlyCatcherPosition(Vector3& position);

/// The part of the screen, from its bottom left (0 to 1), that the play's panel covers while a ball is in play: the
/// small diamond with the runners, the outs and the score. False while it is not shown.
bool PlayPanelArea(Vector2& low, Vector2& high);

/// The catcher's position, or false when there is no current catcher.
bool CatcherPosition(Vector3& position);
void SetCatcherVisible(bool visible);
/// The home-plate umpire's position, or false when there is none.
bool UmpirePosition(Vector3& position);
bool IsUmpireShowed();
void SetUmpireShowed(bool show);

}  // namespace TracerWorld

}  // namespace Korvex
