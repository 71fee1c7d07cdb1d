#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/widgets/Widget.h"

namespace Engine {

NAMED_ENUM(Axis, int, Horizontal, Vertical)

/// Moves its object's children into cells, rightward and downward, when it starts and when asked. It never reorders
/// them: a comparer changes which cell each child takes, not its place among its siblings.
class Grid : public Component {
public:
    /// Negative when the first child takes the earlier cell; children that compare equal keep their sibling order.
    using Comparer = std::function<int(const Ref<SceneObject>&, const Ref<SceneObject>&)>;

    Event<> Repositioned;

    void Reposition();
    /// Repositions in the next frame in which it is active.
    void RequestReposition();
    /// The children that get a cell, in the order of the cells.
    std::vector<Ref<SceneObject>> Children() const;

    Vector2 CellSize() const { return m_Cell; }
    void SetCellSize(Vector2 size) { m_Cell = size; }
    /// 0 puts all in one line.
    int PerLine() const { return m_PerLine; }
    void SetPerLine(int count) { m_PerLine = count; }
    void SetAxis(Axis axis) { m_Axis = axis; }
    void SetPivot(Pivot pivot) { m_Pivot = pivot; }
    void SetComparer(Comparer comparer) { m_Comparer = std::move(comparer); }
    /// Children glide to their new cells instead of jumping there.
    bool AnimateSmoothly() const { return m_AnimateSmoothly; }
    void SetAnimateSmoothly(bool animate) { m_AnimateSmoothly = animate; }

protected:
    void OnStarted() override { Reposition(); }
    void OnFrame() override;

private:
    Axis m_Axis = Axis::Horizontal;
    Vector2 m_Cell{100, 100};
    int m_PerLine = 0;
    Pivot m_Pivot = Pivot::TopLeft;  ///< Which of the cells' centres lies at the grid's origin.
    bool m_SkipInactive = true;
    bool m_SortByName = false;
    bool m_AnimateSmoothly = false;
    float m_SpringStrength = 13;

    bool m_Requested = false;
    Comparer m_Comparer;

    REFLECT(Grid, Component, m_Axis, m_Cell, m_PerLine, m_Pivot, m_SkipInactive, m_SortByName, m_AnimateSmoothly,
            m_SpringStrength)
};

}  // namespace Engine
