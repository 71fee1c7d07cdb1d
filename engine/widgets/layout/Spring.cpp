/*
 * Moves an object a share of the remaining way to its target in each frame, through one Spring
 * component that is reused and switched on and off. Begin sets it going, Stop disables it without
 * calling onFinished, and OnFrame ends it on arrival.
 */
#include "engine/widgets/layout/Spring.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/ScrollView.h"

namespace Engine {
namespace {
constexpr float kArrivalDistance = 0.5f;
}

REGISTER(Spring)

Ref<Spring> Spring::Begin(Ref<SceneObject> object, Vector3 target, float strength) {
    Ref<Spring> spring = object->GetComponent<Spring>();
    if (!spring) spring = object->AddComponent<Spring>();
    spring->m_Target = target;
    spring->m_Strength = strength;
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void Spring::Stop(Ref<SceneObject> object) {
    if (const Ref<Spring> spring = object->GetComponent<Spring>()) spring->SetEnabled(false);
}

void Spring::OnFrame() {
    const Vector3 from = Object().LocalPosition();
    // With a strength of 8 and a frame of 0.05 seconds, exp(-0.4) leaves 67 of 100 units to go.
    // The distance only shrinks by a factor, so arrival needs the snap below.
    Vector3 to = Vector3::Lerp(m_Target, from, Math::Exp(-m_Strength * Time::UnscaledDelta()));
    const bool arrived = Vector3::Distance(to, m_Target) < kArrivalDistance;
    if (arrived) to = m_Target;

    Object().SetLocalPosition(to);
    if (const Ref<Panel> panel = Object().GetComponent<Panel>(); panel && panel->Clips()) {
        panel->SetClipOffset(panel->ClipOffset() - (to - from).XY());
    }
    if (const Ref<ScrollView> view = Object().GetComponent<ScrollView>()) view->NotifyMoved();
    if (arrived) {
        // Disabled before the callback, so that a new motion begun there on the same object stays
        // enabled.
        SetEnabled(false);
        onFinished.CallOnce();
    }
}

}  // namespace Engine
