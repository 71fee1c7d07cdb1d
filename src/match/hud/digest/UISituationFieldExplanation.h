#pragma once

#include <vector>

#include "src/data/baseball/CountData.h"
#include "src/match/hud/digest/AnimationData.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Widget;
}  // namespace Engine

namespace Korvex {

/// Beside the explanation: a lamp for each out, an icon for each occupied base, and a scoring-chance effect when the
/// user's side bats with a runner on second or third.
class UISituationFieldExplanation final : public KuiPanel {
public:
    static constexpr float EachInterval = 0.25f;
    static const AnimationData<float> OutRunAlphaAnimData;

    void SetupForDigest(bool isAttack);
    void SetupCount(int outCount, bool existFirst, bool existSecond, bool existThird);
    void SetupForOutGame(int outCount, const DiamondCountData& dcd);
    void Play();
    void Hide() override;
    void InitializeDrawing();
    void DestroyEffectResources();

    bool IsChance() const { return m_isChance; }
    Ref<SceneObject> ChanceEffect() const { return m_chanceEffect; }

protected:
    void Initialize() override { InitializeDrawing(); }
    void OnDestroyed() override;

private:
    Ref<Engine::Widget> m_WidgetRunner;
    Ref<Engine::Widget> m_WidgetOut;
    std::vector<Ref<SceneObject>> m_IconOutCount;
    std::vector<Ref<SceneObject>> m_IconRunners;
    Ref<SceneObject> m_chanceEffectRoot;
    Ref<SceneObject> m_chanceEffect;
    bool m_isChance = false;

    REFLECT(UISituationFieldExplanation, KuiPanel, m_WidgetRunner, m_WidgetOut, m_IconOutCount, m_IconRunners,
            m_chanceEffectRoot)
};

}  // namespace Korvex
