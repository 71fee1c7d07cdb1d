/*
 * Moves a game account to another device, with dialogs for the receiving and the issuing side. The
 * receiving side finds the account through the game-service player or through a migration number
 * and password; both ways end in saveUserData, which replaces the login, downloads the user and
 * leaves for the HomeLeague scene. The issuing side registers the account to the player, or shows
 * a migration number, making one behind a password if none exists. The input dialogs hold their
 * owner, which finishes their work, and callbacks passed to children and message boxes bring the
 * buttons back.
 */
#include "src/outgame/title/transfer/UIAdvRegDialog.h"

#include "engine/base/Text.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "src/data/AppClock.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/GameScene.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/outgame/title/transfer/AdvancedMigration.h"
#include "src/outgame/title/transfer/UIAccountSettingDialog.h"
#include "src/outgame/title/transfer/UILoginFormDialog.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NetworkNative.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(UIAdvRegDialog)
REGISTER(UIAdvRegInputDialog)
REGISTER(UIAdvRegSettingDialog)
REGISTER(UIAdvRegSettingInputPasswordDialog)

namespace {

// Shown when the host names no player; closing the message starts a new sign-in wherever this text
// is used.
constexpr const char* kInterrupted =
    "引き継ぎが中断されました。\n通信が安定している環境でお試しいただくか、\nまたはGoogle Play "
    "ゲームへログイン後再度お試しください。";
constexpr int kMigrationFontSize = 26;

// The time for a request's own key. The JSON payload takes its time separately, as text, so the
// two may differ by a second.
int64_t KeyNow() {
    return AppClock::Now().UnixSeconds();
}

// Accepts the two states that hand over an account; any other, including the empty one of a
// missing result, is a refusal.
bool IsTakeOver(const std::string& state) {
    return state == "migration" || state == "registered";
}

}  // namespace

// The receiving side.

Ref<UIAdvRegDialog> UIAdvRegDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIAdvRegDialog>(parent, "UIAdvRegDialog");
}

void UIAdvRegDialog::Open(Action onClose) {
    m_OnClose = std::move(onClose);
    PlayOpen();
    // Sets both roots on each opening, whatever the template left active; a template without them
    // is accepted.
    if (m_iosRoot) m_iosRoot->SetActive(false);
    if (m_androidRoot) m_androidRoot->SetActive(true);
    EnableButtons(true);
}

// The buttons come back before the sign-in starts, since its outcome is not awaited and a failed
// one would otherwise leave the dialog without a way on.
void UIAdvRegDialog::SignInAgain() {
    EnableButtons(true);
    NetworkNative::GoGooglePlayGamesSignIn();
}

// First of two steps: it only asks whether the player has a registered account. "registered" goes
// on to OnAccountFound, "no_register" gets the message that nothing was set up, and any other
// state the general error.
void UIAdvRegDialog::OnClickSameButton() {
    const std::optional<std::string> json = AdvancedMigration::GetAccount();
    if (!json) {
        ShowMessage(kInterrupted, Bind(this, &UIAdvRegDialog::SignInAgain));
        return;
    }
    const Action reenable = Bind(this, [this] { EnableButtons(true); });
    AppNetworkManager::I()->Request<getAccountResponse>(
        getAccountRequest{.json = *json, .key = KeyNow()},
        Bind(this, [this, reenable](std::shared_ptr<getAccountResponse> response) {
            if (response->HasError()) return ShowError(Text("REGISTER_ADV_REG_ERROR"), reenable);
            // A missing result reads as an empty state and so ends in the general error below.
            const std::string state = response->result ? response->result->state : std::string();
            if (state == "registered") return OnAccountFound();
            ShowError(Text(state == "no_register" ? "REGISTER_ADV_REG_NO_SETTING" : "REGISTER_ADV_REG_ERROR"),
                      reenable);
        }));
}

void UIAdvRegDialog::OnAccountFound() {
    // The payload is built anew, with a fresh time and another look at the player, who may have
    // signed out since the first request.
    const std::optional<std::string> json = AdvancedMigration::UseAccount();
    if (!json) {
        ShowMessage(kInterrupted, Bind(this, &UIAdvRegDialog::SignInAgain));
        return;
    }
    const Action reenable = Bind(this, [this] { EnableButtons(true); });
    AppNetworkManager::I()->Request<useAccountResponse>(
        useAccountRequest{.json = *json, .key = KeyNow()},
        Bind(this, [this, reenable](std::shared_ptr<useAccountResponse> response) {
            if (response->HasError()) return ShowError(Text("REGISTER_ADV_REG_ERROR"), reenable);
            // Passing false leaves out the terms step that belongs to the take-over by number.
            saveUserData(response->result, false, reenable);
        }));
}

void UIAdvRegDialog::OnClickDifferentButton() {
    if (const Ref<UIAdvRegInputDialog> input = AdvRegInputDialog()) {
        // Hands itself over as owner, because the input dialog leaves a found account to this
        // dialog's saveUserData.
        input->Show(Bind(this, [this] { EnableButtons(true); }), Ref<UIAdvRegDialog>(this));
    }
}

void UIAdvRegDialog::OnClickContactButton() {
    // The form can be null when its template could not be made; the click then does nothing.
    if (const Ref<UILoginFormDialog> form = loginFormDialog()) form->Open(Bind(this, [this] { EnableButtons(true); }));
}

void UIAdvRegDialog::OnClickAccountAuthButton() {
    if (const Ref<UIRegisterAccountAuthDialog> menu = AccountAuthDialog()) {
        menu->Show(Bind(this, [this] { EnableButtons(true); }));
    }
}

void UIAdvRegDialog::OnClickAccountSettingButton() {
    if (const Ref<UIAccountSettingDialog> menu = AccountSettingDialog()) {
        menu->Show(Bind(this, [this] { EnableButtons(true); }));
    }
}

void UIAdvRegDialog::OnClickHouseAccountButton() {
    if (const Ref<UIKorvexAccountDialog> account = KorvexAccountDialog()) {
        account->Show(Bind(this, [this] { EnableButtons(true); }));
    }
}

Ref<UIAccountSettingDialog> UIAdvRegDialog::AccountSettingDialog() {
    // Made on first use and kept. Init is not called, as it does nothing for this menu.
    if (!m_AccountSettingDialog)
        m_AccountSettingDialog = UIAccountSettingDialog::Instantiate(Ref<SceneObject>(Object()));
    return m_AccountSettingDialog;
}

Ref<UIKorvexAccountDialog> UIAdvRegDialog::KorvexAccountDialog() {
    // Init is left out here as well, being empty; the dialog prepares its own children.
    if (!m_KorvexAccountDialog) m_KorvexAccountDialog = UIKorvexAccountDialog::Instantiate(Ref<SceneObject>(Object()));
    return m_KorvexAccountDialog;
}

Ref<UIRegisterAccountAuthDialog> UIAdvRegDialog::AccountAuthDialog() {
    if (!m_AccountAuthDialog)
        m_AccountAuthDialog = UIRegisterAccountAuthDialog::Instantiate(Ref<SceneObject>(Object()));
    return m_AccountAuthDialog;
}

Ref<UIAdvRegInputDialog> UIAdvRegDialog::AdvRegInputDialog() {
    if (!m_AdvRegInputDialog) m_AdvRegInputDialog = UIAdvRegInputDialog::Instantiate(Ref<SceneObject>(Object()));
    return m_AdvRegInputDialog;
}

Ref<UILoginFormDialog> UIAdvRegDialog::loginFormDialog() {
    if (!m_loginFormDialog) m_loginFormDialog = UILoginFormDialog::Instantiate(Ref<SceneObject>(Object()));
    return m_loginFormDialog;
}

// The common end of both receiving paths. `onRefused` runs after the error message and only on
// refusal; on success the game leaves this dialog, so nothing needs to be enabled again.
void UIAdvRegDialog::saveUserData(const std::shared_ptr<UserAcountResponsModel>& response, bool byNumber,
                                  Action onRefused) {
    const std::string state = response ? response->state : std::string();
    // A reply that names the account but carries no credential is refused as well: the login stays as it was.
    if (!IsTakeOver(state) || response->userHash.empty() || response->ptCookie.empty()) {
        // A state of "registered" with an empty ptCookie comes here and gets
        // REGISTER_ADV_REG_ERROR, since only "no_register" selects the other text.
        ShowError(Text(state == "no_register" ? "REGISTER_ADV_REG_NO_SETTING" : "REGISTER_ADV_REG_ERROR"),
                  std::move(onRefused));
        return;
    }
    GlobalDataManager& data = *GlobalDataManager::I();
    // The previous account's user, linked account and items are dropped together, so none of them
    // mixes with the data of the account taken over.
    data.SetUser(nullptr);
    data.SetAdvancedUser(nullptr);
    data.SetUserHash(Engine::ToBytes(response->userHash));
    data.SetUserItems({});
    // The new cookie must be registered before DownloadUser runs, so that the download belongs to
    // the new account.
    NetworkManager::I()->RegisterPt(response->ptCookie);
    // Stores the same pair that was just set in memory, so the saved login and the one in use
    // change together.
    FileManager::SaveUserDataMeta(response->ptCookie, response->userHash);
    NetworkNative::createRegistrationId();
    // The download waits for the message's OK. The callbacks capture only byNumber and not the
    // dialog, so they do not rely on it still being there.
    ShowMessage(Text("REGISTER_ADV_REG_SUCCESS"), [byNumber] {
        GameScene::DownloadUser(
            [byNumber] {
                // Runs only for a take-over by number with no agreement on file. Saving the
                // agreement afterwards keeps it from running again, and a missing user is reported
                // as id 0.
                if (byNumber && !FileManager::HasAgreeTerms()) {
                    const std::shared_ptr<UserModel> user = GlobalDataManager::I()->User();
                    Native::SendIdfaOrAdidWithUid(user ? user->id : 0);
                    FileManager::SaveAgreeTerms();
                }
                // The jump comes last because the next scene needs the downloaded user.
                if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::HomeLeague);
            },
            false);
    });
}

Ref<UIAdvRegInputDialog> UIAdvRegInputDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIAdvRegInputDialog>(parent, "UIAdvRegInputDialog");
}

// The owner is needed later, when the server's reply arrives.
void UIAdvRegInputDialog::Show(Action onClose, Ref<UIAdvRegDialog> owner) {
    m_OnClose = std::move(onClose);
    m_Owner = owner;
    PlayOpen();
    EnableButtons(true);
}

// Resets the whole form whatever the argument says: inputs emptied, OK off, close on. As the
// callback after a refusal it makes the user type the number and the password again.
void UIAdvRegInputDialog::EnableButtons(bool /*enable*/) {
    SetInteractable(m_ButtonOk, false);
    SetInteractable(m_ButtonClose, true);
    for (const Ref<Engine::TextInput>& input :
         {m_NumberInput1, m_NumberInput2, m_NumberInput3, m_NumberInput4, m_password}) {
        Empty(input);
    }
    SetInteractable(m_ButtonOk, false);  // emptying the inputs checked them again
}

// Needs something in all four number fields and a password of at least kPasswordShortest
// characters. The length of each number part is not checked.
void UIAdvRegInputDialog::OnCheckInput() {
    const bool filled = !ValueOf(m_NumberInput1).empty() && !ValueOf(m_NumberInput2).empty() &&
                        !ValueOf(m_NumberInput3).empty() && !ValueOf(m_NumberInput4).empty();
    SetInteractable(m_ButtonOk, filled && Engine::Text::Length(ValueOf(m_password)) >= kPasswordShortest);
}

// Joins the parts in field order without a separator: "12", "34", "56" and "78" give "12345678".
std::string UIAdvRegInputDialog::MigrationNumber() const {
    return ValueOf(m_NumberInput1) + ValueOf(m_NumberInput2) + ValueOf(m_NumberInput3) + ValueOf(m_NumberInput4);
}

void UIAdvRegInputDialog::OnClickDifferentButton() {
    // Read once and used twice, so the request and the JSON payload inside it carry the same
    // number.
    const std::string number = MigrationNumber();
    const Action reset = Bind(this, [this] { EnableButtons(true); });
    getUserByMigrationNumberRequest request{.migrationNumber = number, .password = ValueOf(m_password)};
    // The host always names a player here; a payload it cannot make is sent empty rather than withheld.
    request.platformGameServiceJson = AdvancedMigration::GetUserByMigrationNumber(number).value_or("");
    AppNetworkManager::I()->Request<getUserByMigrationNumberResponse>(
        request, Bind(this, [this, reset](std::shared_ptr<getUserByMigrationNumberResponse> response) {
            if (response->HasError()) return ShowError(Text("REGISTER_ADV_REG_ERROR"), reset);
            // The owner judges the result and shows the message; true adds the terms step, and a
            // refusal comes back through `reset` to clear this form.
            if (m_Owner) m_Owner->saveUserData(response->result, true, reset);
        }));
}

// The issuing side.

Ref<UIAdvRegSettingDialog> UIAdvRegSettingDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIAdvRegSettingDialog>(parent, "UIAdvRegSettingDialog");
}

void UIAdvRegSettingDialog::Show(Action onClose) {
    m_OnClose = std::move(onClose);
    PlayOpen();
    if (m_iosRoot) m_iosRoot->SetActive(false);
    if (m_androidRoot) m_androidRoot->SetActive(true);
    EnableButtons(true);
    // Sign-in starts with the opening, because registering the account and making a number both
    // need a player id.
    Native::goGooglePlayGamesSignIn();
}

// Does not wait for the sign-in; the user presses the button again afterwards.
void UIAdvRegSettingDialog::SignInAgain() {
    EnableButtons(true);
    NetworkNative::GoGooglePlayGamesSignIn();
}

// Registers this account to the game-service player in a single request. "registration" means it
// was done now and "registered" that it had been done before; both count as success, and anything
// else is an error. All three outcomes bring the buttons back.
void UIAdvRegSettingDialog::OnClickSameButton() {
    const std::optional<std::string> json = AdvancedMigration::GetAccount();
    if (!json) {
        ShowMessage(kInterrupted, Bind(this, &UIAdvRegSettingDialog::SignInAgain));
        return;
    }
    const Action reenable = Bind(this, &UIAdvRegSettingDialog::Reenable);
    AppNetworkManager::I()->Request<registerAccountResponse>(
        RegisterAccountRequest{.json = *json, .key = KeyNow()},
        Bind(this, [this, reenable](std::shared_ptr<registerAccountResponse> response) {
            if (response->HasError()) return ShowError(Text("REGISTER_ADV_REG_SETTING_ERROR"), reenable);
            const std::string state = response->result ? response->result->state : std::string();
            if (state == "registration") return ShowMessage(Text("REGISTER_ADV_REG_SETTING_SUCCESS"), reenable);
            if (state == "registered") return ShowMessage(Text("REGISTER_ADV_REG_SETTING_ALREADY"), reenable);
            ShowError(Text("REGISTER_ADV_REG_SETTING_ERROR"), reenable);
        }));
}

// Looks for an existing number before offering to make one. "found" shows it, "not_found" leads to
// the password dialog, and any other state, such as the empty one of a missing result, only brings
// the buttons back without a message.
void UIAdvRegSettingDialog::OnClickDifferentButton() {
    const Action reenable = Bind(this, &UIAdvRegSettingDialog::Reenable);
    AppNetworkManager::I()->Request<migrationNumberResponse>(
        getMigrationNumberRequest{}, Bind(this, [this, reenable](std::shared_ptr<migrationNumberResponse> response) {
            const std::string state = response->result ? response->result->state : std::string();
            // The result can be dereferenced, because the state "found" can only have come from
            // one that exists.
            if (state == "found") return ShowMigrationNumber(*response->result, reenable);
            if (state != "not_found") return reenable();
            // Tested before the password dialog opens, so the user does not type a password for a
            // request that could not be built.
            if (!AdvancedMigration::GetGameServicePlayerId()) {
                return ShowError(kInterrupted, Bind(this, &UIAdvRegSettingDialog::SignInAgain));
            }
            if (const Ref<UIAdvRegSettingInputPasswordDialog> dialog = AdvRegSettingInputPasswordDialog()) {
                // The buttons of this dialog stay as they are until the password dialog closes and
                // runs `reenable`.
                dialog->Show(reenable, Ref<UIAdvRegSettingDialog>(this));
            }
        }));
}

// Used for a number just found and for one just made. Each bracketed colour is ended by "[-]"
// before the next begins. A number "12345678" gives the line "ユーザーID: 12345678", followed by the
// expiry text exactly as the server sent it.
void UIAdvRegSettingDialog::ShowMigrationNumber(const UserMigrationResponsModel& result, Action onOk) {
    const std::string text = "[001F79FF]" + Text("REGISTER_ADV_REG_SETTING_CREATE_MIGRATION") + "[-]\n[FF0000]" +
                             Text("REGISTER_ADV_REG_SETTING_CREATE_MIGRATION_MEMO") + "[-]" + "\n\n[001F79FF]" +
                             "ユーザーID: " + result.migrationNumber + "\n" + "有効期限: " + result.expireAt + "[-]";
    // Dialog() keeps its box, so the colour and size set here apply to the one ShowMessage opens
    // next.
    if (const Ref<UIDialog> dialog = Dialog()) {
        dialog->SetTemporaryLabelWhiteColor();
        dialog->SetFontSize(kMigrationFontSize);
    }
    ShowMessage(text, std::move(onOk));
}

Ref<UIAdvRegSettingInputPasswordDialog> UIAdvRegSettingDialog::AdvRegSettingInputPasswordDialog() {
    if (!m_AdvRegSettingInputPasswordDialog) {
        m_AdvRegSettingInputPasswordDialog =
            UIAdvRegSettingInputPasswordDialog::Instantiate(Ref<SceneObject>(Object()));
    }
    return m_AdvRegSettingInputPasswordDialog;
}

Ref<UIAdvRegSettingInputPasswordDialog> UIAdvRegSettingInputPasswordDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateDialog<UIAdvRegSettingInputPasswordDialog>(parent, "UIAdvRegSettingInputPasswordDialog");
}

void UIAdvRegSettingInputPasswordDialog::Show(Action onClose, Ref<UIAdvRegSettingDialog> owner) {
    m_OnClose = std::move(onClose);
    // Kept because the new number is shown in the owner's message box.
    m_Owner = owner;
    PlayOpen();
    EnableButtons(true);
}

// Ignores its argument and resets the form. OK is switched off after the inputs are emptied, as
// that may run OnCheckInput.
void UIAdvRegSettingInputPasswordDialog::EnableButtons(bool /*enable*/) {
    Empty(m_password);
    Empty(m_passwordConfirm);
    SetInteractable(m_ButtonOk, false);
    SetInteractable(m_ButtonClose, true);
}

// Lets any two non-empty entries through; length and equality are checked on the click, where each
// fault has its own message.
void UIAdvRegSettingInputPasswordDialog::OnCheckInput() {
    SetInteractable(m_ButtonOk, !ValueOf(m_password).empty() && !ValueOf(m_passwordConfirm).empty());
}

// Answers 0 for a usable pair, 1 when either entry is shorter than kPasswordShortest, and 2 when
// they differ. Length comes first, so two entries that are both short and different give 1. The
// switch in OnClickDifferentButton depends on these numbers.
int UIAdvRegSettingInputPasswordDialog::checkPassword(const std::string& password, const std::string& passwordConfirm) {
    if (Engine::Text::Length(password) < kPasswordShortest ||
        Engine::Text::Length(passwordConfirm) < kPasswordShortest) {
        return 1;
    }
    return password == passwordConfirm ? 0 : 2;
}

void UIAdvRegSettingInputPasswordDialog::OnClickDifferentButton() {
    switch (checkPassword(ValueOf(m_password), ValueOf(m_passwordConfirm))) {
        case 0: break;
        // No callback is passed for these errors, so the dialog stays open with both entries as
        // typed, ready to be corrected.
        case 1: return ShowError(Text("REGISTER_ADV_REG_SETTING_CREATE_MIGRATION_PASSWORD_LENGTH_ERROR"));
        case 2: return ShowError(Text("REGISTER_ADV_REG_SETTING_CREATE_MIGRATION_PASSWORD_MISMATCH_ERROR"));
        default: return ShowError(Text("REGISTER_ADV_REG_SETTING_CREATE_MIGRATION_PASSWORD_UNKOWN_ERROR"));
    }
    const std::optional<std::string> json = AdvancedMigration::CreateMigrationNumber();
    if (!json) {
        // Only the sign-in is started again; the entries stay, so the user can press OK once more
        // afterwards.
        ShowMessage(kInterrupted, [] { NetworkNative::GoGooglePlayGamesSignIn(); });
        return;
    }
    AppNetworkManager::I()->Request<migrationNumberResponse>(
        createMigrationNumberRequest{
            .password = ValueOf(m_password), .confirmPassword = ValueOf(m_passwordConfirm), .json = *json},
        Bind(this, [this](std::shared_ptr<migrationNumberResponse> response) {
            const std::string state = response->result ? response->result->state : std::string();
            const std::string message = response->result ? response->result->message : std::string();
            if (state == "success") {
                // Shown by the owner, over this dialog. Its OK closes this dialog, whose own close
                // callback then brings the owner's buttons back.
                if (m_Owner) m_Owner->ShowMigrationNumber(*response->result, Bind(this, [this] { OnClickClose(); }));
                return;
            }
            // Shows the server's text and closes the dialog on OK, so the user starts again from
            // the owner.
            if (state == "invalid_retry") return ShowError(message, Bind(this, [this] { OnClickClose(); }));
            // Any other state leaves the dialog open for another try; without a result the message
            // is empty.
            ShowError(message);
        }));
}

}  // namespace Korvex
