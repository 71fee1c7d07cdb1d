#include "src/outgame/common/profile/UIUserStatusDialog.h"

namespace Korvex {

REGISTER(UIUserStatusDialog)

Ref<UIUserStatusDialog> UIUserStatusDialog::Instantiate(Ref<SceneObject>) {
    Engine::Unimplemented();
    return nullptr;
}

void UIUserStatusDialog::Initialize() {}

void UIUserStatusDialog::Open(std::shared_ptr<UserModel>, std::shared_ptr<UserPvpStatusModel>, Setting, Action) {
    Engine::Unimplemented();
}

}  // namespace Korvex
