/*
 * Turns typed details into either a mail handed to the device's mail app or a log-in request that
 * replaces this installation's account. The support form stands alone: it checks two entries,
 * composes a body and opens a `mailto:` link. The authentication menu creates its two child
 * dialogs when they are first asked for, and gives each a callback that turns the menu's buttons
 * back on. Both children are prepared by `Init`, emptied by each `Show`, and have their OK button
 * governed by `OnCheckInput`. Of all these paths, only a successful log-in reply changes the
 * cached user and the saved credential, before the user download starts.
 */
#include "src/outgame/title/transfer/UILoginFormDialog.h"

#include "engine/net/HttpMessage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/TextInput.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/GameScene.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NetworkNative.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UILoginFormDialog)
REGISTER(UILoginFormDialog::LoginFormInput)
REGISTER(UILoginFormDialog::LoginFormYearInput)
REGISTER(UIRegisterAccountAuthDialog)
REGISTER(UIRegisterKorvexAccountAuthDialog)
REGISTER(UIRegisterContactUsDialog)

namespace {

constexpr const char* kLostPasswordSubject = "パスワード紛失時のお問合せ";
// Placeholders are positional, so their numbers must match the argument order in `ComposeBody`.
// The Japanese line asks the sender not to delete what follows it, which is the user agent in {6}.
constexpr const char* kBodyWithQuestion =
    "account:{0}\nmail:{1}\nuserName:{2}\nuserLevel:{3}\nquestion:{4}\nanswer:{5}\n\n\n\n※以下は削除しないでください\n{"
    "6}";
// Without question and answer the user agent moves up to {4}, so this template needs its own,
// shorter argument list.
constexpr const char* kBodyWithoutQuestion =
    "account:{0}\nmail:{1}\nuserName:{2}\nuserLevel:{3}\n\n\n\n※以下は削除しないでください\n{4}";

void SetLabel(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A missing label gives empty text, so a mail can still be composed with that field left blank.
std::string LabelText(const Ref<Engine::Label>& label) {
    return label ? label->Text() : std::string();
}

}  // namespace

// Item order matters: the text numbered i lands at index i - 1, which `ChosenNumber` relies on to
// turn an index back into a number. A `count` of 2 with the stem "REGISTER_ACCOUNT_TYPE_" looks up
// "REGISTER_ACCOUNT_TYPE_1" and "REGISTER_ACCOUNT_TYPE_2".
void FillChoices(const Ref<Engine::PopupList>& list, std::string_view stem, int count) {
    if (!list) return;
    std::vector<std::string> items;
    for (int i = 1; i <= count; ++i) items.push_back(AccountDialog::TextOf(std::string(stem) + std::to_string(i)));
    list->SetItems(items);
}

// A null list is treated like one with no selection: index -1 gives 1, the same as index 0, while
// index 1 gives 2.
int ChosenNumber(const Ref<Engine::PopupList>& list) {
    const int index = list ? list->SelectedIndex() : -1;
    return index < 0 ? 1 : index + 1;
}

// Chooses by value, not by index. A null or empty list is left as it is.
void SelectFirstChoice(const Ref<Engine::PopupList>& list) {
    if (list && !list->Items().empty()) list->SetValue(list->Items().front());
}

// The support form.

Ref<UILoginFormDialog> UILoginFormDialog::Instantiate(Ref<SceneObject> parent) {
    // `Init` runs here, so callers need not call it. The dialogs further down leave it to the
    // getter that creates them.
    const Ref<UILoginFormDialog> dialog = InstantiateDialog<UILoginFormDialog>(parent, "UILoginFormDialog");
    if (dialog) dialog->Init();
    return dialog;
}

void UILoginFormDialog::Init() {
    // One number ties an entry's title to its hint: entry 5 uses "LOGINFORM_TITLE_5" and
    // "LOGINFORM_TEXT_5". The year entry, number 4, has no holder and so gets only a title.
    const auto titled = [](const LoginFormInput& entry, int number, bool hint) {
        SetLabel(entry.m_title, Text("LOGINFORM_TITLE_" + std::to_string(number)));
        if (hint && entry.m_holder) {
            // Inactive objects are searched too, because `Clean` deactivates the holder once its
            // input has text.
            if (const Ref<Engine::Label> label =
                    entry.m_holder->GetComponentInChildren<Engine::Label>(Inactive::Include)) {
                label->SetText(Text("LOGINFORM_TEXT_" + std::to_string(number)));
            }
        }
    };
    titled(m_nameInput, 1, true);
    titled(m_rankInput, 2, true);
    titled(m_idInput, 3, true);
    SetLabel(m_yearInput.m_title, Text("LOGINFORM_TITLE_4"));
    titled(m_timeInput, 5, true);
    titled(m_loginInput, 6, true);
    titled(m_deviceInput, 7, true);
}

// Unlike the `Show` methods below, this does not empty the entries itself.
void UILoginFormDialog::Open(Action onClose) {
    m_OnClose = std::move(onClose);
    PlayOpen();
    SetInteractable(m_closeButton, true);
}

void UILoginFormDialog::OnClickClose() {
    AccountDialog::OnClickClose();
}

void UILoginFormDialog::CleanInput(const Ref<Engine::TextInput>& input) {
    if (!input) return;
    const std::string cleaned = UIHelper::ConvertInputString(input->GetValue());
    // Written back only if the conversion changed something, so text already in its converted form
    // is not set again.
    if (cleaned != input->GetValue()) input->SetValue(cleaned);
}

void UILoginFormDialog::Clean(const LoginFormInput& entry) {
    CleanInput(entry.m_input);
    // Judged after the cleaning, so input that converts to nothing brings the hint back.
    if (entry.m_holder) entry.m_holder->SetActive(ValueOf(entry.m_input).empty());
}

void UILoginFormDialog::OnChangeYear() {
    CleanInput(m_yearInput.m_inputYear);
}

void UILoginFormDialog::OnChangeMonth() {
    CleanInput(m_yearInput.m_inputMonth);
}

std::string UILoginFormDialog::ComposeBody() const {
    // Year and month are merged through their own template first, so the message template receives
    // them as one argument, {3}, between the id and the time.
    const std::string year =
        Format(Text("LOGINFORM_MAIL_YEAR"), ValueOf(m_yearInput.m_inputYear), ValueOf(m_yearInput.m_inputMonth));
    return Format(Text("LOGINFORM_MAIL_MESSAGE"), ValueOf(m_nameInput.m_input), ValueOf(m_rankInput.m_input),
                  ValueOf(m_idInput.m_input), year, ValueOf(m_timeInput.m_input), ValueOf(m_loginInput.m_input),
                  ValueOf(m_deviceInput.m_input), Native::GetDeviceModel(), NetworkNative::getNativeVersionName());
}

void UILoginFormDialog::OnPushSend() {
    // Only name and rank are required; the other entries may go out empty. The first empty one
    // stops the sending, so with both empty only the name's error is shown.
    for (const auto& [entry, error] :
         {std::pair{&m_nameInput, "LOGINFORM_DIALOG_ERROR_1"}, std::pair{&m_rankInput, "LOGINFORM_DIALOG_ERROR_2"}}) {
        if (!ValueOf(entry->m_input).empty()) continue;
        if (const Ref<UIDialog> dialog = Dialog()) {
            dialog->Open(Text("LOGINFORM_DIALOG_ERROR_TITLE"), Text(error), UIDialog::Type::Ok, {});
        }
        return;
    }
    // The address is the game's own; only the subject and body are escaped.
    Native::OpenURL("mailto:" + Text("LOGINFORM_MAIL_ADDRESS") + "?subject=" +
                    Engine::EscapeUrl(Text("LOGINFORM_MAIL_TITLE")) + "&body=" + Engine::EscapeUrl(ComposeBody()));
}

// The account-authentication menu.

Ref<UIRegisterAccountAuthDialog> UIRegisterAccountAuthDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIRegisterAccountAuthDialog>(parent, "UIRegisterAccountAuthDialog");
}

void UIRegisterAccountAuthDialog::Show(Action onClose) {
    m_OnClose = std::move(onClose);
    PlayOpen();
    EnableButtons(true);
}

void UIRegisterAccountAuthDialog::OnClickKorvexAccountAuth() {
    if (const Ref<UIRegisterKorvexAccountAuthDialog> child = RegisterKorvexAccountAuthDialog()) {
        child->Show(Bind(this, [this] { EnableButtons(true); }));
    }
}

void UIRegisterAccountAuthDialog::OnClickContactUs() {
    if (const Ref<UIRegisterContactUsDialog> child = RegisterContactUsDialog()) {
        child->Show(Bind(this, [this] { EnableButtons(true); }));
    }
}

Ref<UIRegisterKorvexAccountAuthDialog> UIRegisterAccountAuthDialog::RegisterKorvexAccountAuthDialog() {
    // Created on the first call under this dialog's own object and then reused, so `Init` runs
    // once per child. If creation fails, null is returned and the next call tries again.
    if (!m_RegisterKorvexAccountAuthDialog) {
        m_RegisterKorvexAccountAuthDialog = UIRegisterKorvexAccountAuthDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_RegisterKorvexAccountAuthDialog) m_RegisterKorvexAccountAuthDialog->Init();
    }
    return m_RegisterKorvexAccountAuthDialog;
}

Ref<UIRegisterContactUsDialog> UIRegisterAccountAuthDialog::RegisterContactUsDialog() {
    if (!m_RegisterContactUsDialog) {
        m_RegisterContactUsDialog = UIRegisterContactUsDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_RegisterContactUsDialog) m_RegisterContactUsDialog->Init();
    }
    return m_RegisterContactUsDialog;
}

// The house-account log-in.

Ref<UIRegisterKorvexAccountAuthDialog> UIRegisterKorvexAccountAuthDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIRegisterKorvexAccountAuthDialog>(parent, "UIRegisterKorvexAccountAuthDialog");
}

void UIRegisterKorvexAccountAuthDialog::Init() {
    DialogPanel();
}

void UIRegisterKorvexAccountAuthDialog::Show(Action onClose) {
    SetInteractable(m_ButtonOk, false);
    Empty(m_InputMail);
    Empty(m_InputPassword);
    // Repeated after the inputs are emptied, so that OK is off at this point whatever a change
    // handler did in between.
    SetInteractable(m_ButtonOk, false);
    m_ServerConnecting = false;
    m_OnClose = std::move(onClose);
    PlayOpen();
    SetInteractable(m_ButtonClose, true);
}

void UIRegisterKorvexAccountAuthDialog::OnCheckInput() {
    // Only presence is tested; the form of the mail address is left unchecked here.
    SetInteractable(m_ButtonOk, !ValueOf(m_InputMail).empty() && !ValueOf(m_InputPassword).empty());
}

void UIRegisterKorvexAccountAuthDialog::OnClickKorvexAccountAuth() {
    // Presses made while a reply is pending are dropped. The callback clears the flag first, so
    // both a refusal and a success release it.
    if (m_ServerConnecting) return;
    m_ServerConnecting = true;
    AppNetworkManager::I()->Request<RegisterAuthKorvexAccountResponse>(
        RegisterAuthKorvexAccountRequest{.email = ValueOf(m_InputMail), .pw = ValueOf(m_InputPassword)},
        Bind(this, [this](std::shared_ptr<RegisterAuthKorvexAccountResponse> response) {
            m_ServerConnecting = false;
            // The common handling has shown why; the credential stays as it was.
            if (response->HasError() || response->p.empty() || response->h.empty()) {
                // The mail address stays, so a retry needs only the password.
                Empty(m_InputPassword);
                return;
            }
            GlobalDataManager& data = *GlobalDataManager::I();
            // The previous account's cached user data is cleared along with setting the new hash.
            // Registering and saving the new credential come before `DownloadUser`; keep that
            // order, so the download does not start with the old account's credential in place.
            data.SetUser(nullptr);
            data.SetAdvancedUser(nullptr);
            data.SetUserHash(Engine::ToBytes(response->h));
            data.SetUserItems({});
            NetworkManager::I()->RegisterPt(response->p);
            FileManager::SaveUserDataMeta(response->p, response->h);
            GameScene::DownloadUser(
                [] {
                    // Runs as the download's callback, by which time the scene may no longer
                    // exist, hence the check.
                    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::HomeLeague);
                },
                false);
        }));
}

// The lost-password mail.

Ref<UIRegisterContactUsDialog> UIRegisterContactUsDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIRegisterContactUsDialog>(parent, "UIRegisterContactUsDialog");
}

void UIRegisterContactUsDialog::SendEmail(const std::string& address, const std::string& subject,
                                          const std::string& body) {
    // Escaping keeps typed text inside its parameter: an `&` in an answer would otherwise end the
    // body early, and the templates contain line breaks. The address is inserted as given.
    Native::OpenURL(
        Format("mailto:{0}?subject={1}&body={2}", address, Engine::EscapeUrl(subject), Engine::EscapeUrl(body)));
}

void UIRegisterContactUsDialog::Init() {
    DialogPanel();
    // The lists must be filled before `Show`, since `SelectFirstChoice` does nothing on an empty
    // list.
    FillChoices(m_AccountTypeList, "REGISTER_ACCOUNT_TYPE_", REGISTER_ACCOUNT_TYPE);
    FillChoices(m_SecretQuestionTypeList, "SECRET_QUESTION_TYPE_", SECRET_QUESTION_TYPE_MAX);
}

void UIRegisterContactUsDialog::Show(Action onClose) {
    SetInteractable(m_ButtonOk, false);
    SelectFirstChoice(m_AccountTypeList);
    Empty(m_InputMail);
    Empty(m_UserName);
    Empty(m_UserLevel);
    SelectFirstChoice(m_SecretQuestionTypeList);
    Empty(m_InputSecretQuestionAnswer);
    SetInteractable(m_ButtonOk, false);
    m_OnClose = std::move(onClose);
    PlayOpen();
    SetInteractable(m_ButtonClose, true);
}

void UIRegisterContactUsDialog::OnCheckInput() {
    // The secret question's answer is not required, even for the account type whose mail includes
    // it.
    SetInteractable(m_ButtonOk,
                    !ValueOf(m_InputMail).empty() && !ValueOf(m_UserName).empty() && !ValueOf(m_UserLevel).empty());
}

void UIRegisterContactUsDialog::OnChangeAccountType() {
    // The label is more than display: `ComposeBody` takes the account type's text from it, so it
    // must follow the list.
    if (m_AccountTypeList) SetLabel(m_AccountType, m_AccountTypeList->GetValue());
}

void UIRegisterContactUsDialog::OnChangeSecretQuestionType() {
    if (m_SecretQuestionTypeList) SetLabel(m_SecretQuestionType, m_SecretQuestionTypeList->GetValue());
}

std::string UIRegisterContactUsDialog::ComposeBody() const {
    // The user agent is left empty when no network manager exists, so the mail can still be
    // composed.
    const std::string userAgent = NetworkManager::IsValid() ? NetworkManager::I()->UserAgent() : std::string();
    // The branch follows the list's index, while the text comes from the label. The first account
    // type, or no selection, gives 1 and includes question and answer; the second gives 2 and
    // leaves them out.
    if (ChosenNumber(m_AccountTypeList) == 1) {
        return Format(kBodyWithQuestion, LabelText(m_AccountType), ValueOf(m_InputMail), ValueOf(m_UserName),
                      ValueOf(m_UserLevel), LabelText(m_SecretQuestionType), ValueOf(m_InputSecretQuestionAnswer),
                      userAgent);
    }
    return Format(kBodyWithoutQuestion, LabelText(m_AccountType), ValueOf(m_InputMail), ValueOf(m_UserName),
                  ValueOf(m_UserLevel), userAgent);
}

void UIRegisterContactUsDialog::OnClickContactUs() {
    SendEmail(Text("CONTACT_MAIL_ADDRESS"), kLostPasswordSubject, ComposeBody());
}

}  // namespace Korvex
