/*
 * Registers the dialog's type with the engine; both of its methods go straight to
 * `Engine::Unimplemented`.
 */
#include "src/outgame/title/UIAdvRegSettingDialog.h"

namespace Korvex {

REGISTER(UIAdvRegSettingDialog)

Ref<UIAdvRegSettingDialog> UIAdvRegSettingDialog::Instantiate(Ref<SceneObject>) {
    Engine::Unimplemented();
    return nullptr;
}

void UIAdvRegSettingDialog::Show(Action) {
    Engine::Unimplemented();
}

}  // namespace Korvex
