#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/outgame/title/transfer/AccountDialog.h"

namespace Korvex {

class UILoginFormDialog;
class UIRegisterAccountAuthDialog;
class UIAccountSettingDialog;
class UIKorvexAccountDialog;
struct UserAcountResponsModel;
struct UserMigrationResponsModel;

/// Takes an account over onto this installation: through the game-service account, or a transfer number and its
/// password; or opens the support form.
class UIAdvRegDialog final : public AccountDialog {
public:
    static Ref<UIAdvRegDialog> Instantiate(Ref<SceneObject> parent);
    void Init() {}

    void Open(Action onClose);
    void EnableButtons(bool enable) { EnableAll(m_Buttons, enable); }

    void OnClickSameButton();
    void OnClickDifferentButton();
    void OnClickContactButton();
    /// Opens the log-in to a house account.
    void OnClickAccountAuthButton();
    /// Open the house account's settings menu, and its mail address with the two change dialogs.
    void OnClickAccountSettingButton();
    void OnClickHouseAccountButton();
    /// Applies a take-over reply; `byNumber` when it came through a transfer number. `onRefused` runs when an error
    /// box that the reply leads to is closed.
    void saveUserData(const std::shared_ptr<UserAcountResponsModel>& response, bool byNumber, Action onRefused);

    Ref<class UIAdvRegInputDialog> AdvRegInputDialog();
    Ref<UILoginFormDialog> loginFormDialog();
    Ref<UIRegisterAccountAuthDialog> AccountAuthDialog();
    Ref<UIAccountSettingDialog> AccountSettingDialog();
    Ref<UIKorvexAccountDialog> KorvexAccountDialog();

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_AccountSettingDialogAnim; }

private:
    void OnAccountFound();
    void SignInAgain();

    std::vector<Ref<Engine::Button>> m_Buttons;
    Ref<SceneObject> m_iosRoot;
    Ref<SceneObject> m_androidRoot;
    Ref<DialogAnimationHelper> m_AccountSettingDialogAnim;
    Ref<class UIAdvRegInputDialog> m_AdvRegInputDialog;
    Ref<UILoginFormDialog> m_loginFormDialog;
    Ref<UIRegisterAccountAuthDialog> m_AccountAuthDialog;
    Ref<UIAccountSettingDialog> m_AccountSettingDialog;
    Ref<UIKorvexAccountDialog> m_KorvexAccountDialog;

    REFLECT(UIAdvRegDialog, AccountDialog, m_Buttons, m_iosRoot, m_androidRoot, m_AccountSettingDialogAnim,
            OnClickSameButton, OnClickDifferentButton, OnClickContactButton, OnClickAccountAuthButton,
            OnClickAccountSettingButton, OnClickHouseAccountButton)
};

/// The transfer number, in four parts, and its password.
class UIAdvRegInputDialog final : public AccountDialog {
public:
    static constexpr int kPasswordShortest = 8;

    static Ref<UIAdvRegInputDialog> Instantiate(Ref<SceneObject> parent);
    void Init() {}

    void Show(Action onClose, Ref<UIAdvRegDialog> owner);
    /// Whatever the argument: OK off, close on, every input emptied.
    void EnableButtons(bool enable);
    void OnCheckInput();
    void OnClickDifferentButton();
    /// The four number inputs joined in order.
    std::string MigrationNumber() const;

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_AccountSettingDialogAnim; }

private:
    Ref<Engine::Button> m_ButtonOk;
    Ref<Engine::Button> m_ButtonClose;
    Ref<DialogAnimationHelper> m_AccountSettingDialogAnim;
    Ref<Engine::TextInput> m_NumberInput1;
    Ref<Engine::TextInput> m_NumberInput2;
    Ref<Engine::TextInput> m_NumberInput3;
    Ref<Engine::TextInput> m_NumberInput4;
    Ref<Engine::TextInput> m_password;
    Ref<UIAdvRegDialog> m_Owner;

    REFLECT(UIAdvRegInputDialog, AccountDialog, m_ButtonOk, m_ButtonClose, m_AccountSettingDialogAnim, m_NumberInput1,
            m_NumberInput2, m_NumberInput3, m_NumberInput4, m_password, OnCheckInput, OnClickDifferentButton)
};

/// Issues a transfer number for this account, or links it to the game-service account.
class UIAdvRegSettingDialog final : public AccountDialog {
public:
    static Ref<UIAdvRegSettingDialog> Instantiate(Ref<SceneObject> parent);
    void Init() {}

    void Show(Action onClose);
    void EnableButtons(bool enable) { EnableAll(m_Buttons, enable); }
    void OnClickSameButton();
    void OnClickDifferentButton();
    /// The box that shows a transfer number and its expiry; `onOk` runs on its OK.
    void ShowMigrationNumber(const UserMigrationResponsModel& result, Action onOk);

    Ref<class UIAdvRegSettingInputPasswordDialog> AdvRegSettingInputPasswordDialog();

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_AccountSettingDialogAnim; }

private:
    void Reenable() { EnableButtons(true); }
    void SignInAgain();

    std::vector<Ref<Engine::Button>> m_Buttons;
    Ref<SceneObject> m_iosRoot;
    Ref<SceneObject> m_androidRoot;
    Ref<DialogAnimationHelper> m_AccountSettingDialogAnim;
    Ref<class UIAdvRegSettingInputPasswordDialog> m_AdvRegSettingInputPasswordDialog;

    REFLECT(UIAdvRegSettingDialog, AccountDialog, m_Buttons, m_iosRoot, m_androidRoot, m_AccountSettingDialogAnim,
            OnClickSameButton, OnClickDifferentButton)
};

/// The password that a new transfer number is protected by, typed twice.
class UIAdvRegSettingInputPasswordDialog final : public AccountDialog {
public:
    static constexpr int kPasswordShortest = 8;

    static Ref<UIAdvRegSettingInputPasswordDialog> Instantiate(Ref<SceneObject> parent);
    void Init() {}

    void Show(Action onClose, Ref<UIAdvRegSettingDialog> owner);
    void EnableButtons(bool enable);
    void OnCheckInput();
    void OnClickDifferentButton();
    /// 0 when valid, 1 when either text is shorter than 8 characters, 2 when both are long enough but differ.
    static int checkPassword(const std::string& password, const std::string& passwordConfirm);

protected:
    Ref<DialogAnimationHelper> Animation() const override { return m_AccountSettingDialogAnim; }

private:
    Ref<Engine::Button> m_ButtonOk;
    Ref<Engine::Button> m_ButtonClose;
    Ref<Engine::TextInput> m_password;
    Ref<Engine::TextInput> m_passwordConfirm;
    Ref<DialogAnimationHelper> m_AccountSettingDialogAnim;
    Ref<UIAdvRegSettingDialog> m_Owner;

    REFLECT(UIAdvRegSettingInputPasswordDialog, AccountDialog, m_ButtonOk, m_ButtonClose, m_password, m_passwordConfirm,
            m_AccountSettingDialogAnim, OnCheckInput, OnClickDifferentButton)
};

}  // namespace Korvex
