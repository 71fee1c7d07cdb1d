/*
 * Creates objects from source records, places them and ties them to the panel of their depth
 * priority. The cached calls keep one object per key in `m_instanceTable` and apply the placement
 * again at each request; `Copy` and `LoadCopy` leave the table alone, so their results belong to
 * the caller. Panels have to be added before objects are made, or the depth link is left out.
 */
#include "src/game/registry/SceneObjectMapping.h"

#include "engine/assets/AssetTypes.h"
#include "engine/widgets/Panel.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

void SceneObjectMappingBase::AddDepthPriorityPanels(const std::vector<DepthPriorityPanel>& panels) {
    for (const DepthPriorityPanel& entry : panels) AddDepthPriority(entry.depthPriority, entry.panel);
}

void SceneObjectMappingBase::HideAll() {
    for (const auto& [key, object] : m_instanceTable) {
        if (object) object->SetActive(false);
    }
}

// Gives null for a missing record, an unknown priority or a panel that is gone.
Ref<SceneObject> SceneObjectMappingBase::DefaultParentOf(const SceneObjectSource* record) const {
    if (!record) return nullptr;
    const Ref<Engine::Panel>* panel = m_depthPriorityMap.Find(record->depthPriority());
    return panel && *panel ? Ref<SceneObject>(&(*panel)->Object()) : nullptr;
}

Ref<SceneObject> SceneObjectMappingBase::InternalInstantiate(Ref<SceneObject> object, DepthPriority priority,
                                                             const Placement& placement) const {
    // This runs for cached objects as well as new ones, so a repeated request can move an object
    // that is already in use.
    placement.Apply(object);
    const Ref<Engine::Panel>* panel = m_depthPriorityMap.Find(priority);
    // An existing helper is reused, so repeated requests don't pile up components.
    if (panel && *panel) object->GetOrAddComponent<SyncWidgetDepthHelper>()->SetTarget(*panel, 0, false);
    return object;
}

Ref<SceneObject> SceneObjectMappingBase::Copy(SceneObjectSource* record, const Placement& placement) const {
    const Ref<SceneObject> source = record ? record->Template() : nullptr;
    if (!source) return nullptr;
    return InternalInstantiate(Instantiate(source), PriorityOf(record), placement);
}

// A key that once gave nothing, or whose object was destroyed elsewhere, stays empty until Destroy or Dispose.
Ref<SceneObject> SceneObjectMappingBase::GetCached(int key, SceneObjectSource* record, const Placement& placement) {
    if (const Ref<SceneObject>* cached = m_instanceTable.Find(key)) {
        if (!*cached) return nullptr;
        return InternalInstantiate(*cached, PriorityOf(record), placement);
    }
    const Ref<SceneObject> object = Copy(record, placement);
    m_instanceTable[key] = object;
    return object;
}

Ref<SceneObject> SceneObjectMappingBase::ShowCached(int key, SceneObjectSource* record, const Placement& placement) {
    const Ref<SceneObject> object = GetCached(key, record, placement);
    if (object) object->SetActive(true);
    return object;
}

// A key without an entry is left alone, so nothing is created just to be hidden. The empty
// placement is applied to the object on the way, so a later `ShowCached` must give the wanted
// placement again.
Ref<SceneObject> SceneObjectMappingBase::HideCached(int key, SceneObjectSource* record) {
    if (!m_instanceTable.Find(key)) return nullptr;
    const Ref<SceneObject> object = GetCached(key, record, {});
    if (object) object->SetActive(false);
    return object;
}

void SceneObjectMappingBase::DestroyCached(int key, SceneObjectSource* record) {
    if (!m_instanceTable.Find(key)) return;
    if (const Ref<SceneObject> object = GetCached(key, record, {})) {
        object->SetActive(false);
        Engine::Destroy(object);
    }
    // The entry goes even when its object was null, which lets the next request for the key try to
    // create it again.
    m_instanceTable.erase(key);
}

// Works on the table directly, so no placement is applied to objects about to be destroyed.
void SceneObjectMappingBase::DestroyAllCached() {
    for (const auto& [key, object] : m_instanceTable) {
        if (object) Engine::Destroy(object);
    }
    m_instanceTable.clear();
}

void SceneObjectMappingBase::LoadCopy(const SceneObjectSource* record, LoadedCallback callback,
                                      const Placement& placement) {
    // When no bundle can be loaded, the callback runs before this method returns, so callers must
    // be ready for that. They get a placeholder object, not null, here and when loading fails.
    if (!record || !record->IsAssetBundle() || !AssetBundleManager::IsValid()) {
        callback(SceneObject::Create("Dummy"));
        return;
    }
    // Read now, so the load's callback doesn't need the record, which may be gone by then.
    const DepthPriority priority = record->depthPriority();
    // Tested when the asset arrives. If the mapping has gone meanwhile, the caller still gets the
    // copy, but without placement or depth link.
    const Ref<SceneObjectMappingBase> self = this;
    AssetBundleManager::I()->LoadAsync(
        record->assetBundleName(), record->assetName(),
        [self, callback, placement, priority](Engine::AssetPtr asset) {
            const Ref<SceneObject> source = Engine::AssetCast<SceneObject>(asset);
            if (!source) {
                callback(SceneObject::Create("Dummy"));
                return;
            }
            const Ref<SceneObject> copy = Instantiate(source);
            callback(self ? self->InternalInstantiate(copy, priority, placement) : copy);
        },
        [callback](Network::ErrorCode code) { callback(SceneObject::Create(Format("Dummy[{0}]", EnumName(code)))); });
}

}  // namespace Korvex
