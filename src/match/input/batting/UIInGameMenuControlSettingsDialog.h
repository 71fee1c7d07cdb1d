#pragma once

#include "src/ui/dialogs/UIDialog.h"

namespace Engine {
class Button;
class Slider;
class Toggle;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;

/// The three touch sliders shared by both control settings dialogs: the flick sensitivity of the swing, the swing
/// cursor sensitivity and the ball icon (pitching cursor) sensitivity. Every change is stored at once; the cursor
/// sensitivities run from 0.5 to 1.5 over the slider, 1 in its middle. Each keeps the slider value it last stored.
namespace ControlSettingsSliders {
/// Reads the stored values into the sliders and writes the cursor sensitivities back, so that both exist.
void Load(const Ref<Engine::Slider>& flick, const Ref<Engine::Slider>& swing, const Ref<Engine::Slider>& ball,
          float& volume, float& swingValue, float& ballValue);
void OnChangeFlickSensitivity(const Ref<Engine::Slider>& slider, float& kept);
void OnChangeSwingCursorSlider(const Ref<Engine::Slider>& slider, float& kept);
void OnChangeBallIconSlider(const Ref<Engine::Slider>& slider, float& kept);
}  // namespace ControlSettingsSliders

/// The in-match dialog, opened from the pause menu: the three sliders and power saving.
class UIInGameMenuControlSettingsDialog final : public UIDialog {
public:
    static constexpr const char* kTemplate = "UIInGameControlSettingsDialog";
    static inline float SWING_CURSOR_BASE = 1.0F;
    static inline float BALL_CURSOR_BASE = 1.0F;

    /// A hidden copy of the template under the parent.
    static Ref<UIInGameMenuControlSettingsDialog> InstantiateDialog(Ref<SceneObject> parent);

    void Show() override;
    void OnClickClose();
    void OnChangeFlickSensitivity() { ControlSettingsSliders::OnChangeFlickSensitivity(m_SliderSensitivity, m_Volume); }
    void OnChangeSwingCursorSlider() {
        ControlSettingsSliders::OnChangeSwingCursorSlider(m_SwingCursorSlider, m_SwingCursorValue);
    }
    void OnChangeBallIconSlider() { ControlSettingsSliders::OnChangeBallIconSlider(m_BallIconSlider, m_BallIconValue); }
    void OnChangeSavePowerOn();
    void OnChangeSavePowerOff();
    bool IsPowerSaving() const { return m_IsPowerSaving; }

protected:
    void Initialize() override;

private:
    void RefreshPowerSaving();

    Ref<Engine::Button> m_ButtonClose;
    Ref<Engine::Slider> m_SliderSensitivity;
    Ref<Engine::Slider> m_SwingCursorSlider;
    Ref<Engine::Slider> m_BallIconSlider;
    Ref<Engine::Toggle> m_TogglePowerSavingOn;
    Ref<Engine::Toggle> m_TogglePowerSavingOff;
    bool m_IsParentPassSet = false;
    Action m_OnClose;
    bool m_IsPowerSaving = false;
    float m_Volume = 0;
    float m_SwingCursorValue = 0;
    float m_BallIconValue = 0;

    REFLECT(UIInGameMenuControlSettingsDialog, UIDialog, m_ButtonClose, m_SliderSensitivity, m_SwingCursorSlider,
            m_BallIconSlider, m_TogglePowerSavingOn, m_TogglePowerSavingOff, OnClickClose, OnChangeFlickSensitivity,
            OnChangeSwingCursorSlider, OnChangeBallIconSlider, OnChangeSavePowerOn, OnChangeSavePowerOff)
};

/// The same sliders in the options outside a match.
class UIOptionInGameControlSettingsDialog final : public Component {
public:
    static constexpr const char* kTemplate = "UIOptionInGameControlSettingsDialog";

    /// An inactive copy of the template under the parent.
    static Ref<UIOptionInGameControlSettingsDialog> Instantiate(Ref<SceneObject> parent);

    void Init();
    void Show(Action onClose);
    void OnClickClose();
    void OnChangeFlickSensitivity() { ControlSettingsSliders::OnChangeFlickSensitivity(m_SliderSensitivity, m_Volume); }
    void OnChangeSwingCursorSlider() {
        ControlSettingsSliders::OnChangeSwingCursorSlider(m_SwingCursorSlider, m_SwingCursorValue);
    }
    void OnChangeBallIconSlider() { ControlSettingsSliders::OnChangeBallIconSlider(m_BallIconSlider, m_BallIconValue); }

private:
    Ref<Engine::Button> m_ButtonClose;
    Ref<Engine::Slider> m_SliderSensitivity;
    Ref<Engine::Slider> m_SwingCursorSlider;
    Ref<Engine::Slider> m_BallIconSlider;
    Ref<DialogAnimationHelper> m_OptionDialogAnim;
    Action m_OnClose;
    float m_Volume = 0;
    float m_SwingCursorValue = 0;
    float m_BallIconValue = 0;

    REFLECT(UIOptionInGameControlSettingsDialog, Component, m_ButtonClose, m_SliderSensitivity, m_SwingCursorSlider,
            m_BallIconSlider, m_OptionDialogAnim, OnClickClose, OnChangeFlickSensitivity, OnChangeSwingCursorSlider,
            OnChangeBallIconSlider)
};

}  // namespace Korvex
