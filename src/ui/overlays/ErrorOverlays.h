#pragma once

#include <string>

#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/panel/KuiSystemPanel.h"

namespace Korvex {

class UISupportDialog;

/// The one message box of every error the app shows, above everything. An error raised while another is shown waits
/// until the first has been answered and has closed.
class UIErrorDialog final : public KuiSystemPanel {
public:
    void Open(const std::string& title, const std::string& message, UIDialog::Type type,
              UIDialog::ResultCallback onResultAction);
    bool IsShow() const override;
    Ref<UIDialog> Dialog() const { return m_Dialog; }

protected:
    void OnAwake() override;

private:
    Ref<UIDialog> m_Dialog;
    Ref<SceneObject> m_DialogTemplate;  ///< Else the dialog template of the screens.

    REFLECT(UIErrorDialog, KuiSystemPanel, m_Dialog, m_DialogTemplate)
};

/// The error box with a link to support.
class UIErrorSupportDialog final : public KuiSystemPanel {
public:
    void Open(const std::string& title, const std::string& message, Action onResultAction);
    bool IsShow() const override;
    Ref<UISupportDialog> Dialog() const { return m_Dialog; }

protected:
    void OnAwake() override;

private:
    Ref<UISupportDialog> m_Dialog;
    Ref<SceneObject> m_DialogTemplate;

    REFLECT(UIErrorSupportDialog, KuiSystemPanel, m_Dialog, m_DialogTemplate)
};

}  // namespace Korvex
