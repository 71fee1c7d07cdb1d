#pragma once

#include <string_view>

#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

/// The interface template `name` under `parent`, at its origin and unit scale and switched off, as a dialog that waits
/// to be opened: its component `T`, or none when there are no resources or no such template.
template <class T>
Ref<T> InstantiateInactive(std::string_view name, Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<SceneObject> object = ResourceManager::I()->Instantiate(IO::Category::UI, name, parent);
    if (!object) return nullptr;
    object->SetLocalPosition(Vector3::Zero);
    object->SetLocalScale({1, 1, 1});
    object->SetActive(false);
    return object->GetComponent<T>();
}

}  // namespace Korvex
