#include "src/outgame/career/menu/UICareerMenuDialog.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "src/game/scene/System.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(UICareerMenuDialog)

void UICareerMenuDialog::Initialize() {
    UIDepthOfField::Initialize();
    if (m_panel) m_panel->SetDepth(kPanelDepth);
    for (const Ref<Engine::Button>& button : m_disableButtons) {
        if (button) button->SetInteractable(false);
    }
}

void UICareerMenuDialog::OnEnabled() {
    UIDepthOfField::OnEnabled();
    EnableButtons(true);
}

void UICareerMenuDialog::EnableButtons(bool enabled) {
    for (const Ref<Engine::Button>& button : m_buttons) {
        if (button) button->SetInteractable(enabled);
    }
}

Ref<UIDialog> UICareerMenuDialog::Dialog() {
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(&Object()));
        if (m_dialog && m_panel) m_dialog->SetDepth(m_panel->Depth() + 1);
    }
    return m_dialog;
}

void UICareerMenuDialog::Show() {
    UIDepthOfField::Show();
    Open();
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
}

void UICareerMenuDialog::Hide() {
    Close();
    const Action closed = Bind(this, [this] {
        KuiPanel::Hide();
        Action done = std::move(m_OnClosed);
        m_OnClosed = {};
        if (done) done();
    });
    if (m_dialogAnimationHelper && IsShow()) {
        m_dialogAnimationHelper->PlayBack(false, closed);
    } else {
        closed();
    }
}

void UICareerMenuDialog::OnClickClose() {
    Hide();
}

void UICareerMenuDialog::OnClickTitle() {
    const Ref<UIDialog> dialog = Dialog();
    if (!dialog) return;
    EnableButtons(false);
    dialog->Open("中断", "中断してホームに戻ります。\nよろしいですか？", UIDialog::Type::YesNo,
                 Bind(this, [this](UIDialog::Result result) {
                     if (result == UIDialog::Result::Yes) {
                         System::ForceJumpToHome();
                     } else {
                         EnableButtons(true);
                     }
                 }));
}

}  // namespace Korvex
