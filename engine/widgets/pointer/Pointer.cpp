#include "engine/widgets/pointer/Pointer.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Pointer {

const Touch* CurrentTouch() {
    Unimplemented();
    return nullptr;
}

Vector2 CurrentPointIn(Ref<SceneObject>) {
    Unimplemented();
    return {};
}

Ref<SceneObject> Selected() {
    Unimplemented();
    return {};
}

void SetSelected(Ref<SceneObject>) {
    Unimplemented();
}

}  // namespace Engine::Pointer
