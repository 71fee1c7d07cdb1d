#pragma once

#include "src/audio/SoundId.h"
#include "src/data/records/CareerEnums.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

/// Ends a career training played as a quest mini-game: the player's new condition as an icon, the rank's effect with
/// its sound a moment later, and the next button, which hands the turn back to the game set.
class UIInGameCareerResult final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "Career/UIInGameCareerResult";

    /// Shows the condition's icon and keeps the next button's callback.
    void Play(Career::Condition newCond, Action onPushNext);
    /// Puts the effect under the effect root, keeping its local position, rotation and scale.
    void SetEffect(Ref<SceneObject> eff);
    /// The effect, then the career sound `id` after `duration` seconds of game time.
    void SetEffectWithSe(Ref<SceneObject> eff, SoundId::Career id, float duration);
    void OnPushNext();

    Career::Condition Condition() const { return m_Condition; }

protected:
    void Initialize() override {}

private:
    Routine PlaySeAfter(SoundId::Career id, float duration);

    Ref<SceneObject> m_EffectRoot;
    Ref<SceneObject> m_ConditionRoot;
    Ref<Engine::Sprite> m_ConditionSprite;
    int m_StartDiscriptionHight = 0;
    Action m_OnPushNext;
    Career::Condition m_Condition = Career::Condition::Normal;

    REFLECT(UIInGameCareerResult, KuiPanel, m_EffectRoot, m_ConditionRoot, m_ConditionSprite, m_StartDiscriptionHight,
            OnPushNext)
};

}  // namespace Korvex
