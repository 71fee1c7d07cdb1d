#pragma once

#include <string>

#include "src/data/baseball/BaseballEnums.h"
#include "src/match/hud/digest/AnimationData.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class QuestMissionInfo;

/// The outline of a quest-batting set: the opponent's 3D logo turning in, a versus label and the mission's name
/// sliding into place over a backdrop that unfolds.
class UISituationOutline final : public KuiPanel {
public:
    static const AnimationData<Vector3> SpriteBGScalingAnimationData;
    static const AnimationData<float> SpriteVSAlphaAnimationData;
    /// Its start is rewritten for each label before its slide is built.
    static AnimationData<Vector3> LabelAnimationWorkData;

    void SetupData(Baseball::Team vsTeam, const std::string& vsTeamName, const QuestMissionInfo& info);
    void Play();
    void Hide() override;
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    void Initialize() override { m_IsPlaying = false; }

private:
    Ref<Engine::Label> m_LabelMission;
    Ref<SceneObject> m_LabelMissionIn;
    Ref<Engine::Label> m_LabelVS;
    Ref<SceneObject> m_LabelVSIn;
    Ref<Engine::Sprite> m_SpriteVS;
    Ref<SceneObject> m_NullLogo;
    Ref<Engine::Sprite> m_SpriteBG;
    bool m_IsPlaying = false;

    REFLECT(UISituationOutline, KuiPanel, m_LabelMission, m_LabelMissionIn, m_LabelVS, m_LabelVSIn, m_SpriteVS,
            m_NullLogo, m_SpriteBG)
};

/// The mission panel of a quest-batting set: nothing of its own to show.
class UISituationMission final : public KuiPanel {
protected:
    void Initialize() override {}

    REFLECT(UISituationMission, KuiPanel)
};

}  // namespace Korvex
