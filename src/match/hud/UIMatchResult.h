#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Camera;
}

namespace Korvex {

/// The win, lose or draw effect at game set, with the effect camera that draws it. The effect stays until the scene
/// ends; the box score switches it off, with its camera, while it is open.
class UIMatchResult final : public KuiPanel {
public:
    /// Shows the panel and makes the effect of the result, seen from the user's side.
    void PlayResult(BattleResult result);
    void InstantiateEffect(BattleResult result);
    /// Nothing happens before an effect was made.
    void ShowEffect();
    void HideEffect();

    Ref<Engine::Camera> EffectCamera() const { return m_effectCamera; }

protected:
    void Initialize() override {}

private:
    Ref<SceneObject> m_effectRoot;
    Ref<Engine::Camera> m_effectCamera;
    Ref<SceneObject> m_effect;  ///< the result's effect; empty until it was made

    REFLECT(UIMatchResult, KuiPanel, m_effectRoot)
};

}  // namespace Korvex
