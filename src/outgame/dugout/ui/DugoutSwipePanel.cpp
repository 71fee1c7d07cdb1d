/*
 * Turns the active children of a drag area into numbered pages and keeps the arrows and page
 * buttons in step with them. A button press only stores a request; a late update carries it out by
 * centring the page's object. The current page changes when the centring reports back through
 * OnCenter, which passes a new page count or page on to the parts panel. The two panels are linked
 * in DugoutSwipePanel::OnStart, and the parts panel's buttons do nothing before that.
 */
#include "src/outgame/dugout/ui/DugoutSwipePanel.h"

#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/audio/SoundManager.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/ui/widgets/helpers/UIScrollViewSwipeSound.h"

namespace Korvex {

REGISTER(DugoutSwipePanel)
REGISTER(DugoutSwipePartsPanel)

void DugoutSwipePanel::OnStart() {
    DugoutPanel::OnStart();
    SetDepth(SwipeDepth);
    m_MaxPage = -1;
    if (!m_DragScrollView) return;
    if (m_CenterOnChild) {
        m_CenterOnChild->SetSpringStrength(SpringStrength);
        m_CenterOnChild->SetNextPageThreshold(NextPageThreshold);
        m_CenterOnChild->Centered.Add(Bind(this, [this](Ref<SceneObject> centered) { OnCenter(centered); }));
    }
    // The list is taken once. Children added to the drag area later count as pages only after
    // SetChildren.
    m_Children = m_DragScrollView->Object().Children();
    if (const Ref<DugoutSwipePartsPanel> parts = SwipePartsPanel()) parts->SetSwipePanel(Ref<DugoutSwipePanel>(this));
    // A page that is already centred becomes the current one without a call to OnChangePage. With
    // nothing centred this is -1, so the first page reported counts as a change.
    m_CurrentPage = GetPage(nullptr);
}

// Inactive children take no number: with A active, B inactive and C active, C is page 1.
int DugoutSwipePanel::GetPage(Ref<SceneObject> centered) const {
    if (!m_CenterOnChild || m_Children.empty()) return -1;
    if (!centered) centered = m_CenterOnChild->CenteredObject();
    if (!centered) return -1;
    int page = 0;
    for (const Ref<SceneObject>& child : m_Children) {
        if (!child || !child->ActiveSelf()) continue;
        if (child == centered) return page;
        ++page;
    }
    return -1;
}

void DugoutSwipePanel::OnCenter(Ref<SceneObject> centered) {
    const int page = GetPage(centered);
    if (page < 0) return;
    int count = 0;
    for (const Ref<SceneObject>& child : m_Children) {
        if (child && child->ActiveSelf()) ++count;
    }
    // Three active pages give a maximum of 2. The resize goes out before the page change, because
    // the parts panel compares the page with the maximum it was last told.
    if (count - 1 != m_MaxPage) {
        m_MaxPage = count - 1;
        OnResizePage(m_MaxPage);
    }
    if (page != m_CurrentPage) {
        m_CurrentPage = page;
        OnChangePage(page);
    }
}

// Only the latest request is kept; a second call before the late update replaces the first.
void DugoutSwipePanel::ChangePage(int page) {
    m_RequestPageIndex = page;
    m_RequestChangePage = true;
}

void DugoutSwipePanel::OnLateUpdate() {
    DugoutPanel::OnLateUpdate();
    if (m_MaxPage >= 1 && m_RequestChangePage) {
        // Cleared first, so a request made while this one is carried out survives for the next
        // update. A request that ExecuteChangePage turns down is dropped, not tried again.
        m_RequestChangePage = false;
        ExecuteChangePage(m_RequestPageIndex);
    }
}

void DugoutSwipePanel::ExecuteChangePage(int page) {
    // The tutorial check sees the page as it was asked for, before any clamping or wrapping.
    if (DugoutManager::IsValid() && DugoutManager::I()->IsTutolial() && page != DugoutManager::I()->TutorialPage()) {
        return;
    }
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (ui && ui->CurrentOrderMode() == DugoutUI::OrderMode::PowerUp) {
        // The inner max keeps the upper bound at 0 or more, since std::clamp is undefined when the
        // upper bound lies below the lower one.
        page = std::clamp(page, 0, std::max(m_MaxPage, 0));
        if (m_MaxPage < 0) return;
    } else if (page == m_MaxPage + 1) {
        page = 0;
    } else if (page < 0) {
        if (m_MaxPage < 0) return;
        page = m_MaxPage;
    }
    // With a maximum of 2, page 3 has become 0 and -1 has become 2 by now, while 4 is beyond the
    // single wrapping step and is ignored.
    if (page > m_MaxPage) return;
    int index = 0;
    for (const Ref<SceneObject>& child : m_Children) {
        if (!child || !child->ActiveSelf()) continue;
        if (index++ != page) continue;
        if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::ArrowButton, 1, false);
        if (m_ScrollViewSwipeSound) m_ScrollViewSwipeSound->SkipSe();
        if (m_CenterOnChild) m_CenterOnChild->CenterOn(child);
        return;
    }
}

void DugoutSwipePanel::OnChangePage(int page) {
    if (const Ref<DugoutSwipePartsPanel> parts = SwipePartsPanel()) parts->OnChangePage(page);
}

void DugoutSwipePanel::OnResizePage(int maxPage) {
    if (const Ref<DugoutSwipePartsPanel> parts = SwipePartsPanel()) parts->OnResizePage(maxPage);
}

void DugoutSwipePanel::SetScrollEnable(bool enable) {
    if (!m_DragScrollView) return;
    m_DragScrollView->SetEnabled(enable);
    if (const Ref<Engine::ScrollView> view = m_DragScrollView->GetScrollView()) view->SetEnabled(enable);
}

void DugoutSwipePartsPanel::OnStart() {
    DugoutPanel::OnStart();
    SetDepth(SwipePartsDepth);
}

void DugoutSwipePartsPanel::OnResizePage(int maxPage) {
    m_MaxPage = maxPage;
    if (m_ArrowLeft) m_ArrowLeft->SetActive(maxPage > 0);
    if (m_ArrowRight) m_ArrowRight->SetActive(maxPage > 0);
    if (m_SwipePanel) m_SwipePanel->SetScrollEnable(true);
}

void DugoutSwipePartsPanel::OnChangePage(int page) {
    // With two pages the maximum is 1: page 0 hides the left arrow and page 1 the right one. With
    // a maximum of 2 or more neither condition can hold.
    const bool hideLeft = page == 0 && m_MaxPage < 2;
    const bool hideRight = page == m_MaxPage && page < 2;
    if (hideLeft != m_DisableLeft) {
        m_DisableLeft = hideLeft;
        if (m_ArrowLeft) m_ArrowLeft->SetActive(!hideLeft);
    }
    if (hideRight != m_DisableRight) {
        m_DisableRight = hideRight;
        if (m_ArrowRight) m_ArrowRight->SetActive(!hideRight);
    }
    if (m_SwipePanel) m_SwipePanel->SetScrollEnable(true);
}

void DugoutSwipePartsPanel::OnPushPageButton(Ref<DugoutButton> button) {
    if (m_SwipePanel && button) m_SwipePanel->ChangePage(button->Index());
}

void DugoutSwipePartsPanel::OnPushMoveButton(Ref<DugoutButton> button) {
    // On the last page of three, an arrow with index 1 asks for 2 + 1 = 3, which ExecuteChangePage
    // wraps to 0.
    if (m_SwipePanel && button) m_SwipePanel->ChangePage(m_SwipePanel->CurrentPage() + button->Index());
}

}  // namespace Korvex
