#include "src/outgame/title/transfer/AccountDialog.h"

#include <algorithm>

#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "src/core/text/MessageManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(AccountDialog)

namespace {

/// The message box stands this far above the dialog's panel.
constexpr int kMessageDepthAbove = 2;

}  // namespace

void AccountDialog::OnClickClose() {
    if (m_OnClose) m_OnClose();
    PlayClose();
}

bool AccountDialog::IsOpen() const {
    return Object().ActiveInHierarchy();
}

void AccountDialog::PlayOpen() {
    if (const Ref<DialogAnimationHelper> animation = Animation()) {
        animation->Play(false, {});
    } else {
        Object().SetActive(true);
    }
}

void AccountDialog::PlayClose() {
    if (const Ref<DialogAnimationHelper> animation = Animation()) {
        animation->PlayBack(false, {});
    } else {
        Object().SetActive(false);
    }
}

Ref<Engine::Panel> AccountDialog::DialogPanel() {
    if (!m_Panel) m_Panel = Object().GetComponent<Engine::Panel>();
    return m_Panel;
}

Ref<UIDialog> AccountDialog::Dialog() {
    if (m_Dialog) return m_Dialog;
    m_Dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
    if (m_Dialog) {
        // Placed in the dialog as its own widgets are; kept where the template stood, it would lie outside the view.
        m_Dialog->Object().ResetLocalTransform();
        const Ref<Engine::Panel> panel = DialogPanel();
        m_Dialog->SetDepth((panel ? panel->Depth() : 0) + kMessageDepthAbove);
    }
    return m_Dialog;
}

void AccountDialog::ShowError(const std::string& message, Action onClose) {
    if (!UIManager::IsValid()) {
        if (onClose) onClose();
        return;
    }
    UIManager::I()->ShowErrorDialog("", message, UIDialog::Type::Ok, [onClose](UIDialog::Result) {
        if (onClose) onClose();
    });
}

void AccountDialog::ShowMessage(const std::string& message, Action onClose) {
    const Ref<UIDialog> dialog = Dialog();
    if (!dialog) {
        if (onClose) onClose();
        return;
    }
    // A child dialog still open over this one, such as the number entry whose take-over this message reports, would
    // cover the message and its OK: the message stands above the highest of them.
    const Ref<Engine::Panel> own = DialogPanel();
    int depth = (own ? own->Depth() : 0) + kMessageDepthAbove;
    for (const Ref<Engine::Panel>& panel : Object().GetComponentsInChildren<Engine::Panel>()) {
        if (panel != own && !panel->Object().IsChildOf(dialog->Object())) {
            depth = std::max(depth, panel->Depth() + kMessageDepthAbove);
        }
    }
    dialog->SetDepth(depth);
    dialog->Open("", message, UIDialog::Type::Ok, [onClose](UIDialog::Result) {
        if (onClose) onClose();
    });
}

std::string AccountDialog::Text(std::string_view key) {
    return MessageOr(key, key);
}

void AccountDialog::SetInteractable(const Ref<Engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void AccountDialog::EnableAll(const std::vector<Ref<Engine::Button>>& buttons, bool enable) {
    for (const Ref<Engine::Button>& button : buttons) SetInteractable(button, enable);
}

std::string AccountDialog::ValueOf(const Ref<Engine::TextInput>& input) {
    return input ? input->GetValue() : std::string();
}

void AccountDialog::Empty(const Ref<Engine::TextInput>& input) {
    if (input) input->SetValue("");
}

}  // namespace Korvex
