/*
 * Runs the menus and forms that make a house account and change its password or secret question. A
 * menu makes its child form on first use, keeps it under its own object and passes it callbacks
 * that bring the menu's buttons back. A form holds its OK button off until its inputs are filled,
 * allows one request at a time through m_ServerConnecting, and reports success in the inherited
 * message box. Init must run once between Instantiate and the first Show, because it fills the
 * question list that Show then resets.
 */
#include "src/outgame/title/transfer/UIAccountSettingDialog.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/TextInput.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/outgame/title/transfer/UILoginFormDialog.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(UIAccountSettingDialog)
REGISTER(UIKorvexAccountSettingDialog)
REGISTER(UIKorvexAccountDialog)
REGISTER(UIKorvexAccountPasswordDialog)
REGISTER(UIKorvexAccountSecretQuestionDialog)

namespace {

// Shared by the two forms that offer a question list, so that both present the same choices in the
// same order.
constexpr const char* kQuestionStem = "SECRET_QUESTION_TYPE_";

// Does nothing when the template lacks either widget.
void CopyChoice(const Ref<Engine::PopupList>& list, const Ref<Engine::Label>& label) {
    if (list && label) label->SetText(list->GetValue());
}

}  // namespace

// The menu.

Ref<UIAccountSettingDialog> UIAccountSettingDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIAccountSettingDialog>(parent, "UIAccountSettingDialog");
}

// The callback is stored before the animation starts, so a close during the opening already finds
// it.
void UIAccountSettingDialog::Show(Action onClose) {
    m_OnClose = std::move(onClose);
    PlayOpen();
    EnableButtons(true);
}

void UIAccountSettingDialog::OnClickKorvexAccountSetting() {
    if (const Ref<UIKorvexAccountSettingDialog> form = KorvexAccountSettingDialog()) {
        // A finished account closes this menu too, which also runs the menu's own close callback;
        // closing the form without an account only brings the menu's buttons back.
        form->Show(Bind(this, [this] { OnClickClose(); }), Bind(this, [this] { EnableButtons(true); }));
    }
}

Ref<UIKorvexAccountSettingDialog> UIAccountSettingDialog::KorvexAccountSettingDialog() {
    if (!m_KorvexAccountSettingDialog) {
        m_KorvexAccountSettingDialog = UIKorvexAccountSettingDialog::Instantiate(Ref<SceneObject>(Object()));
        // Init runs only when the form is made, so reopening the form does not fill its list a
        // second time.
        if (m_KorvexAccountSettingDialog) m_KorvexAccountSettingDialog->Init();
    }
    return m_KorvexAccountSettingDialog;
}

// Making the house account.

Ref<UIKorvexAccountSettingDialog> UIKorvexAccountSettingDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIKorvexAccountSettingDialog>(parent, "UIKorvexAccountSettingDialog");
}

void UIKorvexAccountSettingDialog::Init() {
    // Called for its side effect: it looks up the panel and caches it in m_Panel when the template
    // did not supply one.
    DialogPanel();
    FillChoices(m_SecretQuestionTypeList, kQuestionStem, SECRET_QUESTION_TYPE_MAX);
}

// Resets the form for a new entry. `onSuccess` runs after the account is made and its message
// confirmed, `onClose` when the form is closed by its button.
void UIKorvexAccountSettingDialog::Show(Action onSuccess, Action onClose) {
    SetInteractable(m_ButtonOk, false);
    Empty(m_InputMail);
    Empty(m_InputPassword);
    Empty(m_InputConfirm);
    SelectFirstChoice(m_SecretQuestionTypeList);
    Empty(m_InputSecretQuestionAnswer);
    // Switched off once more, because emptying the inputs may have run OnCheckInput in between.
    SetInteractable(m_ButtonOk, false);
    // Clears a mark left by an earlier showing; otherwise the create button would ignore every
    // click in this one.
    m_ServerConnecting = false;
    m_OnSuccess = std::move(onSuccess);
    m_OnClose = std::move(onClose);
    PlayOpen();
    SetInteractable(m_ButtonClose, true);
}

void UIKorvexAccountSettingDialog::OnChangeSecretQuestionType() {
    CopyChoice(m_SecretQuestionTypeList, m_SecretQuestionType);
}

void UIKorvexAccountSettingDialog::OnCheckInput() {
    // Tests only that the four fields hold something. The mail's form and the equality of the two
    // passwords are not looked at here; both passwords are sent as typed.
    SetInteractable(m_ButtonOk, !ValueOf(m_InputMail).empty() && !ValueOf(m_InputPassword).empty() &&
                                    !ValueOf(m_InputConfirm).empty() && !ValueOf(m_InputSecretQuestionAnswer).empty());
}

void UIKorvexAccountSettingDialog::OnClickKorvexAccountCreate() {
    // A second click before the answer is dropped, so one entry cannot send two create requests.
    if (m_ServerConnecting) return;
    m_ServerConnecting = true;
    // The question is sent as the decimal text of its number, not as the text the user sees.
    const RegisterCreateKorvexAccountRequest request{.email = ValueOf(m_InputMail),
                                                     .pw = ValueOf(m_InputPassword),
                                                     .cpw = ValueOf(m_InputConfirm),
                                                     .sqt = std::to_string(ChosenNumber(m_SecretQuestionTypeList)),
                                                     .sqa = ValueOf(m_InputSecretQuestionAnswer)};
    AppNetworkManager::I()->Request<RegisterCreateKorvexAccountResponse>(
        request, Bind(this, [this](std::shared_ptr<RegisterCreateKorvexAccountResponse> response) {
            // The passwords are typed again after any answer; on an error the rest stays for a retry.
            Empty(m_InputPassword);
            Empty(m_InputConfirm);
            // Cleared before the error test, so that a refused request can be sent again.
            m_ServerConnecting = false;
            if (response->HasError()) return;
            // Kept for UIKorvexAccountDialog, which reads the linked mail address from here when
            // it is shown.
            if (GlobalDataManager::IsValid()) GlobalDataManager::I()->SetAdvancedUser(response->au);
            // The success callback and the closing wait for the message's OK, so the form stays
            // under the message until then.
            ShowMessage(Text("KORVEX_ACCOUNT_SET_BODY"), Bind(this, [this] {
                            if (m_OnSuccess) m_OnSuccess();
                            // PlayClose instead of OnClickClose leaves m_OnClose uncalled: the
                            // opener hears of success or of a close, not of both.
                            PlayClose();
                        }));
        }));
}

// The house account and its changes.

Ref<UIKorvexAccountDialog> UIKorvexAccountDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIKorvexAccountDialog>(parent, "UIKorvexAccountDialog");
}

void UIKorvexAccountDialog::Show(Action onClose) {
    // Read again on each opening, so an account linked since the last one shows up; without an
    // account the label is emptied rather than left with old text.
    const std::shared_ptr<AdvancedUserModel> linked =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->AdvancedUser() : nullptr;
    if (m_LabelMail) m_LabelMail->SetText(linked ? linked->advancedUserMail : std::string());
    m_OnClose = std::move(onClose);
    PlayOpen();
    EnableButtons(true);
}

void UIKorvexAccountDialog::OnClickKorvexPasswordSetting() {
    if (const Ref<UIKorvexAccountPasswordDialog> child = KorvexAccountPasswordDialog()) {
        // The child needs to report nothing but its closing, since a changed password alters
        // nothing shown here.
        child->Show(Bind(this, [this] { EnableButtons(true); }));
    }
}

void UIKorvexAccountDialog::OnClickKorvexSecretQuestionSetting() {
    if (const Ref<UIKorvexAccountSecretQuestionDialog> child = KorvexAccountSecretQuestionDialog()) {
        child->Show(Bind(this, [this] { EnableButtons(true); }));
    }
}

Ref<UIKorvexAccountPasswordDialog> UIKorvexAccountDialog::KorvexAccountPasswordDialog() {
    // Made on first use and kept; a failed instantiation leaves the member null, so the next click
    // tries again.
    if (!m_KorvexAccountPasswordDialog) {
        m_KorvexAccountPasswordDialog = UIKorvexAccountPasswordDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_KorvexAccountPasswordDialog) m_KorvexAccountPasswordDialog->Init();
    }
    return m_KorvexAccountPasswordDialog;
}

Ref<UIKorvexAccountSecretQuestionDialog> UIKorvexAccountDialog::KorvexAccountSecretQuestionDialog() {
    if (!m_KorvexAccountSecretQuestionDialog) {
        m_KorvexAccountSecretQuestionDialog =
            UIKorvexAccountSecretQuestionDialog::Instantiate(Ref<SceneObject>(Object()));
        // Must come before the first Show, which selects the first of the choices filled here.
        if (m_KorvexAccountSecretQuestionDialog) m_KorvexAccountSecretQuestionDialog->Init();
    }
    return m_KorvexAccountSecretQuestionDialog;
}

Ref<UIKorvexAccountPasswordDialog> UIKorvexAccountPasswordDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIKorvexAccountPasswordDialog>(parent, "UIKorvexAccountPasswordDialog");
}

// Starts each showing with empty fields, so a password typed and abandoned earlier does not
// reappear.
void UIKorvexAccountPasswordDialog::Show(Action onClose) {
    SetInteractable(m_ButtonOk, false);
    Empty(m_InputPassword);
    Empty(m_InputNewPassword);
    Empty(m_InputConfirm);
    SetInteractable(m_ButtonOk, false);
    m_ServerConnecting = false;
    m_OnClose = std::move(onClose);
    PlayOpen();
    SetInteractable(m_ButtonClose, true);
}

void UIKorvexAccountPasswordDialog::OnCheckInput() {
    // Requires all three fields, without comparing the new password with its repetition.
    SetInteractable(m_ButtonOk, !ValueOf(m_InputPassword).empty() && !ValueOf(m_InputNewPassword).empty() &&
                                    !ValueOf(m_InputConfirm).empty());
}

void UIKorvexAccountPasswordDialog::OnClickKorvexAccountPasswordUpdate() {
    // The mark stays set until the answer arrives or the form is shown again.
    if (m_ServerConnecting) return;
    m_ServerConnecting = true;
    const RegisterChangeKorvexAccountPasswordRequest request{
        .pw = ValueOf(m_InputPassword), .npw = ValueOf(m_InputNewPassword), .cnpw = ValueOf(m_InputConfirm)};
    AppNetworkManager::I()->Request<RegisterChangeKorvexAccountPasswordResponse>(
        request, Bind(this, [this](std::shared_ptr<RegisterChangeKorvexAccountPasswordResponse> response) {
            // All the fields here are passwords, so unlike the create form nothing is left for a
            // retry after an error.
            Empty(m_InputPassword);
            Empty(m_InputNewPassword);
            Empty(m_InputConfirm);
            m_ServerConnecting = false;
            if (response->HasError()) return;
            // Closing through OnClickClose runs m_OnClose as well, which switches the buttons of
            // the account dialog back on.
            ShowMessage(Text("KORVEX_ACCOUNT_CHANGE_PASSWORD_BODY"), Bind(this, [this] { OnClickClose(); }));
        }));
}

Ref<UIKorvexAccountSecretQuestionDialog> UIKorvexAccountSecretQuestionDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIKorvexAccountSecretQuestionDialog>(parent, "UIKorvexAccountSecretQuestionDialog");
}

void UIKorvexAccountSecretQuestionDialog::Init() {
    DialogPanel();
    // Uses the same stem and count as the create form, so a chosen number stands for the same
    // question in both.
    FillChoices(m_SecretQuestionTypeList, kQuestionStem, SECRET_QUESTION_TYPE_MAX);
}

void UIKorvexAccountSecretQuestionDialog::Show(Action onClose) {
    SetInteractable(m_ButtonOk, false);
    // Puts the list back on its first entry, so ChosenNumber does not start from the choice of an
    // earlier showing.
    SelectFirstChoice(m_SecretQuestionTypeList);
    Empty(m_InputSecretQuestionAnswer);
    SetInteractable(m_ButtonOk, false);
    m_ServerConnecting = false;
    m_OnClose = std::move(onClose);
    PlayOpen();
    SetInteractable(m_ButtonClose, true);
}

void UIKorvexAccountSecretQuestionDialog::OnChangeSecretQuestionType() {
    CopyChoice(m_SecretQuestionTypeList, m_SecretQuestionType);
}

void UIKorvexAccountSecretQuestionDialog::OnCheckInput() {
    // The list has a selection from Show on, so only the answer can be missing.
    SetInteractable(m_ButtonOk, !ValueOf(m_InputSecretQuestionAnswer).empty());
}

void UIKorvexAccountSecretQuestionDialog::OnClickKorvexAccountSecretQuestionUpdate() {
    if (m_ServerConnecting) return;
    m_ServerConnecting = true;
    const RegisterChangeKorvexAccountSecretQuestionRequest request{
        .sqt = std::to_string(ChosenNumber(m_SecretQuestionTypeList)), .sqa = ValueOf(m_InputSecretQuestionAnswer)};
    AppNetworkManager::I()->Request<RegisterChangeKorvexAccountSecretQuestionResponse>(
        request, Bind(this, [this](std::shared_ptr<RegisterChangeKorvexAccountSecretQuestionResponse> response) {
            // The typed answer is not emptied here: after an error the user can send it again, and
            // the next Show clears it.
            m_ServerConnecting = false;
            if (response->HasError()) return;
            ShowMessage(Text("KORVEX_ACCOUNT_CHANGE_SECRET_QUESTION_BODY"), Bind(this, [this] { OnClickClose(); }));
        }));
}

}  // namespace Korvex
