#include "src/outgame/common/shop/UIItemShopButton.h"

namespace Korvex {

REGISTER(UIItemShopButton)

void UIItemShopButton::SetData() {
    Engine::Unimplemented();
}

void UIItemShopButton::OnPush() {
    Engine::Unimplemented();
}

}  // namespace Korvex
