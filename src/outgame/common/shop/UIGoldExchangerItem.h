#pragma once

#include <cstdint>

#include "src/data/records/ItemRecords.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;

/// One offer of the gold exchanger: the item's picture, name, description and price, and a cover while it is locked.
class UIGoldExchangerItem final : public KuiObject {
public:
    static constexpr float Height = 170;
    static constexpr const char* Identifier = "m";
    static constexpr const char* LockLabelFormat = "text_{0}";

    void SetData(const ShopItemModel& data, bool isDisable);
    void SetupIcon(uint8_t itemType, uint32_t itemId);
    void SetupLockLabel(uint32_t id);
    void Visible();
    void Hidden();
    /// Adds `handler` to the row button's clicks.
    void SetOnPushItem(Action handler);

protected:
    void Initialize() override {}

private:
    Ref<Engine::Widget> m_rootWidget;
    Ref<Engine::Label> m_nameLabel;
    Ref<Engine::Label> m_directionLabel;
    Ref<Engine::Label> m_priceLabel;
    Ref<Engine::Sprite> m_limitSprite;
    Ref<AppUITexture> m_iconTexture;
    Ref<Engine::Button> m_itemButton;
    Ref<SceneObject> m_lockRoot;
    Color m_enableColor{1, 1, 1, 1};
    Color m_disableColor{1, 0.35f, 0.35f, 1};

    REFLECT(UIGoldExchangerItem, KuiObject, m_rootWidget, m_nameLabel, m_directionLabel, m_priceLabel, m_limitSprite,
            m_iconTexture, m_itemButton, m_lockRoot, m_enableColor, m_disableColor)
};

}  // namespace Korvex
