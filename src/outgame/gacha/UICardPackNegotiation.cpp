#include "src/outgame/gacha/UICardPackNegotiation.h"

namespace Korvex {

REGISTER(UICardPackNegotiation)

Ref<UICardPackNegotiation> UICardPackNegotiation::InstantiateUICardPackNegotiation(Ref<SceneObject>, Action) {
    Engine::Unimplemented();
    return nullptr;
}

Routine UICardPackNegotiation::WarmupEssencialResources(Action onComplete) {
    Engine::Unimplemented();
    if (onComplete) onComplete();
    co_return;
}

void UICardPackNegotiation::Open(Action) {
    Engine::Unimplemented();
}

void UICardPackNegotiation::Close(Action) {
    Engine::Unimplemented();
}

}  // namespace Korvex
