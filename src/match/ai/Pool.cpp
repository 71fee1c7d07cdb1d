#include "src/match/ai/Pool.h"

#include <algorithm>
#include <unordered_map>

namespace Korvex::AI {

static_assert(static_cast<int>(ActionID::ActionNum) == 45);
static_assert(static_cast<int>(ActionID::CmnWaitFrame) == 46);
static_assert(static_cast<int>(ActionID::CommonContext) == 64);

namespace {

// The bindings are made once, at start-up, by the tree and action classes themselves, and never change afterwards.
std::array<Pool::TreeFactory, Pool::AITypeNum>& TreeBindings() {
    static std::array<Pool::TreeFactory, Pool::AITypeNum> bindings{};
    return bindings;
}

std::array<Pool::ActionBinding, static_cast<size_t>(ActionID::ActionNum)>& ActionBindings() {
    static std::array<Pool::ActionBinding, static_cast<size_t>(ActionID::ActionNum)> bindings{};
    return bindings;
}

std::unordered_map<std::type_index, ActionID>& IDMap() {
    static std::unordered_map<std::type_index, ActionID> map;
    return map;
}

bool IsPooled(ActionID id) {
    return id >= ActionID::DefenseDecelerate && id < ActionID::ActionNum;
}

// The stock of each pooled class, in the order the stocks are made.
constexpr std::pair<ActionID, int> kInitialStock[] = {
    {ActionID::DefenseDecelerate, 9},
    {ActionID::DefenseRunStop, 9},
    {ActionID::DefenseRunToTarget, 18},
    {ActionID::DefenseRunToTouchBase, 1},
    {ActionID::DefenseBackToPosition, 9},
    {ActionID::DefenseThrow, 2},
    {ActionID::DefenseThrowFeint, 1},
    {ActionID::DefenseThrowQuick, 1},
    {ActionID::DefenseThrowRelay, 1},
    {ActionID::DefenseThrowFromBase, 1},
    {ActionID::DefenseBackupThrow, 2},
    {ActionID::DefenseAssistThrow, 1},
    {ActionID::DefenseBaseTouch, 2},
    {ActionID::DefenseChaseBall, 2},
    {ActionID::DefenseReadyForReceiveThrow, 2},
    {ActionID::DefenseReceiveThrow, 2},
    {ActionID::DefenseReceiveThrowWithRun, 1},
    {ActionID::DefenseReceiveThrowOnBase, 1},
    {ActionID::DefenseHaveNothingToDo, 9},
    {ActionID::DefenseCover, 5},
    {ActionID::DefenseCatchWithStop, 3},
    {ActionID::DefenseCatch, 3},
    {ActionID::DefenseWatch, 9},
    {ActionID::DefenseRunCatchAndTurn, 2},
    {ActionID::DefenseCatchTry, 3},
    {ActionID::DefenseCatchJump, 1},
    {ActionID::DefenseCatchVerticalJump, 1},
    {ActionID::DefenseCatchDiving, 1},
    {ActionID::DefenseCatchSliding, 1},
    {ActionID::DefenseCatchWithBackRun, 3},
    {ActionID::DefenseChangeStaging, 9},
    {ActionID::PitcherReactToComeBacker, 1},
    {ActionID::PitcherTurnRound, 1},
    {ActionID::BatterHit, 1},
    {ActionID::RunnerHalt, 4},
    {ActionID::RunnerLead, 3},
    {ActionID::RunnerHalfWay, 4},
    {ActionID::RunnerGoAway, 3},
    {ActionID::RunnerNext, 8},
    {ActionID::RunnerBack, 4},
    {ActionID::RunnerKeepRunning, 8},
    {ActionID::RunnerOnHomerun, 4},
    {ActionID::RunnerSliding, 8},
    {ActionID::RunnerRunThrough, 1},
    {ActionID::RunnerStop, 4},
};
static_assert(std::size(kInitialStock) == static_cast<size_t>(ActionID::ActionNum));

}  // namespace

void Pool::BindTree(AIType type, TreeFactory factory) {
    TreeBindings().at(static_cast<size_t>(type)) = factory;
}

void Pool::BindAction(ActionID id, std::type_index type, ActionFactory factory) {
    ActionBinding& binding = ActionBindings().at(static_cast<size_t>(id));
    if (binding.type) IDMap().erase(*binding.type);
    binding.type = type;
    binding.factory = factory;
    IDMap().insert_or_assign(type, id);
}

Pool::ActionBinding Pool::BindingOf(ActionID id) {
    return ActionBindings().at(static_cast<size_t>(id));
}

void Pool::RestoreBinding(ActionID id, const ActionBinding& binding) {
    ActionBinding& current = ActionBindings().at(static_cast<size_t>(id));
    if (current.type) IDMap().erase(*current.type);
    current = binding;
    if (binding.type) IDMap().insert_or_assign(*binding.type, id);
}

Pool::TreeFactory Pool::TreeBindingOf(AIType type) {
    return TreeBindings().at(static_cast<size_t>(type));
}

Pool::Pool() {
    for (int i = 0; i < AITypeNum; ++i) {
        if (const TreeFactory factory = TreeBindings()[static_cast<size_t>(i)])
            m_ArrayAI[static_cast<size_t>(i)] = factory();
    }
    for (const auto& [id, num] : kInitialStock) Setup(id, num);
}

Pool::~Pool() = default;

IStateCharacter* Pool::SpawnAI(AIType aiType) {
    DespawnAI(aiType);
    SetUseAIStatus(aiType, true);
    return m_ArrayAI.at(static_cast<size_t>(aiType)).character;
}

INode* Pool::TreeNode(AIType aiType) const {
    return m_ArrayAI.at(static_cast<size_t>(aiType)).node.get();
}

void Pool::DespawnAI(AIType aiType) {
    if (!IsAIBusy(aiType)) return;
    if (INode* node = TreeNode(aiType)) node->Initialize();
    SetUseAIStatus(aiType, false);
}

void Pool::DespawnAll() {
    for (int i = 0; i < AITypeNum; ++i) {
        const auto type = static_cast<AIType>(i);
        if (INode* node = TreeNode(type)) node->Initialize();
        SetUseAIStatus(type, false);
    }
}

void Pool::SetUseAIStatus(AIType aiType, bool isUse) {
    const int bit = 1 << static_cast<int>(aiType);
    m_UseAIStatusFlag = isUse ? (m_UseAIStatusFlag | bit) : (m_UseAIStatusFlag & ~bit);
}

ActionID Pool::GetID(std::type_index type, const char* className) {
    const auto found = IDMap().find(type);
    if (found != IDMap().end()) return found->second;
    Engine::Log::Error(Format("{0} / no action id is bound to this class", className));
    return ActionID::None;
}

IActionEntity* Pool::SpawnAction(ActionID id) {
    if (!IsPooled(id)) return nullptr;
    return SpawnInternal(id);
}

void Pool::ReturnAction(IActionEntity* action) {
    if (!action) return;
    // Initialised first: a composite runner action names its running element until then.
    action->Initialize();
    const ActionID id = action->ActionId();
    if (!IsPooled(id)) return;
    const Pool::ActionBinding& binding = ActionBindings()[static_cast<size_t>(id)];
    if (!binding.type || std::type_index(typeid(*action)) != *binding.type) return;
    ReturnInternal(action, id);
}

int Pool::SlotCount(ActionID id) const {
    return IsPooled(id) ? static_cast<int>(m_Lists[static_cast<size_t>(id)].size()) : 0;
}

int Pool::FreeCount(ActionID id) const {
    if (!IsPooled(id)) return 0;
    int free = 0;
    for (const IActionEntity* slot : m_Lists[static_cast<size_t>(id)]) free += slot ? 1 : 0;
    return free;
}

IActionEntity* Pool::Keep(IActionEntity* action) {
    m_Made.emplace_back(action);
    return action;
}

void Pool::Setup(ActionID id, int num) {
    Slots& slots = m_Lists[static_cast<size_t>(id)];
    const ActionFactory factory = ActionBindings()[static_cast<size_t>(id)].factory;
    slots.clear();
    if (!factory) return;  // no class is bound to this id in this build
    for (int i = 0; i < num; ++i) slots.push_back(Keep(factory()));
}

IActionEntity* Pool::SpawnInternal(ActionID id) {
    Slots& slots = m_Lists[static_cast<size_t>(id)];
    for (IActionEntity*& slot : slots) {
        if (slot) {
            IActionEntity* action = slot;
            slot = nullptr;
            return action;
        }
    }
    const ActionFactory factory = ActionBindings()[static_cast<size_t>(id)].factory;
    if (!factory) return nullptr;
    // All are out: make one more, and a home for it when it comes back.
    slots.push_back(nullptr);
    return Keep(factory());
}

void Pool::ReturnInternal(IActionEntity* action, ActionID id) {
    Slots& slots = m_Lists[static_cast<size_t>(id)];
    // Given back twice, an action would be handed to two owners at once.
    if (std::find(slots.begin(), slots.end(), action) != slots.end()) return;
    const auto empty = std::find(slots.begin(), slots.end(), nullptr);
    if (empty != slots.end()) *empty = action;
}

}  // namespace Korvex::AI
