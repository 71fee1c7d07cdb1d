/*
 * Helpers for placing scene objects, listing them and setting their layers. Child lists can leave
 * out inactive objects, and root lists always do, through one shared filter.
 */
#include "src/core/util/ExtensionMethod.h"

#include "engine/scene/Scenes.h"

namespace Korvex {

namespace {

// Takes the list by value, so the erasing works on its own list; the order of the rest is kept.
std::vector<Ref<SceneObject>> WithoutInactive(std::vector<Ref<SceneObject>> objects) {
    std::erase_if(objects, [](Ref<SceneObject> object) { return !object->ActiveSelf(); });
    return objects;
}

}  // namespace

// Under a parent the object keeps its local values; without one its local transform is reset
// instead.
void ExtensionMethod::Initialize(Ref<SceneObject> object, Ref<SceneObject> parent) {
    if (parent) {
        object->SetParent(parent, Keep::LocalValues);
    } else {
        object->ResetLocalTransform();
    }
}

std::vector<Ref<SceneObject>> ExtensionMethod::GetChildren(Ref<SceneObject> object, bool containsDeActive) {
    return containsDeActive ? object->Children() : WithoutInactive(object->Children());
}

void ExtensionMethod::SetLayer(Ref<SceneObject> object, int layer, bool containsChildren) {
    if (containsChildren) {
        object->SetLayerRecursively(layer);
    } else {
        object->SetLayer(layer);
    }
}

std::vector<Ref<SceneObject>> TransformExtension::FindRootObject() {
    return WithoutInactive(Engine::Scenes::Roots());
}

}  // namespace Korvex
