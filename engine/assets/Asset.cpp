#include "engine/assets/Asset.h"

#include "engine/assets/AssetTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

REGISTER(Asset)

Ref<SceneObject> TemplateRoot(const AssetPtr&) {
    Unimplemented();
    return {};
}

}  // namespace Engine
