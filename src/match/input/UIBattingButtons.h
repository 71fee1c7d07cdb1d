#pragma once

#include <memory>
#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvex {

class InGameSettings;

/// The full-swing toggle beside the batting panel: it mirrors the match's full-swing flag and flips it when pressed.
class UIInGameFullSwingButton final : public KuiPanel {
public:
    bool IsButtonOn() const;
    bool Verify() override;
    void UpdateButton();
    void Show() override;
    void OnPushButton();
    /// Keeps the press on the button from reaching the batting controls.
    void OnTakeControl();

protected:
    void Initialize() override {}
    void OnPlayingUpdate() override;

private:
    Ref<SceneObject> m_ButtonOn;
    Ref<SceneObject> m_ButtonOff;
    std::shared_ptr<InGameSettings> m_Settings;
    Vector3 m_RightPosition;
    Vector3 m_LeftPosition;

    REFLECT(UIInGameFullSwingButton, KuiPanel, m_ButtonOn, m_ButtonOff, m_RightPosition, m_LeftPosition, OnPushButton,
            OnTakeControl)
};

/// The bunt toggle; in a squeeze situation it shows its squeeze face.
class UIInGameBuntButton final : public KuiPanel {
public:
    bool IsButtonOn() const;
    bool Verify() override;
    void UpdateButton();
    void Show() override;
    void OnPushBunt();
    void SetBuntMode(bool isBunt);
    void BuntModeSetting(bool value);
    void SetEnable(bool isEnable);
    void SetupLabel(bool isSqueeze);
    void OnTakeTouchControl();
    bool IsSqueezeSituation() const { return m_IsSqueezeSituation; }

protected:
    void Initialize() override { m_IsSqueezeSituation = false; }
    void OnPlayingUpdate() override;

private:
    void SwitchFaces();

    Ref<SceneObject> m_ButtonOn;
    Ref<SceneObject> m_ButtonOff;
    std::vector<Ref<SceneObject>> m_spriteOn;
    std::vector<Ref<SceneObject>> m_spriteOff;
    std::vector<Ref<Engine::Button>> m_button;
    std::vector<Ref<SceneObject>> m_buttonOnMask;
    std::shared_ptr<InGameSettings> m_Settings;
    Vector3 m_RightPosition;
    Vector3 m_LeftPosition;
    bool m_IsSqueezeSituation = false;

    REFLECT(UIInGameBuntButton, KuiPanel, m_ButtonOn, m_ButtonOff, m_spriteOn, m_spriteOff, m_button, m_buttonOnMask,
            m_RightPosition, m_LeftPosition, OnPushBunt, OnTakeTouchControl)
};

/// The steal toggle of real-time matches, beside the batter: it shows the steals left and is hidden while the pitcher
/// pitches, in career mode, and when no runner can steal.
class UIInGameStealButton final : public KuiPanel {
public:
    /// The number of steals left followed by the counter word for times.
    static constexpr const char* StealNumFormat = "{0}回";

    bool IsButtonOn() const;
    bool Verify() override;
    void UpdateButton();
    void UpdatePosition();
    void Show() override;
    void OnPushButton();
    void OnTakeControl();
    bool IsDispButton() const;
    bool IsEnableButton() const;
    void InitButton();
    void UpdateLabel();
    bool IsDisp() const { return m_IsDisp; }

protected:
    void Initialize() override;
    void OnPlayingUpdate() override;

private:
    void SwitchFaces();

    bool m_IsDisp = false;
    Ref<SceneObject> m_ButtonOn;
    Ref<SceneObject> m_ButtonOff;
    Ref<Engine::Label> m_LabelOn;
    Ref<Engine::Label> m_LabelOff;
    std::shared_ptr<InGameSettings> m_Settings;
    Vector3 m_RightPosition;
    Vector3 m_LeftPosition;
    Vector3 m_Scale;
    bool m_IsSecondRunnerExist = false;

    REFLECT(UIInGameStealButton, KuiPanel, m_ButtonOn, m_ButtonOff, m_LabelOn, m_LabelOff, OnPushButton, OnTakeControl)
};

}  // namespace Korvex
