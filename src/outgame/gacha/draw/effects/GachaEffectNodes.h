#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Label.h"
#include "src/Prelude.h"
#include "src/platform/resources/ResourceManager.h"

/// Small look-ups and switches over the draw effects' node trees, shared by the draw screens. Each takes a missing
/// node as nothing to do, as the effects' templates may leave a node out.
namespace Korvex::GachaNodes {

/// The direct child of `parent` with this name.
inline Ref<SceneObject> Child(const Ref<SceneObject>& parent, std::string_view name) {
    if (!parent) return nullptr;
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

/// The first node of this name anywhere below `parent`.
inline Ref<SceneObject> Below(const Ref<SceneObject>& parent, std::string_view name) {
    return parent ? parent->FindDescendant(name) : nullptr;
}

inline void SetOn(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetOn(const Ref<T>& component, bool active) {
    if (component) component->Object().SetActive(active);
}

inline void ChildrenOff(const Ref<SceneObject>& root) {
    if (!root) return;
    for (const Ref<SceneObject>& child : root->Children()) child->SetActive(false);
}

/// Puts a node at its parent's origin, unturned and at its own size.
inline void Place(const Ref<SceneObject>& object) {
    if (!object) return;
    object->SetLocalPosition(Vector3::Zero);
    object->SetLocalRotation(Quaternion::Identity);
    object->SetLocalScale(Vector3::One);
}

/// Makes a name plate from its UI template under `parent` and gives its label.
inline Ref<Engine::Label> MakeName(const Ref<SceneObject>& parent, const char* resource) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> label =
        resources && parent ? resources->InstantiateSceneObject(std::string("Prefabs/UI/") + resource, parent)
                            : nullptr;
    if (!label) return nullptr;
    Place(label);
    return label->GetComponentInChildren<Engine::Label>(Inactive::Include);
}

}  // namespace Korvex::GachaNodes
