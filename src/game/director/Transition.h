#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/game/director/StateBase.h"

namespace Korvex {

/// A state of a flow state together with its signalled flag. The flag is independent of `StateBase::Finish`.
struct TransitionCondition {
    std::shared_ptr<StateBase> current;
    bool success = false;

    bool IsSuccess() const { return success; }
    void Success() { success = true; }
    void Reset() { success = false; }
    bool EqualsCurrent(const StateBase* state) const { return current.get() == state; }
};

/// The states of a flow state. Every step runs over them in the order in which they were added.
class Transition {
public:
    const TransitionCondition& Current() const { return m_ListTransition.front(); }
    void Add(TransitionCondition condition);
    void Add(const Transition& transition);

    /// Signals the conditions of `state`, or all of them for null.
    void SuccessOne(const StateBase* state);
    /// True when every condition is signalled.
    bool CheckNext() const;

    void ExecOnEnter();
    void ExecOnStay();
    void ExecOnExit();
    void ExecOnTutorialEnd();
    void ExecOnTutorialCallFunc(const std::string& param);

    std::string ToString() const;

private:
    std::vector<TransitionCondition> m_ListTransition;
};

}  // namespace Korvex
