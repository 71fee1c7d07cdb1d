#pragma once

#include "src/Prelude.h"
#include "src/game/director/StateBase.h"

namespace Korvex {

/// Base of the helpers that hold the work of one match step for the states of several modes. The state forwards its
/// steps to the helper, and the helper finishes the state and reports the next step.
class DirectorStateHelper : public Engine::Referable {
public:
    using FinishCallback = Callback<void(int)>;

    DirectorStateHelper(Ref<StateBase> owner, FinishCallback onFinish)
        : m_Owner(owner), m_OnFinish(std::move(onFinish)) {}

    virtual bool IsChatEnabled() const { return true; }
    virtual bool IsCheeringChanceThemeEnabled() const { return false; }

    /// Shows or hides the chat button, and hides the cheering-theme button.
    virtual void OnEnter();
    virtual void OnStay() {}
    virtual void OnExit() {}

    /// Finishes the owner.
    virtual void Finish();
    /// Finishes the owner, then reports the next state.
    void Finish(int next);
    template <class State>
        requires std::is_enum_v<State>
    void Finish(State next) {
        Finish(static_cast<int>(next));
    }

    /// Makes the batter, the pitcher and the catcher take the pose of their current animation at once.
    void ForceAnimationUpdate3Players();
    /// Runs a routine on the scene's director.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle) { handle.Stop(); }

protected:
    Ref<StateBase> m_Owner;
    FinishCallback m_OnFinish;
};

}  // namespace Korvex
