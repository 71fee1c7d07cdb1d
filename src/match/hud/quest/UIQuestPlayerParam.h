#pragma once

#include <array>
#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;
struct CharaModel;
struct UserCharaDataModel;
struct UserCharaParamModel;

/// One row of the player-parameter sheet: an icon, a name, a value and the rank's letter (or a trajectory's grade),
/// which the row's animations "Capability" and "Ballistic" show.
class UIQuestPlayerParamHolder final : public KuiObject {
public:
    static constexpr const char* CAP = "Capability";
    static constexpr const char* BAL = "Ballistic";

    void SetData(const std::string& str);
    void SetData(const std::string& str, Baseball::Rank rank);
    void SetData(Baseball::Rank rank);
    /// Plays the animation `signature` with `value` for its variable of that name.
    void SetData(int value, const std::string& signature);
    void SetTrajectory(const std::string& str, int trajectory);
    /// A breaking ball of this slot: its name, level and rank, the icon turned to the slot's angle in white.
    void SetBreaking(const std::string& name, int param, float angle);
    /// A slot without a breaking ball: the texts hidden, the icon turned to the slot's angle in grey.
    void SetNoBreaking(float angle);

protected:
    void Initialize() override {}

private:
    void SetBreakingShown(bool shown);

    Ref<Engine::Sprite> m_Icon;
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_ValueLabel;
    Ref<KuiAnimationPlayer> m_Capability;

    REFLECT(UIQuestPlayerParamHolder, KuiObject, m_Icon, m_NameLabel, m_ValueLabel, m_Capability)
};

/// A player's batting or pitching parameters on one sheet: trajectory, meet, power and running for a batter; speed,
/// control and the six breaking-ball slots for a pitcher.
class UIQuestPlayerParam final : public KuiObject {
public:
    /// The icon's turn of each breaking-ball slot, in slot order, in degrees.
    static constexpr std::array<float, 6> BALL_ANGLE_TABLE{0, -90, -135, 180, 135, 90};

    void SetPitchingMode(bool isPitching);
    void ApplyCharaData(const UserCharaDataModel& data);

protected:
    void Initialize() override {}

private:
    void UpdatePitcherAbilityParam(const UserCharaParamModel& p, const CharaModel& c);
    void UpdateFielderAbilityParam(const UserCharaParamModel& p);

    Ref<SceneObject> m_PitcherPage;
    Ref<SceneObject> m_FielderPage;
    Ref<UIQuestPlayerParamHolder> m_Trajectory;
    Ref<UIQuestPlayerParamHolder> m_Meet;
    Ref<UIQuestPlayerParamHolder> m_Power;
    Ref<UIQuestPlayerParamHolder> m_Running;
    Ref<UIQuestPlayerParamHolder> m_BaseRunning;
    Ref<UIQuestPlayerParamHolder> m_Speed;
    Ref<UIQuestPlayerParamHolder> m_Control;
    std::vector<Ref<UIQuestPlayerParamHolder>> m_Breaking;
    bool m_IsPitching = false;

    REFLECT(UIQuestPlayerParam, KuiObject, m_PitcherPage, m_FielderPage, m_Trajectory, m_Meet, m_Power, m_Running,
            m_BaseRunning, m_Speed, m_Control, m_Breaking)
};

}  // namespace Korvex
