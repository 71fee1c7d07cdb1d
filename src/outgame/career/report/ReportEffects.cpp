#include "src/outgame/career/report/ReportEffects.h"

#include "engine/scene/SceneObject.h"
#include "src/outgame/career/CareerEffect.h"

namespace Korvex::ReportEffects {

Engine::Ref<Engine::SceneObject> New(Kind /*kind*/, Engine::Ref<Engine::SceneObject> /*parent*/) {
    // The career effects' factory comes with the calendar's effects; until then the report shows none.
    if (!CareerEffect::IsValid()) return nullptr;
    Engine::Unimplemented();
    return nullptr;
}

Engine::Ref<Engine::SceneObject> Show(Kind /*kind*/, Engine::Ref<Engine::SceneObject> /*parent*/) {
    if (!CareerEffect::IsValid()) return nullptr;
    Engine::Unimplemented();
    return nullptr;
}

void Hide(Kind /*kind*/) {
    if (!CareerEffect::IsValid()) return;
    Engine::Unimplemented();
}

void ShowOnlyChild(const Engine::Ref<Engine::SceneObject>& effect, int number) {
    if (!effect) return;
    for (int i = 0; i < effect->ChildCount(); ++i) effect->Child(i)->SetActive(i + 1 == number);
}

}  // namespace Korvex::ReportEffects
