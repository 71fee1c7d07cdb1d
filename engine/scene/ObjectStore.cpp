/*
 * Keeps every scene object in one owning array, with a parallel array of layer flags, and links
 * the objects into trees through plain pointers. Destruction goes in steps: delayed requests wait
 * until scaled time reaches them, the dying components run their hooks while references still
 * work, and then Bury expires those references and takes the objects out of the store. Their
 * memory stays in a separate list until FreeDestroyed, so a hook may destroy the very object it
 * runs on.
 */
#include "engine/scene/ObjectStore.h"

#include <algorithm>

#include "engine/base/Reset.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

struct Doomed {
    Ref<Referable> target;
    double time;
};

struct State {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> inertRoots;
    /// By store index: the object's tree is all on its layer.
    std::vector<uint8_t> oneLayer;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Referable>> destroyed;
    int lastInstanceId = 0;
    int activeSceneId = 1;
};

Resettable<State> g_State;

}  // namespace

SceneObject& ObjectStore::Make(std::string name, SceneObject* parent, bool isInert) {
    State& state = *g_State;
    SceneObject& object = *state.objects.emplace_back(std::make_unique<SceneObject>());
    // The index is the object's position in both arrays, so the two must grow and shrink together;
    // Bury corrects it when an object moves.
    object.m_StoreIndex = state.objects.size() - 1;
    state.oneLayer.push_back(0);
    object.m_InstanceId = ++state.lastInstanceId;
    object.m_SceneId = state.activeSceneId;
    object.m_Name = std::move(name);
    object.m_IsInert = isInert;
    object.m_Parent = parent;
    // The parent and the inert flag are set first, as they decide which list this is.
    object.Siblings().push_back(&object);
    if (parent) {
        ForgetTreeLayer(*parent);
    }
    SceneObject::NoteTreeChange();
    object.NoteChange();
    return object;
}

std::vector<SceneObject*>& ObjectStore::Roots(bool inert) {
    return inert ? g_State->inertRoots : g_State->roots;
}

int ObjectStore::LiveCount() {
    return static_cast<int>(
        std::ranges::count_if(g_State->objects, [](const auto& object) { return !object->m_IsInert; }));
}

int ObjectStore::ActiveSceneId() {
    return g_State->activeSceneId;
}

void ObjectStore::SetActiveSceneId(int id) {
    g_State->activeSceneId = id;
}

std::vector<Ref<SceneObject>> ObjectStore::RootsOfScene(int id) {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* root : Roots()) {
        if (!root->m_IsKept && (id == 0 || root->m_SceneId == id)) {
            found.emplace_back(root);
        }
    }
    return found;
}

void ObjectStore::DestroyLater(Ref<Referable> target, float afterSeconds) {
    if (target) {
        // A negative delay counts as 0. At scaled time 10, a delay of 2.5 is due at 12.5 and one
        // of -1 at 10, thus in the next pass.
        g_State->doomed.push_back({target, Time::Scaled() + std::max(0.0F, afterSeconds)});
    }
}

void ObjectStore::DestroyWhatIsDue() {
    // By index: the hooks that this runs may doom more.
    std::vector<Doomed>& doomed = g_State->doomed;
    // The size is read anew each round, so an entry that a hook adds without delay is reached in
    // this same pass.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].time <= Time::Scaled()) {
            // The target is taken out before the call, since hooks may add entries and so move the
            // array's memory. The emptied entry stays until the sweep below, which keeps the
            // indices valid.
            DestroyImmediate(std::exchange(doomed[i].target, nullptr));
        }
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

void ObjectStore::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> dying;
    for (const Ref<SceneObject>& object : objects) {
        // Marking while collecting drops repeats and objects that are already dying: {A, A, B}
        // leaves A and B.
        if (object && !std::exchange(object->m_IsDying, true)) {
            dying.push_back(object);
        }
    }
    for (const Ref<SceneObject>& object : dying) {
        if (object) {
            object->RefreshActivity();
        }
    }
    // Hooks may move objects into the dying trees or out of them, so look again until no component is left.
    for (std::vector<Component*> components;; components.clear()) {
        for (const Ref<SceneObject>& object : dying) {
            for (const Ref<SceneObject>& member : object ? object->Subtree() : std::vector<Ref<SceneObject>>()) {
                for (const auto& component : member->m_Components) {
                    // The flag lets a component be gathered only once, so the rounds end when
                    // hooks bring in no new ones.
                    if (!std::exchange(component->m_IsBeingDestroyed, true)) {
                        components.push_back(component.get());
                    }
                }
            }
        }
        if (components.empty()) {
            break;
        }
        RunDestroyedHooks(components);
    }
    SceneObject::NoteTreeChange();
    for (const Ref<SceneObject>& object : dying) {
        // An object listed along with its ancestor may have been buried through that ancestor,
        // which expired this reference.
        if (object) {
            if (object->m_Parent) {
                object->m_Parent->NoteChange();
            }
            std::erase(object->Siblings(), object.Get());
            Bury(*object);
        }
    }
}

void ObjectStore::DestroyNow(Component& component) {
    // A second call, such as from the component's own hook, ends here instead of running the hooks
    // twice.
    if (std::exchange(component.m_IsBeingDestroyed, true)) {
        return;
    }
    RunDestroyedHooks({&component});
    component.ExpireReferences();
    SceneObject::NoteTreeChange();
    component.Object().NoteChange();
    auto& owned = component.Object().m_Components;
    // Looked up only after the hooks, which may have added or removed other components and shifted
    // the slots.
    const auto slot = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    g_State->destroyed.push_back(std::move(*slot));
    owned.erase(slot);
}

void ObjectStore::RunDestroyedHooks(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->StopAllRoutines();
        component->SyncWithFlags();
        if (component->m_HasBeenCreated) {
            component->RunHook(&Component::OnDestroyed);
        }
    }
}

// Takes a whole tree out, children first. The list that holds the top object is not touched, so
// the caller must unlink it before this clears its parent.
void ObjectStore::Bury(SceneObject& object) {
    for (SceneObject* child : std::exchange(object.m_Children, {})) {
        Bury(*child);
    }
    for (const auto& component : object.m_Components) {
        component->ExpireReferences();
    }
    object.ExpireReferences();
    object.m_IsDying = true;
    object.m_Parent = nullptr;

    auto& objects = g_State->objects;
    const size_t index = object.m_StoreIndex;
    // The last object fills the gap, so nothing else shifts. With five objects, burying index 1
    // gives the object at 4 the index 1, swaps the two and pops the end; the last object just
    // swaps with itself.
    objects.back()->m_StoreIndex = index;
    objects[index].swap(objects.back());
    g_State->destroyed.push_back(std::move(objects.back()));
    objects.pop_back();
    auto& oneLayer = g_State->oneLayer;
    oneLayer[index] = oneLayer.back();
    oneLayer.pop_back();
}

// A buried object has left the store, and its tree: it counts as never known to be on one layer.
bool ObjectStore::IsTreeOnOneLayer(const SceneObject& object) {
    return !object.m_IsDying && g_State->oneLayer[object.m_StoreIndex] != 0;
}

// Sets the flag of this object alone. Those below must be marked too, or ForgetTreeLayer would
// stop early.
void ObjectStore::MarkTreeOnOneLayer(const SceneObject& object) {
    if (!object.m_IsDying) {
        g_State->oneLayer[object.m_StoreIndex] = 1;
    }
}

void ObjectStore::ForgetTreeLayer(SceneObject& object) {
    auto& oneLayer = g_State->oneLayer;
    // Can stop at the first unmarked object: were anything above it marked, it would be marked
    // too.
    for (SceneObject* above = &object; above && !above->m_IsDying && oneLayer[above->m_StoreIndex] != 0;
         above = above->m_Parent) {
        oneLayer[above->m_StoreIndex] = 0;
    }
}

void ObjectStore::DestroyEverything() {
    for (const bool inert : {false, true}) {
        // Works on a copy, as DestroyNow erases from the list itself, and repeats because hooks
        // may make new roots.
        while (!Roots(inert).empty()) {
            DestroyNow(std::vector<Ref<SceneObject>>(Roots(inert).begin(), Roots(inert).end()));
        }
    }
}

void ObjectStore::FreeDestroyed() {
    while (!g_State->destroyed.empty()) {
        // The list is moved out before it is cleared, so destructors that destroy more add to a
        // fresh list, which the next round frees.
        std::exchange(g_State->destroyed, {}).clear();
    }
}

void Destroy(Ref<Referable> objectOrComponent, float afterSeconds) {
    ObjectStore::DestroyLater(objectOrComponent, afterSeconds);
}

void DestroyImmediate(Ref<Referable> objectOrComponent) {
    if (const Ref<Component> component = objectOrComponent.As<Component>()) {
        ObjectStore::DestroyNow(*component);
    } else if (const Ref<SceneObject> object = objectOrComponent.As<SceneObject>()) {
        ObjectStore::DestroyNow({object});
    }
}

}  // namespace Engine
