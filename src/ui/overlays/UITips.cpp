#include "src/ui/overlays/UITips.h"

namespace Korvex {

REGISTER(UITips)

void UITips::StartTips() {
    Engine::Unimplemented();
}

void UITips::EndTips() {
    Engine::Unimplemented();
}

}  // namespace Korvex
