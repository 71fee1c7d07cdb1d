#pragma once

#include "src/Prelude.h"

namespace Korvex {

class KuiAnimationPlayer;

/// A quest target that shatters when it is hit: its "Break" animation plays, its own collider goes off, the fragment
/// bodies under "Object/Break" are blown apart from the point of the hit, and after 0.8 s they fade out within 0.2 s
/// of the match's scaled time, so that a dialog holding the time scale at 0 holds the fade too. The owner's callback
/// then runs; destroying the object is the owner's work.
class QuestBreakableObject : public Component {
public:
    /// The push is the length of `forceVelocity` plus 100, so that a still ball breaks a target too.
    void Break(const Vector3& forcePos, const Vector3& forceVelocity, Action onComplete);

    Ref<SceneObject> BreakRoot() const { return m_breakRoot; }
    const Ref<KuiAnimationPlayer>& AnimationPlayer() const { return m_animationPlayer; }

    static constexpr float FragmentFlySeconds = 0.8f;
    static constexpr float FragmentFadeSeconds = 0.2f;

protected:
    /// Finds "Object/Break" and adds the player of the template's animations.
    void SetupBreakable();
    void OnBreak(float force, Vector3 forcePos, Action onComplete);
    Routine FadeOut(float delay, float sec, Action onComplete);

    Ref<SceneObject> m_breakRoot;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    RoutineHandle m_fading;

    REFLECT(QuestBreakableObject, Component)
};

}  // namespace Korvex
