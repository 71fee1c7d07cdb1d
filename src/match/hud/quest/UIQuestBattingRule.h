#pragma once

#include <array>
#include <string>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
class QuestMissionInfo;

/// The rules of a quest mini-game: three lines of the mission's rule text and the mode's rule picture. At the start
/// it opens as a sheet with an OK button; from the rule button it opens as a dialog over a backdrop that takes over
/// input until it is closed.
class UIQuestBattingRule final : public KuiPanel {
public:
    static constexpr Vector3 StandardPos{0, 0, 0};
    static constexpr Vector3 DialogPos{0, 64, 0};

    /// Fills the panel from the current mission and shows it after `delay` seconds of real time.
    void Open(bool isDialog, float delay, Action onClose);
    /// Closes an open panel: calls the close callback, gives input back when a dialog, and plays the panel away.
    void Close();
    void OnPushOk() { Close(); }

    /// One line of a rule text: {0} is the line's number and {1} the mode's, "<try>" the tries and "<achieve>" the
    /// norma of the mission.
    static std::string ConvertRuleMessage(const std::string& src, int tryMax, int achievement, int mode, int line);

    bool IsDialog() const { return m_isDialog; }
    bool IsDialogOpen() const { return m_isDialogOpen; }

protected:
    void Initialize() override {}

private:
    void SetupDisp(const QuestMissionInfo& info);
    Routine ShowAfter(float delay);

    Ref<SceneObject> m_pivot;
    Ref<SceneObject> m_back;
    Ref<SceneObject> m_okButton;
    Ref<SceneObject> m_closeButton;
    std::array<Ref<Engine::Label>, 3> m_descriptionLabel;
    Ref<AppUITexture> m_ruleTexture;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    bool m_isDialog = false;
    bool m_isDialogOpen = false;
    Action m_onClose;
    RoutineHandle m_opening;

    REFLECT(UIQuestBattingRule, KuiPanel, m_pivot, m_back, m_okButton, m_closeButton, m_descriptionLabel, m_ruleTexture,
            m_dialogAnimationHelper, OnPushOk)
};

/// The rule button of a quest mini-game: it stops the game and opens the rules as a dialog. Not shown in the career.
class UIQuestBattingRuleConfirm final : public KuiPanel {
public:
    void Show() override;
    void OnPushRule();
    static bool IsDisp();

protected:
    void Initialize() override {}

    REFLECT(UIQuestBattingRuleConfirm, KuiPanel, OnPushRule)
};

}  // namespace Korvex
