#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {

/// A new child object on its parent's layer and at its origin, with one component.
template <class T>
Ref<T> AddChild(Ref<SceneObject> parent, const std::string& name) {
    const Ref<SceneObject> child = SceneObject::Create(name, parent);
    child->SetLayer(parent->Layer());
    return child->AddComponent<T>();
}

}  // namespace Engine
