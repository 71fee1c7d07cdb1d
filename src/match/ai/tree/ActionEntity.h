#pragma once

#include <vector>

#include "src/match/ai/tree/ActionContext.h"

namespace Korvex::AI {

/// A goal made of subgoals that run one after the other. The subgoals belong to whoever made them (an action's
/// elements are members of the action); the list only points at them and keeps its storage when emptied.
template <class T, class U>
class GoalComposite : public Goal<T> {
public:
    static constexpr int DefaultSubGoalsCount = 10;

    explicit GoalComposite(int id) : Goal<T>(id) { m_Subgoals.reserve(DefaultSubGoalsCount); }

    void Initialize() override {
        Goal<T>::Initialize();
        RemoveAllSubgoals();
    }

    /// None is ignored.
    void AddSubgoal(U* child) {
        if (child) m_Subgoals.push_back(child);
    }
    const std::vector<U*>& Subgoals() const { return m_Subgoals; }

    /// Steps the first subgoal that has not completed. It is terminated in the step in which it completes, and the
    /// next one starts in the following step; `Completed` once the last one has.
    GoalStatus ProcessSubgoals(float stepTime) {
        for (size_t i = 0; i < m_Subgoals.size(); ++i) {
            U* subgoal = m_Subgoals[i];
            if (subgoal->IsCompleted()) continue;
            const GoalStatus status = subgoal->Process(stepTime);
            if (status != GoalStatus::Completed) return status;
            subgoal->Terminate();
            return i + 1 < m_Subgoals.size() ? GoalStatus::Active : GoalStatus::Completed;
        }
        return GoalStatus::Completed;
    }

    /// Ends the running subgoal, initialises every one, and empties the list.
    void RemoveAllSubgoals() {
        for (U* subgoal : m_Subgoals) {
            if (subgoal->IsActive()) subgoal->Terminate();
            subgoal->Initialize();
        }
        m_Subgoals.clear();
    }

private:
    std::vector<U*> m_Subgoals;
};

/// Base of every pooled action: a sequence of elements. Messages and the permission to change actions go to the
/// element that runs.
template <class T>
class ActionEntity : public GoalComposite<T, Goal<T>>, public IActionEntity {
public:
    using Base = GoalComposite<T, Goal<T>>;

    explicit ActionEntity(ActionID id) : Base(static_cast<int>(id)) {}

    bool IsInactive() const override { return Goal<T>::IsInactive(); }
    bool IsActive() const override { return Goal<T>::IsActive(); }
    bool IsCompleted() const override { return Goal<T>::IsCompleted(); }
    void Terminate() override {}
    bool HandleMessage(const Message& msg) override {
        IActionEntity* child = ActiveChild();
        return child ? child->HandleMessage(msg) : false;
    }
    void Initialize() override {
        m_CacheChild = nullptr;
        Base::Initialize();
    }
    bool AllowTransition() const override {
        IActionEntity* child = ActiveChild();
        return child ? child->AllowTransition() : true;
    }
    ActionID ActionId() const override { return static_cast<ActionID>(this->Id); }

    /// The running element: the last one found while it stays active, else the first active one in list order.
    IActionEntity* ActiveChild() const {
        if (m_CacheChild && m_CacheChild->IsActive()) return m_CacheChild;
        m_CacheChild = nullptr;
        for (Goal<T>* subgoal : this->Subgoals()) {
            if (!subgoal->IsActive()) continue;
            if (auto* entity = dynamic_cast<IActionEntity*>(subgoal)) {
                m_CacheChild = entity;
                return entity;
            }
        }
        return nullptr;
    }

private:
    mutable IActionEntity* m_CacheChild = nullptr;
};

/// A step inside an action. Elements are made by their action and reused, never pooled.
template <class T>
class ActionElement : public Goal<T>, public IActionEntity {
public:
    explicit ActionElement(ActionID id) : Goal<T>(static_cast<int>(id)) {}

    bool IsInactive() const override { return Goal<T>::IsInactive(); }
    bool IsActive() const override { return Goal<T>::IsActive(); }
    bool IsCompleted() const override { return Goal<T>::IsCompleted(); }
    void Terminate() override {}
    bool HandleMessage(const Message&) override { return false; }
    void Initialize() override { Goal<T>::Initialize(); }
    bool AllowTransition() const override { return true; }
    ActionID ActionId() const override { return static_cast<ActionID>(this->Id); }
};

/// An element that lasts as long as a motion that moves the character by its animation: it ends on the
/// `MotionMoveEnd` message, and allows no change of action before that.
template <class T>
class ActionElementMotionMove : public ActionElement<T> {
public:
    using ActionElement<T>::ActionElement;

    void Activate() override {
        this->SetMyStatus(GoalStatus::Active);
        if (const Ref<T> owner = this->Owner()) owner->OnMotionMoveBegin();
    }
    /// Never completes by itself.
    GoalStatus Process(float) override {
        this->ActivateIfInactive();
        return this->MyStatus();
    }
    bool HandleMessage(const Message& msg) override {
        if (!this->IsActive() || msg.Id != MessageID::MotionMoveEnd) return false;
        this->SetMyStatus(GoalStatus::Completed);
        this->Terminate();
        return true;
    }
    bool AllowTransition() const override { return this->IsCompleted(); }
};

/// Waits a number of fixed steps: a wait of n (at least 1) completes in the n-th `Process`, one of 0 or less in the
/// first.
template <class T>
class ActionElementWaitFrame final : public ActionElement<T> {
public:
    ActionElementWaitFrame() : ActionElement<T>(ActionID::CmnWaitFrame) {}

    void Setup(Ref<T> owner, int waitFrame) {
        this->SetOwner(std::move(owner));
        m_WaitFrame = waitFrame;
    }
    void Activate() override { this->SetMyStatus(GoalStatus::Active); }
    GoalStatus Process(float) override {
        this->ActivateIfInactive();
        if (m_WaitFrame-- <= 1) this->SetMyStatus(GoalStatus::Completed);
        return this->MyStatus();
    }
    int WaitFrame() const { return m_WaitFrame; }

private:
    int m_WaitFrame = 0;
};

/// A decision strategy without state of its own; it writes what it decides into the blackboard.
template <class T>
class ThinkingBase {
public:
    virtual ~ThinkingBase() = default;
    /// True when the strategy took the decision for `target`.
    virtual bool Think(Ref<T> target) = 0;
};

}  // namespace Korvex::AI
