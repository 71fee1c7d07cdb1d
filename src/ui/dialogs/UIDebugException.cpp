#include "src/ui/dialogs/UIDebugException.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIDebugExceptionDialog, UIDebugException)

void UIDebugException::Show(const std::string& title, const std::string& message, Action onResultAction) {
    if (dialog) dialog->Open(title, message, std::move(onResultAction));
}

void UIDebugExceptionDialog::Initialize() {
    if (m_initialized) return;
    m_initialized = true;
    UIDialogBase::Initialize();
    if (!m_buttonOK && m_buttonNullOK) {
        const std::string ok = MessageOr(MessageId::DIALOG_BUTTON_OK, "OK");
        m_buttonOK = InstantiateButton(m_labelOK, m_buttonNullOK->Object(), ok,
                                       Bind(this, &UIDebugExceptionDialog::OnButtonOK), false);
    }
    const Ref<Engine::Panel> panel = m_panel ? m_panel : m_Panel;
    if (panel) panel->SetDepth(kDepth);
}

void UIDebugExceptionDialog::Open(const std::string& title, const std::string& message, Action onResultAction) {
    if (!m_initialized) Initialize();
    try {
        UIDialogBase::Open(Bind(this, &UIDebugExceptionDialog::OpenCallback));
        m_onResultAction = std::move(onResultAction);
        KuiTools::SetLabelText(m_labelSysInfo, title);
        KuiTools::SetLabelText(m_labelBody, message);
    } catch (const std::exception&) {
        OnError();
    }
}

void UIDebugExceptionDialog::OpenCallback() {
    try {
        if (m_buttonNullOK) {
            m_buttonNullOK->UpdateAnchor();
        }
        if (m_labelSysInfo) m_labelSysInfo->UpdateAnchor();
        if (m_labelBody) m_labelBody->UpdateAnchor();
        if (!m_buttonOK) throw std::runtime_error("the dialog has no OK button");
        m_buttonOK->SetInteractable(true);
        m_buttonOK->Object().SetActive(true);
    } catch (const std::exception&) {
        OnError();
    }
}

void UIDebugExceptionDialog::OnError() {
    // Never leave the window without a way out.
    if (!m_buttonOK) {
        OnButtonOK();
        return;
    }
    m_buttonOK->SetInteractable(true);
    m_buttonOK->Object().SetActive(true);
}

void UIDebugExceptionDialog::OnButtonOK() {
    Close();
}

void UIDebugExceptionDialog::OnClosedAction() {
    if (m_onResultAction) m_onResultAction();
    UIDialogBase::OnClosedAction();
}

void UIDebugExceptionDialog::SetRenderQ(int startAt) {
    if (m_panel) m_panel->SetStartingRenderQueue(startAt);
}

}  // namespace Korvex
