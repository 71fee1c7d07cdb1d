#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// Named pools of ready-made objects (effects, dust, the balls) that a match reuses. Idle instances lie inactive under
/// the manager's object. A spawn calls the reflected method "OnSpawn" of the instance's components, and a despawn
/// "OnDespawn".
class PoolManager final : public SingletonComponent<PoolManager> {
public:
    class Pool {
    public:
        /// Loads the template and creates `max` idle instances under `node`.
        void Initialize(Ref<SceneObject> node);
        /// A template made in code, taken in place of loading `templateName`.
        void UseTemplate(Ref<SceneObject> source) { m_Template = source; }
        void BeginWarmup();
        void EndWarmup();

        Ref<SceneObject> CreateOne();
        /// Hands out the instance that came back last, at the template's scale.
        Ref<SceneObject> Spawn();
        Ref<SceneObject> Spawn(const Vector3& startPosition, const Quaternion& startRotation);
        void Despawn(Ref<SceneObject> object);
        void DespawnAll();
        void StockIn(Ref<SceneObject> object) { object->SetParent(m_Parent); }

        /// The instances created at set-up; those added by expansion are not among them.
        const std::vector<Ref<SceneObject>>& Items() const { return m_Items; }
        const std::string& TemplateName() const { return templateName; }

        std::string name;
        /// The path of a built-in template.
        std::string templateName;
        int max = 0;
        /// Creates another instance when none is idle.
        bool autoExpand = true;

    private:
        Ref<SceneObject> Pickup();
        Ref<SceneObject> HandOut(Ref<SceneObject> object) const;
        void ShowIdle(bool active, const Vector3& localPosition);

        Ref<SceneObject> m_Parent;
        Ref<SceneObject> m_Template;
        Vector3 m_DefaultScale;
        std::vector<Ref<SceneObject>> m_StackUsable;
        std::vector<Ref<SceneObject>> m_Items;

        REFLECT_RECORD(Pool, void, name, templateName, max, autoExpand)
    };

    /// Fills the pools and shows every instance for one frame, far out of view. The match scene calls it once.
    void Setup();

    /// Nothing for an unknown name or an exhausted pool.
    Ref<SceneObject> Spawn(std::string_view poolname);
    /// An unknown name is an error in the log.
    Ref<SceneObject> Spawn(std::string_view poolname, const Vector3& position, const Quaternion& rot);
    /// Does nothing for an object that is not handed out.
    void Despawn(Ref<SceneObject> object);
    /// Takes back the instances created at set-up.
    void DespawnAll(std::string_view poolname);
    /// Moves an instance back under the manager; it stays active and handed out.
    void StockIn(Ref<SceneObject> object);
    bool IsSpawned(Ref<SceneObject> object) const { return OwnerOf(object) != nullptr; }

    /// Fixed from `Setup` on.
    std::vector<Pool> PoolList;

protected:
    void Initialize() override;

private:
    Pool* FindPool(std::string_view poolname) const;
    Pool* RequirePool(std::string_view poolname) const;
    Pool* OwnerOf(Ref<SceneObject> object) const;
    Routine Warmup();

    OrderedMap<std::string, Pool*> m_DicPools;
    /// The pool of every instance that is handed out, by instance id.
    std::unordered_map<int, Pool*> m_DicRefSceneObject;

    REFLECT(PoolManager, Component, PoolList)
};

}  // namespace Korvex
