/*
 * Gives the fielders' states null-tolerant access to the match managers and to the shared records
 * of the play, and builds two larger steps on that: announcing a throw and choosing who goes after
 * a loose ball. A lookup whose manager is missing answers null, 0, false, the zero vector or an
 * empty list, so states can pass the result on. The records behind DWork and OWork must exist
 * before a call. A reselection wipes the catch plans, lets StateDefenseUtil write a fresh one for
 * a candidate, and then compares the catch frames stored there.
 */
#include "src/match/ai/defense/DefenseStateSupport.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/tree/StateCharacter.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI::DefenseState {

// The reference leads into the shared record, so a change made through it is seen by whoever reads
// this fielder's orders next. The fielder must not be null.
DefenseThinking& ThinkingOf(const Ref<DefenseControllerSkelton>& fielder) {
    return StateCharacterShared::DWork().GetThinking(fielder->DefenseIndex());
}

CatchData& PlanOf(const Ref<DefenseControllerSkelton>& fielder) {
    return StateCharacterShared::DWork().GetCatchData(fielder->DefenseIndex());
}

// The key is the base held at the start of the play, not the current one, so a runner keeps the
// same record while he advances.
RunnerThinking& RunnerThinkingOf(const Ref<RunnerControllerSkelton>& runner) {
    return StateCharacterShared::OWork().GetRunnerThinking(runner->BeginningOccupation());
}

// Tolerates null on both sides, so the result of a failed lookup or of an empty action pool can be
// passed in directly and the fielder keeps his present action.
void Hand(const Ref<DefenseControllerSkelton>& fielder, IActionEntity* action) {
    if (fielder && action) fielder->ChangeAction(action);
}

int FrameCounter() {
    const Ref<InGameControlManager> control = InGameControlManager::I();
    return control ? control->FrameCounter() : 0;
}

Ref<BattingBallBehaviour> Ball() {
    return MatchBall::Current();
}

// The pointer leads into the team master's own record, the one AnnounceThrow fills. The caller
// does not own it and must check it for null.
const ThrowballInfo* CurrentThrow() {
    const Ref<InGameTeamMaster> team = InGameTeamMaster::I();
    return team ? &team->ThrowInfo() : nullptr;
}

Vector3 BasePoint(BaseType base) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->GetBasePoint(base) : Vector3::Zero;
}

// Without a field manager both this and IsOutfieldPoint answer false, so "not infield" must not be
// read as "outfield".
bool IsInfieldPoint(const Vector3& point) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field && field->IsInfield(point);
}

bool IsOutfieldPoint(const Vector3& point) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field && field->IsOutField(point);
}

// An unassigned role answers null before the character manager is asked. RelayMan relies on this
// when the play has no relay man.
Ref<DefenseControllerSkelton> Fielder(RoleType role) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters && role != RoleType::Unassigned ? characters->GetDefense(role) : nullptr;
}

Ref<DefenseControllerSkelton> FielderAt(DefenseIndex index) {
    return Fielder(KTool::ConvertDIToRole(index));
}

Ref<DefenseControllerSkelton> BaseCover(BaseType base) {
    const Ref<InGameAIMaster> master = InGameAIMaster::I();
    return master ? master->GetBaseCover(base) : nullptr;
}

Ref<DefenseControllerSkelton> RelayMan() {
    return Fielder(StateCharacterShared::DWork().RelayPlayerRole());
}

std::vector<Ref<DefenseControllerSkelton>> Fielders() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentDefenseControllers() : std::vector<Ref<DefenseControllerSkelton>>();
}

Ref<RunnerControllerSkelton> RunnerBeganOn(BaseType base) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->GetRunnerBeginningOccupyBase(base) : nullptr;
}

Ref<RunnerControllerSkelton> RunnerOn(BaseType base) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->GetRunnerOccupyBase(base) : nullptr;
}

Ref<RunnerControllerSkelton> TopRunner() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->GetTopRunner() : nullptr;
}

Ref<RunnerControllerSkelton> BatterRunner() {
    return CurrentPlayers::Batter<RunnerControllerSkelton>();
}

std::vector<Ref<RunnerControllerSkelton>> AliveRunners() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->AliveRunners() : std::vector<Ref<RunnerControllerSkelton>>();
}

void Send(const Ref<DefenseControllerSkelton>& fielder, MessageID id) {
    if (fielder) fielder->SendMessageToAI(Message(id));
}

// The thrower must not be null, because his role is read below. The receiver may be null when the
// ball is thrown at a point with nobody there.
void AnnounceThrow(const Ref<DefenseControllerSkelton>& thrower, const Ref<DefenseControllerSkelton>& receiver,
                   const Vector3& targetPoint, const Vector3& realPoint, ThrowBallBaseType throwBase,
                   ThrowErrorType errorType, float strength, BaseType passBase) {
    if (const Ref<InGameTeamMaster> team = InGameTeamMaster::I()) {
        team->ThrowInfo().SetTarget(thrower, receiver, targetPoint, realPoint, throwBase, errorType, strength);
    }
    // Sent after the throw record is filled, so the receiver finds the new target in it whenever
    // he handles the message. A null receiver is skipped by Send.
    Send(receiver, MessageID::StartThrow);
    PassInfo& pass = StateCharacterShared::DWork().PassInfo();
    pass.SetThrowerRole(thrower->MyRole());
    // A missing receiver is stored as Unassigned, which Fielder turns back into null for later
    // readers.
    pass.SetReceiverRole(receiver ? receiver->MyRole() : RoleType::Unassigned);
    pass.SetTargetBase(passBase);
}

// Works in two passes: first a catch while the ball is still moving, then, only if nobody manages
// one, a pickup where it stops. The plans written for the losing candidates stay in the shared
// work, so the caller must act on the returned fielder and not on whoever has a plan.
Ref<DefenseControllerSkelton> ReselectFastest(
    const std::vector<Ref<DefenseControllerSkelton>>& candidates,
    const std::function<int(const Ref<DefenseControllerSkelton>&)>& cantMoveFrame) {
    const Ref<BattingBallBehaviour> ball = Ball();
    DefenseWork& work = StateCharacterShared::DWork();
    work.ClearCatchData();
    // Happens even when there is no ball, so no state is left waiting for a plan that will not be
    // made.
    for (int i = 0; i < DefenseWork::CatchDataNum; ++i)
        work.GetCatchData(static_cast<DefenseIndex>(i)).SetIsReady(true);
    if (!ball) return nullptr;

    // The search counts from the present, so the frames already flown are taken off: a path of 200
    // frames at frame 150 leaves 50 to search. A negative rest makes the search fail at once.
    const int framesLeft = ball->TotalFrame() - ball->AliveFrame();
    Ref<DefenseControllerSkelton> winner;
    int best = 0;
    for (const Ref<DefenseControllerSkelton>& candidate : candidates) {
        if (!candidate) continue;
        bool canCatch = false;
        // Tests every second frame from now on. No give-up test is passed, so canCatch alone
        // carries the answer.
        StateDefenseUtil::FindFastestCatchPoint(canCatch, candidate, 0, framesLeft, 2, nullptr,
                                                cantMoveFrame(candidate));
        if (!canCatch) continue;
        const int frame = PlanOf(candidate).CatchFrame();
        // The strict comparison keeps the earlier candidate on a tie: catch frames 340, 338 and
        // 338 choose the second one.
        if (!winner || frame < best) {
            winner = candidate;
            best = frame;
        }
    }
    if (winner) return winner;
    // A pickup at the resting point always yields a plan, so this pass finds a winner unless the
    // list holds no fielder at all.
    for (const Ref<DefenseControllerSkelton>& candidate : candidates) {
        if (!candidate) continue;
        StateDefenseUtil::FindFrameOfPickUpBallAtStopPoint(candidate, cantMoveFrame(candidate));
        const int frame = PlanOf(candidate).CatchFrame();
        if (!winner || frame < best) {
            winner = candidate;
            best = frame;
        }
    }
    return winner;
}

// The owner stands first in the list and therefore wins equal frames against the fielders behind
// him.
Ref<DefenseControllerSkelton> ReselectAfterTunnel(const Ref<DefenseControllerSkelton>& owner, int ownerCantMoveFrames) {
    const Ref<BattingBallBehaviour> ball = Ball();
    if (!owner || !ball) return nullptr;
    const RoleType role = owner->MyRole();
    // The sign of the ball's sideways speed picks the corner outfielder: a ball past Short with x
    // = -3 gives Short, Center and Left as candidates.
    const RoleType sideFielder = ball->Velocity().x < 0.0f ? RoleType::Left : RoleType::Right;
    std::vector<RoleType> roles = {role};
    switch (role) {
        case RoleType::First: roles.insert(roles.end(), {RoleType::Center, RoleType::Right}); break;
        case RoleType::Second:
        case RoleType::Short: roles.insert(roles.end(), {RoleType::Center, sideFielder}); break;
        case RoleType::Third: roles.insert(roles.end(), {RoleType::Center, RoleType::Left}); break;
        case RoleType::Left:
        case RoleType::Right: roles.push_back(RoleType::Center); break;
        case RoleType::Center: roles.push_back(sideFielder); break;
        // Roles not named above have nobody added, so the owner is the only candidate.
        default: break;
    }
    std::vector<Ref<DefenseControllerSkelton>> candidates;
    for (const RoleType candidateRole : roles) candidates.push_back(Fielder(candidateRole));
    // Only the owner is held back by the given frames; the others can start at once. The captures
    // by reference are fine because ReselectFastest does not keep the function.
    return ReselectFastest(candidates, [&](const Ref<DefenseControllerSkelton>& fielder) {
        return fielder->MyRole() == role ? ownerCantMoveFrames : 0;
    });
}

// Raises a flag and decides nothing itself; the runner's own thinking has to pick it up.
void RethinkMoveUpOfAliveRunners() {
    for (const Ref<RunnerControllerSkelton>& runner : AliveRunners()) RunnerThinkingOf(runner).SetRethinkMoveUp(true);
}

// Measured over the ground only, so the height of the point does not matter. The fielder must not
// be null.
int FramesToPoint(const Ref<DefenseControllerSkelton>& fielder, const Vector3& point) {
    const Vector3 position = fielder->CurrentPosition();
    // The limit is a squared distance: 0.01 stands for 0.1 m.
    if (InGameExtension::HorizontalLengthSqr(position, point) <= 0.01f) return 0;
    const Ref<UnitMoveCharacter> move = fielder->UnitMove();
    // Only the amount of speed counts, not its direction, so a fielder running away from the point
    // is treated as already running towards it. Without a move unit he starts from rest.
    const float speed = move ? InGameExtension::HorizontalMagnitude(move->Velocity()) : 0.0f;
    return PathPlanner::SimulateFrameRunToTarget(InGameExtension::HorizontalLength(position, point), speed,
                                                 fielder->RunningSpeed(), CharacterDefine::DEFAULT_ACCELERATION);
}

}  // namespace Korvex::AI::DefenseState
