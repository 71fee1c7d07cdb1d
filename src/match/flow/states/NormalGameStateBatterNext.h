#pragma once

#include "src/match/flow/helpers/InGameBatterNextStateHelper.h"
#include "src/match/flow/states/NormalGameStates.h"

namespace Korvex {

/// Runs once before every batter: puts him in the box, plays the optional introduction and hands over to the Init
/// state of the side the user plays. In a real-time match both sides end the introduction before either goes on.
class NormalGameStateBatterNext final : public NormalGameStateSynchronizeBase {
public:
    explicit NormalGameStateBatterNext(Ref<NormalGameDirector> director)
        : NormalGameStateSynchronizeBase(InGameState::BatterNext, director), m_Helper(Ref<StateBase>(this)) {}

    /// Closes the introduction panel, then asks for the chosen Init state.
    void OnFinish() override;

    /// The Init state of the side the user plays in the current phase.
    static InGameState NextInitState();
    bool IsDoneProcess() const { return m_DoneProcess; }
    InGameBatterNextStateHelper& Helper() { return m_Helper; }

protected:
    void ExecuteOnTrans() override;
    void ExecuteOnEnter() override;
    void ExecuteOnExit() override;
    bool ExecuteOnStay() override;

private:
    void GotoNext();

    InGameBatterNextStateHelper m_Helper;
    bool m_DoneProcess = false;
};

}  // namespace Korvex
