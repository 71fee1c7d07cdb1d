/*
 * Runs two forms: one registers a user's year and month of birth, the other sets, removes or asks
 * for the parental password. The birthday form goes from its OK button through Validate and a
 * yes/no question to the server, stores the returned user in GlobalDataManager and closes with the
 * outcome. The password form shows one of three layouts and either sends a request or hands the
 * typed entry to its opener. Both make their message box on first use, and a flag in each holds
 * back a second request while one is running.
 */
#include "src/ui/dialogs/shop/UIAgeDialog.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/MenuNetworkManager.h"
#include "src/net/api/account/UserMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIAgeDialog, UIParentalPasswordSettingDialog)

namespace {

constexpr int kEarliestYear = 1900;
// How far a message box lies above its form's panel: a birthday form at depth 50 puts its box at
// 51, a password form at 52 by the step below.
constexpr int kAgeMessageDepthStep = 1;
constexpr int kPasswordMessageDepthStep = 2;

std::string Text(MessageId id) {
    return MessageOr(id, "");
}

// The game's clock, or the Unix epoch without a TimeManager. Validate then refuses any year after
// 1970, so a missing clock does not let a future date through.
Engine::DateTime Now() {
    const Ref<TimeManager> time = TimeManager::I();
    return time ? time->now() : Engine::DateTime::FromUnixSeconds(0);
}

std::string ValueOf(const Ref<Engine::TextInput>& input) {
    return input ? input->GetValue() : std::string();
}

}  // namespace

// Birthday

Ref<UIAgeDialog> UIAgeDialog::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UIAgeDialog> dialog =
        resources ? resources->Instantiate<UIAgeDialog>(IO::Category::UI, "UIAgeDialog", parent) : Ref<UIAgeDialog>();
    if (dialog) dialog->Object().ResetLocalTransform();
    return dialog;
}

// The checks run from missing to malformed to out of range, and the first that fails gives the
// message. With a limit of 4 and today in May 2024, "198" is too short, "1899" lies before the
// earliest year, 2024 with month 5 is refused and 2024 with month 4 passes.
std::optional<MessageId> UIAgeDialog::Validate(const std::string& year, const std::string& month, int yearLimit,
                                               const Engine::DateTime& now) {
    if (Engine::Text::Length(year) < yearLimit) return MessageId::CHECK_BIRTHDAY_INPUT_YEAR;
    if (month.empty()) return MessageId::CHECK_BIRTHDAY_INPUT_MONTH;
    const std::optional<int> y = Engine::Text::ParseInt(year);
    if (!y) return MessageId::CHECK_BIRTHDAY_INPUT_YEAR_CORRECTLY;
    const std::optional<int> m = Engine::Text::ParseInt(month);
    if (!m) return MessageId::CHECK_BIRTHDAY_INPUT_MONTH_CORRECTLY;
    if (*y < kEarliestYear) return MessageId::CHECK_BIRTHDAY_INPUT_YEAR_CORRECTLY;
    if (*m < 1 || *m > 12) return MessageId::CHECK_BIRTHDAY_INPUT_MONTH_CORRECTLY;
    if (*y > now.Year()) return MessageId::CHECK_BIRTHDAY_INPUT_YEAR_CORRECTLY;
    // The month counts only against the current year: in May 2024, month 12 of 2023 passes
    // although 12 is greater than 5.
    if (*y == now.Year() && *m >= now.Month()) return MessageId::CHECK_BIRTHDAY_INPUT_MONTH_CORRECTLY;
    return std::nullopt;
}

void UIAgeDialog::Initialize() {
    UIDepthOfField::Initialize();
    if (m_InputYear) m_InputYear->SetValue("");
    if (m_InputMonth) m_InputMonth->SetValue("");
    KuiTools::SetLabelText(m_LabelTitle, Text(MessageId::CHECK_BIRTHDAY_DIALOG_TITLE));
    KuiTools::SetLabelText(m_LabelBody, Text(MessageId::CHECK_BIRTHDAY_DIALOG_BODY));
    KuiTools::SetLabelText(m_LabelAD, Text(MessageId::UNIT_ANNO_DOMINI));
    KuiTools::SetLabelText(m_LabelYear, Text(MessageId::UNIT_YEAR));
    KuiTools::SetLabelText(m_LabelMonth, Text(MessageId::UNIT_MONTH));
    Hide();
}

// The box is kept for later messages; its depth is taken from the form at the moment it is made.
Ref<UIDialog> UIAgeDialog::Dialog() {
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_dialog) m_dialog->Object().ResetLocalTransform();  // under its parent as the template lays it out
        if (m_dialog) m_dialog->SetDepth(Depth() + kAgeMessageDepthStep);
    }
    return m_dialog;
}

void UIAgeDialog::Open(const std::string& initialYear, const std::string& initialMonth, bool, Callback<void(bool)> onOk,
                       Action onClose) {
    // A second Open while the form is up is ignored together with its callbacks, so the first
    // opener still gets its outcome.
    if (IsShow()) return;
    UIDepthOfField::Open();
    Show();
    m_OnOkAction = std::move(onOk);
    m_OnCancelAction = std::move(onClose);
    // Clears what an earlier use left; OnConfirmed or OnClickClose sets the action that Close will
    // run.
    m_OnCloseAction = {};
    if (m_DialogAnimHelper) m_DialogAnimHelper->Play(false, {});
    if (m_InputYear) m_InputYear->SetValue(initialYear);
    if (m_InputMonth) m_InputMonth->SetValue(initialMonth);
    for (const Ref<Engine::Button>& button : m_buttons) {
        if (button) button->SetInteractable(true);
    }
}

void UIAgeDialog::OnClickOk() {
    const std::string year = ValueOf(m_InputYear);
    const std::string month = ValueOf(m_InputMonth);
    const Ref<UIDialog> box = Dialog();
    if (!box) return;
    // Without a year field the limit falls back to 4, and the year, then empty, is refused as too
    // short.
    if (const std::optional<MessageId> refusal = Validate(year, month, m_InputYear ? m_InputYear->Limit() : 4, Now())) {
        box->Open("", Text(*refusal), UIDialog::Type::Ok, {});
        return;
    }
    const std::string confirm = MessageOr(MessageId::CHECK_BIRTHDAY_REGIST_CONFIRM, "", year, month);
    // Validate has already parsed both texts, so the fallback of 0 is not reached here.
    const int y = Engine::Text::ParseInt(year).value_or(0);
    const int m = Engine::Text::ParseInt(month).value_or(0);
    box->Open("", confirm, UIDialog::Type::YesNo, Bind(this, [this, y, m](UIDialog::Result result) {
                  // Any answer but Yes sends nothing and leaves the form open with what was typed.
                  if (result != UIDialog::Result::Yes) return;
                  RequestUserBirthday(y, m, Bind(this, &UIAgeDialog::OnConfirmed));
              }));
}

// Chooses what Close will report and, on success, closes. The opener's completion therefore runs
// at the end of the close, not here.
void UIAgeDialog::OnConfirmed(bool hasError) {
    m_OnCloseAction = Bind(this, [this, hasError] {
        if (m_OnOkAction) m_OnOkAction(hasError);
    });
    // After an error the dialog stays for another try.
    if (!hasError) Close();
}

void UIAgeDialog::RequestUserBirthday(int year, int month, Callback<void(bool)> onComplete) {
    // One request at a time: a call made meanwhile returns without running its completion.
    if (m_request) return;
    m_request = true;
    // The form asks for no day, so the first of the month is sent: July 1990 goes out as 1990, 7,
    // 1.
    MenuNetworkManager::I()->Request<UserBirthdayResponse>(
        UserBirthdayRequest{.year = year, .month = month, .day = 1},
        Bind(this, [this, onComplete](std::shared_ptr<UserBirthdayResponse> response) {
            // Cleared before the outcome is looked at, so that a failed try can be repeated.
            m_request = false;
            if (response->HasError()) {
                if (onComplete) onComplete(true);
                return;
            }
            // The returned user is stored before the message shows, so that code which checks
            // isRegistedBirthday once the form has closed sees the registration.
            if (GlobalDataManager::IsValid() && response->user) GlobalDataManager::I()->SetUser(response->user);
            const Ref<UIDialog> box = Dialog();
            // The server has accepted the birthday by now, so a missing box still counts as
            // success.
            if (!box) {
                if (onComplete) onComplete(false);
                return;
            }
            box->Open("", Text(MessageId::CHECK_BIRTHDAY_REGIST_COMPLETE), UIDialog::Type::Ok,
                      Bind(this, [onComplete](UIDialog::Result) {
                          if (onComplete) onComplete(false);
                      }));
        }));
}

void UIAgeDialog::OnClickClose() {
    m_OnCloseAction = Bind(this, [this] {
        if (m_OnCancelAction) m_OnCancelAction();
    });
    Close();
}

// The report waits for the closing animation, if there is one. The action is copied out and
// cleared before it runs, so it is not run again by a later close. It runs before Hide, so an
// opener that waits for IsShow to turn false finds the outcome already written.
void UIAgeDialog::Close() {
    Action closed = Bind(this, [this] {
        UIDepthOfField::Close();
        const Action action = m_OnCloseAction;
        m_OnCloseAction = {};
        if (action) action();
        Hide();
    });
    PlayBackOrCall(m_DialogAnimHelper, closed);
}

// Made anew after each visit, since OnLateUpdate destroys the last one.
Ref<UIWebViewDialog> UIAgeDialog::WebView() {
    if (!m_webViewDialog) m_webViewDialog = UIWebViewDialog::Instantiate(Ref<SceneObject>(Object()));
    if (m_webViewDialog)
        m_webViewDialog->Object().ResetLocalTransform();  // under its parent as the template lays it out
    return m_webViewDialog;
}

void UIAgeDialog::OnClickPaymentLaw() {
    if (const Ref<UIWebViewDialog> web = WebView()) web->OpenPaymentLaw(Bind(this, &UIAgeDialog::CloseWebView));
}

void UIAgeDialog::OnClickCommercialTransactions() {
    if (const Ref<UIWebViewDialog> web = WebView()) {
        web->OpenCommercialTransactions(Bind(this, &UIAgeDialog::CloseWebView));
    }
}

void UIAgeDialog::OnClickGoldTos() {
    if (const Ref<UIWebViewDialog> web = WebView()) web->OpenGoldTos(Bind(this, &UIAgeDialog::CloseWebView));
}

// Runs as the web dialog's closing action, so it just marks the dialog; OnLateUpdate destroys it
// outside that call.
void UIAgeDialog::CloseWebView() {
    for (const Ref<Engine::Button>& button : m_buttons) {
        if (button) button->SetInteractable(true);
    }
    m_destroyWebView = true;
}

void UIAgeDialog::OnLateUpdate() {
    if (!m_destroyWebView) return;
    m_destroyWebView = false;
    if (m_webViewDialog) DestroyImmediate(Ref<SceneObject>(m_webViewDialog->Object()));
    m_webViewDialog = nullptr;
}

// Parental password

Ref<UIParentalPasswordSettingDialog> UIParentalPasswordSettingDialog::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UIParentalPasswordSettingDialog> dialog =
        resources ? resources->Instantiate<UIParentalPasswordSettingDialog>(IO::Category::UI,
                                                                            "UIParentalPasswordSettingDialog", parent)
                  : Ref<UIParentalPasswordSettingDialog>();
    if (!dialog) return dialog;
    dialog->Object().ResetLocalTransform();
    // Inactive until Show or ShowCheckInput. The shop's purchase routine takes an active object
    // for a form still in use.
    dialog->Object().SetActive(false);
    return dialog;
}

// True for empty text as well, since all_of finds nothing to refuse, so the caller checks the
// length first. "ab12" passes; "ab-1" does not, nor does an accented letter, whose UTF-8 bytes lie
// outside the three ranges.
bool UIParentalPasswordSettingDialog::IsAlphanumeric(const std::string& text) {
    return std::ranges::all_of(
        text, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// True when the field is filled to its limit: with a limit of 4, "abc" fails and "abcd" passes. A
// missing or empty field fails whatever the limit.
bool UIParentalPasswordSettingDialog::CheckInputValueLength(const Ref<Engine::TextInput>& input) {
    if (!input || input->GetValue().empty()) return false;
    return Engine::Text::Length(input->GetValue()) >= input->Limit();
}

// Must run before Depth and SetDepth: until the panel is found, Depth gives 0 and SetDepth does
// not move the form.
void UIParentalPasswordSettingDialog::Init() {
    m_Panel = Object().GetComponent<Engine::Panel>();
}

int UIParentalPasswordSettingDialog::Depth() const {
    return m_Panel ? m_Panel->Depth() : 0;
}

void UIParentalPasswordSettingDialog::SetDepth(int depth) {
    if (m_Panel) m_Panel->SetDepth(depth);
    // A box made earlier moves along, which keeps it above the form.
    if (m_Dialog) m_Dialog->SetDepth(depth + kPasswordMessageDepthStep);
}

Ref<UIDialog> UIParentalPasswordSettingDialog::Dialog() {
    if (!m_Dialog) {
        m_Dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_Dialog) m_Dialog->Object().ResetLocalTransform();  // under its parent as the template lays it out
        if (m_Dialog) m_Dialog->SetDepth(Depth() + kPasswordMessageDepthStep);
    }
    return m_Dialog;
}

// Shows a notice with an OK button. onResult runs when the notice is answered, and not at all if
// no box can be made.
void UIParentalPasswordSettingDialog::Message(MessageId id, Action onResult) {
    if (const Ref<UIDialog> box = Dialog()) {
        box->Open("", Text(id), UIDialog::Type::Ok, Bind(this, [onResult](UIDialog::Result) {
                      if (onResult) onResult();
                  }));
    }
}

// The layout depends on whether the user already has a password: with one, the removal form with
// its single field; without one, or without a user, the form with a new password and its
// confirmation. The submit button starts off because the fields start empty, and the OnCheckInput
// methods switch it on.
void UIParentalPasswordSettingDialog::Show(Action onClose) {
    const std::shared_ptr<UserModel>& user =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : std::shared_ptr<UserModel>();
    const bool set = user && user->isParentPassSet;
    if (set) {
        if (m_ButtonResetPassword) m_ButtonResetPassword->SetInteractable(false);
        if (m_InputResetPassword) m_InputResetPassword->SetValue("");
    } else {
        if (m_ButtonSetPassword) m_ButtonSetPassword->SetInteractable(false);
        if (m_InputSetPassword) m_InputSetPassword->SetValue("");
        if (m_InputConfirm) m_InputConfirm->SetValue("");
    }
    KuiTools::SetActiveFast(m_LayoutOn, set);
    KuiTools::SetActiveFast(m_LayoutOff, !set);
    KuiTools::SetActiveFast(m_LayoutCheck, false);
    // Drops a lock left by a request that was still unanswered when the form was last closed.
    m_ServerConnecting = false;
    m_OnClose = std::move(onClose);
    if (m_ParentalPasswordSettingDialogAnim) {
        m_ParentalPasswordSettingDialogAnim->Play(false, {});
    } else {
        Object().SetActive(true);
    }
    if (m_ButtonClose) m_ButtonClose->SetInteractable(true);
}

// Asks for the password without a request of its own: onComplete gets the entry from
// OnCheckInputForCheckPassword, while leaving by the close button runs just onClose. Unlike in the
// other layouts the submit button starts on, and an unfit entry is answered with a message.
void UIParentalPasswordSettingDialog::ShowCheckInput(Callback<void(std::string)> onComplete, Action onClose) {
    KuiTools::SetActiveFast(m_LayoutOff, false);
    KuiTools::SetActiveFast(m_LayoutOn, false);
    KuiTools::SetActiveFast(m_LayoutCheck, true);
    if (m_InputCheckPassword) m_InputCheckPassword->SetValue("");
    if (m_ButtonCheckPassword) m_ButtonCheckPassword->SetInteractable(true);
    m_ServerConnecting = false;
    m_OnClose = std::move(onClose);
    m_OnCompleteInput = std::move(onComplete);
    if (m_ParentalPasswordSettingDialogAnim) {
        m_ParentalPasswordSettingDialogAnim->Play(false, {});
    } else {
        Object().SetActive(true);
    }
    if (m_ButtonClose) m_ButtonClose->SetInteractable(true);
}

void UIParentalPasswordSettingDialog::OnCheckInputForSetPassword() {
    if (m_ButtonSetPassword) {
        // Both fields must be full; whether they match is left to OnSetPassword.
        m_ButtonSetPassword->SetInteractable(CheckInputValueLength(m_InputSetPassword) &&
                                             CheckInputValueLength(m_InputConfirm));
    }
}

void UIParentalPasswordSettingDialog::OnSetPassword() {
    const std::string password = ValueOf(m_InputSetPassword);
    const std::string confirm = ValueOf(m_InputConfirm);
    // A press during a running request or with an empty field does nothing, so a double press does
    // not send the password twice.
    if (m_ServerConnecting || password.empty() || confirm.empty()) return;
    if (password != confirm) {
        Message(MessageId::PARENT_PASS_NOT_EQUAL_CONFIRM);
        return;
    }
    m_ServerConnecting = true;
    AppNetworkManager::I()->Request<UserSetPasswordResponse>(
        UserSetPasswordRequest{.password = password, .confirmPassword = confirm},
        Bind(this, [this](std::shared_ptr<UserSetPasswordResponse> response) {
            if (!response->HasError()) {
                // The stored user decides the layout of the next Show, so it is replaced before
                // the notice, whose dismissal closes the form.
                if (GlobalDataManager::IsValid() && response->user) GlobalDataManager::I()->SetUser(response->user);
                Message(MessageId::PARENT_PASS_ON_BODY, Bind(this, &UIParentalPasswordSettingDialog::OnClickClose));
            }
            // Emptied after success and failure alike, so that no password stays in the fields.
            if (m_InputSetPassword) m_InputSetPassword->SetValue("");
            if (m_InputConfirm) m_InputConfirm->SetValue("");
            m_ServerConnecting = false;
        }));
}

void UIParentalPasswordSettingDialog::OnCheckInputForResetPassword() {
    // One character is enough here, unlike for a new password, as the server judges the entry.
    if (m_ButtonResetPassword) m_ButtonResetPassword->SetInteractable(!ValueOf(m_InputResetPassword).empty());
}

// Works like OnSetPassword but without a confirmation, since the server verifies the entry; a
// wrong one empties the field and leaves the form open.
void UIParentalPasswordSettingDialog::OnResetPassword() {
    const std::string password = ValueOf(m_InputResetPassword);
    if (m_ServerConnecting || password.empty()) return;
    m_ServerConnecting = true;
    AppNetworkManager::I()->Request<UserResetPasswordResponse>(
        UserResetPasswordRequest{.password = password},
        Bind(this, [this](std::shared_ptr<UserResetPasswordResponse> response) {
            if (!response->HasError()) {
                if (GlobalDataManager::IsValid() && response->user) GlobalDataManager::I()->SetUser(response->user);
                Message(MessageId::PARENT_PASS_OFF_BODY, Bind(this, &UIParentalPasswordSettingDialog::OnClickClose));
            }
            if (m_InputResetPassword) m_InputResetPassword->SetValue("");
            m_ServerConnecting = false;
        }));
}

// An unfit entry gets a message and leaves the form open for another try. Length comes before
// form, because empty text would pass IsAlphanumeric.
void UIParentalPasswordSettingDialog::OnCheckInputForCheckPassword() {
    const std::string entry = ValueOf(m_InputCheckPassword);
    if (!CheckInputValueLength(m_InputCheckPassword)) {
        Message(MessageId::PARENT_PASS_EMPTY_INPUT);
        return;
    }
    if (!IsAlphanumeric(entry)) {
        Message(MessageId::PARENT_PASS_NOT_ALPHANUMERIC);
        return;
    }
    // The entry is handed over before closing, because the shop's routine reads it as soon as the
    // form is inactive.
    if (m_OnCompleteInput) m_OnCompleteInput(entry);
    OnClickClose();
}

// Also the way out after a successful set, removal or check. The closing action runs at once,
// ahead of the animation, so the object is still active at that point.
void UIParentalPasswordSettingDialog::OnClickClose() {
    if (m_OnClose) m_OnClose();
    if (m_ParentalPasswordSettingDialogAnim) {
        m_ParentalPasswordSettingDialogAnim->PlayBack(false, {});
    } else {
        Object().SetActive(false);
    }
}

}  // namespace Korvex
