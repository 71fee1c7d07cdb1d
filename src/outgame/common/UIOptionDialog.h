/*
 * Declares the settings screen, which is driven by its owner and by the handlers of its own
 * widgets. The owner calls Instantiate, then Init, then Show with a callback that OnClickClose
 * runs. Widgets and handlers are listed for reflection, while child dialogs, the panel and the
 * state flags are managed in code. The boolean flags hold the state last shown, and the toggle
 * handlers compare against them to tell a real change from a repeated one.
 */
#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Button;
class Label;
class Panel;
class Toggle;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIAdvRegSettingDialog;
class UIDialog;
class UINotificationSettingDialog;
class UIOptionInGameControlSettingsDialog;
class UIParentalPasswordSettingDialog;
class UISoundSettingDialog;

/// The settings screen of the main menu: the purchase stopper and the parental password (kept by the server), power
/// saving and the chosen club's uniform (kept on the device), the sound, notification, control and account settings,
/// and clearing the download caches, which returns to the title. Each setting is a pair of toggles; pressing the side
/// already chosen does nothing.
class UIOptionDialog final : public Component {
public:
    static constexpr const char* kTemplate = "UIOptionDialog";
    // Added to this panel's depth to draw the message box above the screen.
    static constexpr int kDialogDepthStep = 2;

    /// An inactive dialog under `parent`.
    static Ref<UIOptionDialog> Instantiate(Ref<SceneObject> parent);
    // Call once after Instantiate and before anything that can open a message box, whose depth is
    // derived from the panel found here.
    void Init();
    // Can be called again for each opening; `onClose` replaces the callback of the previous one.
    void Show(Action onClose);
    void EnableButtons(bool enable);
    // `onSuccess` is skipped on an error, and also when another request is in progress or there is
    // no network manager.
    void CheckAccount(Action onSuccess);
    // Does nothing until GlobalDataManager holds an advanced user; CheckAccount supplies one.
    void OpenAccountDialog();
    void CacheClear(Action onClear);

    void OnChangeStopperSetOn();
    void OnChangeStopperSetOff();
    void OnChangeParentPassSetOn();
    void OnChangeParentPassSetOff();
    void OnChangePowerSavingOn();
    void OnChangePowerSavingOff();
    void OnChangeSelectTeamUniformOn();
    void OnChangeSelectTeamUniformOff();
    void OnClickSoundSetting();
    void OnClickNotificationSetting();
    void OnClickInGameSetting();
    void OnClickAccountSetting();
    void OnClickCacheClear();
    void OnClickClose();

    // True from the sending of a stopper or account request until its reply has been handled.
    bool IsServerConnecting() const { return m_ServerConnecting; }
    // Null until the sound settings have been opened for the first time.
    Ref<UISoundSettingDialog> SoundSettingDialog() const { return m_SoundSettingDialog; }

private:
    void SetPair(const Ref<Engine::Toggle>& on, const Ref<Engine::Toggle>& off, bool value);
    void RefreshStopper();
    void RefreshParentPass();
    void RefreshLocal();
    // `set` true turns the stopper on and false removes it; the toggles are settled when the reply
    // arrives.
    void SendStopper(bool set);
    void ShowParentalPassword();
    Ref<UIDialog> Dialog();

    // Entries may be null; EnableButtons skips those.
    std::vector<Ref<Engine::Button>> m_Buttons;
    Ref<Engine::Toggle> m_ToggleStopperSetOn;
    Ref<Engine::Toggle> m_ToggleStopperSetOff;
    Ref<Engine::Toggle> m_ToggleParentPassSetOn;
    Ref<Engine::Toggle> m_ToggleParentPassSetOff;
    Ref<Engine::Toggle> m_TogglePowerSavingOn;
    Ref<Engine::Toggle> m_TogglePowerSavingOff;
    Ref<Engine::Toggle> m_ToggleSelectTeamUniformOn;
    Ref<Engine::Toggle> m_ToggleSelectTeamUniformOff;
    Ref<DialogAnimationHelper> m_OptionDialogAnim;
    // The order matters, since each label's position picks its title message.
    std::vector<Ref<Engine::Label>> m_labels;
    Action m_OnClose;
    // This and the other child dialogs stay null until first needed and are then reused, which is
    // why each use tests for null.
    Ref<UISoundSettingDialog> m_SoundSettingDialog;
    Ref<UINotificationSettingDialog> m_NotificationSettingDialog;
    Ref<UIOptionInGameControlSettingsDialog> m_OptionInGameControlSettingsDialog;
    Ref<UIParentalPasswordSettingDialog> m_ParentalPasswordSettingDialog;
    Ref<UIAdvRegSettingDialog> m_UIAdvRegSettingDialog;
    Ref<UIDialog> m_Dialog;
    Ref<Engine::Panel> m_Panel;
    // These four flags are refreshed by Show. Write them before their toggles, or a change event
    // could be taken for a new press.
    bool m_IsStopperSet = false;
    bool m_IsParentPassSet = false;
    bool m_IsPowerSaving = false;
    bool m_IsSelectTeamUniform = true;
    // Shared by SendStopper and CheckAccount, so either one blocks the other until its reply is
    // in.
    bool m_ServerConnecting = false;

    // A new handler or widget field belongs in this list as well. Members filled by code, such as
    // m_Panel and the child dialogs, stay out of it.
    REFLECT(UIOptionDialog, Component, m_Buttons, m_ToggleStopperSetOn, m_ToggleStopperSetOff, m_ToggleParentPassSetOn,
            m_ToggleParentPassSetOff, m_TogglePowerSavingOn, m_TogglePowerSavingOff, m_ToggleSelectTeamUniformOn,
            m_ToggleSelectTeamUniformOff, m_OptionDialogAnim, m_labels, OnChangeStopperSetOn, OnChangeStopperSetOff,
            OnChangeParentPassSetOn, OnChangeParentPassSetOff, OnChangePowerSavingOn, OnChangePowerSavingOff,
            OnChangeSelectTeamUniformOn, OnChangeSelectTeamUniformOff, OnClickSoundSetting, OnClickNotificationSetting,
            OnClickInGameSetting, OnClickAccountSetting, OnClickCacheClear, OnClickClose)
};

}  // namespace Korvex
