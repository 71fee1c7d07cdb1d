/*
 * Gives each chosen child a cell by its index in the sorted list, and moves it there at once or
 * through a Spring. Starting and direct calls lay out immediately, while RequestReposition only
 * sets a flag for OnFrame, so several requests before a frame cost one layout.
 */
#include "engine/widgets/layout/Grid.h"

#include <algorithm>

#include "engine/widgets/layout/Spring.h"

namespace Engine {

REGISTER(Grid)

std::vector<Ref<SceneObject>> Grid::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (!m_SkipInactive || Object().Child(i)->ActiveSelf()) children.push_back(Object().Child(i));
    }
    if (m_SortByName)
        std::ranges::stable_sort(children, {}, [](const Ref<SceneObject>& child) { return child->Name(); });
    // Being stable and run last, this sort leaves the name order to decide between children that
    // compare equal.
    if (m_Comparer) {
        std::ranges::stable_sort(
            children, [this](const Ref<SceneObject>& a, const Ref<SceneObject>& b) { return m_Comparer(a, b) < 0; });
    }
    return children;
}

void Grid::Reposition() {
    // Cleared before the layout, so that a request made by a Repositioned listener is kept for a
    // later frame.
    m_Requested = false;
    const std::vector<Ref<SceneObject>> children = Children();
    const int count = static_cast<int>(children.size());
    // At least 1, because an empty grid would otherwise divide by zero below.
    const int perLine = Math::Max(1, m_PerLine > 0 ? Math::Min(m_PerLine, count) : count);
    const auto cellAt = [&](int along, int line) {
        const Vector2 cell = m_Axis == Axis::Horizontal ? Vector2(along, line) : Vector2(line, along);
        return Vector2(cell.x * m_Cell.x, -cell.y * m_Cell.y);
    };
    const Vector2 pivot = PivotOffset(m_Pivot);
    // With 7 children, 3 per line and cells of 100, the last cell is (200, -200). A pivot of (0.5,
    // 0.5) makes the origin (100, -100), so the first child lands at (-100, 100).
    const Vector2 origin = Vector2::Scale(cellAt(perLine - 1, (count - 1) / perLine), {pivot.x, 1 - pivot.y});
    for (int i = 0; i < count; ++i) {
        const Vector2 position = cellAt(i % perLine, i / perLine) - origin;
        const Vector3 target{position.x, position.y, children[i]->LocalPosition().z};
        if (m_AnimateSmoothly && children[i]->ActiveInHierarchy()) {
            if (children[i]->LocalPosition() != target) Spring::Begin(children[i], target, m_SpringStrength);
        } else {
            // A spring still running would pull the child out of its cell again.
            Spring::Stop(children[i]);
            children[i]->SetLocalPosition(target);
        }
    }
    Repositioned.Raise();
}

void Grid::RequestReposition() {
    m_Requested = true;
}

void Grid::OnFrame() {
    if (m_Requested) Reposition();
}

}  // namespace Engine
