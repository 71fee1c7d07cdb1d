/*
 * Opens the time-out menu on a press by showing the TimePause panel and then calling Open on the
 * menu, unless InGameUI is absent or its Fade panel is up.
 */
#include "src/match/hud/UIInGameConfigButton.h"

#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UITimeMenu.h"

namespace Korvex {

REGISTER(UIInGameConfigButton)

void UIInGameConfigButton::OnPushConfig() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (!ui || ui->IsShowUI(InGameUI::UIType::Fade)) return;
    ui->ShowUI(InGameUI::UIType::TimePause);
    if (const Ref<UITimeMenu> menu = ui->GetUITimeMenu()) menu->Open();
}

void UIInGameConfigButton::ChangeLayout(bool) {
    if (m_normalTransform) Object().SetLocalPosition(m_normalTransform->LocalPosition());
}

}  // namespace Korvex
