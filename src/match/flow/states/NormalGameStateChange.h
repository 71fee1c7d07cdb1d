#pragma once

#include "src/match/flow/helpers/InGameChangeStateHelper.h"
#include "src/match/flow/states/NormalGameStates.h"

namespace Korvex {

class UIInGameStepInButton;

/// Closes the half-inning that ended and opens the next: the turn moves on, the teams walk off and swap behind a
/// wipe, the next side's batter steps in and, in a tie-break inning, its two runners are placed.
class NormalGameStateChange final : public NormalGameStateBase {
public:
    explicit NormalGameStateChange(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::Change, director), m_Helper(Ref<StateBase>(this)) {}

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    /// The closing wipe and the swap, then the request.
    void OnFinish() override;

    /// Puts the last two batters of the attacking side's order on second and first.
    void MakeTieBreak();
    /// The batting slots of the tie-break runners on second and on first, for the side's batting cursor.
    static std::pair<int, int> TieBreakRunnerIndexes(int attackCursor);
    InGameChangeStateHelper& Helper() { return m_Helper; }

private:
    InGameChangeStateHelper m_Helper;
    Ref<UIInGameStepInButton> m_uiStepIn;
};

}  // namespace Korvex
