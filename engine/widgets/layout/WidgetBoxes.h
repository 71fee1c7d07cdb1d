#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class SceneObject;

/// The box around the enabled widgets of trees below one object, in that object's space, as `WidgetBounds` finds
/// them, kept between calls. Lists ask for it on every dragged frame while their rows take and give back their
/// content, and the match's cameras at every step while the play's panel moves its marks, so only the trees that
/// changed are looked at again: a tree's box is kept while nothing changes in it (`SceneObject::SubtreeVersion`), nor
/// in the transforms between it and the space.
class WidgetBoxes {
public:
    struct Corners {
        Vector2 min;
        Vector2 max;

        Rect ToRect() const { return {min, max - min}; }
    };

    explicit WidgetBoxes(Ref<SceneObject> space) : m_Space(space) {}

    /// The trees of the space's active children, together.
    std::optional<Corners> OfChildren();
    /// The space's whole tree, its own widgets first.
    std::optional<Corners> OfAll();

    static void Add(std::optional<Corners>& box, const std::optional<Corners>& part) {
        if (!part) return;
        box = box ? Corners{Vector2::Min(box->min, part->min), Vector2::Max(box->max, part->max)} : *part;
    }

private:
    /// What was found of one object, and of each of its children in their order.
    struct Node {
        LifeToken life;
        uint64_t version = 0;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        std::optional<Corners> box;
        std::vector<Node> children;
    };

    /// `placed` tells that the transforms above `object`, up to the space, are those that the node was worked out
    /// with.
    std::optional<Corners> Of(Node& node, const SceneObject& object, bool placed) const;
    void AddOwnWidgets(const SceneObject& object, std::optional<Corners>& box) const;

    Ref<SceneObject> m_Space;
    std::vector<Node> m_Children;
};

}  // namespace Engine
