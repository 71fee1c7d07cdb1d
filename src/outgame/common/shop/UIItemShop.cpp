#include "src/outgame/common/shop/UIItemShop.h"

namespace Korvex {

REGISTER(UIItemShop)

Ref<UIItemShop> UIItemShop::Instantiate(Ref<SceneObject>) {
    Engine::Unimplemented();
    return nullptr;
}

void UIItemShop::SetupEffect(int, bool, Action onComplete) {
    Engine::Unimplemented();
    if (onComplete) onComplete();
}

}  // namespace Korvex
