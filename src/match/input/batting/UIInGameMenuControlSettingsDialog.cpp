/*
 * Connects the touch sensitivity sliders, and in a match the power saving switch, to the stored
 * options. Two separate dialogs, one a UIDialog and one a plain component, hand their sliders and
 * last known values to the same ControlSettingsSliders functions. Load must run before the change
 * handlers, since they compare against the values it fills in. Changes are written as they happen,
 * so closing has nothing left to save.
 */
#include "src/match/input/batting/UIInGameMenuControlSettingsDialog.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/controls/Toggle.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/PowerSave.h"
#include "src/data/storage/FileManager.h"
#include "src/platform/resources/InactiveInstance.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"

namespace Korvex {

REGISTER(UIInGameMenuControlSettingsDialog, UIOptionInGameControlSettingsDialog)

namespace {

/// The slider runs from 0 to 1; the cursor sensitivities it sets run from half the base to half above it.
constexpr float kSliderOffset = 0.5F;

void PlayUISound(SoundId::UISE id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

float ValueOf(const Ref<Engine::Slider>& slider) {
    return slider ? slider->GetValue() : 0.0F;
}

}  // namespace

// The sliders.

void ControlSettingsSliders::Load(const Ref<Engine::Slider>& flick, const Ref<Engine::Slider>& swing,
                                  const Ref<Engine::Slider>& ball, float& volume, float& swingValue, float& ballValue) {
    // Each kept value is set before its slider is moved. If SetValue reports a change, the handler
    // finds the value equal to the kept one and neither plays a sound nor stores anything.
    volume = FileManager::GetOptionFlickSensitivity();
    if (flick) flick->SetValue(volume);
    const float swingStored = FileManager::GetOptionSwingCursorSensitivity();
    // A stored 1.2 puts the slider at 0.7. The flick sensitivity above is used as stored, without
    // an offset.
    swingValue = swingStored - kSliderOffset;
    if (swing) swing->SetValue(swingValue);
    const float ballStored = FileManager::GetOptionPitchingCursorSensitivity();
    ballValue = ballStored - kSliderOffset;
    if (ball) ball->SetValue(ballValue);
    // Both keys exist in the preferences from the first opening on.
    FileManager::SetOptionSwingCursorSensitivity(swingStored);
    FileManager::SetOptionPitchingCursorSensitivity(ballStored);
}

void ControlSettingsSliders::OnChangeFlickSensitivity(const Ref<Engine::Slider>& slider, float& kept) {
    const float value = ValueOf(slider);
    // A callback that brings no new value ends here, so the sound and the write happen once per
    // actual change.
    if (value == kept) return;
    PlayUISound(SoundId::UISE::Slider);
    FileManager::SetOptionFlickSensitivity(value);
    kept = value;
}

void ControlSettingsSliders::OnChangeSwingCursorSlider(const Ref<Engine::Slider>& slider, float& kept) {
    const float value = ValueOf(slider);
    if (value == kept) return;
    PlayUISound(SoundId::UISE::Slider);
    // A slider at 0.7 is stored as 0.7 - 0.5 + 1.0 = 1.2. Load undoes this by subtracting only the
    // offset, which gives back the slider value as long as the base is 1; changing the base means
    // changing Load too.
    FileManager::SetOptionSwingCursorSensitivity(value - kSliderOffset +
                                                 UIInGameMenuControlSettingsDialog::SWING_CURSOR_BASE);
    kept = value;
}

void ControlSettingsSliders::OnChangeBallIconSlider(const Ref<Engine::Slider>& slider, float& kept) {
    const float value = ValueOf(slider);
    if (value == kept) return;
    PlayUISound(SoundId::UISE::Slider);
    // The same mapping as for the swing cursor, with its own base, and the same tie to Load.
    FileManager::SetOptionPitchingCursorSensitivity(value - kSliderOffset +
                                                    UIInGameMenuControlSettingsDialog::BALL_CURSOR_BASE);
    kept = value;
}

// The in-match dialog.

Ref<UIInGameMenuControlSettingsDialog> UIInGameMenuControlSettingsDialog::InstantiateDialog(Ref<SceneObject> parent) {
    // Null comes back if the resource manager, the template or the component on it is missing, so
    // callers have to check the result.
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<SceneObject> object = ResourceManager::I()->Instantiate(IO::Category::UI, kTemplate, parent);
    const Ref<UIInGameMenuControlSettingsDialog> dialog =
        object ? object->GetComponent<UIInGameMenuControlSettingsDialog>() : nullptr;
    if (!dialog) return nullptr;
    // Puts the copy at its parent's origin in normal size, whatever transform it was created with.
    object->SetLocalPosition(Vector3::Zero);
    object->SetLocalScale({1, 1, 1});
    dialog->UIDialog::Hide();
    return dialog;
}

void UIInGameMenuControlSettingsDialog::RefreshPowerSaving() {
    // The flag is updated before the toggles. Should SetOn call the change handlers, they see a
    // state that already matches and return, so that no second write or sound follows.
    m_IsPowerSaving = FileManager::GetEnablePowerSave();
    if (m_TogglePowerSavingOn) m_TogglePowerSavingOn->SetOn(m_IsPowerSaving);
    if (m_TogglePowerSavingOff) m_TogglePowerSavingOff->SetOn(!m_IsPowerSaving);
}

void UIInGameMenuControlSettingsDialog::Initialize() {
    // Sliders and toggles are filled here and not in Show, so reopening the same dialog does not
    // read the options again.
    ControlSettingsSliders::Load(m_SliderSensitivity, m_SwingCursorSlider, m_BallIconSlider, m_Volume,
                                 m_SwingCursorValue, m_BallIconValue);
    RefreshPowerSaving();
    UIDialog::Initialize();
}

void UIInGameMenuControlSettingsDialog::Show() {
    if (m_ButtonClose) m_ButtonClose->SetInteractable(true);
    UIDialog::Show();
}

void UIInGameMenuControlSettingsDialog::OnClickClose() {
    // The result is No whatever was changed, because the changes are stored already.
    Close(Result::No);
    SetDisableDoF(false);
}

void UIInGameMenuControlSettingsDialog::OnChangeSavePowerOn() {
    // Acts only when power saving is off and the On toggle has really been switched on; the same
    // event for a toggle going off is ignored.
    if (m_IsPowerSaving || !m_TogglePowerSavingOn || !m_TogglePowerSavingOn->IsOn()) return;
    FileManager::SetEnablePowerSave(true);
    // Passes on the value read back from the options, so the running state follows what was
    // stored.
    PowerSave::I()->SetEnablePowerSave(FileManager::GetEnablePowerSave());
    PlayUISound(SoundId::UISE::Button2);
    RefreshPowerSaving();
}

void UIInGameMenuControlSettingsDialog::OnChangeSavePowerOff() {
    // The mirror of the guard above: power saving must be on and the Off toggle switched on.
    if (!m_IsPowerSaving || !m_TogglePowerSavingOff || !m_TogglePowerSavingOff->IsOn()) return;
    FileManager::SetEnablePowerSave(false);
    PowerSave::I()->SetEnablePowerSave(FileManager::GetEnablePowerSave());
    PlayUISound(SoundId::UISE::Cancel);
    RefreshPowerSaving();
}

// The options dialog.

Ref<UIOptionInGameControlSettingsDialog> UIOptionInGameControlSettingsDialog::Instantiate(Ref<SceneObject> parent) {
    return InstantiateInactive<UIOptionInGameControlSettingsDialog>(kTemplate, parent);
}

// Has to be called by the owner before the sliders are used. Calling it again picks up values
// changed elsewhere.
void UIOptionInGameControlSettingsDialog::Init() {
    ControlSettingsSliders::Load(m_SliderSensitivity, m_SwingCursorSlider, m_BallIconSlider, m_Volume,
                                 m_SwingCursorValue, m_BallIconValue);
}

void UIOptionInGameControlSettingsDialog::Show(Action onClose) {
    if (m_ButtonClose) m_ButtonClose->SetInteractable(true);
    // Replaces the callback of an earlier opening; an empty one is allowed and skipped on closing.
    m_OnClose = std::move(onClose);
    if (m_OptionDialogAnim) m_OptionDialogAnim->Play(false, nullptr);
}

void UIOptionInGameControlSettingsDialog::OnClickClose() {
    // The callback runs before the closing animation starts, so the owner is told while the dialog
    // is still in view.
    if (m_OnClose) m_OnClose();
    if (m_OptionDialogAnim) m_OptionDialogAnim->PlayBack(false, nullptr);
}

}  // namespace Korvex
