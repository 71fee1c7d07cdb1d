/*
 * Runs the settings screen by keeping a flag per setting and drawing each pair of toggles from it.
 * A toggle handler acts when the pressed side differs from the flag, then the setting is changed
 * and a Refresh method reads the flag back from its source. The stopper goes through a server
 * request, the parental password through a child dialog, and power saving and the uniform through
 * FileManager. Child dialogs are made on first use and kept in members for later clicks. The
 * stopper request and the account check share m_ServerConnecting, so one of them runs at a time.
 */
#include "src/outgame/common/UIOptionDialog.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/PowerSave.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/System.h"
#include "src/match/input/batting/UIInGameMenuControlSettingsDialog.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/account/UserMessages.h"
#include "src/outgame/common/UISoundSettingDialog.h"
#include "src/outgame/title/transfer/UIAdvRegDialog.h"
#include "src/platform/resources/InactiveInstance.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/CacheHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/shop/UIAgeDialog.h"
#include "src/ui/panel/KuiPanel.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOptionDialog)

namespace {

// Without a SoundManager the sound is skipped, so the handlers can call this with no check of
// their own.
void PlaySound(SoundId::UISE id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

// The key is also passed as its own fallback text, so a missing message would show up as its key.
std::string Text(std::string_view key) {
    return MessageOr(key, key);
}

// Returns a reference, so the no-manager case needs an object that outlives the call; the static
// empty pointer serves as that. Callers still have to test the result for null.
const std::shared_ptr<UserModel>& AppUser() {
    static const std::shared_ptr<UserModel> kNone;
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : kNone;
}

}  // namespace

Ref<UIOptionDialog> UIOptionDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateInactive<UIOptionDialog>(kTemplate, parent);
}

// Fetches the panel whose depth Dialog() builds on, so it has to run before the first message box
// is made.
void UIOptionDialog::Init() {
    m_Panel = GetComponent<Engine::Panel>();
}

// Keeps the two sides opposite: value true turns `on` on and `off` off. Either toggle may be
// absent.
void UIOptionDialog::SetPair(const Ref<Engine::Toggle>& on, const Ref<Engine::Toggle>& off, bool value) {
    if (on) on->SetOn(value);
    if (off) off->SetOn(!value);
}

// Takes the state from the current user, with no user counting as not set. The flag is written
// before the toggles, so if SetOn raises a change event, the handler finds the flag already
// matching and returns instead of sending a request.
void UIOptionDialog::RefreshStopper() {
    const std::shared_ptr<UserModel>& user = AppUser();
    m_IsStopperSet = user && user->isStopperSet;
    SetPair(m_ToggleStopperSetOn, m_ToggleStopperSetOff, m_IsStopperSet);
}

// Works like RefreshStopper and also serves as the close callback of the password dialog. A
// cancelled change therefore puts the toggles back to what the user record says.
void UIOptionDialog::RefreshParentPass() {
    const std::shared_ptr<UserModel>& user = AppUser();
    m_IsParentPassSet = user && user->isParentPassSet;
    SetPair(m_ToggleParentPassSetOn, m_ToggleParentPassSetOff, m_IsParentPassSet);
}

// Reads both device settings again from FileManager, so the toggles show what was stored and not
// what was pressed.
void UIOptionDialog::RefreshLocal() {
    m_IsPowerSaving = FileManager::GetEnablePowerSave();
    SetPair(m_TogglePowerSavingOn, m_TogglePowerSavingOff, m_IsPowerSaving);
    m_IsSelectTeamUniform = FileManager::IsSelectTeamUniform();
    SetPair(m_ToggleSelectTeamUniformOn, m_ToggleSelectTeamUniformOff, m_IsSelectTeamUniform);
}

// Everything is reloaded on each opening, because the user record and the stored options may have
// changed since the last one. It also clears the connecting flag and replaces the previous close
// callback.
void UIOptionDialog::Show(Action onClose) {
    Object().SetActive(true);
    RefreshStopper();
    RefreshParentPass();
    RefreshLocal();
    for (size_t i = 0; i < m_labels.size(); ++i) {
        // Keys count from 1 while the vector counts from 0: m_labels[0] gets
        // OPTION_DIALOG_TITLE_01. The zero is part of the literal and not padding, so an index of
        // 9 would give OPTION_DIALOG_TITLE_010.
        KuiTools::SetLabelText(m_labels[i], Text(Format("OPTION_DIALOG_TITLE_0{0}", i + 1)));
    }
    m_ServerConnecting = false;
    m_OnClose = std::move(onClose);
    if (m_OptionDialogAnim) m_OptionDialogAnim->Play(false, {});
    EnableButtons(true);
}

void UIOptionDialog::EnableButtons(bool enable) {
    for (const Ref<Engine::Button>& button : m_Buttons) {
        if (button) button->SetInteractable(enable);
    }
}

// One message box serves the whole screen and is created on the first call. The result can be null
// if creation fails, so callers check it.
Ref<UIDialog> UIOptionDialog::Dialog() {
    if (!m_Dialog) {
        m_Dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_Dialog) {
            m_Dialog->Object().ResetLocalTransform();
            // Places the box above this screen: a panel at depth 2000 gives 2002, and with no
            // panel the depth is 2. It is set once, at creation, and does not follow later changes
            // of the panel's depth.
            m_Dialog->SetDepth((m_Panel ? m_Panel->Depth() : 0) + kDialogDepthStep);
        }
    }
    return m_Dialog;
}

// The stopper.

void UIOptionDialog::SendStopper(bool set) {
    // A press while another request is in progress is dropped here, before any sound is played.
    if (m_ServerConnecting || !AppNetworkManager::IsValid()) return;
    m_ServerConnecting = true;
    PlaySound(set ? SoundId::UISE::Button2 : SoundId::UISE::Cancel);
    // Shared ending for both requests, which differ in their message types. It is copied into each
    // response callback, so it outlives this call.
    const auto answered = [this, set](bool ok, std::shared_ptr<UserModel> user) {
        if (ok) {
            if (const Ref<UIDialog> dialog = Dialog()) {
                dialog->Open("", Text(set ? "STOPPER_ON_BODY" : "STOPPER_OFF_BODY"), UIDialog::Type::Ok, {});
            }
            // The new user has to be stored before RefreshStopper below, which reads the flag from
            // it.
            if (user && GlobalDataManager::IsValid()) GlobalDataManager::I()->SetUser(user);
        }
        // Runs on failure too. The user record is then unchanged, so the toggle the player pressed
        // goes back to its former side.
        RefreshStopper();
        m_ServerConnecting = false;
    };
    if (set) {
        AppNetworkManager::I()->Request<UserSetStopperResponse>(
            UserSetStopperRequest{}, Bind(this, [answered](std::shared_ptr<UserSetStopperResponse> response) {
                answered(!response->HasError(), response->user);
            }));
    } else {
        AppNetworkManager::I()->Request<UserResetStopperResponse>(
            UserResetStopperRequest{}, Bind(this, [answered](std::shared_ptr<UserResetStopperResponse> response) {
                answered(!response->HasError(), response->user);
            }));
    }
}

void UIOptionDialog::OnChangeStopperSetOn() {
    // Pressing On may also raise a change on the Off toggle. With the flag false, this handler
    // passes when On is lit, while OnChangeStopperSetOff stops at its first test, so one press
    // sends one request.
    if (m_IsStopperSet || !m_ToggleStopperSetOn || !m_ToggleStopperSetOn->IsOn()) return;
    SendStopper(true);
}

void UIOptionDialog::OnChangeStopperSetOff() {
    if (!m_IsStopperSet || !m_ToggleStopperSetOff || !m_ToggleStopperSetOff->IsOn()) return;
    SendStopper(false);
}

// The parental password.

void UIOptionDialog::ShowParentalPassword() {
    // Setting and removing the password both go through this dialog. The flag is not touched here;
    // it follows the user record once the dialog closes.
    if (!m_ParentalPasswordSettingDialog) {
        m_ParentalPasswordSettingDialog = UIParentalPasswordSettingDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_ParentalPasswordSettingDialog) m_ParentalPasswordSettingDialog->Init();
    }
    if (!m_ParentalPasswordSettingDialog) {
        // With no dialog there will be no close callback, so the pressed toggle is put back at
        // once.
        RefreshParentPass();
        return;
    }
    m_ParentalPasswordSettingDialog->Show(Bind(this, &UIOptionDialog::RefreshParentPass));
}

void UIOptionDialog::OnChangeParentPassSetOn() {
    // The same guard as for the stopper: it ignores the side already chosen and the event of a
    // toggle going dark.
    if (m_IsParentPassSet || !m_ToggleParentPassSetOn || !m_ToggleParentPassSetOn->IsOn()) return;
    PlaySound(SoundId::UISE::Button2);
    ShowParentalPassword();
}

void UIOptionDialog::OnChangeParentPassSetOff() {
    if (!m_IsParentPassSet || !m_ToggleParentPassSetOff || !m_ToggleParentPassSetOff->IsOn()) return;
    PlaySound(SoundId::UISE::Cancel);
    ShowParentalPassword();
}

// The device's settings.

void UIOptionDialog::OnChangePowerSavingOn() {
    if (m_IsPowerSaving || !m_TogglePowerSavingOn || !m_TogglePowerSavingOn->IsOn()) return;
    // The order matters: store first, then hand the stored value to the running PowerSave, then
    // let RefreshLocal update the flag. Refreshing before storing would light the old side again.
    FileManager::SetEnablePowerSave(true);
    if (PowerSave::IsValid()) PowerSave::I()->SetEnablePowerSave(FileManager::GetEnablePowerSave());
    PlaySound(SoundId::UISE::Button2);
    RefreshLocal();
}

void UIOptionDialog::OnChangePowerSavingOff() {
    if (!m_IsPowerSaving || !m_TogglePowerSavingOff || !m_TogglePowerSavingOff->IsOn()) return;
    FileManager::SetEnablePowerSave(false);
    if (PowerSave::IsValid()) PowerSave::I()->SetEnablePowerSave(FileManager::GetEnablePowerSave());
    PlaySound(SoundId::UISE::Cancel);
    RefreshLocal();
}

void UIOptionDialog::OnChangeSelectTeamUniformOn() {
    if (m_IsSelectTeamUniform || !m_ToggleSelectTeamUniformOn || !m_ToggleSelectTeamUniformOn->IsOn()) return;
    FileManager::SetSelectTeamUniform(true);
    // GlobalDataManager holds its own copy of this choice, so it is updated along with the stored
    // one. Without the manager only the stored value changes.
    if (GlobalDataManager::IsValid())
        GlobalDataManager::I()->SetIsSelectTeamUniform(FileManager::IsSelectTeamUniform());
    PlaySound(SoundId::UISE::Button2);
    RefreshLocal();
}

void UIOptionDialog::OnChangeSelectTeamUniformOff() {
    if (!m_IsSelectTeamUniform || !m_ToggleSelectTeamUniformOff || !m_ToggleSelectTeamUniformOff->IsOn()) return;
    FileManager::SetSelectTeamUniform(false);
    if (GlobalDataManager::IsValid())
        GlobalDataManager::I()->SetIsSelectTeamUniform(FileManager::IsSelectTeamUniform());
    PlaySound(SoundId::UISE::Cancel);
    RefreshLocal();
}

// The other settings.

void UIOptionDialog::OnClickSoundSetting() {
    // Init runs once, right after creation, while Show runs on every click. Closing the child
    // makes this screen's buttons usable again.
    if (!m_SoundSettingDialog) {
        m_SoundSettingDialog = UISoundSettingDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_SoundSettingDialog) m_SoundSettingDialog->Init();
    }
    if (m_SoundSettingDialog) m_SoundSettingDialog->Show(Bind(this, [this] { EnableButtons(true); }));
}

void UIOptionDialog::OnClickNotificationSetting() {
    if (!m_NotificationSettingDialog) {
        m_NotificationSettingDialog = UINotificationSettingDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_NotificationSettingDialog) m_NotificationSettingDialog->Init();
    }
    if (m_NotificationSettingDialog) m_NotificationSettingDialog->Show(Bind(this, [this] { EnableButtons(true); }));
}

void UIOptionDialog::OnClickInGameSetting() {
    if (!m_OptionInGameControlSettingsDialog) {
        m_OptionInGameControlSettingsDialog =
            UIOptionInGameControlSettingsDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_OptionInGameControlSettingsDialog) m_OptionInGameControlSettingsDialog->Init();
    }
    if (m_OptionInGameControlSettingsDialog) {
        m_OptionInGameControlSettingsDialog->Show(Bind(this, [this] { EnableButtons(true); }));
    }
}

void UIOptionDialog::OnClickAccountSetting() {
    // A known advanced user opens the dialog directly. Otherwise the server is asked first, and
    // the dialog opens from the success callback.
    if (GlobalDataManager::IsValid() && GlobalDataManager::I()->AdvancedUser()) {
        OpenAccountDialog();
        return;
    }
    CheckAccount(Bind(this, &UIOptionDialog::OpenAccountDialog));
}

// Asks the server for the account and stores it before calling onSuccess, so the callback can read
// it from GlobalDataManager. On an error onSuccess is not called and the flag is simply cleared.
void UIOptionDialog::CheckAccount(Action onSuccess) {
    if (m_ServerConnecting || !AppNetworkManager::IsValid()) return;
    m_ServerConnecting = true;
    AppNetworkManager::I()->Request<RegisterCheckAccountResponse>(
        RegisterCheckAccountRequest{},
        Bind(this, [this, onSuccess](std::shared_ptr<RegisterCheckAccountResponse> response) {
            if (!response->HasError()) {
                if (GlobalDataManager::IsValid()) GlobalDataManager::I()->SetAdvancedUser(response->au);
                // The connecting flag is still set while this runs, so another CheckAccount or
                // SendStopper started from inside it would be dropped.
                if (onSuccess) onSuccess();
            }
            m_ServerConnecting = false;
        }));
}

void UIOptionDialog::OpenAccountDialog() {
    // Checked again because a reply without an error may still carry no account; nothing opens in
    // that case.
    if (!GlobalDataManager::IsValid() || !GlobalDataManager::I()->AdvancedUser()) return;
    if (!m_UIAdvRegSettingDialog)
        m_UIAdvRegSettingDialog = UIAdvRegSettingDialog::Instantiate(Ref<SceneObject>(Object()));
    if (m_UIAdvRegSettingDialog) m_UIAdvRegSettingDialog->Show(Bind(this, [this] { EnableButtons(true); }));
}

// Asks first, then clears, then reports. The question and the final message use the same box, and
// confirming the message jumps to the title.
void UIOptionDialog::OnClickCacheClear() {
    const Ref<UIDialog> dialog = Dialog();
    if (!dialog) return;
    dialog->Open("", Text("CACHE_CLEAR_YES_NO_BODY"), UIDialog::Type::YesNo,
                 Bind(this, [this](UIDialog::Result result) {
                     if (result == UIDialog::Result::Yes) {
                         CacheClear(Bind(this, [this] {
                             if (const Ref<UIDialog> done = Dialog()) {
                                 done->Open("", Text("CACHE_CLEAR_DONE_BODY"), UIDialog::Type::Ok,
                                            [](UIDialog::Result) { System::ForceJumpToTitle(); });
                             }
                         }));
                     }
                     // Runs for both answers, so declining also gives the buttons back.
                     EnableButtons(true);
                 }));
}

void UIOptionDialog::CacheClear(Action onClear) {
    // Passes the message box if one exists and an empty reference otherwise; it does not create
    // one for the purpose.
    CacheHelper::Clear(m_Dialog ? Ref<KuiPanel>(m_Dialog) : Ref<KuiPanel>(), std::move(onClear));
}

void UIOptionDialog::OnClickClose() {
    // The owner is told before the closing animation starts, not after it ends.
    if (m_OnClose) m_OnClose();
    if (m_OptionDialogAnim) m_OptionDialogAnim->PlayBack(false, {});
}

}  // namespace Korvex
