/*
 * Brings the dugout's top screen up and takes it down, together with the shared footer and the
 * user status header. Entering finishes after the fade-in, while leaving finishes first and does
 * its hiding in OnEnd.
 */
#include "src/outgame/dugout/states/DugoutTopStates.h"

#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/UIDugoutTop.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStateTopEnter, TopEnter)
REGISTER_DUGOUT_STATE(DugoutStateTop, Top)
REGISTER_DUGOUT_STATE(DugoutStateTopEnd, TopEnd)

void DugoutStateTopEnter::OnEnter() {
    const Ref<DugoutStateTopEnter> self(this);
    const bool fades = UIManager::IsValid();
    if (fades) {
        UIManager::I()->FadeIn([self] {
            if (self) self->OnFadeIn();
        });
    }
    DugoutCommonState::OnEnter();
    // Without a UIManager no fade will call back, so the screen is shown directly; otherwise the
    // state would never reach Finish.
    if (!fades) OnFadeIn();
}

void DugoutStateTopEnter::OnFadeIn() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) {
        if (const Ref<UIDugoutTop> top = ui->ShowUI<UIDugoutTop>(DugoutUI::UIType::Top)) top->Redraw();
    }
    UIGlobalFooter::Open();
    UIUserStatusHeader::Open();
    if (m_Director) Finish(m_Director->RequestedState());
}

void DugoutStateTopEnd::OnEnter() {
    // Requested before the fade-out starts, so the change of state does not wait for it; the base
    // OnEnter does.
    if (m_Director) Finish(m_Director->RequestedState());
    const Ref<DugoutStateTopEnd> self(this);
    if (UIManager::IsValid()) {
        UIManager::I()->FadeOut([self] {
            if (self) self->DugoutCommonState::OnEnter();
        });
    } else {
        DugoutCommonState::OnEnter();
    }
}

void DugoutStateTopEnd::OnEnd() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->HideUI(DugoutUI::UIType::Top);
    UIGlobalFooter::Close();
    UIUserStatusHeader::Close();
    DugoutCommonState::OnEnd();
}

}  // namespace Korvex
