#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "src/match/ai/tree/ActionContext.h"
#include "src/match/ai/tree/Brain.h"
#include "src/match/ai/tree/IStateCharacter.h"

namespace Korvex::AI {

/// Everything the AI needs for a play, made once so that nothing is built while a match runs: one state tree for each
/// kind of computer player and a stock of every pooled action.
class Pool {
public:
    NESTED_ENUM(AIType, int, Pitcher, Catcher, First, Second, Third, Short, Left, Center, Right, Batter, FirstRunner,
                SecondRunner, ThirdRunner)
    static constexpr int AITypeNum = 13;

    /// A role's tree: the node the brain runs and the same object seen as a character state.
    struct Tree {
        std::unique_ptr<INode> node;
        IStateCharacter* character = nullptr;
    };

    using TreeFactory = Tree (*)();
    using ActionFactory = IActionEntity* (*)();

    struct ActionBinding {
        std::optional<std::type_index> type;
        ActionFactory factory = nullptr;
    };

    /// Binds a tree class to a kind of player; the tree classes register themselves at start-up.
    static void BindTree(AIType type, TreeFactory factory);
    /// Binds a pooled action class to its id; each action class registers itself at start-up.
    static void BindAction(ActionID id, std::type_index type, ActionFactory factory);

    /// For tests that bind stand-ins and put the real classes back afterwards.
    static ActionBinding BindingOf(ActionID id);
    static void RestoreBinding(ActionID id, const ActionBinding& binding);
    static TreeFactory TreeBindingOf(AIType type);

    template <class T>
    static Tree MakeTree() {
        auto tree = std::make_unique<T>();
        IStateCharacter* character = tree.get();
        return {std::move(tree), character};
    }
    template <class T>
    static IActionEntity* MakeAction() {
        return new T();
    }

    Pool();
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// Initialises the type's tree if it is out, then hands it out. None when no tree class is bound to the type.
    IStateCharacter* SpawnAI(AIType aiType);
    /// The node of the type's tree, for the brain.
    INode* TreeNode(AIType aiType) const;
    void DespawnAI(AIType aiType);
    void DespawnAll();
    bool IsAIBusy(AIType aiType) const { return (m_UseAIStatusFlag & (1 << static_cast<int>(aiType))) != 0; }
    void SetUseAIStatus(AIType aiType, bool isUse);

    /// The id bound to the class, or `None` (with an error in the log).
    static ActionID GetID(std::type_index type, const char* className);
    template <class T>
    static ActionID GetID() {
        return GetID(std::type_index(typeid(T)), typeid(T).name());
    }

    /// A free action of the class bound to `id`; a new one when all are out. None for ids outside the pooled range.
    IActionEntity* SpawnAction(ActionID id);
    /// A pooled T, or, for a class that is not pooled, a new T each time.
    template <class T>
    T* SpawnAction() {
        if (T* pooled = dynamic_cast<T*>(SpawnAction(GetID<T>()))) return pooled;
        return static_cast<T*>(Keep(new T()));
    }
    /// Initialises the action and keeps it for reuse when it belongs to a pooled class.
    void ReturnAction(IActionEntity* action);

    /// Slots of the class bound to `id`, free or not; for checking that reuse does not grow the stock.
    int SlotCount(ActionID id) const;
    int FreeCount(ActionID id) const;

private:
    using Slots = std::vector<IActionEntity*>;

    IActionEntity* Keep(IActionEntity* action);
    void Setup(ActionID id, int num);
    IActionEntity* SpawnInternal(ActionID id);
    void ReturnInternal(IActionEntity* action, ActionID id);

    std::array<Tree, AITypeNum> m_ArrayAI;
    int m_UseAIStatusFlag = 0;
    std::array<Slots, static_cast<size_t>(ActionID::ActionNum)> m_Lists;
    // Every action the pool ever made, whether in a slot or out.
    std::vector<std::unique_ptr<IActionEntity>> m_Made;
};

}  // namespace Korvex::AI

/// Binds a tree class to a kind of player: `BIND_AI_TREE(First, StateInfielder)`.
#define BIND_AI_TREE(TYPE, CLASS)                                                                             \
    [[maybe_unused]] static const bool kBindTree##TYPE = [] {                                                 \
        ::Korvex::AI::Pool::BindTree(::Korvex::AI::Pool::AIType::TYPE, &::Korvex::AI::Pool::MakeTree<CLASS>); \
        return true;                                                                                          \
    }()

/// Binds an action class to its id: `BIND_ACTION(DefenseDecelerate, ActionDefenseDecelerate)`.
#define BIND_ACTION(ID, CLASS)                                                                     \
    static_assert(std::is_base_of_v<::Korvex::AI::IActionEntity, CLASS>, #CLASS " is not Action"); \
    [[maybe_unused]] static const bool kBindAction##ID = [] {                                      \
        ::Korvex::AI::Pool::BindAction(::Korvex::AI::ActionID::ID, std::type_index(typeid(CLASS)), \
                                       &::Korvex::AI::Pool::MakeAction<CLASS>);                    \
        return true;                                                                               \
    }()
