/*
 * Shows one offer as a row and forwards taps on it; the exchanger reuses rows, so SetData can be
 * called repeatedly with new offers or lock states.
 */
#include "src/outgame/common/shop/UIGoldExchangerItem.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/outgame/common/shop/GoldExchange.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIGoldExchangerItem)

void UIGoldExchangerItem::SetData(const ShopItemModel& data, bool isDisable) {
    KuiTools::SetLabelText(m_nameLabel, data.name);
    std::string description = data.shortDescription;
    // Line breaks are removed without a space in their place, so "one\ntwo" becomes "onetwo".
    std::erase(description, '\n');
    std::erase(description, '\r');
    KuiTools::SetLabelText(m_directionLabel, description);
    KuiTools::SetLabelText(m_priceLabel, Format("{0}", data.price));
    // Too little money only changes the colour of the price. The button stays usable, so that a
    // tap can bring up the exchanger's explanation.
    if (m_priceLabel) m_priceLabel->SetColor(GoldExchange::UserMoney() >= data.price ? m_enableColor : m_disableColor);
    if (m_lockRoot) m_lockRoot->SetActive(isDisable);
    SetupIcon(data.itemType, data.itemId);
    if (m_itemButton) m_itemButton->SetInteractable(!isDisable);
    if (isDisable) SetupLockLabel(data.itemId);
}

void UIGoldExchangerItem::SetupIcon(uint8_t itemType, uint32_t itemId) {
    if (itemType != GoldExchange::kGachaTicket || !m_iconTexture) return;
    m_iconTexture->SetAssetBundleAsync(GoldExchange::IconBundle(Identifier, itemId), "icon");
}

void UIGoldExchangerItem::SetupLockLabel(uint32_t id) {
    if (!m_limitSprite) return;
    // The sprite names the difficulty to be played first, not the ticket's own: 103 shows "middle"
    // and 102 shows "beginner".
    if (id == GoldExchange::kTicketHard) KuiTools::SetSpriteName(m_limitSprite, Format(LockLabelFormat, "middle"));
    if (id == GoldExchange::kTicketNormal) KuiTools::SetSpriteName(m_limitSprite, Format(LockLabelFormat, "beginner"));
}

void UIGoldExchangerItem::Visible() {
    if (m_rootWidget) m_rootWidget->SetAlpha(1);
}

void UIGoldExchangerItem::Hidden() {
    // Only the alpha changes; the object itself stays active.
    if (m_rootWidget) m_rootWidget->SetAlpha(0);
}

void UIGoldExchangerItem::SetOnPushItem(Action handler) {
    // Handlers are added, not replaced, so this is meant to be called once per row, as GetItem
    // does on creation.
    if (m_itemButton) m_itemButton->Clicked.Add(this, std::move(handler));
}

}  // namespace Korvex
