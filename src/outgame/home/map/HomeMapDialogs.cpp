#include "src/outgame/home/map/HomeMapDialogs.h"

#include "src/outgame/home/map/UIMapSyncParts.h"

namespace Korvex::HomeMapDialogs {

Ref<UIMapSyncParts> NameTags() {
    return SceneObject::FindComponentInScenes<UIMapSyncParts>();
}

Ref<SceneObject> EffectRoot() {
    Engine::Unimplemented();
    return nullptr;
}

void OpenOk(const std::string& /*title*/, const std::string& /*message*/, Action onClose) {
    Engine::Unimplemented();
    if (onClose) onClose();
}

}  // namespace Korvex::HomeMapDialogs
