/*
 * Holds what widgets share: size and pivot, the rectangles derived from them, colour, touch area,
 * the search for their panel, and the box around a branch of widgets. Most geometry starts from
 * LocalRect, which uses the given size or else the natural one and places it around the pivot.
 * Setters compare before they store, so that setting the same value again causes no redraw.
 */
#include "engine/widgets/Widget.h"

#include "engine/render/Material.h"
#include "engine/widgets/ElementKinds.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/pointer/PointerTarget.h"

namespace Engine {

REGISTER(Anchor, Widget)

Vector2 PivotOffset(Pivot pivot) {
    // Index 5 is column 2 of row 1, giving (1, 0.5), the middle of the right edge. A value outside
    // the enum counts as the centre.
    const int index = static_cast<int>(pivot);
    if (index < 0 || index > static_cast<int>(Pivot::BottomRight)) return {0.5f, 0.5f};
    // The pivots run left to right, then top to bottom.
    return {(index % 3) * 0.5f, 1 - (index / 3) * 0.5f};
}

void WidgetGeometry::AddQuad(const Rect& rect, const Rect& uv, const Color& bottom, const Color& top) {
    // Corners go bottom left, top left, top right, bottom right. The UVs and colours below must
    // keep this order, or the picture twists and the gradient runs the wrong way.
    positions.insert(positions.end(), {Vector3(rect.x, rect.y, 0), Vector3(rect.x, rect.YMax(), 0),
                                       Vector3(rect.XMax(), rect.YMax(), 0), Vector3(rect.XMax(), rect.y, 0)});
    uvs.insert(uvs.end(), {uv.Min(), Vector2(uv.x, uv.YMax()), uv.Max(), Vector2(uv.XMax(), uv.y)});
    colors.insert(colors.end(), {bottom, top, top, bottom});
}

int Widget::Width() const {
    return Math::RoundToInt(LocalRect().width);
}

int Widget::Height() const {
    return Math::RoundToInt(LocalRect().height);
}

Vector2 Widget::Size() const {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

void Widget::SetWidth(int width) {
    SetSize(width, Height());
}

void Widget::SetHeight(int height) {
    SetSize(Width(), height);
}

void Widget::SetSize(int width, int height) {
    // A negative size becomes zero.
    const Vector2 size(static_cast<float>(Math::Max(0, width)), static_cast<float>(Math::Max(0, height)));
    // A widget with no given size passes this test even if the new size equals its natural one,
    // since from then on the size is fixed.
    if (m_Size && m_Size->x == size.x && m_Size->y == size.y) return;
    m_Size = size;
    MarkChanged();
    Resized();
}

void Widget::SetPivot(Pivot pivot) {
    if (pivot == m_Pivot) return;
    const Vector2 size = LocalRect().Size();
    // Moves the object by as much as the pivot moves, so the widget stays where it is on screen.
    // From the centre to the bottom left of a 100 by 40 widget the shift is (-50, -20). It is then
    // scaled and rotated by the object's own transform, because the position is in the parent's
    // space.
    const Vector2 shift = Vector2::Scale(PivotOffset(pivot) - PivotOffset(m_Pivot), size);
    m_Pivot = pivot;
    NoteShapeChange();
    SceneObject& object = Object();
    const Vector3 scale = object.LocalScale();
    object.SetLocalPosition(object.LocalPosition() +
                            object.LocalRotation() * Vector3(shift.x * scale.x, shift.y * scale.y, 0));
    MarkChanged();
}

Rect Widget::RectOfSize(Vector2 size) const {
    const Vector2 pivot = PivotOffset(m_Pivot);
    // A 100 by 40 widget with a top left pivot (0, 1) gets a rectangle from (0, -40) to (100, 0).
    return {-Vector2::Scale(pivot, size), size};
}

Rect Widget::LocalRect() const {
    return RectOfSize(m_Size ? *m_Size : NaturalSize());
}

Rect Widget::DrawRect() const {
    const Rect rect = LocalRect();
    // The draw region is in fractions of the rectangle: {0, 0, 0.5, 1} draws in the left half.
    return {rect.x + m_DrawRegion.x * rect.width, rect.y + m_DrawRegion.y * rect.height,
            m_DrawRegion.width * rect.width, m_DrawRegion.height * rect.height};
}

void Widget::SetColor(const Color& color) {
    // Alpha is applied when the panel is batched, so only a change of hue builds the geometry again.
    if (color.r != m_Color.r || color.g != m_Color.g || color.b != m_Color.b) MarkChanged();
    if (color.a != m_Color.a) NoteChange();
    m_Color = color;
}

void Widget::SetDrawRegion(const Rect& region) {
    SetAndRedraw(m_DrawRegion, region);
}

bool Widget::Touchable() const {
    // An explicit setting wins; otherwise any enabled component on the same object that is a
    // pointer target makes the widget touchable.
    if (m_Touch) return *m_Touch;
    for (const Ref<Component>& component : Object().Components()) {
        if (component->IsEnabled() && dynamic_cast<PointerTarget*>(component.Get())) return true;
    }
    return false;
}

Rect Widget::TouchRect() const {
    const Rect rect = LocalRect();
    const auto margin = static_cast<float>(m_TouchMargin);
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Ref<Panel> Widget::GetPanel() const {
    // The search starts at the widget's own object, so a panel beside it counts, unlike in
    // Panel::ParentPanel, which starts at the parent.
    for (const SceneObject* object = &Object(); object; object = object->Parent().Get()) {
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            if (Panel* panel = AsPanel(object->ComponentAt(i))) return panel;
        }
    }
    return nullptr;
}

bool Widget::IsVisible() const {
    // The cheap tests come first; the climb to the panel and the overlap test run only for a
    // widget that could show.
    if (!IsActiveAndEnabled() || FinalAlpha() < kLeastVisibleAlpha) return false;
    const Ref<Panel> panel = GetPanel();
    return panel && panel->IsActiveAndEnabled() && panel->IsVisible(*this);
}

int Widget::RenderQueue() {
    // Not a plain getter: asking for the queue marks the widget as one that ends its batch.
    m_EndsBatch = true;
    return m_RenderQueue;
}

bool Widget::NoteKeyedChanges() {
    // Compares the rectangle and colour with those stored last time and replaces them on a
    // difference, so a second call with nothing changed returns false.
    const std::pair<Rect, Color> look(LocalRect(), OpaqueColor());
    if (look == m_DrawnLook) return false;
    m_DrawnLook = look;
    return true;
}

void Widget::Place(const Rect& rect) {
    const int width = Math::RoundToInt(rect.width);
    const int height = Math::RoundToInt(rect.height);
    // A widget that takes its content's size keeps doing so along an axis that is not stretched.
    if (width != Width() || height != Height()) SetSize(width, height);
    // This has to follow the resize, because the local minimum depends on the size. For a centred
    // 100 by 40 widget it is (-50, -20), so a rectangle starting at (10, 10) puts the object at
    // (60, 30).
    const Vector2 position = rect.Min() - LocalRect().Min();
    Object().SetLocalPosition({position.x, position.y, Object().LocalPosition().z});
}

namespace {

/// Adds the enabled widgets at and beneath `object`, in pre-order, to the box. Lists ask this of hundreds of items
/// while they scroll, so nothing is copied on the way.
void AddBounds(const SceneObject& object, const Ref<SceneObject>& space, Inactive inactive,
               std::optional<Rect>& bounds) {
    // Returning here leaves out the whole branch beneath the object too.
    if (inactive == Inactive::Skip && !(object.IsInert() ? object.ActiveSelf() : object.ActiveInHierarchy())) return;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Widget* widget = AsWidget(object.ComponentAt(i));
        // A disabled widget adds nothing itself, but the children of its object are still visited.
        if (!widget || !widget->IsEnabled()) continue;
        const Rect rect = widget->RectIn(space);
        bounds = bounds ? Union(*bounds, rect) : rect;
    }
    for (int i = 0; i < object.ChildCount(); ++i) AddBounds(*object.Child(i), space, inactive, bounds);
}

}  // namespace

std::optional<Rect> WidgetBounds(Ref<SceneObject> space, Ref<SceneObject> root, Inactive inactive) {
    // Stays empty when no widget is found, which callers can tell apart from a box of zero size.
    // The root is dereferenced, so it must not be null.
    std::optional<Rect> bounds;
    AddBounds(*root, space, inactive, bounds);
    return bounds;
}

}  // namespace Engine
