/*
 * Reaches the object tree behind an asset: one function casts the asset to a template for its
 * root, and the other gives the first of that root's components that a predicate accepts, or null.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/TemplateData.h"
#include "engine/scene/Component.h"

namespace Engine {

REGISTER(Asset)

Ref<SceneObject> TemplateRoot(const AssetPtr& asset) {
    const auto* found = dynamic_cast<const TemplateAsset*>(asset.get());
    return found ? found->Root() : nullptr;
}

Component* Detail::TemplateComponent(const AssetPtr& asset, bool (*accepts)(Component*)) {
    const Ref<SceneObject> root = TemplateRoot(asset);
    if (!root) {
        return nullptr;
    }
    for (const Ref<Component>& component : root->Components()) {
        if (accepts(component.Get())) {
            return component.Get();
        }
    }
    return nullptr;
}

}  // namespace Engine
