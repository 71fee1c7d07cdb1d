#pragma once

#include <array>
#include <vector>

#include "src/match/modes/IMatchTutorial.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Widget;
}

namespace Korvex {

/// The order banner of a tutorial lesson: its title, its step and the successes so far as norma balls. The banner
/// holds three balls; the lessons count the successes.
class UIInGameTutorialOrder final : public KuiPanel, public IMatchTutorialOrder {
public:
    NESTED_ENUM(TutorialType, int, Batting = 0, Pitching = 1)
    NESTED_ENUM(TitleTextType, int, B_Step1 = 0, B_Step2 = 1, P_Step1 = 2, P_Step2 = 3, Num = 4)
    NESTED_ENUM(StepType, int, Step1 = 0, Step2 = 1, Step3 = 2, Num = 3)

    static constexpr float HEADER_LEFT_X = -315;
    static constexpr float HEADER_RIGHT_X = -105;

    /// Shows the lesson's title and step, empties the balls and brings the banner in; `onComplete` after the third
    /// ball has come in.
    void PlayOrder(TutorialType type, StepType step, Action onComplete, bool right);
    void SetupOrder(TutorialType type, StepType step);
    int SuccessCount() const override { return m_SuccessCount; }
    bool IsSuccessMax() const;
    void ResetSuccess();
    void SetSuccess(int count);
    /// One more ball; the sound and the effect play unless the banner is then full.
    void AddSuccess();
    void UpdateNorma(int count);
    void PlayNormaInAnimation(int index, float delay, Action onComplete);
    void Show() override;
    void Hide() override;

protected:
    void Initialize() override;

private:
    std::vector<Ref<SceneObject>> m_ObjTitleTextLarge;
    std::vector<Ref<SceneObject>> m_ObjTitleTextSmall;
    std::vector<Ref<SceneObject>> m_ObjStepLarge;
    std::vector<Ref<SceneObject>> m_ObjStepSmall;
    std::vector<Ref<Engine::Widget>> m_WidgetNormaBallSmall;
    std::vector<Ref<SceneObject>> m_ObjNormaBallSmall;
    Ref<SceneObject> m_HeaderRoot;
    int m_SuccessCount = 0;
    Ref<KuiAnimationPlayer> m_Player;
    Vector3 m_startScale{1.7F, 1.7F, 1.7F};
    Vector3 m_endScale{1, 1, 1};

    REFLECT(UIInGameTutorialOrder, KuiPanel, m_ObjTitleTextLarge, m_ObjTitleTextSmall, m_ObjStepLarge, m_ObjStepSmall,
            m_WidgetNormaBallSmall, m_ObjNormaBallSmall, m_HeaderRoot)
};

}  // namespace Korvex
