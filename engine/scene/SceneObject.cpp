/*
 * Builds and changes the trees of scene objects, searches them for objects and components, and
 * stamps each change so that caches can tell whether a tree is still the same. Most searches go
 * through `Walk`, which goes down in pre-order or climbs the parents; `Find` follows a path by its
 * own recursion. Activity changes in two phases: `SpreadActivity` sets the flags and collects
 * components, then `RefreshActivity` syncs them, which may run hooks. The version counters are
 * plain statics shared by all objects, with no locking.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCensus.h"
#include "engine/scene/ObjectStore.h"

namespace Engine {
namespace {

/// Takes the text before the first "/" off `path`.
std::string_view TakeName(std::string_view& path) {
    // Without a "/" `find` gives npos, and `substr` then takes the whole text.
    const std::string_view name = path.substr(0, path.find('/'));
    // The extra 1 drops the slash: "Root/Button" leaves "Button". "Label" has none, so min(6, 5)
    // keeps the cut within the text and leaves it empty.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

}  // namespace

// Objects start with versions of 0 and the last look is 0 too, so the `<=` tests let the very
// first change stamp them.
uint64_t SceneObject::s_TreeVersion = 0;
uint64_t SceneObject::s_ChangeClock = 0;
uint64_t SceneObject::s_LastLook = 0;

// Gives one stamp to the object and its ancestors. With clock and last look at 7, a change stamps
// 8 all the way up; further changes find 8 > 7 and cost nothing until a reader moves the last look
// to 8.
void SceneObject::StampChange(bool structure) {
    const uint64_t stamp = ++s_ChangeClock;
    for (SceneObject* object = this; object; object = object->m_Parent) {
        bool stamped = false;
        if (object->m_SubtreeVersion <= s_LastLook) {
            object->m_SubtreeVersion = stamp;
            stamped = true;
        }
        if (structure && object->m_StructureVersion <= s_LastLook) {
            object->m_StructureVersion = stamp;
            stamped = true;
        }
        // Stops only when neither version needed a stamp. After a mere transform change
        // `m_SubtreeVersion` is fresh but `m_StructureVersion` may not be, so a structure change
        // must still climb.
        if (!stamped) {
            return;
        }
    }
}

// Defined here because destroying `m_Components` needs the complete `Component`, which the header
// only declares.
SceneObject::~SceneObject() = default;

// `RefreshActivity` derives the hierarchy flag from the parent, so an object made under an
// inactive parent ends up inactive.
Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = ObjectStore::Make(std::move(name), parent.Get(), parent && parent->m_IsInert);
    object.RefreshActivity();
    return object;
}

Ref<SceneObject> SceneObject::CreateInert(std::string name) {
    return ObjectStore::Make(std::move(name), nullptr, true);
}

// With `Inactive::Skip`, an inactive object hides its whole subtree on the way down, but on the
// way up it is merely passed over and the climb goes on. The children are iterated in place, which
// is why `visit` must not change the tree.
template <class F>
bool SceneObject::Walk(Scope scope, Inactive inactive, F&& visit) const {
    // An inert tree is never active in the hierarchy; there each object's own flag is what counts.
    const bool counts = inactive == Inactive::Include || (m_IsInert ? m_ActiveSelf : m_ActiveInHierarchy);
    if (counts && visit(const_cast<SceneObject&>(*this))) {
        return true;
    }
    if (scope == Scope::Parents) {
        return m_Parent && m_Parent->Walk(scope, inactive, visit);
    }
    if (scope == Scope::Children && counts) {
        for (const SceneObject* child : m_Children) {
            if (child->Walk(scope, inactive, visit)) {
                return true;
            }
        }
    }
    return false;
}

Ref<SceneObject> SceneObject::FindInScenes(std::string_view path) {
    const std::string_view first = TakeName(path);
    Ref<SceneObject> found;
    // For "Panel/Title", each active object named "Panel" is asked for "Title". A single name
    // leaves the path empty, and `Find` then returns the object itself. `Find` ignores activity,
    // so the result is checked again.
    const auto matches = [&](SceneObject& object) {
        const Ref<SceneObject> candidate = object.m_Name == first ? object.Find(path) : nullptr;
        found = candidate && candidate->m_ActiveInHierarchy ? candidate : nullptr;
        return static_cast<bool>(found);
    };
    for (const SceneObject* root : ObjectStore::Roots()) {
        if (root->Walk(Scope::Children, Inactive::Skip, matches)) {
            break;
        }
    }
    return found;
}

// Collects every match before taking the first, so it costs a full walk of the active objects even
// when the match comes early.
Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    const std::vector<Ref<SceneObject>> tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> tagged;
    for (const SceneObject* root : ObjectStore::Roots()) {
        root->Walk(Scope::Children, Inactive::Skip, [&](SceneObject& object) {
            if (object.m_Tag == tag) {
                tagged.emplace_back(object);
            }
            return false;
        });
    }
    return tagged;
}

uint64_t SceneObject::s_LastLayerChange = 0;

void SceneObject::SetLayer(int layer) {
    if (layer != m_Layer) {
        m_Layer = layer;
        ObjectStore::ForgetTreeLayer(*this);
        ++s_LastLayerChange;
        NoteTreeChange();
        NoteChange();
    }
}

void SceneObject::SetLayerRecursively(int layer) {
    // A tree hidden and shown again and again is not walked whole each time for nothing.
    if (layer == m_Layer && ObjectStore::IsTreeOnOneLayer(*this)) {
        return;
    }
    // Does nothing if this object already has the layer, but the children are still visited, since
    // they may differ.
    SetLayer(layer);
    for (SceneObject* child : m_Children) {
        child->SetLayerRecursively(layer);
    }
    // Marked last: `SetLayer` calls `ForgetTreeLayer` on the way, and an earlier mark would vouch
    // for children not yet changed.
    ObjectStore::MarkTreeOnOneLayer(*this);
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
    if (active != m_ActiveSelf) {
        // Noted here as well as in `SpreadActivity`, which returns before its own notes when an
        // inactive parent keeps the hierarchy flag as it was.
        NoteTreeChange();
        NoteChange();
        m_ActiveSelf = active;
        RefreshActivity();
    }
}

void SceneObject::RefreshActivity() {
    // All flags first, then the hooks: each hook sees the whole tree in its new state.
    std::vector<Component*> changed;
    SpreadActivity(changed);
    for (Component* component : changed) {
        component->SyncWithFlags();
    }
}

// Children derive their flag from this one, so an unchanged flag means nothing below needs a
// visit. If A is switched off above an inactive B, the recursion stops at B.
void SceneObject::SpreadActivity(std::vector<Component*>& changed) {
    const bool active = m_ActiveSelf && !m_IsInert && !m_IsDying && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    if (active == m_ActiveInHierarchy) {
        return;
    }
    NoteTreeChange();
    NoteChange();
    // Must be set before the recursion, because each child reads its parent's flag.
    m_ActiveInHierarchy = active;
    for (const auto& component : m_Components) {
        // Happens on switching on as well as off, and before any component is synced, so routines
        // started by the resulting hooks are not stopped by this pass.
        component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (SceneObject* child : m_Children) {
        child->SpreadActivity(changed);
    }
}

void SceneObject::KeepAcrossScenes() {
    Root()->m_IsKept = true;
}

Ref<SceneObject> SceneObject::Root() const {
    return m_Parent ? m_Parent->Root() : const_cast<SceneObject*>(this);
}

// The list depends on the current `m_Parent`, so a move must erase from it before the parent
// changes and append after.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : ObjectStore::Roots(m_IsInert);
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent == m_Parent || m_IsDying) {
        return;
    }
    // `IsChildOf` is true for the object itself, so this refuses self-parenting as well as cycles.
    if (parent && (parent->IsChildOf(this) || parent->m_IsInert != m_IsInert)) {
        Log::Error(Path() + " cannot be put under " + parent->Path());
        return;
    }
    // Read while the old parent is still linked; afterwards these would give the pose under the
    // new one.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    NoteTreeChange();
    if (m_Parent) {
        m_Parent->NoteChange();
    }
    // Both values count only on a root, so they are taken from the old root before unlinking. An
    // object detached from a kept tree thus stays kept.
    m_SceneId = Root()->m_SceneId;
    m_IsKept = !parent && Root()->m_IsKept;
    std::erase(Siblings(), this);
    m_Parent = parent.Get();
    Siblings().push_back(this);
    if (m_Parent) {
        ObjectStore::ForgetTreeLayer(*m_Parent);
    }
    // May return at once if the object has a stamp not yet read. That stamp climbed through the
    // old parents, hence the separate call on the new one.
    NoteChange();
    if (m_Parent) {
        // What was stamped below must be seen from the new parent's side too.
        m_Parent->NoteChange();
    }
    // Needed even when local values are kept: it raises the transform version, as the world pose
    // may change with the parent.
    Transform& local = ChangeLocal();
    if (keep == Keep::WorldPose) {
        const Vector3 above = parent ? parent->WorldScale() : Vector3::One;
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 2 gives 3. Under 0 no local scale could
            // restore it, so the old one stays.
            local.scale[axis] = above[axis] != 0 ? scale[axis] / above[axis] : local.scale[axis];
        }
        SetPosition(position);
        SetRotation(rotation);
    }

    // Collected before `RefreshActivity`, so components first created by it are not told of a
    // move. The hooks wait until the walk is over, as they may change the tree.
    std::vector<Component*> moved;
    Walk(Scope::Children, Inactive::Include, [&](SceneObject& object) {
        for (const auto& component : object.m_Components) {
            if (component->m_HasBeenCreated) {
                moved.push_back(component.get());
            }
        }
        return false;
    });
    RefreshActivity();
    for (Component* component : moved) {
        // An earlier hook may have destroyed this component; its memory lasts until the end of the
        // frame, so the flag can still be read.
        if (!component->m_IsBeingDestroyed) {
            component->RunHook(&Component::OnParentChanged);
        }
    }
}

bool SceneObject::IsChildOf(Ref<SceneObject> ancestor) const {
    return Walk(Scope::Parents, Inactive::Include, [&](SceneObject& object) { return ancestor == &object; });
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children[static_cast<size_t>(index)] : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return {m_Children.begin(), m_Children.end()};
}

std::vector<Ref<SceneObject>> SceneObject::Subtree(Inactive inactive) const {
    std::vector<Ref<SceneObject>> objects;
    Walk(Scope::Children, inactive, [&](SceneObject& object) {
        objects.emplace_back(object);
        return false;
    });
    return objects;
}

void SceneObject::SetSiblingIndex(int index) {
    NoteTreeChange();
    if (m_Parent) {
        m_Parent->NoteChange();
    }
    std::vector<SceneObject*>& siblings = Siblings();
    // The index counts positions with this object taken out: moving A to 1 in [A, B, C] gives [B,
    // A, C]. Values out of range are clamped to the ends.
    if (std::erase(siblings, this) != 0) {
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    }
}

// Consumes one name per call. "../Label" goes to the parent and looks for "Label" there; ".." on a
// root gives null.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<SceneObject*>(this);
    }
    const std::string_view name = TakeName(path);
    if (name == "." || name == "..") {
        const SceneObject* next = name == "." ? this : m_Parent;
        return next ? next->Find(path) : nullptr;
    }
    // Siblings may share a name: if the first "Row" lacks the rest of the path, the next one is
    // tried.
    for (const SceneObject* child : m_Children) {
        if (const Ref<SceneObject> found = child->m_Name == name ? child->Find(path) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    SceneObject* found = nullptr;
    Walk(Scope::Children, Inactive::Include, [&](SceneObject& object) {
        found = &object != this && object.m_Name == name ? &object : nullptr;
        return found != nullptr;
    });
    return found;
}

Ref<Component> SceneObject::AddComponent(const ClassInfo& type) {
    if (!type.create || !type.IsA(Component::StaticClass())) {
        return nullptr;
    }
    return Attach(Detail::Downcast<Component>(type.create()));
}

// The component is stored and attached before it is synced, so its hooks find it in place. The
// reference stays valid if a hook adds more components, since the vector holds pointers.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    NoteTreeChange();
    NoteChange();
    Component& attached = *m_Components.emplace_back(std::move(component));
    attached.AttachTo(*this);
    attached.SyncWithFlags();
    return attached;
}

std::vector<Ref<Component>> SceneObject::Components() const {
    std::vector<Ref<Component>> components;
    for (const auto& component : m_Components) {
        components.emplace_back(*component);
    }
    return components;
}

// `cast` returns a pointer already converted to the wanted type, so callers may cast the `void*`
// back to that type only. This object is searched even if inactive; the walk then leaves it out.
void* SceneObject::FirstComponent(Scope scope, Inactive inactive, Cast cast) const {
    void* found = nullptr;
    const auto search = [&](const SceneObject& object) {
        for (size_t i = 0; !found && i < object.m_Components.size(); ++i) {
            found = cast(object.m_Components[i].get());
        }
        return found != nullptr;
    };
    if (!search(*this) && scope != Scope::Self) {
        Walk(scope, inactive, [&](const SceneObject& object) { return &object != this && search(object); });
    }
    return found;
}

std::vector<void*> SceneObject::AllComponents(Scope scope, Inactive inactive, Cast cast) const {
    std::vector<void*> found;
    const auto collect = [&](const SceneObject& object) {
        for (const auto& component : object.m_Components) {
            if (void* match = cast(component.get())) {
                found.push_back(match);
            }
        }
        return false;
    };
    collect(*this);
    Walk(scope, inactive, [&](const SceneObject& object) { return &object != this && collect(object); });
    return found;
}

void* SceneObject::FirstInScenes(Cast cast) {
    if (!ComponentCensus::MayHave(cast)) {
        return nullptr;
    }
    // `FirstComponent` searches its starting object regardless of activity, so inactive roots must
    // be ruled out here.
    for (const SceneObject* root : ObjectStore::Roots()) {
        if (void* found =
                root->m_ActiveInHierarchy ? root->FirstComponent(Scope::Children, Inactive::Skip, cast) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

std::vector<void*> SceneObject::AllInScenes(Cast cast) {
    std::vector<void*> found;
    for (const SceneObject* root : ObjectStore::Roots()) {
        if (root->m_ActiveInHierarchy) {
            const std::vector<void*> inRoot = root->AllComponents(Scope::Children, Inactive::Skip, cast);
            found.insert(found.end(), inRoot.begin(), inRoot.end());
        }
    }
    return found;
}

void SceneObject::CallByName(std::string_view method, const Argument& argument) {
    // Iterates over a copy made of references, so a called method may add or remove components;
    // those destroyed meanwhile test as null.
    for (const Ref<Component>& component : Components()) {
        if (component && component->m_HasBeenCreated) {
            Guarded([&] { component->Reflect().Call(method, argument); });
        }
    }
}

}  // namespace Engine
