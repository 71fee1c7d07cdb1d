#pragma once

#include <string>

#include "src/outgame/title/transfer/AccountDialog.h"

namespace Engine {
class Label;
class PopupList;
}  // namespace Engine

namespace Korvex {

/// A support form for a user who cannot start the game on a new installation: seven entries about the account,
/// composed into a mail for the device's mail app. Nothing goes to the game server.
class UILoginFormDialog final : public AccountDialog {
public:
    /// One entry: its input, the hint shown while it is empty, and its title.
    struct LoginFormInput {
        Ref<Engine::TextInput> m_input;
        Ref<SceneObject> m_holder;
        Ref<Engine::Label> m_title;
        REFLECT_RECORD(LoginFormInput, void, m_input, m_holder, m_title)
    };
    struct LoginFormYearInput {
        Ref<Engine::TextInput> m_inputYear;
        Ref<Engine::TextInput> m_inputMonth;
        Ref<Engine::Label> m_title;
        REFLECT_RECORD(LoginFormYearInput, void, m_inputYear, m_inputMonth, m_title)
    };

    /// Also runs `Init`.
    static Ref<UILoginFormDialog> Instantiate(Ref<SceneObject> parent);
    void Init();
    void Open(Action onClose);
    void OnClickClose() override;

    void OnChangeName() { Clean(m_nameInput); }
    void OnChangeRank() { Clean(m_rankInput); }
    void OnChangeId() { Clean(m_idInput); }
    void OnChangeTime() { Clean(m_timeInput); }
    void OnChangeLogin() { Clean(m_loginInput); }
    void OnChangeDevice() { Clean(m_deviceInput); }
    void OnChangeYear();
    void OnChangeMonth();
    void OnPushSend();

    /// The mail's body from the entries, as `OnPushSend` composes it.
    std::string ComposeBody() const;

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_dialogAnimationHelper; }

private:
    static void Clean(const LoginFormInput& entry);
    static void CleanInput(const Ref<Engine::TextInput>& input);

    LoginFormInput m_nameInput;
    LoginFormInput m_rankInput;
    LoginFormInput m_idInput;
    LoginFormYearInput m_yearInput;
    LoginFormInput m_timeInput;
    LoginFormInput m_loginInput;
    LoginFormInput m_deviceInput;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<Engine::Button> m_closeButton;
    Ref<Engine::Label> m_titleLabel;

    REFLECT(UILoginFormDialog, AccountDialog, m_nameInput, m_rankInput, m_idInput, m_yearInput, m_timeInput,
            m_loginInput, m_deviceInput, m_dialogAnimationHelper, m_closeButton, m_titleLabel, OnChangeName,
            OnChangeRank, OnChangeId, OnChangeTime, OnChangeLogin, OnChangeDevice, OnChangeYear, OnChangeMonth,
            OnPushSend)
};

class UIRegisterKorvexAccountAuthDialog;
class UIRegisterContactUsDialog;

/// The account-authentication menu: log in to a house account, or ask for help with a lost password.
class UIRegisterAccountAuthDialog final : public AccountDialog {
public:
    static Ref<UIRegisterAccountAuthDialog> Instantiate(Ref<SceneObject> parent);
    void Init() {}
    void Show(Action onClose);
    void EnableButtons(bool enable) { EnableAll(m_Buttons, enable); }
    void OnClickKorvexAccountAuth();
    void OnClickGoogleAccountAuth() { EnableButtons(true); }
    void OnClickContactUs();

    Ref<UIRegisterKorvexAccountAuthDialog> RegisterKorvexAccountAuthDialog();
    Ref<UIRegisterContactUsDialog> RegisterContactUsDialog();

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_RegisterAccountAuthDialogAnim; }

private:
    std::vector<Ref<Engine::Button>> m_Buttons;
    Ref<DialogAnimationHelper> m_RegisterAccountAuthDialogAnim;
    Ref<UIRegisterKorvexAccountAuthDialog> m_RegisterKorvexAccountAuthDialog;
    Ref<UIRegisterContactUsDialog> m_RegisterContactUsDialog;

    REFLECT(UIRegisterAccountAuthDialog, AccountDialog, m_Buttons, m_RegisterAccountAuthDialogAnim,
            OnClickKorvexAccountAuth, OnClickGoogleAccountAuth, OnClickContactUs)
};

/// Logs in to a house account with its mail address and password; the account then becomes this installation's.
class UIRegisterKorvexAccountAuthDialog final : public AccountDialog {
public:
    static Ref<UIRegisterKorvexAccountAuthDialog> Instantiate(Ref<SceneObject> parent);
    void Init();
    void Show(Action onClose);
    void OnCheckInput();
    void OnClickKorvexAccountAuth();
    bool IsServerConnecting() const { return m_ServerConnecting; }

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_RegisterKorvexAccountSettingDialogAnim; }

private:
    Ref<Engine::Button> m_ButtonClose;
    Ref<Engine::TextInput> m_InputMail;
    Ref<Engine::TextInput> m_InputPassword;
    Ref<Engine::Button> m_ButtonOk;
    Ref<DialogAnimationHelper> m_RegisterKorvexAccountSettingDialogAnim;
    bool m_ServerConnecting = false;

    REFLECT(UIRegisterKorvexAccountAuthDialog, AccountDialog, m_ButtonClose, m_InputMail, m_InputPassword, m_ButtonOk,
            m_RegisterKorvexAccountSettingDialogAnim, OnCheckInput, OnClickKorvexAccountAuth)
};

/// A support mail for a lost password.
class UIRegisterContactUsDialog final : public AccountDialog {
public:
    static constexpr int REGISTER_ACCOUNT_TYPE = 2;
    static constexpr int SECRET_QUESTION_TYPE_MAX = 4;

    static Ref<UIRegisterContactUsDialog> Instantiate(Ref<SceneObject> parent);
    /// Opens the mail app with the address, and the subject and body escaped.
    static void SendEmail(const std::string& address, const std::string& subject, const std::string& body);

    void Init();
    void Show(Action onClose);
    void OnCheckInput();
    void OnChangeAccountType();
    void OnChangeSecretQuestionType();
    void OnClickContactUs();
    /// The mail's body, as `OnClickContactUs` composes it.
    std::string ComposeBody() const;

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_RegisterContactUsDialogAnim; }

private:
    Ref<Engine::Button> m_ButtonClose;
    Ref<Engine::PopupList> m_AccountTypeList;
    Ref<Engine::Label> m_AccountType;
    Ref<Engine::TextInput> m_InputMail;
    Ref<Engine::TextInput> m_UserName;
    Ref<Engine::TextInput> m_UserLevel;
    Ref<Engine::PopupList> m_SecretQuestionTypeList;
    Ref<Engine::Label> m_SecretQuestionType;
    Ref<Engine::TextInput> m_InputSecretQuestionAnswer;
    Ref<Engine::Button> m_ButtonOk;
    Ref<DialogAnimationHelper> m_RegisterContactUsDialogAnim;

    REFLECT(UIRegisterContactUsDialog, AccountDialog, m_ButtonClose, m_AccountTypeList, m_AccountType, m_InputMail,
            m_UserName, m_UserLevel, m_SecretQuestionTypeList, m_SecretQuestionType, m_InputSecretQuestionAnswer,
            m_ButtonOk, m_RegisterContactUsDialogAnim, OnCheckInput, OnChangeAccountType, OnChangeSecretQuestionType,
            OnClickContactUs)
};

/// Fills a choice list with the texts of `stem` followed by 1 to `count`.
void FillChoices(const Ref<Engine::PopupList>& list, std::string_view stem, int count);
/// Chooses the list's first item.
void SelectFirstChoice(const Ref<Engine::PopupList>& list);
/// The number of the chosen item, counted from 1; 1 when nothing is chosen.
int ChosenNumber(const Ref<Engine::PopupList>& list);

}  // namespace Korvex
