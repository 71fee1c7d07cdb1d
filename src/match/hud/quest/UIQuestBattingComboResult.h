#pragma once

#include <string>
#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;
class PsdLayerSpriteFontProportional;

/// The breakdown of one scoring play in a career training: the play's result, the combo or home-run bonus and the
/// total, each springing in after the one before it. Outside the career mode it never plays.
class UIQuestBattingComboResult final : public KuiPanel {
public:
    struct ScaleAnimationData {
        Vector3 From;
        Vector3 To;
        float Duration = 0;
    };

    static constexpr float ROOT_POSITION_Y_PINBALL = 350.0f;
    static constexpr float ROOT_POSITION_Y_POWERFUL = -150.0f;
    static constexpr float ROOT_POSITION_Y_STRUCK = 350.0f;
    static constexpr Vector3 POINT_SCALE_Y_ZERO{1, 0, 1};
    static constexpr float PRIMARY_POINT_POSITION_Y = -70.0f;
    static constexpr float SECONDARY_POINT_POSITION_Y = -135.0f;

    void Play(int count, int basePoint, int bonusPoint, const std::string& oneBallResult, bool hit);
    bool IsExistScore() const;

    /// Each answers the time at which the next step may start.
    float PlayOneBallResult(bool isHit, const std::string& oneBallResult, float waitSeconds);
    float PlayBonusPoint(int bonusPoint, float waitSeconds, bool isHomerunBonus);
    float PlayTotalPoint(int totalPoint, float waitSeconds);

protected:
    void Initialize() override {}

private:
    void AnimScale(Ref<SceneObject> target, const std::vector<ScaleAnimationData>& dataTbl, float wait, Action onStart);

    Ref<PsdLayerSpriteFontProportional> m_ComboNum;
    Ref<PsdLayerSpriteFontProportional> m_TotalPoint;
    Ref<PsdLayerSpriteFontProportional> m_BonusPoint;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<Engine::Widget> m_WidgetPoint;
    Ref<Engine::Widget> m_WidgetCombo;
    Ref<Engine::Widget> m_WidgetOneBallResult;
    Ref<Engine::Label> m_OneBallResult;
    Ref<Engine::Sprite> m_SpriteComboLabel;
    std::vector<ScaleAnimationData> m_ScaleAnimationTblOneBallResult{
        {{2.5f, 2.5f, 1}, {1, 1, 1}, 0.2f}, {{1, 1, 1}, {1.1f, 1.1f, 1}, 0.06f}, {{1.1f, 1.1f, 1}, {1, 1, 1}, 0.06f}};
    std::vector<ScaleAnimationData> m_ScaleAnimationTblBonusPoint{{{1, 0, 1}, {1, 1.1f, 1}, 0.26f},
                                                                  {{1, 1.1f, 1}, {1, 1, 1}, 0.06f}};
    std::vector<ScaleAnimationData> m_ScaleAnimationTblTotalPoint{{{1, 0, 1}, {1, 1.1f, 1}, 0.26f},
                                                                  {{1, 1.1f, 1}, {1, 1, 1}, 0.06f}};

    REFLECT(UIQuestBattingComboResult, KuiPanel, m_ComboNum, m_TotalPoint, m_BonusPoint, m_animationPlayer,
            m_WidgetPoint, m_WidgetCombo, m_WidgetOneBallResult, m_OneBallResult, m_SpriteComboLabel)
};

}  // namespace Korvex
