#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "src/data/records/AccountRecords.h"
#include "src/ui/panel/KuiObject.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
class TextureWidget;
class Toggle;
}  // namespace Engine

namespace Korvex {

class CursorAnimationHelper;
class DialogAnimationHelper;
class UIDialog;

/// One club's symbol in the team change: a toggle of a one-of group with a blinking cursor, dimmed with a button over
/// it that explains its release condition while the club cannot be chosen.
class UIUserTeamSymbolItem final : public KuiObject {
public:
    static constexpr Color kEnabledColor{1, 1, 1, 1};
    static constexpr Color kDisabledColor{0.4F, 0.4F, 0.4F, 1};

    /// Loads the club's 128-pixel symbol into `texture`.
    static void LoadSymbol(Ref<Engine::TextureWidget> texture, Baseball::Team team);

    void SetupTeamTexture(Baseball::Team team) { LoadSymbol(m_symbolTexture, team); }
    void SetData(Baseball::Team team) { SetupTeamTexture(team); }
    void SetEnabled(bool enabled);
    bool EnabledChange() const { return m_EnabledChange; }
    bool Check() const;
    void SetCheck(bool check);
    void SetCheckImmediate(bool check);
    void OnValueChange();
    void SetOnPushSymbol(Action handler);
    void SetOnPushButton(Action handler);
    void SetAnimationCurve(const Engine::Curve& curve);

protected:
    void Initialize() override;

private:
    Ref<Engine::Toggle> m_symbolToggle;
    Ref<Engine::TextureWidget> m_symbolTexture;
    Ref<CursorAnimationHelper> m_cursorAnimationHelper;
    Ref<Engine::Button> m_collider;
    Ref<Engine::Button> m_disabledButton;
    bool m_EnabledChange = true;

    REFLECT(UIUserTeamSymbolItem, KuiObject, m_symbolToggle, m_symbolTexture, m_cursorAnimationHelper, m_collider,
            m_disabledButton)
};

/// What opens a club that cannot be chosen yet.
class UIUserTeamDialogChangeValidation final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "UIUserTeamDialogChangeValidation";

    void Open(Baseball::Team teamId);
    void OnPushClose();

protected:
    void Initialize() override {}

private:
    Ref<Engine::TextureWidget> m_symbolTexture;
    Ref<Engine::Label> m_teamLabel;
    Ref<Engine::Label> m_regionLabel;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;

    REFLECT(UIUserTeamDialogChangeValidation, KuiPanel, m_symbolTexture, m_teamLabel, m_regionLabel,
            m_dialogAnimationHelper, OnPushClose)
};

/// The choice of the professional club that the user's team belongs to: one symbol a club in the fixed club order,
/// closed clubs dimmed. Deciding hands the choice to the profile, which sends it; only once the server has taken the
/// change does the dialog say so and return the game to the title.
class UIUserTeamDialog final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "UIUserTeamDialog";
    static constexpr int kValidationDepthStep = 2;

    static Ref<UIUserTeamDialog> Instantiate(Ref<SceneObject> parent);

    void Open(Baseball::Team teamId, Callback<void(Baseball::Team)> onResult,
              const std::vector<TeamConditionModel>* conditions);
    void OnPushSymbol(int index);
    void OnPushDisenabled(int index);
    void OnPushDecide();
    void OnPushClose() { Close(); }
    void Close();
    void ClearSelect();
    /// The server has taken the change: tells the user and returns to the title on OK.
    void ShowTeamChanged();

    Baseball::Team SelectedTeam() const { return m_teamId; }
    bool IsDialogOpen() const { return m_IsDialogOpen; }
    const std::vector<Ref<UIUserTeamSymbolItem>>& Items() const { return m_symbolItem; }
    Ref<UIDialog> MessageDialog() const { return m_dialog; }

protected:
    void Initialize() override;

private:
    std::vector<Ref<UIUserTeamSymbolItem>> m_symbolItem;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Engine::Curve m_animationCurveCursor;
    Callback<void(Baseball::Team)> m_onResult;
    Baseball::Team m_teamId{};
    Baseball::Team m_cachedTeamId{};
    std::vector<TeamConditionModel> m_conditions;
    bool m_IsDialogOpen = false;
    Ref<UIDialog> m_dialog;
    Ref<UIUserTeamDialogChangeValidation> m_changeValidation;

    REFLECT(UIUserTeamDialog, KuiPanel, m_symbolItem, m_dialogAnimationHelper, m_animationCurveCursor, OnPushDecide,
            OnPushClose)
};

}  // namespace Korvex
