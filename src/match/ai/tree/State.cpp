/*
 * Keeps the table from state class to node id and drives the layers of the state tree. A layer
 * runs an optional state of its own beside at most one active child, and passes enter, update,
 * exit and messages down to both. Its transition holds conditions grouped by the child they leave
 * from; the layer asks them on entry and around each child update, and switches child when one
 * holds.
 */
#include "src/match/ai/tree/State.h"

#include <unordered_map>

#include "engine/base/TypeName.h"

namespace Korvex::AI {

namespace {

// Filled at start-up by the state classes themselves, and only read afterwards.
std::unordered_map<std::type_index, NodeID>& IDMap() {
    // Built on the first call, so bindings that run during static initialisation in other source
    // files find a ready map, whatever their order.
    static std::unordered_map<std::type_index, NodeID> map;
    return map;
}

constexpr size_t kInitialFromIndexes = 8;
constexpr size_t kInitialChildren = 8;
// A ring of conditions that all hold would switch for ever within one step; no tree has one.
constexpr int kMaxTransitionsInOneCheck = 256;

}  // namespace

void NodeInfo::Bind(NodeID id, std::type_index type) {
    IDMap().insert_or_assign(type, id);
}

std::optional<NodeID> NodeInfo::Find(std::type_index type) {
    const auto found = IDMap().find(type);
    if (found == IDMap().end()) return std::nullopt;
    return found->second;
}

BIND_NODE(Layer, StateLayer);
BIND_NODE(Idle, StateCommonIdle);

NodeID State::ID() const {
    // Looks up the dynamic type, so a derived class needs its own binding and does not inherit
    // that of its base.
    if (const std::optional<NodeID> id = NodeInfo::Find(std::type_index(typeid(*this)))) return *id;
    Engine::Log::Error(Format("{0} / no node id is bound to this class", Engine::TypeName(typeid(*this))));
    return NodeID::Unregisterd;
}

// Transition

Transition::Transition() {
    m_Conditions.resize(kInitialFromIndexes);
}

void Transition::AddCondition(std::unique_ptr<Condition> cond) {
    if (!cond) return;
    if (cond->FromIndex < 0) return;  // a condition from no child could never be asked
    const auto from = static_cast<size_t>(cond->FromIndex);
    size_t size = m_Conditions.size();
    while (from >= size) size *= 2;
    // Doubles until the slot exists: from 8 slots, a `FromIndex` of 20 gives 16, then 32. The
    // doubling relies on the size never being 0.
    m_Conditions.resize(size);
    m_Conditions[from].push_back(std::move(cond));
}

bool Transition::Check(int fromIndex, int& toIndex) {
    toIndex = 0;
    if (fromIndex < 0 || static_cast<size_t>(fromIndex) >= m_Conditions.size()) return false;
    // Conditions are asked in the order they were added, and the first that holds wins.
    for (const std::unique_ptr<Condition>& cond : m_Conditions[static_cast<size_t>(fromIndex)]) {
        if (cond->Check()) {
            toIndex = cond->ToIndex;
            return true;
        }
    }
    return false;
}

// StateLayer

StateLayer::StateLayer() {
    m_Children.reserve(kInitialChildren);
}

void StateLayer::SetOwnState(std::unique_ptr<State> ownState) {
    m_OwnState = std::move(ownState);
    if (m_OwnState) m_OwnState->SetParent(this);
}

void StateLayer::AddChild(std::unique_ptr<INode> child) {
    if (!child) return;
    child->SetParent(this);
    m_Children.push_back(std::move(child));
    m_ChildrenNum = static_cast<int>(m_Children.size());
}

INode* StateLayer::ActiveChild() const {
    if (m_ActiveIndex < 0 || m_ActiveIndex >= m_ChildrenNum) return nullptr;
    return m_Children[static_cast<size_t>(m_ActiveIndex)].get();
}

void StateLayer::OnEnter() {
    // The own state enters before the plugin picks the first child, and on exit it leaves after
    // the child, so it encloses the child's whole active time.
    if (m_OwnState) m_OwnState->OnEnter();
    if (m_ChildrenNum == 0) return;
    m_ActiveIndex = 0;
    if (m_Plugin) {
        const int first = m_Plugin->GetFirstState();
        if (first != INVALID_INDEX) m_ActiveIndex = first;
    }
    if (INode* child = ActiveChild()) child->OnEnter();
    CheckChangeState();
}

void StateLayer::OnUpdate() {
    if (m_OwnState) m_OwnState->OnUpdate();
    // A child entered by a transition waits for the next step before it is updated.
    if (CheckChangeState() || !IsChildActive()) return;
    if (INode* child = ActiveChild()) child->OnUpdate();
    CheckChangeState();
}

void StateLayer::OnExit() {
    if (INode* child = ActiveChild()) child->OnExit();
    if (m_OwnState) m_OwnState->OnExit();
}

bool StateLayer::OnMessage(const Message& msg) {
    // A message the own state consumes never reaches the child.
    if (m_OwnState && m_OwnState->OnMessage(msg)) return true;
    INode* child = ActiveChild();
    return child ? child->OnMessage(msg) : false;
}

void StateLayer::Initialize() {
    if (m_OwnState) m_OwnState->Initialize();
    // Forgets the active child without calling its `OnExit`.
    m_ActiveIndex = INVALID_INDEX;
    for (const std::unique_ptr<INode>& child : m_Children) child->Initialize();
}

void StateLayer::ChangeState(int index) {
    // The old child exits even when the new index is invalid, which leaves the layer with no
    // active child. Switching to the index already active exits and enters that child again.
    if (INode* child = ActiveChild()) child->OnExit();
    if (index == INVALID_INDEX || index < 0 || index >= m_ChildrenNum) {
        if (index != INVALID_INDEX) {
            Engine::Log::Error(
                Format("{0} / no child {1} in a layer of {2}", Engine::TypeName(typeid(*this)), index, m_ChildrenNum));
        }
        m_ActiveIndex = INVALID_INDEX;
        return;
    }
    m_ActiveIndex = index;
    m_Children[static_cast<size_t>(index)]->OnEnter();
}

bool StateLayer::CheckChangeState() {
    bool fired = false;
    int toIndex = 0;
    // Each pass asks the conditions of the child just entered, so 0 to 1 to 3 can happen in one
    // call. After 256 switches, a further condition that holds is logged and not followed.
    for (int hops = 0; m_Transition.Check(m_ActiveIndex, toIndex); ++hops) {
        if (hops == kMaxTransitionsInOneCheck) {
            Engine::Log::Error(Format("{0} / its conditions keep firing in a ring, from child {1}",
                                      Engine::TypeName(typeid(*this)), m_ActiveIndex));
            break;
        }
        ChangeState(toIndex);
        fired = true;
    }
    return fired;
}

}  // namespace Korvex::AI
