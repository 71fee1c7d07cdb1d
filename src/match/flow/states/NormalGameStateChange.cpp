#include "src/match/flow/states/NormalGameStateChange.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIInGameStepInButton.h"
#include "src/match/hud/production/UIProduction.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

void NormalGameStateChange::OnEnter() {
    // The step-in button of the career mode's manager matches is asked to hide.
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UIInGameStepInButton> stepIn = ui->stepInButton().As<UIInGameStepInButton>()) {
            stepIn->RequestHide();
        }
    }
    m_Helper.OnEnter();
    InGameManager::SetPhase(InGameExtension::IsBatting(InGameManager::Phase()) ? InGamePhaseType::Pitching
                                                                               : InGamePhaseType::Batting);
    if (const Ref<InGameUI> ui = InGameUI::I(); ui && ui->GetUIProduction()) ui->GetUIProduction()->StopScoreAdd();
    // The change of sides is where memory is given back. Nothing is left to release: the widgets' draw batches are
    // collected afresh each frame, and an asset that nobody holds any more is freed at once.
    NormalGameStateBase::OnEnter();
}

void NormalGameStateChange::OnStay() {
    m_Helper.OnStay();
    if (m_Helper.IsDoneProcess()) Finish(InGameState::Next, true);
}

void NormalGameStateChange::OnExit() {
    m_Helper.OnExit();
    // The second batter of the new side's order steps in; the batter proper comes next.
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        m_Batter = characters->SpawnBatter(1, BatterControllerType::Basic, true);
        if (m_Batter) {
            const Ref<InGameScoreManager> book = InGameScoreManager::I();
            const HomeAway attack = !book || book->IsCurrentTop() ? HomeAway::AWAY : HomeAway::HOME;
            m_Batter->Setup(m_Batter->MyData(), m_Batter->MyRole(), attack);
            characters->BeginEventAnimatorController(m_Batter, m_Batter->IsCurrentLeftHandBatting()
                                                                   ? InGameCharacterManager::EventState::BoxIn_L
                                                                   : InGameCharacterManager::EventState::BoxIn_R);
            characters->SetBatterBoxInHands();
        }
    }
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I(); book && book->IsExtraTieBreakInning()) {
        MakeTieBreak();
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        if (const Ref<UIInGameStepInButton> stepIn = ui->stepInButton().As<UIInGameStepInButton>()) {
            stepIn->RevertHide();
        }
    }
    NormalGameStateBase::OnExit();
}

void NormalGameStateChange::OnFinish() {
    m_Helper.OnPlayFinishAnimation(Bind(this, [this] { RequestNextState(m_RequestNext); }));
}

void NormalGameStateChange::MakeTieBreak() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire) return;
    const auto [second, first] = TieBreakRunnerIndexes(umpire->AtkBattingCurrentIndex());
    // The batter in the box stays there.
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->MakeRunnerAt(BaseType::Second, second, false);
        characters->MakeRunnerAt(BaseType::First, first, false);
    }
    InGameScoreManager::I()->AutoUpdateDiamond();
}

std::pair<int, int> NormalGameStateChange::TieBreakRunnerIndexes(int attackCursor) {
    return {(attackCursor + 8) % 9, (attackCursor + 9) % 9};
}

}  // namespace Korvex
