/*
 * Adds two handlers to the engine's drag item, both limited to CloneOnDrag: one after the base
 * frame step, one before the base release.
 */
#include "src/outgame/gacha/packs/UICardPackDragDropItem.h"

namespace Korvex {

REGISTER(UICardPackDragDropItem)

void UICardPackDragDropItem::OnFrame() {
    Engine::DragDropItem::OnFrame();
    if (IsDragging() && CloneOnDrag()) m_onDrag(Ref<Referable>(this));
}

void UICardPackDragDropItem::OnDragDropRelease(Ref<SceneObject> surface) {
    if (CloneOnDrag()) m_onDragDrop(Ref<Referable>(this));
    Engine::DragDropItem::OnDragDropRelease(std::move(surface));
}

}  // namespace Korvex
