#pragma once

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Label;
class Widget;
}  // namespace Engine

namespace Korvex {

class UIUserIncentiveItem;
struct UserPresentModel;

/// One row of the present box: the reward's icon, name, description, term and its get button.
class UIUserPresentItem final : public KuiObject {
public:
    static constexpr const char* kTemplate = "UIUserPresentItem";
    static constexpr float Height = 170.0F;

    void SetData(const UserPresentModel& model);
    /// Adds a handler to the get button; earlier ones stay.
    void SetOnPushGet(Action onPush);
    void SetButtonEnabled(bool enabled);
    bool IsButtonEnabled() const;

protected:
    void Initialize() override {}

private:
    Ref<Engine::Label> m_nameLabel;
    Ref<Engine::Label> m_descriptionLabel;
    Ref<Engine::Label> m_termLabel;
    Ref<Engine::Button> m_getButton;
    Ref<Engine::Widget> m_itemWidget;
    Ref<UIUserIncentiveItem> m_item;

    REFLECT(UIUserPresentItem, KuiObject, m_nameLabel, m_descriptionLabel, m_termLabel, m_getButton, m_itemWidget)
};

}  // namespace Korvex
