/*
 * Defines the house-account dialogs on top of AccountDialog: one menu leads to the form that makes
 * an account, another dialog leads to the forms that change its password and its secret question.
 * Each class gives its own animation to the base through Animation(), and PlayOpen and PlayClose
 * in the base drive it. Widgets and click handlers are listed in REFLECT, while child dialogs,
 * callbacks and request marks are left out because the code sets them at run time. The usual order
 * is Instantiate, Init, then Show for each opening.
 */
#pragma once

#include "src/outgame/title/transfer/AccountDialog.h"

namespace Engine {
class Label;
class PopupList;
}  // namespace Engine

namespace Korvex {

// Named ahead because the dialogs that open these forms come before the forms' definitions.
class UIKorvexAccountSettingDialog;
class UIKorvexAccountPasswordDialog;
class UIKorvexAccountSecretQuestionDialog;

/// The account settings menu: its house-account button makes a house account.
class UIAccountSettingDialog final : public AccountDialog {
public:
    // The dialog comes back switched off; Show makes it visible.
    static Ref<UIAccountSettingDialog> Instantiate(Ref<SceneObject> parent);
    // Empty, since the menu has no question list to fill; opening it without this call is fine.
    void Init() {}
    // `onClose` runs when the menu is closed, before the closing animation starts.
    void Show(Action onClose);
    // Null entries in the list are skipped.
    void EnableButtons(bool enable) { EnableAll(m_Buttons, enable); }
    void OnClickKorvexAccountSetting();
    void OnClickGoogleAccountSetting() { EnableButtons(true); }

    // Makes the form on first use. The result can be null, so callers test it before use.
    Ref<UIKorvexAccountSettingDialog> KorvexAccountSettingDialog();

protected:
    // When this is null the base switches the object on and off directly instead of animating it.
    Ref<DialogAnimationHelper> Animation() const override { return m_AccountSettingDialogAnim; }

private:
    std::vector<Ref<Engine::Button>> m_Buttons;
    Ref<DialogAnimationHelper> m_AccountSettingDialogAnim;
    // Lives under this dialog's object and is reused from one opening to the next.
    Ref<UIKorvexAccountSettingDialog> m_KorvexAccountSettingDialog;

    REFLECT(UIAccountSettingDialog, AccountDialog, m_Buttons, m_AccountSettingDialogAnim, OnClickKorvexAccountSetting,
            OnClickGoogleAccountSetting)
};

/// Makes the house account: a mail address, a password twice, a secret question and its answer.
class UIKorvexAccountSettingDialog final : public AccountDialog {
public:
    // The number of questions given to FillChoices; the form that changes the question has a
    // constant of its own that must agree with this one.
    static constexpr int SECRET_QUESTION_TYPE_MAX = 4;

    static Ref<UIKorvexAccountSettingDialog> Instantiate(Ref<SceneObject> parent);
    // Call it once, before the first Show: it fills the question list.
    void Init();
    // After an account is made only `onSuccess` runs; closing by the button runs only `onClose`.
    void Show(Action onSuccess, Action onClose);
    void OnChangeSecretQuestionType();
    // Sets the OK button from the present contents alone, so it may be run at any time and any
    // number of times.
    void OnCheckInput();
    void OnClickKorvexAccountCreate();
    // True from the create click until the answer arrives or Show resets the form.
    bool IsServerConnecting() const { return m_ServerConnecting; }

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_KorvexAccountSettingDialogAnim; }

private:
    Ref<Engine::Button> m_ButtonClose;
    Ref<Engine::TextInput> m_InputMail;
    Ref<Engine::TextInput> m_InputPassword;
    // The password typed a second time, sent beside the first and not compared here.
    Ref<Engine::TextInput> m_InputConfirm;
    Ref<Engine::PopupList> m_SecretQuestionTypeList;
    // Shows the chosen question; OnChangeSecretQuestionType copies the text from the list.
    Ref<Engine::Label> m_SecretQuestionType;
    Ref<Engine::TextInput> m_InputSecretQuestionAnswer;
    Ref<Engine::Button> m_ButtonOk;
    Ref<DialogAnimationHelper> m_KorvexAccountSettingDialogAnim;
    // Kept apart from the inherited m_OnClose so that a plain close is not taken for a new
    // account.
    Action m_OnSuccess;
    bool m_ServerConnecting = false;

    REFLECT(UIKorvexAccountSettingDialog, AccountDialog, m_ButtonClose, m_InputMail, m_InputPassword, m_InputConfirm,
            m_SecretQuestionTypeList, m_SecretQuestionType, m_InputSecretQuestionAnswer, m_ButtonOk,
            m_KorvexAccountSettingDialogAnim, OnChangeSecretQuestionType, OnCheckInput, OnClickKorvexAccountCreate)
};

/// Shows the linked mail address and opens the two change dialogs.
class UIKorvexAccountDialog final : public AccountDialog {
public:
    static Ref<UIKorvexAccountDialog> Instantiate(Ref<SceneObject> parent);
    void Init() {}
    // Fetches the linked mail address on each call, so the label follows the current account.
    void Show(Action onClose);
    void EnableButtons(bool enable) { EnableAll(m_Buttons, enable); }
    void OnClickKorvexPasswordSetting();
    void OnClickKorvexSecretQuestionSetting();

    // Null when the form could not be made; a later call tries again.
    Ref<UIKorvexAccountPasswordDialog> KorvexAccountPasswordDialog();
    Ref<UIKorvexAccountSecretQuestionDialog> KorvexAccountSecretQuestionDialog();

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_KorvexAccountDialogAnim; }

private:
    std::vector<Ref<Engine::Button>> m_Buttons;
    Ref<Engine::Label> m_LabelMail;
    Ref<DialogAnimationHelper> m_KorvexAccountDialogAnim;
    Ref<UIKorvexAccountPasswordDialog> m_KorvexAccountPasswordDialog;
    Ref<UIKorvexAccountSecretQuestionDialog> m_KorvexAccountSecretQuestionDialog;

    REFLECT(UIKorvexAccountDialog, AccountDialog, m_Buttons, m_LabelMail, m_KorvexAccountDialogAnim,
            OnClickKorvexPasswordSetting, OnClickKorvexSecretQuestionSetting)
};

/// Changes the house account's password: the current one, then the new one twice.
class UIKorvexAccountPasswordDialog final : public AccountDialog {
public:
    static constexpr int SECRET_QUESTION_TYPE_MAX = 4;

    static Ref<UIKorvexAccountPasswordDialog> Instantiate(Ref<SceneObject> parent);
    // Has no list to fill and only caches the panel.
    void Init() { DialogPanel(); }
    void Show(Action onClose);
    void OnCheckInput();
    void OnClickKorvexAccountPasswordUpdate();

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_KorvexAccountPasswordDialogAnim; }

private:
    Ref<Engine::Button> m_ButtonClose;
    // The password in use now, not the new one.
    Ref<Engine::TextInput> m_InputPassword;
    Ref<Engine::TextInput> m_InputNewPassword;
    // Repeats m_InputNewPassword; both are sent.
    Ref<Engine::TextInput> m_InputConfirm;
    Ref<Engine::Button> m_ButtonOk;
    Ref<DialogAnimationHelper> m_KorvexAccountPasswordDialogAnim;
    // Drops further clicks while a change request is waiting for its answer.
    bool m_ServerConnecting = false;

    REFLECT(UIKorvexAccountPasswordDialog, AccountDialog, m_ButtonClose, m_InputPassword, m_InputNewPassword,
            m_InputConfirm, m_ButtonOk, m_KorvexAccountPasswordDialogAnim, OnCheckInput,
            OnClickKorvexAccountPasswordUpdate)
};

/// Changes the house account's secret question and its answer.
class UIKorvexAccountSecretQuestionDialog final : public AccountDialog {
public:
    static constexpr int SECRET_QUESTION_TYPE_MAX = 4;

    static Ref<UIKorvexAccountSecretQuestionDialog> Instantiate(Ref<SceneObject> parent);
    // Must precede the first Show, which resets the list filled here.
    void Init();
    void Show(Action onClose);
    void OnChangeSecretQuestionType();
    // Looks at the answer only, because a question is already selected.
    void OnCheckInput();
    void OnClickKorvexAccountSecretQuestionUpdate();

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_KorvexAccountSecretQuestionDialogAnim; }

private:
    Ref<Engine::Button> m_ButtonClose;
    Ref<Engine::PopupList> m_SecretQuestionTypeList;
    // Holds a copy of the list's chosen text, refreshed by OnChangeSecretQuestionType.
    Ref<Engine::Label> m_SecretQuestionType;
    Ref<Engine::TextInput> m_InputSecretQuestionAnswer;
    Ref<Engine::Button> m_ButtonOk;
    Ref<DialogAnimationHelper> m_KorvexAccountSecretQuestionDialogAnim;
    bool m_ServerConnecting = false;

    REFLECT(UIKorvexAccountSecretQuestionDialog, AccountDialog, m_ButtonClose, m_SecretQuestionTypeList,
            m_SecretQuestionType, m_InputSecretQuestionAnswer, m_ButtonOk, m_KorvexAccountSecretQuestionDialogAnim,
            OnChangeSecretQuestionType, OnCheckInput, OnClickKorvexAccountSecretQuestionUpdate)
};

}  // namespace Korvex
