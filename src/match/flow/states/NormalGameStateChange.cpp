#include "src/match/flow/states/NormalGameStateChange.h"

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameExtension.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameUmpire.h"

namespace Korvex {

void NormalGameStateChange::OnEnter() {
    Engine::Unimplemented();  // the HUD's step-in button is asked to hide
    m_Helper.OnEnter();
    InGameManager::SetPhase(InGameExtension::IsBatting(InGameManager::Phase()) ? InGamePhaseType::Pitching
                                                                               : InGamePhaseType::Batting);
    // The score-adding production stops and unused assets are released, with the HUD and the engine's resources.
    Engine::Unimplemented();
    NormalGameStateBase::OnEnter();
}

void NormalGameStateChange::OnStay() {
    m_Helper.OnStay();
    if (m_Helper.IsDoneProcess()) Finish(InGameState::Next, true);
}

void NormalGameStateChange::OnExit() {
    m_Helper.OnExit();
    // The second batter of the new side's order steps in, with the characters; the batter proper comes next.
    Engine::Unimplemented();
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I(); book && book->IsExtraTieBreakInning()) {
        MakeTieBreak();
    }
    Engine::Unimplemented();  // the step-in button's hiding is reverted
    NormalGameStateBase::OnExit();
}

void NormalGameStateChange::OnFinish() {
    m_Helper.OnPlayFinishAnimation(Bind(this, [this] { RequestNextState(m_RequestNext); }));
}

void NormalGameStateChange::MakeTieBreak() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire) return;
    const auto [second, first] = TieBreakRunnerIndexes(umpire->AtkBattingCurrentIndex());
    // The batters of those slots become runners on second and first, with the characters.
    Engine::Unimplemented();
    (void)second;
    (void)first;
    InGameScoreManager::I()->AutoUpdateDiamond();
}

std::pair<int, int> NormalGameStateChange::TieBreakRunnerIndexes(int attackCursor) {
    return {(attackCursor + 8) % 9, (attackCursor + 9) % 9};
}

}  // namespace Korvex
