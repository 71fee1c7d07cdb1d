/*
 * Keeps the list of enabled panels and works out a panel's depth, clip rectangle and visibility
 * test. Enabling and disabling edit the shared list that All hands out by reference. Depth is
 * computed when asked for, by climbing the scene tree, and both rectangles take their size from
 * ViewSize, which falls back to the screen when no clip is set.
 */
#include "engine/widgets/Panel.h"

#include "engine/base/Reset.h"
#include "engine/widgets/ElementKinds.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

Resettable<std::vector<Ref<Panel>>> s_Enabled;

}  // namespace

REGISTER(Panel)

const std::vector<Ref<Panel>>& Panel::All() {
    return *s_Enabled;
}

void Panel::OnEnabled() {
    NoteChange();
    s_Enabled->push_back(this);
    Element::OnEnabled();
}

void Panel::OnDisabled() {
    NoteChange();
    std::erase(*s_Enabled, Ref<Panel>(this));
}

// Only a clipping panel inherits a depth: on a panel of depth 5 it gets 6, and another nested in
// it gets 7. Without a clip or a given depth the answer is 0.
int Panel::Depth() const {
    if (m_Depth) return *m_Depth;
    const Ref<Panel> parent = Clips() ? ParentPanel() : nullptr;
    return parent ? parent->Depth() + 1 : 0;
}

Ref<Panel> Panel::ParentPanel() const {
    for (const SceneObject* object = Object().Parent().Get(); object; object = object->Parent().Get()) {
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            if (Panel* panel = AsPanel(object->ComponentAt(i))) return panel;
        }
    }
    return nullptr;
}

Vector2 Panel::ViewSize() const {
    return m_Clip ? *m_Clip : UIRoot::ScreenSize();
}

void Panel::SetClipRegion(Vector2 center, Vector2 size) {
    NoteChange();
    m_ClipCenter = center;
    m_Clip = size;
    Resized();
}

Rect Panel::AnchorRect() const {
    return {m_ClipCenter - ViewSize() * 0.5f, ViewSize()};
}

Rect Panel::LocalRect() const {
    return {AnchorRect().Min() + m_ClipOffset, ViewSize()};
}

void Panel::Place(const Rect& rect) {
    SetClipRegion(m_ClipCenter + rect.Center() - Placement().Center(), rect.Size());
}

// A panel without a clip counts its widgets as visible even when they lie beyond the screen.
bool Panel::IsVisible(const Widget& widget) const {
    return !Clips() || widget.RectIn(Object()).Overlaps(LocalRect());
}

}  // namespace Engine
