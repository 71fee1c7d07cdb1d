/*
 * Loads effects by group and name in the background and, once loaded, instantiates them under a
 * parent with their drawing depth tied to a widget or a panel. Both `EmmitEffect` forms only
 * describe the depth target and share one spawning path. Two small components complete it: one
 * sets a material's render queue at start, the other passes a play request to a state graph.
 */
#include "src/match/presentation/effects/EffectHelper.h"

#include "engine/graph/Graph.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(EffectDepthHelper, EffectCameraWithFSM)

namespace {

/// What the spawned effect's depth follows.
struct DepthTarget {
    // The widget takes precedence; the panel counts only when no widget is set. With neither, the
    // effect keeps its own depth.
    Ref<Engine::Widget> widget;
    Ref<Engine::Panel> panel;
    int offset = 0;
};

// Returns before the effect exists, so the callback captures its values by copy. `onSpawned` runs
// only after success: with no resource manager, a failed load or a failed instantiation, the
// caller hears nothing.
void Emmit(std::string groupName, std::string name, Ref<SceneObject> parent, DepthTarget depth, float autoDestroySecond,
           EffectHelper::Spawned onSpawned) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    resources->LoadAsync(
        std::move(groupName), std::move(name),
        [parent, depth, autoDestroySecond, onSpawned](Engine::AssetPtr asset) {
            // The manager is fetched again because it may have gone while the load was running.
            const Ref<ResourceManager> loader = ResourceManager::I();
            const Ref<SceneObject> effect = asset && loader ? loader->Instantiate(asset) : nullptr;
            if (!effect) return;
            // Keeping the local values places the effect relative to the parent as its template
            // defines it.
            if (parent) effect->SetParent(parent, Engine::Keep::LocalValues);
            if (depth.widget) {
                effect->GetOrAddComponent<SyncWidgetDepthHelper>()->SetTargetWidget(depth.widget, depth.offset, false);
            } else if (depth.panel) {
                effect->GetOrAddComponent<SyncWidgetDepthHelper>()->SetTarget(depth.panel, depth.offset, false);
            }
            // Parent and depth are set before activation, and `onSpawned` receives an effect that
            // is already active.
            effect->SetActive(true);
            if (onSpawned) onSpawned(effect);
            // Zero or a negative time leaves the effect alive, and its removal is then up to
            // others.
            if (autoDestroySecond > 0) Destroy(effect, autoDestroySecond);
        },
        {}, PosType::TAIL, [](Network::ErrorCode) {});
}

}  // namespace

void EffectHelper::EmmitEffect(std::string groupName, std::string name, Ref<SceneObject> parent,
                               Ref<Engine::Widget> sprite, float autoDestroySecond, Spawned onSpawned,
                               int offsetRenderQueue) {
    Emmit(std::move(groupName), std::move(name), parent, {.widget = sprite, .offset = offsetRenderQueue},
          autoDestroySecond, std::move(onSpawned));
}

void EffectHelper::EmmitEffect(std::string groupName, std::string name, Ref<SceneObject> parent,
                               Ref<Engine::Panel> panel, float autoDestroySecond, Spawned onSpawned) {
    // The panel form has a fixed offset of 1, while the widget form lets the caller choose.
    Emmit(std::move(groupName), std::move(name), parent, {.panel = panel, .offset = 1}, autoDestroySecond,
          std::move(onSpawned));
}

void EffectDepthHelper::OnStarted() {
    const Ref<Engine::Renderer> renderer = GetComponent<Engine::Renderer>();
    if (!renderer) return;
    if (const auto material = renderer->OwnMaterial()) material->SetRenderQueue(m_depth);
}

void EffectCameraWithFSM::OnStarted() {
    m_fsm = GetComponent<Engine::Graph>();
}

void EffectCameraWithFSM::Play() {
    // The graph is looked up in `OnStarted`, so a `Play` before that sends nothing and is not
    // repeated later.
    if (m_fsm) m_fsm->SendEvent("State2");
}

}  // namespace Korvex
