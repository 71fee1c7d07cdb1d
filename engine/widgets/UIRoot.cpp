#include "engine/widgets/UIRoot.h"

#include "engine/base/Log.h"

namespace Engine {

REGISTER(UIRoot)

void UIRoot::OnEnabled() {
    Unimplemented();
}

void UIRoot::OnDisabled() {
    Unimplemented();
}

Vector2 UIRoot::ScreenSize() {
    Unimplemented();
    return {720, 1280};
}

}  // namespace Engine
