#pragma once

#include "src/Prelude.h"

namespace Engine {
class Animator;
}

namespace Korvex {

/// Turns an NPC's head toward its look target when that is near: full weight at the NPC, none from 3 m; the weight
/// itself fades in and out as the NPC is left or chosen.
class HomeTargetWatch final : public Component {
public:
    static constexpr float LookWeightMax = 0.45f;
    static constexpr float InterestLengthSqr = 9.0f;

    void Setup(Ref<Engine::Animator> animator, Ref<SceneObject> lookTarget);
    void StartWatch(float sec) { WatchLerp(m_lookWeight, LookWeightMax, sec); }
    void EndWatch(float sec) { WatchLerp(m_lookWeight, 0, sec); }
    void WatchLerp(float start, float end, float sec);

    float LookWeight() const { return m_lookWeight; }
    float LookRate() const { return m_lookRate; }
    /// The look-at weight given to the animator.
    float AppliedWeight() const;

    void OnFrame() override;

private:
    Routine Look(float start, float end, float sec);
    void ApplyLook();

    Ref<Engine::Animator> m_animator;
    Ref<SceneObject> m_lookTarget;
    float m_lookWeight = 0;
    float m_lookRate = 0;

    REFLECT(HomeTargetWatch, Component)
};

}  // namespace Korvex
