/*
 * Answers what kind of element a component is from a table keyed by class. The first component of
 * a class is tested with dynamic casts, and later ones reuse that answer for a plain static cast.
 */
#include "engine/widgets/ElementKinds.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

struct Kinds {
    bool element = false;
    bool widget = false;
    bool panel = false;
};

/// By the component's class, which never changes while the program runs.
const Kinds& KindsOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Kinds> s_Known;
    // The class of the object itself, not `Component`, because `typeid` looks through a reference
    // to a polymorphic type.
    const std::type_info* type = &typeid(component);
    if (const auto known = s_Known.find(type); known != s_Known.end()) return known->second;
    const Kinds kinds{.element = dynamic_cast<const Element*>(&component) != nullptr,
                      .widget = dynamic_cast<const Widget*>(&component) != nullptr,
                      .panel = dynamic_cast<const Panel*>(&component) != nullptr};
    // The reference stays valid as the table grows, since an `unordered_map` does not move its
    // elements when it rehashes.
    return s_Known.emplace(type, kinds).first->second;
}

}  // namespace

Element* AsElement(Component& component) {
    // The static cast is valid because a dynamic cast has already succeeded for this very class.
    return KindsOf(component).element ? static_cast<Element*>(&component) : nullptr;
}

const Element* AsElement(const Component& component) {
    return KindsOf(component).element ? static_cast<const Element*>(&component) : nullptr;
}

Widget* AsWidget(Component& component) {
    return KindsOf(component).widget ? static_cast<Widget*>(&component) : nullptr;
}

const Widget* AsWidget(const Component& component) {
    return KindsOf(component).widget ? static_cast<const Widget*>(&component) : nullptr;
}

Panel* AsPanel(Component& component) {
    return KindsOf(component).panel ? static_cast<Panel*>(&component) : nullptr;
}

}  // namespace Engine
