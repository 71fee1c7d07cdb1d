#pragma once

#include <typeinfo>

namespace Engine {

class Component;

/// How many components of each class are on objects, so that a search of the scenes for a class that no component is
/// answers at once instead of walking every object. Main thread only.
class ComponentCensus {
public:
    /// The component as the class sought, or null.
    using Cast = void* (*)(Component*);

    /// When a component is put on an object.
    static void Count(Component& component, const std::type_info& type);
    /// When a counted component dies.
    static void Uncount(const Component& component, const std::type_info& type);
    /// False only when no component on any object, active or not, is one that `cast` accepts.
    static bool MayHave(Cast cast);
};

}  // namespace Engine
