#include "src/outgame/common/UIOptionDialog.h"

namespace Korvex {

REGISTER(UIOptionDialog)

Ref<UIOptionDialog> UIOptionDialog::Instantiate(Ref<SceneObject>) {
    Engine::Unimplemented();
    return nullptr;
}

void UIOptionDialog::Init() {}

void UIOptionDialog::Show(Action) {
    Engine::Unimplemented();
}

}  // namespace Korvex
