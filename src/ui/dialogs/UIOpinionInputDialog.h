#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class TextInput;
}  // namespace Engine

namespace Korvex {

class UIDialog;

/// The box where the user types free-text feedback and posts it to the server. The opinion entry of the main menu and
/// the in-app browser open it; it is destroyed after every close, and its owners make a new one the next time. An
/// empty text is refused here and nothing is sent.
class UIOpinionInputDialog final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "UIOpinionInputDialog";
    static constexpr int kDialogDepth = 2010;

    /// A new, hidden dialog under `parent`.
    static Ref<UIOpinionInputDialog> Instantiate(Ref<SceneObject> parent);
    void Open();
    void Close();
    void OnButtonOK();
    void OnButtonClose() { Close(); }

    Ref<UIDialog> MessageDialog() const { return m_dialog; }

protected:
    void Initialize() override;

private:
    Ref<UIDialog> Dialog();

    Ref<Engine::TextInput> m_opinion;
    Ref<UIDialog> m_dialog;

    REFLECT(UIOpinionInputDialog, KuiPanel, m_opinion, OnButtonOK, OnButtonClose)
};

/// A one-button developers' panel that switches the batting input mode stored on the device.
class UIDebugOption final : public KuiPanel {
public:
    /// The label's text for a mode: its name on two lines, empty for an unknown one.
    static std::string ModeText(int mode);

    void ChangeModeText(int mode);
    void OnPushModeChange();

protected:
    void Initialize() override;

private:
    Ref<Engine::Label> m_LabelModeChange;
    int m_CurrentInputMode = 0;

    REFLECT(UIDebugOption, KuiPanel, m_LabelModeChange, OnPushModeChange)
};

}  // namespace Korvex
