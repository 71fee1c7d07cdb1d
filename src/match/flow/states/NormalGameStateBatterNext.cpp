/*
 * Runs the step between two batters through the Execute hooks of the synchronizing base: the
 * helper does the work, and the stay is over once its camera animation has ended. The phase then
 * picks the batting or pitching Init state. The request itself waits in OnFinish until the
 * introduction panel has closed.
 */
#include "src/match/flow/states/NormalGameStateBatterNext.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/match/teams/digest/InGameInstructionManager.h"

namespace Korvex {

namespace {

bool IsSkipBatterNextSynchronize() {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    return digest && digest->IsSkipBatterNextSynchronize();
}

void ClearSkipBatterNextSynchronize() {
    if (const Ref<InGameDigestManager> digest = InGameDigestManager::I()) digest->SetIsSkipBatterNextSynchronize(false);
}

void CheckBattingBefore() {
    if (const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I())
        instructions->CheckBattingBefore();
}

}  // namespace

InGameState NormalGameStateBatterNext::NextInitState() {
    return InGameExtension::IsBatting(InGameManager::Phase()) ? InGameState::NormalBattingInit
                                                              : InGameState::NormalPitchingInit;
}

void NormalGameStateBatterNext::ExecuteOnEnter() {
    m_DoneProcess = false;
    // The skip flag has to be read before the last line of this method clears it. It therefore
    // counts for one entry, and the next batter synchronizes again unless it is set anew.
    SetIsIgnoreNetwork(IsSkipBatterNextSynchronize());
    m_Helper.OnEnter();
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ResumeHitResult();
    CheckBattingBefore();
    ClearSkipBatterNextSynchronize();
}

bool NormalGameStateBatterNext::ExecuteOnStay() {
    // Once done, the helper is no longer updated and the answer stays true until the next entry.
    if (m_DoneProcess) return true;
    m_Helper.OnStay();
    if (m_Helper.IsEndCameraAnimation()) m_DoneProcess = true;
    return m_DoneProcess;
}

void NormalGameStateBatterNext::ExecuteOnTrans() {
    GotoNext();
}

void NormalGameStateBatterNext::GotoNext() {
    Finish(NextInitState(), true);
}

void NormalGameStateBatterNext::ExecuteOnExit() {
    m_Helper.OnExit();
}

void NormalGameStateBatterNext::OnFinish() {
    // The introduction panel closes first; without one it calls back at once.
    const Action request = Bind(this, [this] { RequestNextState(m_RequestNext); });
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->FinishIntroduction(request);
    } else {
        request();
    }
}

}  // namespace Korvex
