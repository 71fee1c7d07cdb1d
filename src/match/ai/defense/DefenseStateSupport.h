#pragma once

#include <functional>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/throw/ThrowballInfo.h"

namespace Korvex {
class BattingBallBehaviour;
class DefenseControllerSkelton;
class RunnerControllerSkelton;
}  // namespace Korvex

/// What the fielders' states share: the records of the play, the characters, the field and the handing of actions.
namespace Korvex::AI::DefenseState {

/// The fielder's orders of this play.
DefenseThinking& ThinkingOf(const Ref<DefenseControllerSkelton>& fielder);
CatchData& PlanOf(const Ref<DefenseControllerSkelton>& fielder);
/// The runner's mind, by the base he began the play on.
RunnerThinking& RunnerThinkingOf(const Ref<RunnerControllerSkelton>& runner);

/// A free action of the class from the pool; none without an AI master.
template <class T>
T* TakeAction() {
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    return master ? master->GetAction<T>() : nullptr;
}
/// Makes the action the fielder's current one; none changes nothing.
void Hand(const Ref<DefenseControllerSkelton>& fielder, IActionEntity* action);
/// Takes an action, sets it up with the arguments and hands it to the fielder.
template <class T, class... Args>
void Start(const Ref<DefenseControllerSkelton>& fielder, Args&&... args) {
    if (T* action = TakeAction<T>()) {
        action->Setup(fielder, std::forward<Args>(args)...);
        Hand(fielder, action);
    }
}

/// The play's frame counter; 0 without a match.
int FrameCounter();
/// The batted ball of the play, or none.
Ref<BattingBallBehaviour> Ball();
/// The defense's record of its current throw; none without the team master.
const ThrowballInfo* CurrentThrow();
Vector3 BasePoint(BaseType base);
bool IsInfieldPoint(const Vector3& point);
bool IsOutfieldPoint(const Vector3& point);

/// The fielder in the role, or none.
Ref<DefenseControllerSkelton> Fielder(RoleType role);
Ref<DefenseControllerSkelton> FielderAt(DefenseIndex index);
/// The fielder covering the base, or none.
Ref<DefenseControllerSkelton> BaseCover(BaseType base);
/// The play's relay man, or none.
Ref<DefenseControllerSkelton> RelayMan();
std::vector<Ref<DefenseControllerSkelton>> Fielders();
Ref<RunnerControllerSkelton> RunnerBeganOn(BaseType base);
Ref<RunnerControllerSkelton> RunnerOn(BaseType base);
Ref<RunnerControllerSkelton> TopRunner();
Ref<RunnerControllerSkelton> BatterRunner();
std::vector<Ref<RunnerControllerSkelton>> AliveRunners();

/// Sends the message to one character's brain.
void Send(const Ref<DefenseControllerSkelton>& fielder, MessageID id);
/// A throw is announced: the defense's throw record, the receiver's notice, and the thrower's part of the pass.
void AnnounceThrow(const Ref<DefenseControllerSkelton>& thrower, const Ref<DefenseControllerSkelton>& receiver,
                   const Vector3& targetPoint, const Vector3& realPoint, ThrowBallBaseType throwBase,
                   ThrowErrorType errorType, float strength, BaseType passBase);
/// After the ball got away: every plan is cleared and counts as decided, then among the candidates, in order, the
/// one who has the ball first wins, in flight when anybody can catch it, else where it comes to rest; the earlier
/// candidate on equal frames. Candidates that are missing are skipped.
Ref<DefenseControllerSkelton> ReselectFastest(
    const std::vector<Ref<DefenseControllerSkelton>>& candidates,
    const std::function<int(const Ref<DefenseControllerSkelton>&)>& cantMoveFrame);
/// A fielder let the ball through: among him and the fielders behind him, the one who has the ball first goes after
/// it (ReselectFastest); he himself cannot move for the given frames.
Ref<DefenseControllerSkelton> ReselectAfterTunnel(const Ref<DefenseControllerSkelton>& owner, int ownerCantMoveFrames);
/// Every runner still in play reconsiders his advance on a loose ball.
void RethinkMoveUpOfAliveRunners();
/// Frames of a fielder's run to the point: none when he stands within 0.1 m of it.
int FramesToPoint(const Ref<DefenseControllerSkelton>& fielder, const Vector3& point);

}  // namespace Korvex::AI::DefenseState
