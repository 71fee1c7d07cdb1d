/*
 * Gives the report's panels their career effects. Each call looks up the shared CareerEffect
 * mapping afresh and does nothing, or returns null, when there is none, so callers need no check
 * of their own.
 */
#include "src/outgame/career/report/ReportEffects.h"

#include "engine/scene/SceneObject.h"
#include "src/outgame/career/CareerEffect.h"

namespace Korvex::ReportEffects {

namespace {

CareerEffect::Mapping* Effects() {
    const Ref<CareerEffect> effects = CareerEffect::I();
    return effects ? effects->EffectMapping() : nullptr;
}

CareerEffect::EffectType TypeOf(Kind kind) {
    // The cast relies on Kind having the same numbers as CareerEffect::EffectType; change them
    // together.
    return static_cast<CareerEffect::EffectType>(static_cast<int>(kind));
}

}  // namespace

Engine::Ref<Engine::SceneObject> New(Kind kind, Engine::Ref<Engine::SceneObject> parent) {
    CareerEffect::Mapping* effects = Effects();
    if (!effects || !parent) return nullptr;
    return effects->Instantiate(TypeOf(kind), {.parent = parent});
}

Engine::Ref<Engine::SceneObject> Show(Kind kind, Engine::Ref<Engine::SceneObject> parent) {
    CareerEffect::Mapping* effects = Effects();
    return effects ? effects->Show(TypeOf(kind), {.parent = parent}) : nullptr;
}

void Hide(Kind kind) {
    if (CareerEffect::Mapping* effects = Effects()) effects->Hide(TypeOf(kind));
}

void ShowOnlyChild(const Engine::Ref<Engine::SceneObject>& effect, int number) {
    if (!effect) return;
    // Child indexes start at 0 and `number` at 1: 3 keeps Child(2) active, and 0 matches no child.
    for (int i = 0; i < effect->ChildCount(); ++i) effect->Child(i)->SetActive(i + 1 == number);
}

}  // namespace Korvex::ReportEffects
