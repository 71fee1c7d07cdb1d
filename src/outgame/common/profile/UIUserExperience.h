#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIExperienceSliderHelper;
struct UserModel;

/// A panel that plays an experience gain from one user record to another on the rank bar, then for a rank-up a
/// jingle, the rank-up effect where the scene has one, the reward and the pitchers' recovery; its OK button is usable
/// once all that is over.
class UIUserExperience final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "UIUserExperience";
    static constexpr float kJingleDelay = 0.5F;
    static constexpr float kRewardDelay = 3.0F;
    static constexpr int kRewardDepthStep = 10;

    static Ref<UIUserExperience> Instantiate(Ref<SceneObject> parent);

    void Play(const UserModel& prev, const UserModel& next, Action onClose);
    void OnClickOk();
    void Show() override;
    void Hide() override;

    bool IsOkEnabled() const;

protected:
    void Initialize() override;

private:
    void OnPlayed(bool isLevelUp, int prevExperience, int nextExperience);
    Routine RankUpRoutine(int prevExperience, int nextExperience);
    void OnRewardClosed(bool hadEffect);

    Ref<UIExperienceSliderHelper> m_SliderHelper;
    Ref<SceneObject> m_EffectRoot;
    Ref<Engine::Button> m_OkButton;
    Ref<DialogAnimationHelper> m_DialogHelper;
    Action m_OnClose;

    REFLECT(UIUserExperience, KuiPanel, m_SliderHelper, m_EffectRoot, m_OkButton, OnClickOk)
};

}  // namespace Korvex
