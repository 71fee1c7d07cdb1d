#include "src/outgame/social/UIFriendMain.h"

namespace Korvex {

REGISTER(UIFriendMain)

Ref<UIFriendMain> UIFriendMain::Instantiate(Ref<SceneObject>) {
    Engine::Unimplemented();
    return nullptr;
}

void UIFriendMain::Open(Action) {
    Engine::Unimplemented();
}

}  // namespace Korvex
