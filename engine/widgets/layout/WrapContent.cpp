/*
 * Reuses a few children for many items by moving each to the position of the item it stands for.
 * The view's Moved event drives Wrap, which works out the visible run and calls PlaceChild for
 * children whose item changed. A child's position is the only record of its item, so no separate
 * table has to be kept in step.
 */
#include "engine/widgets/layout/WrapContent.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/ScrollView.h"

namespace Engine {

REGISTER(WrapContent)

void WrapContent::OnStarted() {
    m_View = Object().GetComponentInParent<ScrollView>();
    if (!m_View) return;
    m_View->Moved.Add(this, &WrapContent::Wrap);
    ResetChildren();
}

void WrapContent::SetIndexRange(int first, int last) {
    m_First = first;
    m_Last = last;
    if (m_View) m_View->SetRestricted(m_First != m_Last);
}

void WrapContent::ResetChildren() {
    if (!m_View) return;
    m_View->SetRestricted(m_First != m_Last);
    // Places every child even if it has not moved, so that listeners fill them all; Wrap may then
    // give some another item.
    for (int i = 0; i < Object().ChildCount(); ++i) PlaceChild(Object().Child(i), i, i);
    Wrap();
}

void WrapContent::PlaceChild(Ref<SceneObject> child, int childIndex, int item) {
    const float distance = static_cast<float>(item) * m_ItemSize;
    const Vector3 position = child->LocalPosition();
    child->SetLocalPosition(m_View->GetAxis() == Axis::Horizontal ? position.WithX(distance)
                                                                  : position.WithY(-distance));
    ItemPlaced.Raise(child, childIndex, item);
}

void WrapContent::Wrap() {
    const int count = Object().ChildCount();
    if (!m_View || count == 0 || m_ItemSize <= 0) return;
    const auto itemAt = [&](Vector3 point) {
        return (m_View->GetAxis() == Axis::Horizontal ? point.x : -point.y) / m_ItemSize;
    };

    // The children stand for the run of items around the middle of the view.
    const float middle = itemAt(Object().InverseTransformPoint(m_View->GetPanel()->WorldCenter()));
    // With 5 children and a middle of 7.2, this is the ceiling of 4.7, so the run is items 5 to 9.
    int first = Math::CeilToInt(middle - count * 0.5f);
    // The lower limit is applied last, so a range with fewer items than children starts at
    // m_First.
    if (m_First != m_Last) first = Math::Max(m_First, Math::Min(first, m_Last - count + 1));
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> child = Object().Child(i);
        // Picks the item in the run that matches the child's index modulo count. When first goes
        // from 5 to 6 with 5 children, child 0 jumps from item 5 to 10 and the others stay. Adding
        // count corrects the negative remainders of C++.
        const int item = first + ((i - first) % count + count) % count;
        if (item != Math::RoundToInt(itemAt(child->LocalPosition()))) PlaceChild(child, i, item);
    }
}

}  // namespace Engine
