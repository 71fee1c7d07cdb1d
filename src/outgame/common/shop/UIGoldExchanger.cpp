#include "src/outgame/common/shop/UIGoldExchanger.h"

namespace Korvex {

REGISTER(UIGoldExchanger)

Ref<UIGoldExchanger> UIGoldExchanger::Instantiate(Ref<SceneObject>) {
    Engine::Unimplemented();
    return nullptr;
}

void UIGoldExchanger::Open(Action) {
    Engine::Unimplemented();
}

void UIGoldExchanger::Close() {
    Engine::Unimplemented();
}

}  // namespace Korvex
