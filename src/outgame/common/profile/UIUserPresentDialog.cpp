#include "src/outgame/common/profile/UIUserPresentDialog.h"

namespace Korvex {

REGISTER(UIUserPresentDialog)

Ref<UIUserPresentDialog> UIUserPresentDialog::Instantiate(Ref<SceneObject>) {
    Engine::Unimplemented();
    return nullptr;
}

void UIUserPresentDialog::Initialize() {}

void UIUserPresentDialog::Open(Action) {
    Engine::Unimplemented();
}

}  // namespace Korvex
