#pragma once

#include <functional>
#include <vector>

#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/states/DugoutCommonState.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Engine {
class Button;
class Grid;
class Label;
class ProgressBar;
class Sprite;
}  // namespace Engine

namespace Korvex {

class UIDialog;

/// The confirmation of a power-up, with the evolve level icons and the gauges before and after, and when the level
/// rises the parameters before and after; after a level-up the same popup shows once more, with its effect, to show
/// the new parameters.
class UIDugoutPopupPowerUpConfirm final : public DugoutPopupPanel {
public:
    NESTED_ENUM(Type, int, Normal = 0, AfterEffect = 1)

    static constexpr int X_OKBUTTON_NORMAL = 143;
    static constexpr int X_OKBUTTON_AFTEREFFECT = 0;
    static constexpr int HEIGHT_LEVELUP_BATTER_DEFAULT = 875;
    static constexpr int HEIGHT_LEVELUP_PITCHER_DEFAULT = 920;
    static constexpr int HEIGHT_LEVELSTAY = 625;
    static constexpr int HEIGHT_BREAKING_ADD = 57;
    static constexpr int HEIGHT_AFTEREFFECT_LESS = 130;
    static constexpr int BREAKING_BOTTOM_ANCHOR = -628;
    static constexpr const char* NAME_NORMAL = "common_window_base";
    static constexpr const char* NAME_AFTEREFFECT = "common_frame_r5";
    static constexpr const char* FORMAT_BUTTON_BLUE = "common_button_text_{0}";
    static constexpr int kDepth = DugoutPanel::PopupDepth + 2;
    static constexpr const char* kEffectBundle = "Effects/ef-Order";
    static constexpr const char* kEffectAsset = "ef-22013";

    struct EvolveIcon {
        Ref<Engine::Sprite> onIcon;
        Ref<Engine::Sprite> upIcon;

        REFLECT_RECORD(EvolveIcon, void, onIcon, upIcon)
    };

    /// The window's height with parameter rows: a pitcher's grows by one step for each breaking ball.
    static int LevelUpHeight(const UserCharaDataModel& target);

    void SetType(Type type) { m_Type = type; }
    Type GetType() const { return m_Type; }
    /// Added to the actions not yet run; all run together, once.
    void SetOnComplete(Callback<void(bool)> action);
    void Show() override;
    void UpdateParam(const UserCharaDataModel& before, const UserCharaDataModel& after);
    void ClearParam();
    void OnPushOK();
    void OnPushCancel();

    /// The rows made so far.
    int ParamRowCount() const;
    int BreakingRowCount() const;
    int WindowHeight() const;
    bool IsOverA() const { return m_IsOverA; }

protected:
    void Draw() override;

private:
    void SetupUpEffect();
    void Complete(bool ok);
    Ref<UIDialog> Dialog();

    Ref<Engine::Sprite> m_BaseSprite;
    Ref<Engine::Label> m_TitleLabel;
    Ref<SceneObject> m_UpEffectRoot;
    Ref<Engine::ProgressBar> m_BeforeEvolveExpSlider;
    Ref<Engine::ProgressBar> m_AfterEvolveExpSlider;
    Ref<Engine::Label> m_directionLabel;
    Ref<Engine::Button> m_okButton;
    Ref<Engine::Sprite> m_okButtonSprite;
    Ref<Engine::Button> m_cancelButton;
    Ref<SceneObject> m_ParamRoot;
    Ref<Engine::Grid> m_ParamGrid;
    Ref<SceneObject> m_BreakingRoot;
    Ref<Engine::Grid> m_BreakingGrid;
    std::vector<EvolveIcon> m_EvolveIcons;
    Ref<Engine::Grid> m_EvolveGrid;

    std::vector<Callback<void(bool)>> m_onComplete;
    Type m_Type = Type::Normal;
    bool m_IsOverA = false;
    Ref<UIDialog> m_UIDialogCache;

    REFLECT(UIDugoutPopupPowerUpConfirm, DugoutPopupPanel, m_BaseSprite, m_TitleLabel, m_UpEffectRoot,
            m_BeforeEvolveExpSlider, m_AfterEvolveExpSlider, m_directionLabel, m_okButton, m_okButtonSprite,
            m_cancelButton, m_ParamRoot, m_ParamGrid, m_BreakingRoot, m_BreakingGrid, m_EvolveIcons, m_EvolveGrid,
            OnPushOK, OnPushCancel)
};

/// Checks the power-up with the server, asks for confirmation, powers up, presents the result and, after a level-up,
/// shows the new parameters; every way ends with a step back to the material selection.
class DugoutStatePowerUpExecute final : public DugoutCommonState {
public:
    void OnEnter() override;
    void OnEnd() override;
    void ConfirmResult(bool ok);
};

}  // namespace Korvex
