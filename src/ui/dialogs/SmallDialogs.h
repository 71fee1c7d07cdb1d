#pragma once

#include <string>
#include <vector>

#include "src/ui/dialogs/UIDepthOfField.h"

namespace Engine {
class Button;
class Label;
class Sprite;
class TextInput;
class Widget;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;

/// Asks for a line of text: a team or user name, a comment, a search.
class UIInputDialog final : public KuiPanel {
public:
    struct Setting {
        std::string caption;
        std::string operation;  ///< The instruction line.
        std::string init;
        int charaLimit = 0;
        bool isPermitReturn = false;  ///< Return breaks the line instead of deciding.
        Engine::Callback<std::string(const std::string&)> onConvert;
    };

    static Ref<UIInputDialog> Instantiate(Ref<SceneObject> parent);

    void Open(const Setting& setting, Engine::Callback<void(const std::string&)> onResult, Action onCancel);
    /// Only while open.
    void Close();
    bool IsDialogOpen() const { return m_IsDialogOpen; }

    void OnPushClose();
    void OnPushDecide();
    void OnChangeInput();
    void Resize();

protected:
    void Initialize() override {}

private:
    Ref<Engine::TextInput> m_input;
    Ref<Engine::Label> m_inputLabel;
    Ref<Engine::Label> m_captionLabel;
    Ref<Engine::Label> m_operationLabel;
    Ref<Engine::Widget> m_windowSprite;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Engine::Callback<void(const std::string&)> m_onResult;
    Engine::Callback<std::string(const std::string&)> m_onConvert;
    Action m_onCancel;
    int m_labelHeight = 0;
    bool m_IsDialogOpen = false;
    bool m_Converting = false;

    REFLECT(UIInputDialog, KuiPanel, m_input, m_inputLabel, m_captionLabel, m_operationLabel, m_windowSprite,
            m_dialogAnimationHelper, OnPushClose, OnPushDecide, OnChangeInput)
};

/// One line of message, such as a give-up notice.
class UILineDialog final : public KuiPanel {
public:
    /// An empty message keeps the one before.
    void Open(const std::string& msg);
    void Close(bool immediate);
    void SetScale(float x, float y, float z);
    void SetOffset(float x, float y, float z);
    /// Adds to the depth of every sprite beneath, inactive ones too.
    void AddDepth(int depth);

protected:
    void Initialize() override;

private:
    Ref<Engine::Label> m_message;
    Ref<DialogAnimationHelper> m_animHelper;

    REFLECT(UILineDialog, KuiPanel, m_message, m_animHelper)
};

/// The request to review the app in the store, opened by a server popup.
class UIReviewDialog final : public UIDepthOfField {
public:
    static Ref<UIReviewDialog> Instantiate(Ref<SceneObject> parent);

    /// Nothing while it is shown. `onCloseAction` runs once it has closed, by either button.
    void Open(Engine::Callback<void(bool)> onOkAction, Action onCloseAction);
    using UIDepthOfField::Open;
    void Close() override;
    void OnClickOk();
    void OnClickClose();

protected:
    void Initialize() override;

private:
    Ref<DialogAnimationHelper> m_DialogAnimHelper;
    Ref<Engine::Label> m_LabelTitle;
    Ref<Engine::Label> m_LabelBody;
    Ref<Engine::Widget> m_bg;
    std::vector<Ref<Engine::Button>> m_buttons;
    Engine::Callback<void(bool)> m_OnOkAction;
    Action m_OnCancelAction;
    bool m_Closing = false;

    REFLECT(UIReviewDialog, UIDepthOfField, m_DialogAnimHelper, m_LabelTitle, m_LabelBody, m_bg, m_buttons, OnClickOk,
            OnClickClose)
};

/// A sample window of the menu: a text and a close button.
class UIMenuSampleDialog final : public Component {
public:
    static Ref<UIMenuSampleDialog> Instantiate(Ref<SceneObject> parent);

    void SetSampleText(const std::string& text);
    void Open(Action onClosed);
    /// `onClosed` runs once the closing has played.
    void Close();
    void OnClickClose();

    void OnEnabled() override;

private:
    std::vector<Ref<Engine::Button>> m_buttons;
    Ref<Engine::Label> m_labelSample;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Action m_onClosedAction;

    REFLECT(UIMenuSampleDialog, Component, m_buttons, m_labelSample, m_dialogAnimationHelper, OnClickClose)
};

/// A message that blocks input behind it while the caches are cleared.
class UIBlocker final : public KuiPanel {
public:
    static Ref<UIBlocker> Instantiate(Ref<SceneObject> parent);

    void Open(const std::string& body);
    void SetBody(const std::string& body);
    void Close();
    void SetDepth(int depth) override;

protected:
    void Initialize() override {}

private:
    Ref<Engine::Label> bodyLabel;

    REFLECT(UIBlocker, KuiPanel, bodyLabel)
};

}  // namespace Korvex
