/*
 * Turns a press of the skip button into a single closing of the tutorial, with m_IsClosing
 * swallowing further presses.
 */
#include "src/modes/tutorial/UIInGameTutorialButtonSkip.h"

#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"

namespace Korvex {

REGISTER(UIInGameTutorialButtonSkip)

void UIInGameTutorialButtonSkip::Initialize() {
    m_IsClosing = false;
}

void UIInGameTutorialButtonSkip::Show() {
    m_IsClosing = false;
    KuiPanel::Show();
}

void UIInGameTutorialButtonSkip::OnPushSkip() {
    if (m_IsClosing) return;
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    if (tutorial && tutorial->IsTutorial()) {
        tutorial->Close();
        if (const Ref<TutorialEventUIManager> ui = TutorialEventUIManager::I()) ui->EndFocus();
    }
    if (m_OnSkip) m_OnSkip();
    // Set last, so whatever the callback did to the flag, presses stay ignored until Show or
    // SetIsClosing(false).
    m_IsClosing = true;
}

}  // namespace Korvex
