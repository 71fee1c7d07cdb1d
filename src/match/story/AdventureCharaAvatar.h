#pragma once

#include "src/Prelude.h"
#include "src/match/story/AdventureTypes.h"

namespace Engine {
class Animator;
}

namespace Korvex {

/// The animated front of a story character: a body animator with "AnimNum", "Idle" and "Anim", and a head animator
/// with "facialNum", "Mouth" and "Eye". It blinks while it is enabled. A request that needs a missing animator is
/// ignored.
class AdventureCharaAvatar final : public Component {
public:
    void Setup(Ref<Engine::Animator> bodyAnim, Ref<Engine::Animator> headAnim);
    void ResetAnimation();
    void ChangeAnimation(int num);
    void ChangeFace(int num);
    /// Open while the character talks.
    void ChangeMouth(bool isOpen);
    /// Plays a body animation and sets its face; a one-shot plays once and returns to idle.
    void PlayAnimation(Adventure::CHARA_ANIM anim);
    /// The face that the animation sets.
    static Adventure::FACIAL_NUM FaceOf(Adventure::CHARA_ANIM anim);

    Ref<Engine::Animator> BodyAnimator() const { return m_bodyAnimator; }
    Ref<Engine::Animator> HeadAnimator() const { return m_headAnimator; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine OneShotThenIdle(int anim);
    Routine IdleThen(int anim);
    Routine BlinkEye();

    Ref<Engine::Animator> m_bodyAnimator;
    Ref<Engine::Animator> m_headAnimator;
    RoutineHandle m_BlinkEyeEnumerator;

    REFLECT(AdventureCharaAvatar, Component)
};

}  // namespace Korvex
