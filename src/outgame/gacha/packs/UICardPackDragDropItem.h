#pragma once

#include "engine/scene/Handler.h"
#include "engine/widgets/controls/DragDropItem.h"
#include "src/Prelude.h"

namespace Korvex {

/// A scout man's drag handle: while a copy of it is dragged it raises its drag handler every frame, and dropped it
/// raises its drop handler before the copy goes. Both handlers are bound in the template.
class UICardPackDragDropItem final : public Engine::DragDropItem {
public:
    void OnFrame() override;

protected:
    void OnDragDropRelease(Ref<SceneObject> surface) override;

private:
    Engine::Handler m_onDrag;
    Engine::Handler m_onDragDrop;

    REFLECT(UICardPackDragDropItem, Engine::DragDropItem, m_onDrag, m_onDragDrop)
};

}  // namespace Korvex
