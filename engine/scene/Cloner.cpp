/*
 * Deep-copies trees of scene objects. Objects and their components are made first and paired with
 * their originals; fields are then copied, with the cloner itself as the map from an original to
 * its copy; hooks run last. The steps share the list of pairs, which CopyFields reorders, so every
 * CopyTree call has to come before it.
 */
#include "engine/scene/Cloner.h"

#include <algorithm>

#include "engine/scene/ObjectStore.h"

namespace Engine {
namespace {

template <class F>
Ref<SceneObject> InstantiateAndPlace(const SceneObject& original, Ref<SceneObject> parent, F place) {
    Cloner cloner;
    const Ref<SceneObject> copy = cloner.CopyTree(original, parent.Get());
    copy->SetName(original.Name() + "(Clone)");
    // Placed before activation, so that the hooks of the copy already see its final position and
    // rotation.
    place(*copy);
    cloner.CopyFields();
    cloner.Activate();
    return copy;
}

}  // namespace

SceneObject& Cloner::CopyTree(const SceneObject& original, SceneObject* parent) {
    return *m_Roots.emplace_back(CopyObject(original, parent));
}

SceneObject& Cloner::CopyObject(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = ObjectStore::Make(original.m_Name, parent, parent && parent->m_IsInert);
    // Ids are taken to rise with each object made, so the id of the first copy divides originals
    // from copies: if it is 50, a child with id 12 is copied and one with id 50 is passed over.
    // Pair 0 is that first object, because an object is paired before its components.
    const int firstCopyId =
        m_Pairs.empty() ? copy.m_InstanceId : static_cast<SceneObject*>(m_Pairs[0].copy)->m_InstanceId;
    copy.m_Tag = original.m_Tag;
    copy.SetLayer(original.m_Layer);
    copy.m_ActiveSelf = original.m_ActiveSelf;
    copy.ChangeLocal() = original.Local();
    m_Pairs.push_back({original.Life(), &copy});

    for (const auto& component : original.m_Components) {
        Component& made = *copy.m_Components.emplace_back(component->m_Construct());
        made.AttachTo(copy);
        m_Pairs.push_back({component->Life(), &made});
        m_Components.emplace_back(component.get(), &made);
    }
    // A tree may be copied into itself; the copy is then among the children, and is not copied again.
    for (size_t i = 0; i < original.m_Children.size(); ++i) {
        if (original.m_Children[i]->m_InstanceId < firstCopyId) {
            CopyObject(*original.m_Children[i], &copy);
        }
    }
    return copy;
}

void Cloner::CopyFields() {
    // CopyOf searches by slot with a binary search, so the sort must precede the first field copy.
    std::ranges::sort(m_Pairs, {}, [](const Pair& pair) { return pair.original.slot; });
    for (const auto& [original, copy] : m_Components) {
        copy->Reflect().CopyFrom(original->Reflect(), *this);
        copy->NoteChangeInTree();
    }
    SceneObject::NoteTreeChange();  // the copies' flags and fields are only now their own
}

Referable* Cloner::CopyOf(LifeToken original) const {
    const auto found =
        std::ranges::lower_bound(m_Pairs, original.slot, {}, [](const Pair& pair) { return pair.original.slot; });
    // The search matches the slot alone; the whole token must also agree. Null means that the
    // original is not part of this copy.
    return found != m_Pairs.end() && found->original == original ? found->copy : nullptr;
}

void Cloner::Activate() {
    // Gathered from all roots before the first hook runs.
    std::vector<Component*> activated;
    for (const Ref<SceneObject>& root : m_Roots) {
        root->SpreadActivity(activated);
    }
    for (Component* component : activated) {
        component->SyncWithFlags();
    }
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return InstantiateAndPlace(*original, parent, [](SceneObject&) {});
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vector3 position, Quaternion rotation,
                             Ref<SceneObject> parent) {
    return InstantiateAndPlace(*original, parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

}  // namespace Engine
