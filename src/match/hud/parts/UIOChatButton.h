#pragma once

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A chat button of the bench menu: from its press to its release, the press is kept from the match's touch pad.
class UIOChatButton final : public KuiObject {
public:
    void OnPressButton();
    void OnReleaseButton();
    /// The choice itself is the bench menu's.
    void OnPushButton() {}
    void SetButtonEnabled(bool v);
    /// Drops a press still held.
    void Show() override;

    bool IsTouch() const { return m_IsTouch; }

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    static void TakeTouchControl();

    Ref<Engine::Button> m_MyButton;
    bool m_IsTouch = false;
    Ref<Engine::Sprite> m_ButtonSprite;

    REFLECT(UIOChatButton, KuiObject, m_ButtonSprite, OnPressButton, OnReleaseButton, OnPushButton)
};

}  // namespace Korvex
