#include "src/outgame/common/UIOpinionInputDialog.h"

namespace Korvex {

REGISTER(UIOpinionInputDialog)

// The feedback box comes with the main menu and settings screens.

Ref<UIOpinionInputDialog> UIOpinionInputDialog::Instantiate(Ref<SceneObject>) {
    Engine::Unimplemented();
    return nullptr;
}

void UIOpinionInputDialog::Initialize() {
    Engine::Unimplemented();
}

void UIOpinionInputDialog::Open() {
    Engine::Unimplemented();
}

}  // namespace Korvex
