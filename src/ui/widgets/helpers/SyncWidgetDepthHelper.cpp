/*
 * Copies the render queue of a panel or widget to the materials of the renderers below this
 * object. While enabled, it calls Refresh on two camera events; Refresh compares the queue, child
 * count and offset with those last applied and mostly returns there. Setting a new target only
 * clears these cached values, so the materials change at the next Refresh.
 */
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace Korvex {

REGISTER(SyncWidgetDepthHelper)

void SyncWidgetDepthHelper::OnEnabled() {
    Engine::Camera::OnAnyRendered().Add(this, [this](Engine::Camera&) { Refresh(false); });
    // The frames before a picture may not have been drawn, so it cannot rely on the queues that they left.
    Engine::Camera::OnQueuesAssigned().Add(this, [this] { Refresh(false); });
}

void SyncWidgetDepthHelper::OnDisabled() {
    Engine::Camera::OnAnyRendered().RemoveAll(this);
    Engine::Camera::OnQueuesAssigned().RemoveAll(this);
}

void SyncWidgetDepthHelper::SetTarget(Ref<Engine::Panel> targetPanel, int offset, bool alphaNone) {
    m_target = targetPanel;
    Retarget(offset, alphaNone);
}

void SyncWidgetDepthHelper::SetTargetWidget(Ref<Engine::Widget> targetWidget, int offset, bool alphaNone) {
    m_targetWidget = targetWidget;
    Retarget(offset, alphaNone);
}

// A child count is never -1, so the next Refresh applies the queue even if the new target has the
// same one as the old.
void SyncWidgetDepthHelper::Retarget(int offset, bool alphaNone) {
    m_offset = offset;
    m_alphaNone = alphaNone;
    m_cachedStartingRenderQueue = kNotApplied;
    m_cachedChildCount = kNotApplied;
}

int SyncWidgetDepthHelper::GetStartingRenderQueue() const {
    if (m_targetWidget) return m_targetWidget->RenderQueue();
    return m_target ? m_target->StartingRenderQueue() : 0;
}

void SyncWidgetDepthHelper::Refresh(bool force) {
    if (!IsValidTarget()) return;
    const int queue = GetStartingRenderQueue();
    const int childCount = Object().ChildCount();
    // SetOffset leaves the caches alone, so its change is noticed by the offset comparison. A
    // renderer added deeper down changes none of the three and needs a forced call.
    if (!force && queue == m_cachedStartingRenderQueue && childCount == m_cachedChildCount &&
        m_offset == m_cachedOffset) {
        return;
    }
    m_cachedStartingRenderQueue = queue;
    m_cachedChildCount = childCount;
    m_cachedOffset = m_offset;
    // Inactive renderers are included because activating one later would not trigger a new pass.
    for (const Ref<Engine::Renderer>& renderer :
         Object().GetComponentsInChildren<Engine::Renderer>(Inactive::Include)) {
        for (const std::shared_ptr<Engine::Material>& material : renderer->OwnMaterials()) {
            // A queue of 3000 with an offset of 2 gives 3002.
            if (material) material->SetRenderQueue(queue + m_offset);
        }
    }
}

}  // namespace Korvex
