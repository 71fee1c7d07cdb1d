/*
 * Finds the box around enabled widgets by walking the object tree beside a tree of kept nodes, one
 * for each child index. Of answers from a node when its object, version and surrounding transforms
 * are unchanged, and otherwise measures again and refreshes it. OfChildren and OfAll start the
 * walk and share the same top nodes.
 */
#include "engine/widgets/layout/WidgetBoxes.h"

#include <cstring>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/ElementKinds.h"
#include "engine/widgets/Widget.h"

namespace Engine {

void WidgetBoxes::AddOwnWidgets(const SceneObject& object, std::optional<Corners>& box) const {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Widget* widget = AsWidget(object.ComponentAt(i));
        if (!widget || !widget->IsEnabled()) continue;
        const Rect rect = widget->RectIn(m_Space);
        Add(box, Corners{rect.Min(), rect.Max()});
    }
}

std::optional<WidgetBoxes::Corners> WidgetBoxes::Of(Node& node, const SceneObject& object, bool placed) const {
    const uint64_t version = object.SubtreeVersion();
    const bool known = node.life == object.Life();
    // Boxes are kept in the space's coordinates, so an unchanged version is not enough when a
    // transform above has moved. The life check catches a different object that now sits at this
    // index.
    if (known && placed && node.version == version) return node.box;
    const Vector3 position = object.LocalPosition();
    const Quaternion rotation = object.LocalRotation();
    const Vector3 scale = object.LocalScale();
    // Exactly: vectors that compare equal may still lie apart.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    // Tells the children whether their kept boxes still hold. If only a label in a row changed,
    // the row's transform is the same, so its other children answer from their nodes; if the row
    // itself moved, everything beneath is measured again.
    const bool stays =
        placed && known && same(position, node.position) && same(rotation, node.rotation) && same(scale, node.scale);
    std::optional<Corners> box;
    if (object.IsInert() ? object.ActiveSelf() : object.ActiveInHierarchy()) {
        AddOwnWidgets(object, box);
        node.children.resize(static_cast<size_t>(object.ChildCount()));
        for (int i = 0; i < object.ChildCount(); ++i) {
            Add(box, Of(node.children[static_cast<size_t>(i)], object.ChildObject(i), stays));
        }
    } else {
        // The empty box is still stored below, so an inactive tree that stays unchanged is
        // answered early next time.
        node.children.clear();
    }
    node.life = object.Life();
    node.version = version;
    node.position = position;
    node.rotation = rotation;
    node.scale = scale;
    node.box = box;
    return box;
}

std::optional<WidgetBoxes::Corners> WidgetBoxes::OfChildren() {
    std::optional<Corners> box;
    const SceneObject& space = *m_Space;
    m_Children.resize(static_cast<size_t>(space.ChildCount()));
    for (int i = 0; i < space.ChildCount(); ++i) {
        const SceneObject& child = space.ChildObject(i);
        // Nothing lies between the space and its direct children, so they always count as placed.
        if (child.ActiveInHierarchy()) Add(box, Of(m_Children[static_cast<size_t>(i)], child, true));
    }
    return box;
}

std::optional<WidgetBoxes::Corners> WidgetBoxes::OfAll() {
    const SceneObject& space = *m_Space;
    if (!(space.IsInert() ? space.ActiveSelf() : space.ActiveInHierarchy())) return std::nullopt;
    std::optional<Corners> box;
    AddOwnWidgets(space, box);
    // The space's own transform moves none of its widgets in its own space.
    m_Children.resize(static_cast<size_t>(space.ChildCount()));
    for (int i = 0; i < space.ChildCount(); ++i) {
        Add(box, Of(m_Children[static_cast<size_t>(i)], space.ChildObject(i), true));
    }
    return box;
}

}  // namespace Engine
