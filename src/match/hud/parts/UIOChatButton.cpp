/*
 * Claims touch control through UIManager when the button is pressed, on each update while it is
 * held, and on release. The flag m_IsTouch carries the press from one event to the other.
 */
#include "src/match/hud/parts/UIOChatButton.h"

#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(UIOChatButton)

void UIOChatButton::Initialize() {
    m_MyButton = GetComponent<Engine::Button>();
    if (!m_ButtonSprite) m_ButtonSprite = GetComponent<Engine::Sprite>();
    m_IsTouch = false;
}

void UIOChatButton::TakeTouchControl() {
    if (UIManager::IsValid()) UIManager::I()->TakeTouchControl();
}

void UIOChatButton::OnPressButton() {
    m_IsTouch = true;
    TakeTouchControl();
}

void UIOChatButton::OnReleaseButton() {
    m_IsTouch = false;
    // Claimed once more, because OnUpdate stops claiming as soon as the flag is down.
    TakeTouchControl();
}

void UIOChatButton::OnUpdate() {
    if (m_IsTouch) TakeTouchControl();
}

void UIOChatButton::Show() {
    m_IsTouch = false;
    KuiObject::Show();
}

void UIOChatButton::SetButtonEnabled(bool v) {
    if (m_MyButton) m_MyButton->SetEnabled(v);
}

}  // namespace Korvex
