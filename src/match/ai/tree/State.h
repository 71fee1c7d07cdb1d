#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "src/match/ai/tree/Brain.h"

namespace Korvex::AI {

/// Base of every state of the role trees. Every operation does nothing until a state gives it a meaning.
class State : public INode {
public:
    INode* Parent() const final { return m_Parent; }
    void SetParent(INode* parent) final { m_Parent = parent; }
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    bool OnMessage(const Message&) override { return false; }
    void Initialize() override {}
    /// The value bound to the state's class; a class without one logs an error and gives `Unregisterd`.
    NodeID ID() const final;

private:
    INode* m_Parent = nullptr;
};

/// A state that does nothing, for layers whose child has nothing to do.
class StateCommonIdle final : public State {};

/// Picks the child that a layer enters first.
class IStateLayerPlugin {
public:
    virtual ~IStateLayerPlugin() = default;
    /// The index of the first child, or -1 for no preference.
    virtual int GetFirstState() = 0;
};

/// A move from one child of a layer to another, taken while `Check` holds.
class Condition {
public:
    virtual ~Condition() = default;
    void SetIndex(int fromIndex, int toIndex) {
        FromIndex = fromIndex;
        ToIndex = toIndex;
    }
    virtual bool Check() = 0;

    int FromIndex = 0;
    int ToIndex = 0;
};

/// A condition tested by a predicate. Trees own their conditions, so a predicate may call into the tree's own states.
class ConditionFunc final : public Condition {
public:
    ConditionFunc() = default;
    ConditionFunc(int fromIndex, int toIndex, std::function<bool()> cond) {
        SetData(fromIndex, toIndex, std::move(cond));
    }
    void SetData(int fromIndex, int toIndex, std::function<bool()> cond) {
        SetIndex(fromIndex, toIndex);
        Cond = std::move(cond);
    }
    /// False without a predicate.
    bool Check() override { return Cond ? Cond() : false; }

    std::function<bool()> Cond;
};

/// A layer's table of conditions, by the child they lead from, each list in the order it was added.
class Transition {
public:
    Transition();
    /// None is ignored; the table grows to hold any from-index.
    void AddCondition(std::unique_ptr<Condition> cond);
    /// True when a condition of `fromIndex` holds; `toIndex` is then its target, and 0 otherwise.
    bool Check(int fromIndex, int& toIndex);

private:
    std::vector<std::vector<std::unique_ptr<Condition>>> m_Conditions;
};

/// A state made of an own state, which runs throughout, and children, of which exactly one is active. Transitions
/// between the children are tried before and after the active child's step, and followed to the end within it.
class StateLayer : public State {
public:
    static constexpr int INVALID_INDEX = -1;

    StateLayer();

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    /// The own state first; what it consumes, the active child never sees.
    bool OnMessage(const Message& msg) override;
    void Initialize() override;

    /// The layer owns its own state and its children.
    void SetOwnState(std::unique_ptr<State> ownState);
    template <class U>
    U* SetOwnState(std::unique_ptr<U> ownState) {
        U* raw = ownState.get();
        SetOwnState(std::unique_ptr<State>(std::move(ownState)));
        return raw;
    }
    /// Appends a child; its index is its position in the order of adding. None is ignored.
    void AddChild(std::unique_ptr<INode> child);
    template <class U>
    U* AddChild(std::unique_ptr<U> child) {
        U* raw = child.get();
        AddChild(std::unique_ptr<INode>(std::move(child)));
        return raw;
    }
    void AddCondition(std::unique_ptr<Condition> cond) { m_Transition.AddCondition(std::move(cond)); }
    /// A condition tested by `cond`, after those added earlier for the same child.
    void AddCondition(int fromIndex, int toIndex, std::function<bool()> cond) {
        AddCondition(std::make_unique<ConditionFunc>(fromIndex, toIndex, std::move(cond)));
    }

    IStateLayerPlugin* Plugin() const { return m_Plugin; }
    void SetPlugin(IStateLayerPlugin* plugin) { m_Plugin = plugin; }

    /// Exits the active child and enters child `index`; -1 leaves no child active.
    void ChangeState(int index);
    bool IsChildActive() const { return m_ActiveIndex != INVALID_INDEX; }
    int ActiveIndex() const { return m_ActiveIndex; }
    INode* ActiveChild() const;
    const std::vector<std::unique_ptr<INode>>& Children() const { return m_Children; }
    int ChildrenNum() const { return m_ChildrenNum; }
    State* OwnState() const { return m_OwnState.get(); }
    static bool IsValidIndex(int index) { return index != INVALID_INDEX; }

private:
    /// Follows conditions from the active child until none holds; true when at least one fired.
    bool CheckChangeState();

    std::vector<std::unique_ptr<INode>> m_Children;
    int m_ChildrenNum = 0;
    std::unique_ptr<State> m_OwnState;
    Transition m_Transition;
    int m_ActiveIndex = INVALID_INDEX;
    IStateLayerPlugin* m_Plugin = nullptr;
};

}  // namespace Korvex::AI
