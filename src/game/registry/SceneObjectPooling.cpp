/*
 * Hands out copies of templates from one pool per key, which the first successful request builds.
 * A taken object comes active and placed, and goes inactive when it is put back.
 */
#include "src/game/registry/SceneObjectPooling.h"

namespace Korvex {

namespace {

GenericPool<Ref<SceneObject>> CreateDefaultPool(Ref<SceneObject> source) {
    const auto setActive = [](bool active) {
        return [active](Ref<SceneObject> object) {
            object->SetActive(active);
            return object;
        };
    };
    GenericPool<Ref<SceneObject>> pool;
    pool.CreateLogic = [source] { return Instantiate(source); };
    pool.GetLogic = setActive(true);
    pool.SaveLogic = setActive(false);
    pool.DestroyLogic = [](Ref<SceneObject> object) { Destroy(object); };
    return pool;
}

}  // namespace

void SceneObjectPoolingBase::Dispose() {
    for (auto& [key, pool] : m_InstanceTable) pool.Dispose();
    m_InstanceTable.clear();
}

Ref<SceneObject> SceneObjectPoolingBase::Take(int key, SceneObjectSource* record, const Placement& placement) {
    if (!m_InstanceTable.contains(key)) {
        const Ref<SceneObject> source = record ? record->Template() : nullptr;
        // A failure leaves no pool behind, so the next call asks the record again. Once a pool
        // exists, it copies the source it was built with, whatever the record holds later.
        if (!source) return nullptr;
        m_InstanceTable.emplace(key, CreateDefaultPool(source));
    }
    auto& pool = m_InstanceTable.at(key);
    // A stored object dies with the parent that it was left under.
    std::erase_if(pool.store, [](Ref<SceneObject> stored) { return !stored; });
    const Ref<SceneObject> object = pool.Get();
    placement.Apply(object);
    return object;
}

void SceneObjectPoolingBase::PutBack(int key, Ref<SceneObject> object) {
    // Null is dropped before the lookup, so it does not throw even for an unknown key.
    if (object) m_InstanceTable.at(key).Save(object);
}

}  // namespace Korvex
