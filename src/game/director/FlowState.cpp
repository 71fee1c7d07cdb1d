/*
 * Passes enter and exit to the step's states through its Transition, and ties the scene tutorial
 * to the same span.
 */
#include "src/game/director/FlowState.h"

#include "src/game/scene/GameTutorial.h"

namespace Korvex {

FlowState::FlowState(std::shared_ptr<StateBase> state) {
    // The list starts with one condition and nothing removes any, which GetTop relies on when it
    // reads the front.
    m_Transition.Add(TransitionCondition{std::move(state)});
}

void FlowState::ExecOnEnter() {
    // States are entered before the tutorial opens, so its callbacks reach states that have
    // already been set up.
    m_Transition.ExecOnEnter();

    const Ref<IGameTutorial> tutorial = GameTutorial::FindEvents();
    if (!tutorial || !tutorial->IsTriggerSceneStart(name)) return;
    tutorial->Open(Bind(this, [this] { m_Transition.ExecOnTutorialEnd(); }),
                   Bind(this, [this](const std::string& param) { m_Transition.ExecOnTutorialCallFunc(param); }));
}

void FlowState::ExecOnExit() {
    m_Transition.ExecOnExit();
    GameTutorial::DisableTalk();
}

}  // namespace Korvex
