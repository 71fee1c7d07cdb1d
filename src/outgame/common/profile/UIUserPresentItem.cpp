/*
 * Fills one present row and can refill it for another present. SetData shows the row, writes its
 * texts, builds the reward icon on first use and passes it the model. It also makes the get button
 * pressable; the button's handlers come separately through SetOnPushGet and survive a refill.
 */
#include "src/outgame/common/profile/UIUserPresentItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/text/MessageManager.h"
#include "src/net/api/account/PresentMessages.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIUserPresentItem)

void UIUserPresentItem::SetData(const UserPresentModel& model) {
    Object().SetActive(true);
    // A refilled row may still carry the disabled state set for the previous present.
    SetButtonEnabled(true);
    if (m_nameLabel) m_nameLabel->SetText(model.name);
    if (m_descriptionLabel) m_descriptionLabel->SetText(MessageManager::ReplaceNewLine(model.comment));
    if (m_termLabel) m_termLabel->SetText(model.expire);
    // The icon is built once at the placeholder widget's depth, then reused.
    if (!m_item && m_itemWidget) {
        m_item = UIUserIncentiveItem::Instantiate(Ref<SceneObject>(m_itemWidget->Object()),
                                                  UIUserIncentiveItem::Size::Medium);
        if (m_item) m_item->SetDepth(m_itemWidget->Depth());
    }
    if (m_item) m_item->SetData(model);
}

void UIUserPresentItem::SetOnPushGet(Action onPush) {
    if (m_getButton) m_getButton->Clicked.Add(std::move(onPush));
}

void UIUserPresentItem::SetButtonEnabled(bool enabled) {
    if (m_getButton) m_getButton->SetInteractable(enabled);
}

bool UIUserPresentItem::IsButtonEnabled() const {
    return m_getButton && m_getButton->Interactable();
}

}  // namespace Korvex
