#pragma once

#include <vector>

#include "src/game/registry/Placement.h"
#include "src/game/registry/SceneObjectTemplate.h"

namespace Engine {
class Panel;
}

namespace Korvex {

struct DepthPriorityPanel {
    DepthPriority depthPriority = DepthPriority::Low;
    Ref<Engine::Panel> panel;
};

/// What SceneObjectMapping does, with keys as numbers and records that may be null.
class SceneObjectMappingBase : public Referable {
public:
    using LoadedCallback = Callback<void(Ref<SceneObject>)>;

    /// Objects of that priority are drawn in the panel's order from now on.
    void AddDepthPriority(DepthPriority priority, Ref<Engine::Panel> panel) { m_depthPriorityMap[priority] = panel; }
    void AddDepthPriorityPanels(const std::vector<DepthPriorityPanel>& panels);
    /// Deactivates every cached object where it is.
    void HideAll();

protected:
    static DepthPriority PriorityOf(const SceneObjectSource* record) {
        return record ? record->depthPriority() : DepthPriority::Normal;
    }

    Ref<SceneObject> DefaultParentOf(const SceneObjectSource* record) const;
    Ref<SceneObject> Copy(SceneObjectSource* record, const Placement& placement) const;
    Ref<SceneObject> GetCached(int key, SceneObjectSource* record, const Placement& placement);
    Ref<SceneObject> ShowCached(int key, SceneObjectSource* record, const Placement& placement);
    Ref<SceneObject> HideCached(int key, SceneObjectSource* record);
    void DestroyCached(int key, SceneObjectSource* record);
    void DestroyAllCached();
    void LoadCopy(const SceneObjectSource* record, LoadedCallback callback, const Placement& placement);

private:
    Ref<SceneObject> InternalInstantiate(Ref<SceneObject> object, DepthPriority priority,
                                         const Placement& placement) const;

    OrderedMap<int, Ref<SceneObject>> m_instanceTable;
    OrderedMap<DepthPriority, Ref<Engine::Panel>> m_depthPriorityMap;
};

/// The registry through which a manager reaches its effect objects by the enumeration `T`: one cached instance to a
/// key, or fresh copies. A key without a usable template gives nothing.
///
///     m_Effects.Show(EffectType::Splash, {.parent = Object(), .localPosition = Vector3::Up});
template <class T, class U = SceneObjectTemplate<T>>
class SceneObjectMapping final : public SceneObjectMappingBase {
public:
    /// The list is the owner's and must outlive the registry, which sees later changes to it.
    explicit SceneObjectMapping(std::vector<U>& templates) : m_templates(templates) {}

    U* GetTemplateInfo(T type) const { return FindTemplateRecord(m_templates, type); }
    /// Fetches nothing: a bundle record always counts.
    bool IsDefined(T type) const {
        U* record = GetTemplateInfo(type);
        return record && (record->IsAssetBundle() || record->Template());
    }
    Ref<SceneObject> GetTemplate(T type) const {
        U* record = GetTemplateInfo(type);
        return record ? record->Template() : nullptr;
    }
    void LoadTemplate(T type) const { GetTemplate(type); }
    DepthPriority GetDepthPriority(T type) const { return PriorityOf(GetTemplateInfo(type)); }
    /// The object of the panel registered for the record's priority.
    Ref<SceneObject> GetDefaultParent(T type) const { return DefaultParentOf(GetTemplateInfo(type)); }

    /// A new copy that belongs to the caller.
    Ref<SceneObject> Instantiate(T type, const Placement& placement = {}) const {
        return Copy(GetTemplateInfo(type), placement);
    }
    /// Loads the key's bundle and gives the caller a copy, or else an empty object named "Dummy".
    void LoadAsync(T type, LoadedCallback callback, const Placement& placement = {}) {
        LoadCopy(GetTemplateInfo(type), std::move(callback), placement);
    }

    /// The key's cached instance, placed anew. A failure is cached too, until `Destroy` or `Dispose`.
    Ref<SceneObject> Get(T type, const Placement& placement = {}) {
        return GetCached(static_cast<int>(type), GetTemplateInfo(type), placement);
    }
    Ref<SceneObject> Show(T type, const Placement& placement = {}) {
        return ShowCached(static_cast<int>(type), GetTemplateInfo(type), placement);
    }
    /// Also resets the object's local pose.
    void Hide(T type) { HideCached(static_cast<int>(type), GetTemplateInfo(type)); }
    void Destroy(T type) { DestroyCached(static_cast<int>(type), GetTemplateInfo(type)); }

    /// Destroys the cached objects and makes the records forget their templates. The registry stays usable.
    void Dispose() {
        DestroyAllCached();
        for (U& record : m_templates) record.Dispose();
    }

private:
    std::vector<U>& m_templates;
};

}  // namespace Korvex
