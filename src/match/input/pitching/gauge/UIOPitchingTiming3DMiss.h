#pragma once

#include "src/Prelude.h"

namespace Korvex {

class UIEffectPlayer;

/// The Bad effect of the pitching panel, played where the gauge ended when it ran out into a missed pitch.
class UIOPitchingTiming3DMiss final : public Component {
public:
    /// Makes the effect under its root, once, and keeps the root off until it plays.
    void Initialize();
    void SetEffectPosition(const Vector3& pos);
    void Play();
    void HideEffect();

private:
    Ref<SceneObject> m_BadEffectRoot;
    Ref<UIEffectPlayer> m_EffectPlayer;

    REFLECT(UIOPitchingTiming3DMiss, Component, m_BadEffectRoot)
};

}  // namespace Korvex
