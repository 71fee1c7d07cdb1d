/*
 * Shatters a target in a chain: Break starts the animation, OnBreak throws the fragments, and
 * FadeOut hides them and calls the owner back. SetupBreakable must run first to find the fragments
 * and add the player. Without a player OnBreak runs at once, and without fragments the delay and
 * the callback still take place.
 */
#include "src/modes/quest/objects/QuestBreakableObject.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "src/core/time/TimeManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(QuestBreakableObject)

void QuestBreakableObject::SetupBreakable() {
    m_breakRoot = Object().Find("Object/Break");
    if (!m_breakRoot) Engine::Log::Error(Format("{0}: the target has no Object/Break", Object().Name()));
    m_animationPlayer = Object().AddComponent<KuiAnimationPlayer>();
}

void QuestBreakableObject::Break(const Vector3& forcePos, const Vector3& forceVelocity, Action onComplete) {
    const float force = forceVelocity.Length() + 100.0f;
    // The point and the callback are copied, because this may run after Break has returned and its
    // reference parameters are gone. A velocity of (30, 40, 0) gives a force of 50 + 100 = 150.
    const Action then = Bind(this, [this, force, forcePos, onComplete] { OnBreak(force, forcePos, onComplete); });
    if (!m_animationPlayer) {
        then();
        return;
    }
    m_animationPlayer->Play("Break", KuiTools::Hash("oncomplete", then));
}

void QuestBreakableObject::OnBreak(float force, Vector3 forcePos, Action onComplete) {
    if (const Ref<Engine::Collider> own = Object().GetComponent<Engine::Collider>()) own->SetEnabled(false);
    if (m_breakRoot) {
        for (const Ref<Engine::Body>& body : m_breakRoot->GetComponentsInChildren<Engine::Body>()) {
            body->AddExplosionForce(force, forcePos, 0.0f);
        }
    }
    // Stopping the previous fade first keeps two fades from colouring the same fragments.
    m_fading.Stop();
    m_fading = StartRoutine(FadeOut(FragmentFlySeconds, FragmentFadeSeconds, std::move(onComplete)));
}

Routine QuestBreakableObject::FadeOut(float delay, float sec, Action onComplete) {
    if (delay > 0.0f) co_await Seconds(delay);
    std::vector<Ref<Engine::Renderer>> renderers;
    if (m_breakRoot) renderers = m_breakRoot->GetComponentsInChildren<Engine::Renderer>();
    float rate = 0.0f;
    while (true) {
        // `sec` is a divisor and must be above 0. With 0.2 s, a frame of 0.05 s advances the fade
        // by a quarter.
        rate += TimeManager::DeltaTime3D() / sec;
        const float alpha = Math::Lerp(1.0f, 0.0f, rate);
        for (const Ref<Engine::Renderer>& renderer : renderers) {
            if (renderer) renderer->OwnMaterial()->SetColor(Color(1, 1, 1, alpha));
        }
        // The test follows the colouring, so the final, fully faded step is applied before the
        // loop ends.
        if (rate >= 1.0f) break;
        co_await NextFrame();
    }
    // The callback comes last because the owner may destroy this object in it.
    if (onComplete) onComplete();
}

}  // namespace Korvex
