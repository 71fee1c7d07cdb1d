/*
 * Waits for a CenterOnChild on the same object to name a new centred item, then checks each frame
 * until that item comes close to the panel's middle and plays the sound once. The flag m_playSe
 * means "already played": SetOnCenter clears it, and OnFrame sets it again.
 */
#include "src/ui/widgets/helpers/UIScrollViewSwipeSound.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/audio/SoundManager.h"

namespace Korvex {

REGISTER(UIScrollViewSwipeSound)

void UIScrollViewSwipeSound::OnStarted() {
    if (const Ref<Engine::CenterOnChild> center = GetComponent<Engine::CenterOnChild>()) {
        center->Centered.Add(Bind(this, &UIScrollViewSwipeSound::SetOnCenter));
    }
}

void UIScrollViewSwipeSound::SetOnCenter(Ref<SceneObject> target) {
    // With no item remembered, this one is just recorded, which keeps the first centring silent.
    if (!m_lastCenterTargetObject || target == m_lastCenterTargetObject) {
        m_lastCenterTargetObject = target;
        return;
    }
    if (!m_scrollView && target) {
        m_scrollView = target->GetComponentInParent<Engine::ScrollView>();
        const Ref<Engine::Panel> panel = m_scrollView ? m_scrollView->GetComponent<Engine::Panel>() : nullptr;
        // The corners are read once, when the scroll view is found, so the middle assumes a panel
        // that stays in place.
        if (panel) m_panelCorners = panel->WorldCorners();
    }
    if (!m_scrollView || !m_scrollView->GetComponent<Engine::Panel>()) return;
    m_panelCenter = (m_panelCorners[0] + m_panelCorners[2]) * 0.5f;
    m_lastCenterTargetObject = target;
    m_playSe = false;
}

void UIScrollViewSwipeSound::OnFrame() {
    if (m_playSe || !m_lastCenterTargetObject) return;
    const Vector3 offset = m_lastCenterTargetObject->Position() - m_panelCenter;
    // The dot product is a squared distance, so a range of 0.05 means about 0.22 units.
    if (Vector3::Dot(offset, offset) < CENTER_RANGE) {
        m_playSe = true;
        PlaySe();
    }
}

void UIScrollViewSwipeSound::PlaySe() {
    if (type == Type::Swipe && SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button1, 1, false);
}

}  // namespace Korvex
