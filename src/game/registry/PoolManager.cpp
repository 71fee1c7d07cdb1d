/*
 * Keeps named pools of instances and tracks which pool each handed-out instance came from. `Setup`
 * fills the pools, indexes them by name and shows the idle instances for a frame. A spawn takes an
 * instance from the pool's stack, or makes one, and records its id; `Despawn` looks up that id,
 * returns the instance to its pool and removes the record. Calls made on a pool directly bypass
 * this record.
 */
#include "src/game/registry/PoolManager.h"

#include "engine/assets/Resources.h"
#include "src/core/base/Debug.h"
#include "src/data/baseball/GameSpec.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(PoolManager, PoolManager::Pool)

namespace {

constexpr size_t kHandedOutCapacity = 16;

Ref<SceneObject> LoadTemplate(const std::string& path) {
    if (ResourceManager::IsValid()) return ResourceManager::I()->Load<SceneObject>(path);
    return Engine::Resources::Load<SceneObject>(path);
}

}  // namespace

// Pool

void PoolManager::Pool::Initialize(Ref<SceneObject> node) {
    // A template given through `UseTemplate` beforehand is kept.
    if (!m_Template) m_Template = LoadTemplate(templateName);
    m_StackUsable.clear();
    // A negative `max` would turn into a huge size in the cast, so it counts as 0.
    m_StackUsable.reserve(static_cast<size_t>(std::max(max, 0)));
    // One slot for each planned instance. A slot stays null if its creation fails, so readers must
    // test the entries.
    m_Items.assign(static_cast<size_t>(std::max(max, 0)), nullptr);
    m_DefaultScale = m_Template ? m_Template->LocalScale() : Vector3::Zero;
    if (!templateName.empty()) {
        for (int i = 0; i < max; ++i) {
            m_Parent = node;
            const Ref<SceneObject> instance = CreateOne();
            if (!instance) continue;
            m_StackUsable.push_back(instance);
            m_Items[static_cast<size_t>(i)] = instance;
        }
    }
    m_Parent = node;
}

Ref<SceneObject> PoolManager::Pool::CreateOne() {
    const Ref<SceneObject> instance =
        m_Template ? Instantiate(m_Template, Vector3::Zero, Quaternion::Identity) : Ref<SceneObject>();
    if (!instance) {
        Debug::LogError("[PoolManager] Prefab(" + name + ") Not Found");
        return nullptr;
    }
    if (m_Parent) instance->SetParent(m_Parent);
    instance->SetLocalPosition(Vector3::Zero);
    instance->SetLocalRotation(Quaternion::Identity);
    // This scale lasts until the instance is handed out, when the template's scale replaces it.
    instance->SetLocalScale(Vector3::One);
    instance->SetActive(false);
    return instance;
}

Ref<SceneObject> PoolManager::Pool::Pickup() {
    // An instance destroyed with a parent that it was attached to can no longer be handed out.
    while (!m_StackUsable.empty()) {
        const Ref<SceneObject> top = m_StackUsable.back();
        m_StackUsable.pop_back();
        if (top) return top;
    }
    if (!autoExpand) return nullptr;
    const Ref<SceneObject> created = CreateOne();
    // With `max` at 3 and all three out, the next spawn makes a fourth and raises `max` to 4. The
    // new one joins the idle stack when it is despawned.
    if (created) ++max;
    return created;
}

// Callers activate and place the object first, so `OnSpawn` runs on an active object in its final
// position. The scale is set at each spawn because a user may have changed it.
Ref<SceneObject> PoolManager::Pool::HandOut(Ref<SceneObject> object) const {
    object->SetLocalScale(m_DefaultScale);
    object->CallByName("OnSpawn");
    return object;
}

Ref<SceneObject> PoolManager::Pool::Spawn() {
    const Ref<SceneObject> object = Pickup();
    if (!object) return nullptr;
    object->SetActive(true);
    return HandOut(object);
}

Ref<SceneObject> PoolManager::Pool::Spawn(const Vector3& startPosition, const Quaternion& startRotation) {
    const Ref<SceneObject> object = Pickup();
    if (!object) return nullptr;
    object->SetActive(true);
    object->SetPosition(startPosition);
    object->SetRotation(startRotation);
    return HandOut(object);
}

void PoolManager::Pool::Despawn(Ref<SceneObject> object) {
    // An idle instance is turned away: a second entry on the stack would let two users get the
    // same object.
    if (!object || std::ranges::find(m_StackUsable, object) != m_StackUsable.end()) return;
    // `OnDespawn` runs while the object is still active and under its current parent.
    object->CallByName("OnDespawn");
    object->SetActive(false);
    // Back under the pool's parent, the instance no longer depends on the life of the object it
    // was attached to.
    object->SetParent(m_Parent);
    m_StackUsable.push_back(object);
}

void PoolManager::Pool::DespawnAll() {
    for (const Ref<SceneObject>& item : m_Items) {
        if (item) Despawn(item);
    }
}

void PoolManager::Pool::BeginWarmup() {
    ShowIdle(true, GameSpec::OUTDISPLAY3D_POSITION);
}

void PoolManager::Pool::EndWarmup() {
    ShowIdle(false, Vector3::Zero);
}

// Touches just the instances on the stack, so one spawned during the warm-up frame is not hidden
// or moved when that frame ends.
void PoolManager::Pool::ShowIdle(bool active, const Vector3& localPosition) {
    for (const Ref<SceneObject>& object : m_StackUsable) {
        if (!object) continue;
        object->SetActive(active);
        object->SetLocalPosition(localPosition);
    }
}

// PoolManager

void PoolManager::Initialize() {
    m_DicRefSceneObject.reserve(kHandedOutCapacity);
}

void PoolManager::Setup() {
    const Ref<SceneObject> node = &Object();
    for (Pool& pool : PoolList) {
        pool.Initialize(node);
        // The address points into `PoolList`, so adding or removing pools later could leave it
        // dangling. For a repeated name the later pool is the one found.
        m_DicPools[pool.name] = &pool;
    }
    StartRoutine(Warmup());
}

Routine PoolManager::Warmup() {
    for (Pool& pool : PoolList) pool.BeginWarmup();
    // Without this wait the instances would be hidden again before a frame could show them.
    co_await NextFrame{};
    for (Pool& pool : PoolList) pool.EndWarmup();
}

PoolManager::Pool* PoolManager::FindPool(std::string_view poolname) const {
    Pool* const* pool = m_DicPools.Find(std::string(poolname));
    return pool ? *pool : nullptr;
}

PoolManager::Pool* PoolManager::RequirePool(std::string_view poolname) const {
    Pool* pool = FindPool(poolname);
    if (!pool) Debug::LogError("[PoolManager] Pool(" + std::string(poolname) + ") Not Found");
    return pool;
}

PoolManager::Pool* PoolManager::OwnerOf(Ref<SceneObject> object) const {
    if (!object) return nullptr;
    const auto found = m_DicRefSceneObject.find(object->InstanceId());
    return found == m_DicRefSceneObject.end() ? nullptr : found->second;
}

Ref<SceneObject> PoolManager::Spawn(std::string_view poolname) {
    Pool* pool = FindPool(poolname);
    if (!pool) return nullptr;
    const Ref<SceneObject> object = pool->Spawn(Vector3::Zero, Quaternion::Identity);
    // Recorded after the pool has run `OnSpawn`, so during that hook `IsSpawned` doesn't yet
    // report the object.
    if (object) m_DicRefSceneObject[object->InstanceId()] = pool;
    return object;
}

Ref<SceneObject> PoolManager::Spawn(std::string_view poolname, const Vector3& position, const Quaternion& rot) {
    Pool* pool = RequirePool(poolname);
    if (!pool) return nullptr;
    const Ref<SceneObject> object = pool->Spawn(position, rot);
    if (!object) return nullptr;
    m_DicRefSceneObject[object->InstanceId()] = pool;
    // Also switches the object on again if its `OnSpawn` switched it off.
    object->SetActive(true);
    return object;
}

void PoolManager::Despawn(Ref<SceneObject> object) {
    Pool* pool = OwnerOf(object);
    if (!pool) return;
    pool->Despawn(object);
    m_DicRefSceneObject.erase(object->InstanceId());
}

void PoolManager::DespawnAll(std::string_view poolname) {
    Pool* pool = RequirePool(poolname);
    if (!pool) return;
    pool->DespawnAll();
    // Idle instances are in this list too; erasing an id that has no record does nothing.
    for (const Ref<SceneObject>& item : pool->Items()) {
        if (item) m_DicRefSceneObject.erase(item->InstanceId());
    }
}

void PoolManager::StockIn(Ref<SceneObject> object) {
    if (Pool* pool = OwnerOf(object)) pool->StockIn(object);
}

}  // namespace Korvex
