#include "engine/widgets/Widget.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/widgets/Panel.h"

namespace Engine {

REGISTER(Anchor, Widget)

Vector2 PivotOffset(Pivot) {
    Unimplemented();
    return {};
}

void WidgetGeometry::AddQuad(const Rect&, const Rect&, const Color&, const Color&) {
    Unimplemented();
}

int Widget::Width() const {
    Unimplemented();
    return 0;
}

int Widget::Height() const {
    Unimplemented();
    return 0;
}

void Widget::SetSize(int, int) {
    Unimplemented();
}

Rect Widget::LocalRect() const {
    Unimplemented();
    return {};
}

void Widget::SetColor(const Color&) {
    Unimplemented();
}

void Widget::SetDrawRegion(const Rect&) {
    Unimplemented();
}

bool Widget::Touchable() const {
    Unimplemented();
    return false;
}

Ref<Panel> Widget::GetPanel() const {
    Unimplemented();
    return {};
}

int Widget::RenderQueue() {
    Unimplemented();
    return 0;
}

bool Widget::NoteKeyedChanges() {
    Unimplemented();
    return false;
}

void Widget::Place(const Rect&) {
    Unimplemented();
}

Rect Widget::DrawRect() const {
    Unimplemented();
    return {};
}

Rect Widget::RectOfSize(Vector2) const {
    Unimplemented();
    return {};
}

std::optional<Rect> WidgetBounds(Ref<SceneObject>, Ref<SceneObject>, Inactive) {
    Unimplemented();
    return std::nullopt;
}

}  // namespace Engine
