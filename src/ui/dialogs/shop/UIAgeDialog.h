#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "src/core/text/MessageIdFwd.h"
#include "src/ui/dialogs/UIDepthOfField.h"

namespace Engine {
class Button;
class Label;
class TextInput;
class Widget;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIDialog;
class UIWebViewDialog;

/// Asks a user who has no birthday registered for the year and month of birth, checks them against today, asks for
/// confirmation and registers them with the server. `IsShow` stays true until its close animation has ended; the
/// opener learns the outcome from its completion (false: registered) or cancel action.
class UIAgeDialog final : public UIDepthOfField {
public:
    static Ref<UIAgeDialog> Instantiate(Ref<SceneObject> parent);

    /// The message that refuses the typed year and month, or none when they may be registered. `yearLimit` is the
    /// year field's character limit; the current month itself is refused.
    static std::optional<MessageId> Validate(const std::string& year, const std::string& month, int yearLimit,
                                             const Engine::DateTime& now);

    void Open(const std::string& initialYear, const std::string& initialMonth, bool showDiamondTerms,
              Callback<void(bool)> onOkAction, Action onCloseAction);
    using UIDepthOfField::Open;
    void Close() override;

    void OnClickOk();
    void OnClickClose();
    void RequestUserBirthday(int year, int month, Callback<void(bool)> onComplete);
    void OnClickPaymentLaw();
    void OnClickCommercialTransactions();
    void OnClickGoldTos();
    void CloseWebView();

    Ref<UIDialog> Dialog();
    bool IsRequesting() const { return m_request; }

protected:
    void Initialize() override;
    void OnLateUpdate() override;

private:
    Ref<UIWebViewDialog> WebView();
    void OnConfirmed(bool hasError);

    Ref<DialogAnimationHelper> m_DialogAnimHelper;
    Ref<Engine::Label> m_LabelTitle;
    Ref<Engine::Label> m_LabelBody;
    Ref<Engine::Label> m_LabelAD;
    Ref<Engine::Label> m_LabelYear;
    Ref<Engine::Label> m_LabelMonth;
    Ref<Engine::TextInput> m_InputYear;
    Ref<Engine::TextInput> m_InputMonth;
    Ref<Engine::Widget> m_bg;
    std::vector<Ref<Engine::Button>> m_buttons;
    Action m_OnCloseAction;
    Callback<void(bool)> m_OnOkAction;
    Action m_OnCancelAction;
    Ref<UIDialog> m_dialog;
    Ref<UIWebViewDialog> m_webViewDialog;
    bool m_destroyWebView = false;
    bool m_request = false;

    REFLECT(UIAgeDialog, UIDepthOfField, m_DialogAnimHelper, m_LabelTitle, m_LabelBody, m_LabelAD, m_LabelYear,
            m_LabelMonth, m_InputYear, m_InputMonth, m_bg, m_buttons, m_dialog, OnClickOk, OnClickClose,
            OnClickPaymentLaw, OnClickCommercialTransactions, OnClickGoldTos)
};

/// The parental password: set it or remove it from the options, or ask for it before a purchase. Only the form of what
/// is typed is checked here; the server keeps and verifies the password, and nothing of it is kept on the device. Its
/// object is active from `Show` or `ShowCheckInput` until the end of its close animation.
class UIParentalPasswordSettingDialog final : public Component {
public:
    static Ref<UIParentalPasswordSettingDialog> Instantiate(Ref<SceneObject> parent);
    /// Whether a check entry has the form the purchase check accepts: ASCII letters and digits only.
    static bool IsAlphanumeric(const std::string& text);
    static bool CheckInputValueLength(const Ref<Engine::TextInput>& input);

    void Init();
    int Depth() const;
    void SetDepth(int depth);
    void Show(Action onClose);
    void ShowCheckInput(Callback<void(std::string)> onComplete, Action onClose);

    void OnCheckInputForSetPassword();
    void OnSetPassword();
    void OnCheckInputForResetPassword();
    void OnResetPassword();
    void OnCheckInputForCheckPassword();
    void OnClickClose();

private:
    Ref<UIDialog> Dialog();
    void Message(MessageId id, Action onResult = {});

    Ref<DialogAnimationHelper> m_ParentalPasswordSettingDialogAnim;
    Ref<Engine::Button> m_ButtonClose;
    Ref<Engine::Widget> m_LayoutOff;
    Ref<Engine::TextInput> m_InputSetPassword;
    Ref<Engine::TextInput> m_InputConfirm;
    Ref<Engine::Button> m_ButtonSetPassword;
    Ref<Engine::Widget> m_LayoutOn;
    Ref<Engine::TextInput> m_InputResetPassword;
    Ref<Engine::Button> m_ButtonResetPassword;
    Ref<Engine::Widget> m_LayoutCheck;
    Ref<Engine::TextInput> m_InputCheckPassword;
    Ref<Engine::Button> m_ButtonCheckPassword;
    Action m_OnClose;
    Callback<void(std::string)> m_OnCompleteInput;
    Ref<UIDialog> m_Dialog;
    Ref<Engine::Panel> m_Panel;
    bool m_ServerConnecting = false;

    REFLECT(UIParentalPasswordSettingDialog, Component, m_ParentalPasswordSettingDialogAnim, m_ButtonClose, m_LayoutOff,
            m_InputSetPassword, m_InputConfirm, m_ButtonSetPassword, m_LayoutOn, m_InputResetPassword,
            m_ButtonResetPassword, m_LayoutCheck, m_InputCheckPassword, m_ButtonCheckPassword, m_Dialog,
            OnCheckInputForSetPassword, OnSetPassword, OnCheckInputForResetPassword, OnResetPassword,
            OnCheckInputForCheckPassword, OnClickClose)
};

}  // namespace Korvex
