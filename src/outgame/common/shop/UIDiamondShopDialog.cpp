/*
 * Reports both making and opening the dialog as unimplemented; Instantiate's return value is null,
 * not a dialog.
 */
#include "src/outgame/common/shop/UIDiamondShopDialog.h"

namespace Korvex {

REGISTER(UIDiamondShopDialog)

Ref<UIDiamondShopDialog> UIDiamondShopDialog::Instantiate(Ref<SceneObject>) {
    Engine::Unimplemented();
    return nullptr;
}

void UIDiamondShopDialog::Open(Action) {
    Engine::Unimplemented();
}

}  // namespace Korvex
