#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "src/Prelude.h"

/// Operations on scene objects that nearly every screen and manager uses.
namespace Korvex::ExtensionMethod {

/// Moves `object` under `parent` with its local values kept. Without a parent it stays where it is in the tree and its
/// local values are reset.
void Initialize(Ref<SceneObject> object, Ref<SceneObject> parent);
/// Switches the object on or off; without an object nothing happens.
inline void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
/// Switches on or off the object that the component stands on; without a component nothing happens.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->Object().SetActive(active);
}
/// Whether the object and all above it are active.
inline bool GetActive(Ref<SceneObject> object) {
    return object->ActiveInHierarchy();
}
/// The direct children; without `containsDeActive`, only those whose own flag is on.
std::vector<Ref<SceneObject>> GetChildren(Ref<SceneObject> object, bool containsDeActive);
void SetLayer(Ref<SceneObject> object, int layer, bool containsChildren);

template <class T>
Ref<T> GetOrAddComponent(Ref<SceneObject> object) {
    return object->GetOrAddComponent<T>();
}

template <class T>
Ref<T> GetComponentByPath(Ref<SceneObject> self, std::string_view path) {
    const Ref<SceneObject> found = self->Find(path);
    return found ? found->GetComponent<T>() : nullptr;
}

/// The action gets a copy of each element, and may remove that element from the list.
template <class T, class F>
void ForEachReverse(const std::vector<T>& list, F action) {
    for (size_t index = list.size(); index-- > 0;) action(T(list[index]));
}

}  // namespace Korvex::ExtensionMethod

namespace Korvex::TransformExtension {

/// The active objects of the loaded scenes that have no parent.
std::vector<Ref<SceneObject>> FindRootObject();

}  // namespace Korvex::TransformExtension
