/*
 * Builds and drives the state tree of a runner on base. The constructor nests three layers (root,
 * runner and running core) and wires them with conditions that read the runner's RunnerThinking
 * record. The states and the root's message handler write status, target base and category into
 * that record, and the conditions turn those values into state switches. Setup hands the owner to
 * the tree and to the plug-in that picks the running core's first state; Initialize clears the
 * plug-in's owner again.
 */
#include "src/match/ai/runner/StateRunner.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/runner/StateRunnerLead.h"
#include "src/match/ai/runner/StateRunnerMoveUp.h"
#include "src/match/ai/runner/StateRunnerPlayEnd.h"
#include "src/match/ai/runner/StateRunnerReturn.h"
#include "src/match/ai/runner/StateRunnerWaitAndSee.h"
#include "src/match/ai/tree/NodeID.h"

namespace Korvex::AI {

// All three tree names build the same class; the base the runner started on is read from his
// owner, not from the tree.
BIND_AI_TREE(FirstRunner, StateRunner);
BIND_AI_TREE(SecondRunner, StateRunner);
BIND_AI_TREE(ThirdRunner, StateRunner);

BIND_NODE(Runner, StateRunner);
BIND_NODE(RunRootOwnState, StateRunnerRootOwnState);
BIND_NODE(RunLead, StateRunnerLead);
BIND_NODE(RunSteal, StateRunnerSteal);
BIND_NODE(RunWaitAndSee, StateRunnerWaitAndSee);
BIND_NODE(RunMoveUp, StateRunnerMoveUp);
BIND_NODE(RunReturn, StateRunnerReturn);
BIND_NODE(RunOnBase, StateRunnerOnBase);
BIND_NODE(RunOut, StateRunnerOut);
BIND_NODE(RunHomeIn, StateRunnerHomeIn);
BIND_NODE(RunHomerun, StateRunnerHomerun);
BIND_NODE(RunFoul, StateRunnerFoul);

namespace {

using Category = RunnerThinking::ThinkCategory;
using Status = RunnerThinking::RunningStatus;

// Turns an enumerator into the child position that AddCondition and GetFirstState work with.
int Index(StateRunner::LayerRoot index) {
    return static_cast<int>(index);
}
int Index(StateRunner::LayerRunner index) {
    return static_cast<int>(index);
}
int Index(StateRunner::LayerCore index) {
    return static_cast<int>(index);
}

}  // namespace

// Tree

StateRunner::StateRunner() : m_Plugin(std::make_unique<LayerRunnerPlugin>()) {
    SetupLayer();
}

// Children must be added in the order of LayerRoot, since conditions address them by position: the
// runner layer is 0, Out is 1, and so on up to Change at 5. A child inserted in between without a
// matching enumerator would send the conditions to the wrong state.
void StateRunner::SetupLayer() {
    StateLayerCharacter& root = RootLayer();
    root.SetOwnState(std::make_unique<StateRunnerRootOwnState>());
    root.AddChild(MakeRunnerLayer());
    root.AddChild(std::make_unique<StateRunnerOut>());
    root.AddChild(std::make_unique<StateRunnerHomeIn>());
    root.AddChild(std::make_unique<StateRunnerFoul>());
    root.AddChild(std::make_unique<StateRunnerHomerun>());
    // A change of sides ends the play through a second instance of the out state, placed at the
    // Change position.
    root.AddChild(std::make_unique<StateRunnerOut>());

    const int from = Index(LayerRoot::Default);
    root.AddCondition(from, Index(LayerRoot::Out), [this] { return CheckCategory(Category::Out); });
    root.AddCondition(from, Index(LayerRoot::HomeIn), [this] { return CheckCategory(Category::HomeIn); });
    root.AddCondition(from, Index(LayerRoot::Foul), [this] { return CheckCategory(Category::Foul); });
    root.AddCondition(from, Index(LayerRoot::Homerun), [this] { return CheckCategory(Category::Homerun); });
    root.AddCondition(from, Index(LayerRoot::Change), [this] { return CheckCategory(Category::Change); });
    // The home run ending is the one with a follow-up: the HomeIn message replaces the category,
    // and the runner moves on to the scored state.
    root.AddCondition(Index(LayerRoot::Homerun), Index(LayerRoot::HomeIn),
                      [this] { return CheckCategory(Category::HomeIn); });
}

std::unique_ptr<StateLayerCharacter> StateRunner::MakeRunnerLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->AddChild(std::make_unique<StateCommonIdle>());
    // The layer takes ownership, while the raw pointer is kept so that the conditions below can
    // question this very state.
    StateRunnerLead* lead = layer->AddChild(std::make_unique<StateRunnerLead>());
    layer->AddChild(std::make_unique<StateRunnerWaitAndSee>());
    layer->AddChild(std::make_unique<StateRunnerSteal>());
    std::unique_ptr<StateLayerCharacter> core = MakeRunningCoreLayer();
    // The layer gets a plain pointer and m_Plugin keeps the ownership, so the plug-in has to exist
    // before the layers are built; the constructor's initializer list sees to that.
    core->SetPlugin(m_Plugin.get());
    layer->AddChild(std::move(core));

    // CheckToLead is always true, so Idle does not hold the runner back.
    layer->AddCondition(Index(LayerRunner::Idle), Index(LayerRunner::Lead),
                        [] { return StateRunnerLead::CheckToLead(); });
    // The three exits from Lead test one Status for different values, so at most one of them can
    // hold at a time.
    layer->AddCondition(Index(LayerRunner::Lead), Index(LayerRunner::LayerRunning),
                        [this] { return CheckToLayerRunning(); });
    layer->AddCondition(Index(LayerRunner::Lead), Index(LayerRunner::WaitAndSee),
                        [lead] { return lead->CheckToWaitAndSee(); });
    layer->AddCondition(Index(LayerRunner::Lead), Index(LayerRunner::Steal), [lead] { return lead->CheckToSteal(); });
    layer->AddCondition(Index(LayerRunner::WaitAndSee), Index(LayerRunner::LayerRunning),
                        [this] { return CheckToLayerRunning(); });
    layer->AddCondition(Index(LayerRunner::Steal), Index(LayerRunner::LayerRunning),
                        [this] { return CheckToLayerRunning(); });
    return layer;
}

// The conditions capture only the new states and no StateRunner, which is what lets another tree
// use this layer. Each condition asks the state to be entered, not the one being left.
std::unique_ptr<StateLayerCharacter> StateRunner::MakeRunningCoreLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    StateRunnerMoveUp* moveUp = layer->AddChild(std::make_unique<StateRunnerMoveUp>());
    StateRunnerReturn* back = layer->AddChild(std::make_unique<StateRunnerReturn>());
    StateRunnerOnBase* onBase = layer->AddChild(std::make_unique<StateRunnerOnBase>());

    const int toMoveUp = Index(LayerCore::MoveUp);
    const int toReturn = Index(LayerCore::Return);
    const int toOnBase = Index(LayerCore::OnBase);
    layer->AddCondition(toMoveUp, toReturn, [back] { return back->CheckToReturn(); });
    layer->AddCondition(toReturn, toMoveUp, [moveUp] { return moveUp->CheckToMoveUp(); });
    layer->AddCondition(toMoveUp, toOnBase, [onBase] { return onBase->CheckToOnBase(); });
    layer->AddCondition(toReturn, toOnBase, [onBase] { return onBase->CheckToOnBase(); });
    layer->AddCondition(toOnBase, toMoveUp, [moveUp] { return moveUp->CheckToMoveUp(); });
    layer->AddCondition(toOnBase, toReturn, [back] { return back->CheckToReturn(); });
    return layer;
}

// The plug-in gets its owner before the layers are set up, because without one GetFirstState can
// only answer Return.
void StateRunner::Setup(Ref<GameCharacterController> owner) {
    StateCharacterRoot::SetOwner(owner);
    m_Plugin->Owner = owner.As<RunnerControllerSkelton>();
    RootLayer().Setup(owner);
}

void StateRunner::Initialize() {
    StateCharacterRoot::Initialize();
    m_Plugin->Owner = nullptr;
}

// The record is looked up by the base the runner began on, so it stays the same one while he moves
// around the bases. Without an owner the result is null, and the checks below then answer false.
RunnerThinking* StateRunner::Thinking() const {
    const Ref<RunnerControllerSkelton> owner = Owner();
    return owner ? &OWork().GetRunnerThinking(owner->BeginningOccupation()) : nullptr;
}

bool StateRunner::CheckCategory(RunnerThinking::ThinkCategory category) const {
    const RunnerThinking* thinking = Thinking();
    return thinking && thinking->Category() == category;
}

// Both directions lead into the running core; GetFirstState then chooses between them from the
// same status.
bool StateRunner::CheckToLayerRunning() const {
    const RunnerThinking* thinking = Thinking();
    return thinking && (thinking->Status() == Status::MoveUp || thinking->Status() == Status::Return);
}

int StateRunner::LayerRunnerPlugin::GetFirstState() {
    if (!Owner) return Index(LayerCore::Return);
    const RunnerThinking& thinking = StateCharacterShared::OWork().GetRunnerThinking(Owner->BeginningOccupation());
    return thinking.Status() == Status::MoveUp ? Index(LayerCore::MoveUp) : Index(LayerCore::Return);
}

// Root's own state

bool StateRunnerRootOwnState::OnMessage(const Message& message) {
    const Ref<RunnerControllerSkelton> owner = Owner();
    if (!owner) return false;
    RunnerThinking& thinking = Thinking();
    switch (message.Id) {
        case MessageID::BallTouchGround:
            // Unhandled when he is released from advancing or is already on his way, so a target
            // chosen earlier is not overwritten. Otherwise a runner whose current base is First
            // gets Second as his target.
            if (owner->IsAcquittedAdvanceDuty() || thinking.Status() == Status::MoveUp) return false;
            thinking.SetStatus(Status::MoveUp);
            thinking.SetTargetBase(InGameExtension::Next(owner->CurrentOccupation()));
            return true;
        case MessageID::Foul:
            // Only a runner who is advancing is moved to the foul ending; for others the message
            // counts as handled but changes nothing.
            if (thinking.Status() == Status::MoveUp) thinking.SetCategory(Category::Foul);
            return true;
        case MessageID::Homerun: thinking.SetCategory(Category::Homerun); return true;
        case MessageID::ChangeFor3Out:
        case MessageID::WalkOff: thinking.SetCategory(Category::Change); return true;
        case MessageID::FlyCatched:
            // A caught fly sends him to the base he began the play on, even if he has touched
            // another since, unless he is released from going back.
            if (owner->IsAcquittedBackDuty()) return false;
            thinking.SetStatus(Status::Return);
            thinking.SetTargetBase(owner->BeginningOccupation());
            return true;
        case MessageID::Out: thinking.SetCategory(Category::Out); return true;
        case MessageID::HomeIn: thinking.SetCategory(Category::HomeIn); return true;
        default: return false;
    }
}

}  // namespace Korvex::AI
