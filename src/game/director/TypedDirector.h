#pragma once

#include <memory>
#include <utility>

#include "engine/reflect/Enum.h"
#include "src/game/director/DirectorBase.h"

namespace Korvex {

/// Base of every mode's director; `T` is the mode's state enumeration. The typed operations do not pass through the
/// integer ones, so a mode may intercept either kind alone.
template <Engine::NamedEnum T>
class TypedDirector : public DirectorBase {
public:
    void RequestNext(int state) override { m_FlowManager.RequestChange(state); }
    void ForceChangeState(int state) override { m_FlowManager.ForceChange(state); }

    /// Records the wish; the mode's graph makes the change if its current state has a pair for it.
    virtual void RequestNext(T state) { m_FlowManager.RequestChange(static_cast<int>(state)); }
    virtual void ForceChangeState(T state) { m_FlowManager.ForceChange(static_cast<int>(state)); }

    T CurrentState() const { return static_cast<T>(GetCurrentStateNo()); }
    /// Throws for a state that is not registered.
    FlowState& GetState(T key) const { return m_FlowManager.GetValue(static_cast<int>(key)); }

protected:
    /// Several states registered under one key run side by side.
    void AddState(T key, std::shared_ptr<StateBase> state) {
        m_FlowManager.AddState(static_cast<int>(key), Engine::EnumName(key), std::move(state));
    }
    template <class State, class... Args>
    void AddState(T key, Args&&... args) {
        AddState(key, std::make_shared<State>(std::forward<Args>(args)...));
    }

    std::string NameOfState(int state) const override { return Engine::EnumName(static_cast<T>(state)); }
};

}  // namespace Korvex
