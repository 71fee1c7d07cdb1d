#pragma once

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameUtility.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A marker on the opponent's active player (his batter while he bats, his pitcher while he fields) that says who
/// plays his side: he in person, his manager mode, the computer since he went offline, or a computer opponent. It
/// follows the player every frame and is visible only while the scouter is up.
class UIInGameOpponentStepInStatus final : public KuiPanel {
public:
    static constexpr Vector3 s_PitcherOffset{-80, 50, 0};
    static constexpr Vector3 s_PitcherEulerAngles{0, 0, 0};
    static constexpr Vector3 s_BatterOffset{0, 450, 0};
    static constexpr Vector3 s_BatterEulerAngles{0, 0, -90};
    /// The batter's offset across when a left-handed batter faces a left-handed pitcher.
    static constexpr float kLeftOnLeftBatterX = 88;

    /// Keeps the template's depths: nothing of the framework's set-up runs.
    void Setup() override {}

    /// Shows the marker of the opponent's status for the stored control type.
    void UpdateText();
    void UpdateText(UserControlType type);

    UserControlType ControlType() const { return m_controllType; }
    /// The marker of a status, or none outside the four.
    Ref<SceneObject> Marker(InGameUtility::OpponentStepInStatus status) const;

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    void SetBatterPos();
    void SetPitcherPos();
    void SetArrowAngles(const Vector3& angles);

    Ref<SceneObject> m_online;
    Ref<SceneObject> m_auto;
    Ref<SceneObject> m_offline;
    Ref<SceneObject> m_com;
    Ref<Engine::Sprite> m_onlineArrow;
    Ref<Engine::Sprite> m_autoArrow;
    Ref<Engine::Sprite> m_offlineArrow;
    Ref<Engine::Sprite> m_comArrow;
    UserControlType m_controllType = UserControlType::None;

    REFLECT(UIInGameOpponentStepInStatus, KuiPanel, m_online, m_auto, m_offline, m_com, m_onlineArrow, m_autoArrow,
            m_offlineArrow, m_comArrow)
};

}  // namespace Korvex
