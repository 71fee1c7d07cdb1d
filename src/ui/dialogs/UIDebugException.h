#pragma once

#include <string>

#include "src/ui/dialogs/UIDialogBase.h"

namespace Engine {
class Button;
class Label;
class Panel;
class Widget;
}  // namespace Engine

namespace Korvex {

/// A window that shows an exception: a line of system information, the message and OK. Whatever fails while it is
/// filled or laid out, it keeps a way to close it.
class UIDebugExceptionDialog final : public UIDialogBase {
public:
    static constexpr int kDepth = 20000;

    void Open(const std::string& title, const std::string& message, Action onResultAction);
    using UIDialogBase::Open;
    void OpenCallback();
    void OnError();
    void OnButtonOK();
    void SetRenderQ(int startAt);
    Ref<Engine::Button> OkButton() const { return m_buttonOK; }

protected:
    void Initialize() override;
    void OnClosedAction() override;

private:
    Ref<Engine::Label> m_labelSysInfo;
    Ref<Engine::Label> m_labelBody;
    Ref<Engine::Widget> m_buttonNullOK;
    Ref<Engine::Button> m_buttonOK;
    Ref<Engine::Label> m_labelOK;
    Ref<Engine::Panel> m_panel;
    Action m_onResultAction;
    bool m_initialized = false;

    REFLECT(UIDebugExceptionDialog, UIDialogBase, m_labelSysInfo, m_labelBody, m_buttonNullOK, m_buttonOK, m_panel,
            OnButtonOK)
};

/// Holds the debug exception dialog and opens it.
class UIDebugException final : public Component {
public:
    void Show(const std::string& title, const std::string& message, Action onResultAction);

private:
    Ref<UIDebugExceptionDialog> dialog;

    REFLECT(UIDebugException, Component, dialog)
};

}  // namespace Korvex
