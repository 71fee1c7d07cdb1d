/*
 * Implements the sound and notification settings, two dialogs that open and close through the same
 * helpers. Show loads the stored options into members, brings the widgets in line and then plays
 * the opening animation. For sound, a change is written to FileManager first, and the Apply
 * methods then read the resulting volume back from there for the SoundManager. For notifications,
 * a change is stored and the toggles are redrawn. In both, the members remember the last known
 * state, so that events that change nothing are ignored.
 */
#include "src/outgame/common/UISoundSettingDialog.h"

#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/controls/Toggle.h"
#include "src/audio/SoundManager.h"
#include "src/data/storage/FileManager.h"
#include "src/platform/resources/InactiveInstance.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

// Both component classes defined below are registered together.
REGISTER(UISoundSettingDialog, UINotificationSettingDialog)

namespace {

void PlaySound(SoundId::UISE id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

// The dialog is created inactive, so it is activated before its animation is played. The close
// button is made usable again on every opening.
void Open(Component& dialog, const Ref<DialogAnimationHelper>& animation, const Ref<Engine::Button>& close) {
    dialog.Object().SetActive(true);
    if (animation) animation->Play(false, {});
    if (close) close->SetInteractable(true);
}

// Runs the owner's callback first and then starts the closing animation, so the callback must not
// count on the dialog having left the screen.
void CloseDialog(Action& onClose, const Ref<DialogAnimationHelper>& animation) {
    if (onClose) onClose();
    if (animation) animation->PlayBack(false, {});
}

}  // namespace

// Sound.

Ref<UISoundSettingDialog> UISoundSettingDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateInactive<UISoundSettingDialog>(kTemplate, parent);
}

void UISoundSettingDialog::Show(Action onClose) {
    // The members are filled before the sliders are moved. If SetValue raises a change event, the
    // handler finds equal values and returns without storing or playing the slider sound.
    m_bgmVolume = FileManager::GetOptionBgmVolume();
    m_seVolume = FileManager::GetOptionSeVolume();
    m_liveVolume = FileManager::GetOptionLiveVolume();
    if (m_SliderBgmVolume) m_SliderBgmVolume->SetValue(m_bgmVolume);
    if (m_SliderSeVolume) m_SliderSeVolume->SetValue(m_seVolume);
    if (m_SliderLiveVolume) m_SliderLiveVolume->SetValue(m_liveVolume);
    // Passing the stored state back through the setters rewrites the same option but also updates
    // the widgets and the mixer. The setters make no sound, so opening the dialog stays quiet.
    SetBgm(FileManager::GetOptionBgm());
    SetSe(FileManager::GetOptionSe());
    SetLive(FileManager::GetOptionLive());
    m_OnClose = std::move(onClose);
    Open(*this, m_SoundSettingDialogAnim, m_ButtonClose);
}

void UISoundSettingDialog::OnClickClose() {
    CloseDialog(m_OnClose, m_SoundSettingDialogAnim);
}

// Shows one of each pair: enabled true displays `on` and `tabOn` and hides `off` and `tabOff`. The
// collider stays in place and merely stops reacting while the channel is off.
void UISoundSettingDialog::ShowChannel(const Channel& channel, bool enabled) {
    KuiTools::SetActive(*channel.on, enabled);
    KuiTools::SetActive(*channel.off, !enabled);
    if (*channel.sliderCollider) (*channel.sliderCollider)->SetInteractable(enabled);
    KuiTools::SetActive(*channel.tabOn, enabled);
    KuiTools::SetActive(*channel.tabOff, !enabled);
}

void UISoundSettingDialog::ApplyBgm() {
    // The volume comes from FileManager and not from m_bgmVolume, so options have to be stored
    // before this call or the mixer gets the old value.
    if (SoundManager::IsValid()) SoundManager::I()->ApplyConfigBGMVolume(FileManager::GetVolumeBgm(), CHANGE_FADE_TIME);
}

void UISoundSettingDialog::ApplySe() {
    if (SoundManager::IsValid()) SoundManager::I()->ApplyConfigSEVolume(FileManager::GetVolumeSe(), CHANGE_FADE_TIME);
}

void UISoundSettingDialog::ApplyLive() {
    // Unlike the other two channels, this one is passed no fade time.
    if (SoundManager::IsValid()) SoundManager::I()->ApplyConfigLiveVolume(FileManager::GetVolumeLive());
}

// Storing comes first because ApplyBgm at the end reads the stored options. The slider keeps its
// position, so switching back on returns to the same volume.
void UISoundSettingDialog::SetBgm(bool enabled) {
    FileManager::SetOptionBgm(enabled);
    m_OnBgm = enabled;
    // The entries are matched by position with the fields of Channel. Swapping two of the same
    // type would still compile and show the wrong widget.
    ShowChannel({&m_ToggleBgmOn, &m_ToggleBgmOff, &m_SliderBgmVolume, &m_SliderBgmCollider, &m_SliderBgmTabOn,
                 &m_SliderBgmTabOff},
                enabled);
    ApplyBgm();
}

void UISoundSettingDialog::SetSe(bool enabled) {
    FileManager::SetOptionSe(enabled);
    m_OnSe = enabled;
    ShowChannel(
        {&m_ToggleSeOn, &m_ToggleSeOff, &m_SliderSeVolume, &m_SliderSeCollider, &m_SliderSeTabOn, &m_SliderSeTabOff},
        enabled);
    ApplySe();
}

void UISoundSettingDialog::SetLive(bool enabled) {
    FileManager::SetOptionLive(enabled);
    m_OnLive = enabled;
    ShowChannel({&m_ToggleLiveOn, &m_ToggleLiveOff, &m_SliderLiveVolume, &m_SliderLiveCollider, &m_SliderLiveTabOn,
                 &m_SliderLiveTabOff},
                enabled);
    ApplyLive();
}

void UISoundSettingDialog::OnChangeBgmVolume() {
    // Compares with the last handled value: moving from 0.5 to 0.6 stores 0.6 and plays the sound,
    // and a second event at 0.6 does nothing.
    if (!m_SliderBgmVolume || m_SliderBgmVolume->GetValue() == m_bgmVolume) return;
    m_bgmVolume = m_SliderBgmVolume->GetValue();
    FileManager::SetOptionBgmVolume(m_bgmVolume);
    PlaySound(SoundId::UISE::Slider);
    ApplyBgm();
}

void UISoundSettingDialog::OnChangeSeVolume() {
    if (!m_SliderSeVolume || m_SliderSeVolume->GetValue() == m_seVolume) return;
    m_seVolume = m_SliderSeVolume->GetValue();
    FileManager::SetOptionSeVolume(m_seVolume);
    // The sound is requested before ApplySe hands over the new effects volume.
    PlaySound(SoundId::UISE::Slider);
    ApplySe();
}

void UISoundSettingDialog::OnChangeLiveVolume() {
    if (!m_SliderLiveVolume || m_SliderLiveVolume->GetValue() == m_liveVolume) return;
    m_liveVolume = m_SliderLiveVolume->GetValue();
    FileManager::SetOptionLiveVolume(m_liveVolume);
    PlaySound(SoundId::UISE::Slider);
    ApplyLive();
}

void UISoundSettingDialog::OnChangeBgmOn() {
    // The on and off sides are plain buttons here, not toggles, so the flag alone decides whether
    // a press changes something.
    if (m_OnBgm) return;
    SetBgm(true);
    PlaySound(SoundId::UISE::Button1);
}

void UISoundSettingDialog::OnChangeBgmOff() {
    if (!m_OnBgm) return;
    SetBgm(false);
    PlaySound(SoundId::UISE::Cancel);
}

void UISoundSettingDialog::OnChangeSeOn() {
    if (m_OnSe) return;
    // Effects are switched on before the sound is played, so that the press itself can be heard.
    SetSe(true);
    PlaySound(SoundId::UISE::Button1);
}

void UISoundSettingDialog::OnChangeSeOff() {
    if (!m_OnSe) return;
    SetSe(false);  // silent: the effects are off now
}

void UISoundSettingDialog::OnChangeLiveOn() {
    if (m_OnLive) return;
    SetLive(true);
    PlaySound(SoundId::UISE::Button1);
}

void UISoundSettingDialog::OnChangeLiveOff() {
    if (!m_OnLive) return;
    SetLive(false);
    PlaySound(SoundId::UISE::Cancel);
}

// Notifications.

Ref<UINotificationSettingDialog> UINotificationSettingDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateInactive<UINotificationSettingDialog>(kTemplate, parent);
}

// Draws both pairs from the members, not from storage, so a handler has to update its member
// before calling this.
void UINotificationSettingDialog::Refresh() {
    if (m_ToggleCompleteBuildingOn) m_ToggleCompleteBuildingOn->SetOn(m_OnCompleteBuilding);
    if (m_ToggleCompleteBuildingOff) m_ToggleCompleteBuildingOff->SetOn(!m_OnCompleteBuilding);
    if (m_ToggleFullCollectMoneyOn) m_ToggleFullCollectMoneyOn->SetOn(m_OnFullCollectMoney);
    if (m_ToggleFullCollectMoneyOff) m_ToggleFullCollectMoneyOff->SetOn(!m_OnFullCollectMoney);
}

void UINotificationSettingDialog::Show(Action onClose) {
    // The members are loaded before Refresh, so the toggles start from the stored choices and not
    // from the defaults.
    m_OnCompleteBuilding = FileManager::GetOptionNotificationCompleteBuilding();
    m_OnFullCollectMoney = FileManager::GetOptionNotificationFullCollectMoney();
    Refresh();
    m_OnClose = std::move(onClose);
    Open(*this, m_NotificationSettingDialogAnim, m_ButtonClose);
}

void UINotificationSettingDialog::OnClickClose() {
    CloseDialog(m_OnClose, m_NotificationSettingDialogAnim);
}

void UINotificationSettingDialog::OnChangeCompleteBuildingOn() {
    // Passes only for a real switch to On: the flag is still false and the toggle is lit. An event
    // from the toggle going dark stops at the IsOn test.
    if (m_OnCompleteBuilding || !m_ToggleCompleteBuildingOn || !m_ToggleCompleteBuildingOn->IsOn()) return;
    FileManager::SetOptionNotificationCompleteBuilding(true);
    // Set before Refresh. With the old value, Refresh would light the Off side again.
    m_OnCompleteBuilding = true;
    Refresh();
    PlaySound(SoundId::UISE::Button2);
}

void UINotificationSettingDialog::OnChangeCompleteBuildingOff() {
    if (!m_OnCompleteBuilding || !m_ToggleCompleteBuildingOff || !m_ToggleCompleteBuildingOff->IsOn()) return;
    FileManager::SetOptionNotificationCompleteBuilding(false);
    m_OnCompleteBuilding = false;
    Refresh();
    PlaySound(SoundId::UISE::Cancel);
}

void UINotificationSettingDialog::OnChangeFullCollectMoneyOn() {
    if (m_OnFullCollectMoney || !m_ToggleFullCollectMoneyOn || !m_ToggleFullCollectMoneyOn->IsOn()) return;
    FileManager::SetOptionNotificationFullCollectMoney(true);
    m_OnFullCollectMoney = true;
    Refresh();
    PlaySound(SoundId::UISE::Button2);
}

void UINotificationSettingDialog::OnChangeFullCollectMoneyOff() {
    // The mirror of the On handler: it needs the flag to be true and the Off toggle to be lit.
    if (!m_OnFullCollectMoney || !m_ToggleFullCollectMoneyOff || !m_ToggleFullCollectMoneyOff->IsOn()) return;
    FileManager::SetOptionNotificationFullCollectMoney(false);
    m_OnFullCollectMoney = false;
    Refresh();
    PlaySound(SoundId::UISE::Cancel);
}

}  // namespace Korvex
