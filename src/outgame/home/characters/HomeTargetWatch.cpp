/*
 * Works out how strongly an NPC looks at its target from two separate values. OnFrame turns the
 * ground distance into a rate, while the routine behind WatchLerp blends the weight over time.
 * ApplyLook, bound as the animator's IK pass in Setup, multiplies them through AppliedWeight and
 * passes on the target's position.
 */
#include "src/outgame/home/characters/HomeTargetWatch.h"

#include "engine/animation/Animator.h"

namespace Korvex {

REGISTER(HomeTargetWatch)

void HomeTargetWatch::Setup(Ref<Engine::Animator> animator, Ref<SceneObject> lookTarget) {
    m_animator = animator;
    m_lookTarget = lookTarget;
    m_lookWeight = LookWeightMax;
    if (m_animator) m_animator->SetIkPass(Bind(this, &HomeTargetWatch::ApplyLook));
}

void HomeTargetWatch::WatchLerp(float start, float end, float sec) {
    if (!Object().ActiveInHierarchy()) return;
    StartRoutine(Look(start, end, sec));  // a new blend leaves one still running alone
}

Routine HomeTargetWatch::Look(float start, float end, float sec) {
    float rate = 0;
    while (true) {
        rate += Time::Delta() / sec;
        m_lookWeight = Math::Lerp(start, end, rate);
        if (rate >= 1) co_return;
        co_await NextFrame();
    }
}

void HomeTargetWatch::OnFrame() {
    if (!m_lookTarget) return;
    const Vector3 offset = m_lookTarget->Position() - Object().Position();
    const float s = offset.x * offset.x + offset.z * offset.z;
    // Height is ignored. At 1.5 m, s is 2.25, near 0.25 and the rate 0.9375; past 3 m it turns
    // negative, which AppliedWeight clamps to 0.
    const float near = s / InterestLengthSqr;
    m_lookRate = 1 - near * near;
}

float HomeTargetWatch::AppliedWeight() const {
    return Math::Lerp(0.0f, m_lookWeight, std::clamp(m_lookRate, 0.0f, 1.0f));
}

void HomeTargetWatch::ApplyLook() {
    if (!m_lookTarget || !m_animator) return;
    m_animator->Ik().SetLookAtWeight(AppliedWeight());
    m_animator->Ik().SetLookAtPosition(m_lookTarget->Position());
}

}  // namespace Korvex
