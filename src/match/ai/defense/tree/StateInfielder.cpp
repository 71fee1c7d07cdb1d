/*
 * Builds the state trees of infielders and outfielders as nested layers: root, defense, role, and
 * below it the single jobs such as catching or covering. A layer's conditions name its children by
 * their position in the order of AddChild, so adding or moving a child means renumbering that
 * layer's conditions. Control moves when a condition holds, and many conditions only read request
 * flags in the shared DefenseThinking of the fielder. Messages work the same way: the root writes
 * them down, and the tree changes state later through its conditions.
 */
#include "src/match/ai/defense/tree/StateInfielder.h"

#include "src/match/ai/Blackboard.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/defense/catch/StateDefenseCatch.h"
#include "src/match/ai/defense/catch/StateDefenseCatchFly.h"
#include "src/match/ai/defense/catch/StateDefenseCatchHit.h"
#include "src/match/ai/defense/catch/StateDefenseCatchSearchPoint.h"
#include "src/match/ai/defense/catch/StateDefenseCatchThrow.h"
#include "src/match/ai/defense/catch/StateDefenseCatchTouchBase.h"
#include "src/match/ai/defense/common/StateDefenseBallOwner.h"
#include "src/match/ai/defense/common/StateDefenseIdle.h"
#include "src/match/ai/defense/common/StateDefensePlayEnd.h"
#include "src/match/ai/defense/common/StateDefenseThinkFirst.h"
#include "src/match/ai/defense/cover/StateDefenseBaseCover.h"
#include "src/match/ai/defense/cover/StateDefenseBaseCoverThrow.h"
#include "src/match/ai/defense/cover/StateDefenseBaseCoverWaitForPass.h"
#include "src/match/ai/defense/neutral/StateDefenseNeutral.h"
#include "src/match/ai/defense/relay/StateDefenseRelay.h"
#include "src/match/ai/defense/rundown/StateDefenseKillRunner.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex::AI {

BIND_NODE(DefInRootOwnState, StateInfielderRootOwnState);
BIND_NODE(DefOutRootOwnState, StateOutfielderRootOwnState);
BIND_NODE(DefInfielder, StateInfielder);
BIND_NODE(DefOutfielder, StateOutfielder);
// Each position gets a tree by its role name. The catcher is bound with StateCatcher, which runs a
// StateInfielder inside.
BIND_AI_TREE(First, StateInfielder);
BIND_AI_TREE(Second, StateInfielder);
BIND_AI_TREE(Third, StateInfielder);
BIND_AI_TREE(Short, StateInfielder);
BIND_AI_TREE(Left, StateOutfielder);
BIND_AI_TREE(Center, StateOutfielder);
BIND_AI_TREE(Right, StateOutfielder);

namespace {

using Layer = std::unique_ptr<StateLayerCharacter>;

// Null without an owner or while the AI is not valid, so callers must test the result before use.
// The pointer leads into the shared work, not to a copy: what is set through it is seen by others
// who read the same fielder's entry.
DefenseThinking* ThinkingOf(const Ref<DefenseControllerSkelton>& owner) {
    if (!owner || !StateCharacterShared::AIIsValid()) return nullptr;
    return &StateCharacterShared::DWork().GetThinking(owner->DefenseIndex());
}

/// The four messages that end or redirect a fielder's play are taken at the root, and only written down there.
bool HandleRootMessage(const Ref<DefenseControllerSkelton>& owner, const Message& msg) {
    // Without a thinking entry the message is reported as not handled.
    DefenseThinking* thinking = ThinkingOf(owner);
    if (!thinking) return false;
    switch (msg.Id) {
        // The ids are the positions of the children in BuildRootLayer: 1 foul, 2 change, 3
        // homerun. Reordering those children means changing these numbers too.
        case MessageID::Foul: thinking->SetLayerRootId(1); return true;
        case MessageID::Homerun: thinking->SetLayerRootId(3); return true;
        case MessageID::ChangeFor3Out: thinking->SetLayerRootId(2); return true;
        case MessageID::RequestThrowBackup: thinking->SetRequestForBackup(true); return true;
        default: return false;
    }
}

// Validity is tested first, since the shared work is only to be asked while the AI is valid.
bool IsEndOnePlay() {
    return StateCharacterShared::AIIsValid() && StateCharacterShared::DWork().IsEndOnePlay();
}

/// The root layer: the defense layer, then the ends of a play, left for good once entered.
void BuildRootLayer(StateLayerCharacter& root, Layer defenseLayer) {
    // The defense layer must go in first: the four conditions below start from child 0. None of
    // them leads back to it, so a play that has ended does not resume through this layer.
    root.AddChild(std::move(defenseLayer));
    // AddChild takes ownership and hands back a plain pointer, which the condition captures. The
    // pointer holds because the child and the condition belong to the same layer.
    StateDefenseFoul* foul = root.AddChild(std::make_unique<StateDefenseFoul>());
    StateDefenseChange* change = root.AddChild(std::make_unique<StateDefenseChange>());
    StateDefenseHomerun* homerun = root.AddChild(std::make_unique<StateDefenseHomerun>());
    root.AddChild(std::make_unique<StateDefenseEndOnePlay>());
    root.AddCondition(0, 1, [foul] { return foul->CheckToFoul(); });
    root.AddCondition(0, 2, [change] { return change->CheckToChange(); });
    root.AddCondition(0, 3, [homerun] { return homerun->CheckToHomerun(); });
    root.AddCondition(0, 4, [] { return IsEndOnePlay(); });
}

/// The defense layer: idle through the pitch, the reaction delay, the role layer, and the neutral layer.
Layer BuildDefenseLayer(Layer roleLayer, std::function<bool()> checkToNeutral) {
    // Children: 0 idle, 1 delayed response, 2 role, 3 neutral. Idle may go to the role layer
    // directly or by way of the delay; neutral is entered from the role layer alone and has no way
    // out here.
    auto layer = std::make_unique<StateLayerCharacter>();
    StateDefenseIdle* idle = layer->AddChild(std::make_unique<StateDefenseIdle>());
    StateDefenseDelayedResponse* delayed = layer->AddChild(std::make_unique<StateDefenseDelayedResponse>());
    layer->AddChild(std::move(roleLayer));
    // Outfielders get the same neutral layer as infielders, so there they too can cover a base.
    layer->AddChild(StateInfielder::MakeNeutralLayer());
    layer->AddCondition(0, 1, [idle] { return idle->CheckToDelayedResponse(); });
    layer->AddCondition(0, 2, [idle] { return idle->CheckToRole(); });
    layer->AddCondition(1, 2, [delayed] { return delayed->IsEnd(); });
    // The one condition that differs between the trees, handed in because each reads the request
    // through its own owner.
    layer->AddCondition(2, 3, std::move(checkToNeutral));
    return layer;
}

}  // namespace

bool StateInfielderRootOwnState::OnMessage(const Message& msg) {
    return HandleRootMessage(Owner(), msg);
}

bool StateOutfielderRootOwnState::OnMessage(const Message& msg) {
    return HandleRootMessage(Owner(), msg);
}

// Infielders.

StateInfielder::StateInfielder() {
    SetupLayer();
}

// The own state makes the root the place where a foul, a homerun, a change or a backup request is
// received; the layers below it are built afterwards.
void StateInfielder::SetupLayer() {
    m_Root->SetOwnState(std::make_unique<StateInfielderRootOwnState>());
    BuildRootLayer(*m_Root, MakeDefenseLayer());
}

Layer StateInfielder::MakeDefenseLayer() {
    // The lambda captures `this`, so the tree object must outlive its layers and stay at its
    // address.
    return BuildDefenseLayer(MakeRoleLayer(), [this] { return CheckToNeutral(); });
}

// Children: 0 first thinking, 1 catch, 2 base cover, 3 relay, 4 kill runner, 5 ball owner. An
// infielder who fields the ball goes 0, 1, 5.
Layer StateInfielder::MakeRoleLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->AddChild(std::make_unique<StateDefenseThinkFirst>());
    layer->AddChild(MakeCatchLayer());
    layer->AddChild(MakeBaseCoverLayer());
    layer->AddChild(MakeRelayLayer());
    layer->AddChild(MakeKillRunnerLayer());
    layer->AddChild(MakeBallOwnerLayer());
    layer->AddCondition(0, 1, [this] { return CheckToCatch(); });
    layer->AddCondition(0, 2, [this] { return CheckToBaseCover(); });
    layer->AddCondition(0, 3, [this] { return CheckToRelay(); });
    layer->AddCondition(0, 4, [this] { return CheckToKillRunner(); });
    // A fielder who set out to catch can still be sent to cover or relay, but there is no way back
    // to the catch within this layer.
    layer->AddCondition(1, 2, [this] { return CheckToBaseCover(); });
    layer->AddCondition(1, 3, [this] { return CheckToRelay(); });
    // The catch, the cover and the relay can each end in ball owner. Kill runner and ball owner
    // have no exit here and are left through the layer above.
    layer->AddCondition(1, 5, [this] { return CheckToBallOwner(); });
    layer->AddCondition(2, 5, [this] { return CheckToBallOwner(); });
    layer->AddCondition(3, 5, [this] { return CheckToBallOwner(); });
    return layer;
}

// Children: 0 search, 1 fly, 2 hit, 3 try, 4 throw, 5 touch base, 6 touch runner, 7 error. Try,
// throw and touch runner have no way on within the layer. A fumbled grounder that is then thrown
// goes 0, 2, 7, 2, 4.
Layer StateInfielder::MakeCatchLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->SetOwnState(std::make_unique<StateDefenseCatch>());
    auto* search = layer->AddChild(std::make_unique<StateDefenseCatchSearchPoint>());
    auto* fly = layer->AddChild(std::make_unique<StateDefenseCatchFly>());
    auto* hit = layer->AddChild(std::make_unique<StateDefenseCatchHit>());
    layer->AddChild(std::make_unique<StateDefenseCatchTry>());
    layer->AddChild(std::make_unique<StateDefenseCatchThrow>());
    auto* touchBase = layer->AddChild(std::make_unique<StateDefenseCatchTouchBase>());
    layer->AddChild(std::make_unique<StateDefenseCatchTouchRunner>());
    auto* error = layer->AddChild(std::make_unique<StateDefenseCatchError>());
    layer->AddCondition(0, 1, [search] { return search->CheckToFlyOut(); });
    layer->AddCondition(0, 2, [search] { return search->CheckToHit(); });
    layer->AddCondition(0, 3, [search] { return search->CheckToTry(); });
    layer->AddCondition(1, 4, [fly] { return fly->CheckToThrow(); });
    layer->AddCondition(1, 5, [fly] { return fly->CheckToTouchBase(); });
    layer->AddCondition(1, 7, [fly] { return fly->CheckToError(); });
    layer->AddCondition(2, 4, [hit] { return hit->CheckToThrow(); });
    layer->AddCondition(2, 5, [hit] { return hit->CheckToTouchBase(); });
    layer->AddCondition(2, 7, [hit] { return hit->CheckToError(); });
    // From the touched base he may still throw or go on to touch a runner; this is the only way
    // into child 6.
    layer->AddCondition(5, 4, [touchBase] { return touchBase->CheckToThrow(); });
    layer->AddCondition(5, 6, [touchBase] { return touchBase->CheckToTouchRunner(); });
    // After an error the play goes on as a hit, even when it began as a fly.
    layer->AddCondition(7, 2, [error] { return error->CheckToHit(); });
    return layer;
}

// Children: 0 move, 1 wait, 2 wait for pass, 3 receive on the run, 4 touch runner, 5 throw. Each
// call makes a fresh layer, so the one in the role layer and the one in the neutral layer share no
// nodes.
Layer StateInfielder::MakeBaseCoverLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->SetOwnState(std::make_unique<StateDefenseBaseCover>());
    auto* move = layer->AddChild(std::make_unique<StateDefenseBaseCoverMove>());
    auto* wait = layer->AddChild(std::make_unique<StateDefenseBaseCoverWait>());
    auto* waitForPass = layer->AddChild(std::make_unique<StateDefenseBaseCoverWaitForPass>());
    auto* receiveWithRun = layer->AddChild(std::make_unique<StateDefenseBaseCoverReceivePassWithRun>());
    layer->AddChild(std::make_unique<StateDefenseBaseCoverTouchRunner>());
    layer->AddChild(std::make_unique<StateDefenseBaseCoverThrow>());
    layer->AddCondition(0, 1, [move] { return move->CheckToWait(); });
    layer->AddCondition(0, 2, [move] { return move->CheckToWaitForPass(); });
    layer->AddCondition(0, 3, [move] { return move->CheckToReceivePassWithRun(); });
    layer->AddCondition(1, 2, [wait] { return wait->CheckToWaitForPass(); });
    // The only step back: a fielder waiting for a pass can be set moving again, and then goes
    // through the same choices once more.
    layer->AddCondition(2, 0, [waitForPass] { return waitForPass->CheckToMove(); });
    layer->AddCondition(2, 4, [waitForPass] { return waitForPass->CheckToTouchRunner(); });
    layer->AddCondition(2, 5, [waitForPass] { return waitForPass->CheckToThrow(); });
    layer->AddCondition(3, 4, [receiveWithRun] { return receiveWithRun->CheckToTouchRunner(); });
    layer->AddCondition(3, 5, [receiveWithRun] { return receiveWithRun->CheckToThrow(); });
    return layer;
}

// A straight line of three children: wait, wait for pass, throw. Nothing leads back, so one entry
// into the layer serves a single relay.
Layer StateInfielder::MakeRelayLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->SetOwnState(std::make_unique<StateDefenseRelay>());
    auto* wait = layer->AddChild(std::make_unique<StateDefenseRelayWait>());
    auto* waitForPass = layer->AddChild(std::make_unique<StateDefenseRelayWaitForPass>());
    layer->AddChild(std::make_unique<StateDefenseRelayThrow>());
    layer->AddCondition(0, 1, [wait] { return wait->CheckToWaitForPass(); });
    layer->AddCondition(1, 2, [waitForPass] { return waitForPass->CheckToThrow(); });
    return layer;
}

// Children: 0 idle, 1 base move, 2 throw, 3 touch runner. Idle chooses between moving and
// throwing; touching the runner is reached only after the move.
Layer StateInfielder::MakeKillRunnerLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->SetOwnState(std::make_unique<StateDefenseKillRunner>());
    auto* idle = layer->AddChild(std::make_unique<StateDefenseKillRunnerIdle>());
    auto* baseMove = layer->AddChild(std::make_unique<StateDefenseKillRunnerBaseMove>());
    layer->AddChild(std::make_unique<StateDefenseKillRunnerThrow>());
    layer->AddChild(std::make_unique<StateDefenseKillRunnerTouchRunner>());
    layer->AddCondition(0, 1, [idle] { return idle->CheckToBaseMove(); });
    layer->AddCondition(0, 2, [idle] { return idle->CheckToThrow(); });
    layer->AddCondition(1, 3, [baseMove] { return baseMove->CheckToTouchRunner(); });
    return layer;
}

// A single child and no conditions: the fielder stays here until a layer above moves on. Both
// trees use it as the last stop of their role layer.
Layer StateInfielder::MakeBallOwnerLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->SetOwnState(std::make_unique<StateDefenseBallOwner>());
    layer->AddChild(std::make_unique<StateDefenseBallOwnerIdle>());
    return layer;
}

// Children: 0 idle, 1 backup, 2 base cover, 3 catch, 4 throw. Called without a tree object, so its
// conditions can lean only on its own nodes, not on a fielder's CheckTo methods.
Layer StateInfielder::MakeNeutralLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->SetOwnState(std::make_unique<StateDefenseNeutral>());
    auto* idle = layer->AddChild(std::make_unique<StateDefenseNeutralIdle>());
    auto* backup = layer->AddChild(std::make_unique<StateDefenseNeutralBackup>());
    layer->AddChild(MakeBaseCoverLayer());
    auto* neutralCatch = layer->AddChild(std::make_unique<StateDefenseNeutralCatch>());
    layer->AddChild(std::make_unique<StateDefenseCatchThrow>());
    // Asks the catch node itself, also while another child is the current one. The same test is
    // given to every child of the layer, so a loose ball can call the fielder from any of them.
    const auto toCatch = [neutralCatch] { return neutralCatch->CheckToCatch(); };
    layer->AddCondition(0, 1, [idle] { return idle->CheckToBackup(); });
    layer->AddCondition(0, 3, toCatch);
    layer->AddCondition(0, 2, [idle] { return idle->CheckToBaseCover(); });
    layer->AddCondition(1, 0, [backup] { return backup->CheckToIdle(); });
    // From backup to backup: a fielder already backing up can take a new backup without passing
    // through idle.
    layer->AddCondition(1, 1, [backup] { return backup->CheckToBackup(); });
    layer->AddCondition(1, 3, toCatch);
    layer->AddCondition(3, 4, [neutralCatch] { return neutralCatch->CheckToThrow(); });
    // A loose ball handed to a fielder who is covering a base, fielding or throwing must still be fetched: the request
    // leads to the catch from there too, after the other ways out. Entering the catch clears it.
    layer->AddCondition(2, 3, toCatch);
    // The catch leads to itself, so that a further request during a catch starts it anew. This
    // relies on the entry clearing the request; otherwise the condition would go on holding.
    layer->AddCondition(3, 3, toCatch);
    layer->AddCondition(4, 3, toCatch);
    return layer;
}

// Reads as false without an owner or a valid AI, so the fielder stays where he is. The relay, kill
// runner, ball owner and neutral checks follow the same pattern.
bool StateInfielder::CheckToCatch() const {
    const DefenseThinking* thinking = ThinkingOf(Owner());
    return thinking && thinking->RequestForCatch();
}

// Unlike the other checks this asks by role in the shared work, not through a flag in the
// fielder's own thinking. Owner and validity must be tested before, as both calls after them
// depend on it.
bool StateInfielder::CheckToBaseCover() const {
    return Owner() && AIIsValid() && DWork().IsRequestBaseCoverRole(Owner()->Role());
}

bool StateInfielder::CheckToRelay() const {
    const DefenseThinking* thinking = ThinkingOf(Owner());
    return thinking && thinking->RequestForRelay();
}

bool StateInfielder::CheckToKillRunner() const {
    const DefenseThinking* thinking = ThinkingOf(Owner());
    return thinking && thinking->RequestForKillRunner();
}

bool StateInfielder::CheckToBallOwner() const {
    const DefenseThinking* thinking = ThinkingOf(Owner());
    return thinking && thinking->RequestForBallOwner();
}

bool StateInfielder::CheckToNeutral() const {
    const DefenseThinking* thinking = ThinkingOf(Owner());
    return thinking && thinking->RequestForNeutral();
}

// Outfielders.

StateOutfielder::StateOutfielder() {
    SetupLayer();
}

// The same build as for infielders, with the outfielders' own root state, role layer and catch
// layer.
void StateOutfielder::SetupLayer() {
    m_Root->SetOwnState(std::make_unique<StateOutfielderRootOwnState>());
    BuildRootLayer(*m_Root, MakeDefenseLayer());
}

Layer StateOutfielder::MakeDefenseLayer() {
    return BuildDefenseLayer(MakeRoleLayer(), [this] { return CheckToNeutral(); });
}

// Children: 0 first thinking, 1 catch, 2 ball owner. An outfielder takes no cover, relay or
// rundown in this layer, so ball owner stands at 2 here and at 5 for an infielder.
Layer StateOutfielder::MakeRoleLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->AddChild(std::make_unique<StateDefenseThinkFirst>());
    layer->AddChild(MakeCatchLayer());
    layer->AddChild(StateInfielder::MakeBallOwnerLayer());
    layer->AddCondition(0, 1, [this] { return CheckToCatch(); });
    layer->AddCondition(1, 2, [this] { return CheckToBallOwner(); });
    return layer;
}

// Children: 0 search, 1 fly, 2 hit, 3 throw, 4 out of field, 5 backup, 6 error. The numbers differ
// from the infielder's catch layer, where throw is 4 and error 7, so conditions cannot be copied
// across unchanged.
Layer StateOutfielder::MakeCatchLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->SetOwnState(std::make_unique<StateDefenseCatch>());
    auto* search = layer->AddChild(std::make_unique<StateDefenseCatchSearchPoint>());
    auto* fly = layer->AddChild(std::make_unique<StateDefenseCatchFly>());
    auto* hit = layer->AddChild(std::make_unique<StateDefenseCatchHit>());
    layer->AddChild(std::make_unique<StateDefenseCatchThrow>());
    layer->AddChild(std::make_unique<StateDefenseCatchOutOfField>());
    auto* backup = layer->AddChild(std::make_unique<StateDefenseCatchBackup>());
    auto* error = layer->AddChild(std::make_unique<StateDefenseCatchError>());
    layer->AddCondition(0, 1, [search] { return search->CheckToFlyOut(); });
    layer->AddCondition(0, 2, [search] { return search->CheckToHit(); });
    // A ball out of the field is a dead end in this layer: child 4 has no condition leading on.
    layer->AddCondition(0, 4, [search] { return search->CheckToOutOfField(); });
    layer->AddCondition(0, 5, [search] { return search->CheckToBackup(); });
    layer->AddCondition(1, 3, [fly] { return fly->CheckToThrow(); });
    layer->AddCondition(1, 6, [fly] { return fly->CheckToError(); });
    layer->AddCondition(2, 3, [hit] { return hit->CheckToThrow(); });
    layer->AddCondition(2, 6, [hit] { return hit->CheckToError(); });
    // Backing up can end in a throw without passing through the hit state.
    layer->AddCondition(5, 3, [backup] { return backup->CheckToThrow(); });
    // As for infielders, a failed fly continues as a hit: 0, 1, 6, 2 and then 3 for the throw.
    layer->AddCondition(6, 2, [error] { return error->CheckToHit(); });
    return layer;
}

// Reads the same request flag as the infielder's check, so whoever sets it need not know which
// tree the fielder runs.
bool StateOutfielder::CheckToCatch() const {
    const DefenseThinking* thinking = ThinkingOf(Owner());
    return thinking && thinking->RequestForCatch();
}

bool StateOutfielder::CheckToBallOwner() const {
    const DefenseThinking* thinking = ThinkingOf(Owner());
    return thinking && thinking->RequestForBallOwner();
}

// Read by the defense layer, not the role layer: it takes the fielder out of whichever role state
// he is in.
bool StateOutfielder::CheckToNeutral() const {
    const DefenseThinking* thinking = ThinkingOf(Owner());
    return thinking && thinking->RequestForNeutral();
}

}  // namespace Korvex::AI
