#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ClassInfo.h"

namespace Engine {

class Component;

/// Whether a search also looks at inactive objects.
enum class Inactive : bool { Skip, Include };
/// What stays the same when an object gets another parent.
enum class Keep : bool { LocalValues, WorldPose };

/// Something that writes the local transforms of some objects, and puts that off until one of them is used.
class PoseSource {
public:
    ENGINE_INLINE void Flush() {
        if (m_IsPoseStale) [[unlikely]] {
            m_IsPoseStale = false;
            ApplyPose();
        }
    }

protected:
    ~PoseSource() = default;
    /// Counts as a change of transform: the pose will set some.
    void MarkPoseStale();
    virtual void ApplyPose() = 0;

private:
    bool m_IsPoseStale = false;
};

/// A node of the scene: a name, a transform, children and components. The world owns it; hold it by `Ref`.
///
/// An inert object belongs to no scene and runs no hook. Templates are trees of inert objects.
class SceneObject final : public Referable {
public:
    /// A new active object at its parent's origin, or a root of the active scene. Inert if its parent is.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    static Ref<SceneObject> CreateInert(std::string name);

    /// The first active object of the loaded scenes with this name, or at this path below an object of its first name.
    static Ref<SceneObject> FindInScenes(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    ENGINE_INLINE int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    /// Rises whenever the layer of any object changes: while it stays the same, every object keeps its layer. For
    /// caches.
    static uint64_t LastLayerChange() { return s_LastLayerChange; }
    /// Unique and rising in creation order; the count starts over when the engine is reset.
    int InstanceId() const { return m_InstanceId; }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    bool IsInert() const { return m_IsInert; }

    // Activity

    ENGINE_INLINE bool ActiveSelf() const { return m_ActiveSelf; }
    ENGINE_INLINE bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// Runs the created, enabled and disabled hooks that follow from it before it returns.
    void SetActive(bool active);
    /// Lets this object's whole tree survive scene loads.
    void KeepAcrossScenes();

    // Hierarchy

    Ref<SceneObject> Parent() const { return m_Parent; }
    /// The parent, without the check that a `Ref` makes: for passes that read many objects quickly.
    ENGINE_INLINE const SceneObject* ParentObject() const { return m_Parent; }
    /// A child, without the checks of `Child`: `index` must lie below `ChildCount()`.
    ENGINE_INLINE const SceneObject& ChildObject(int index) const { return *m_Children[static_cast<size_t>(index)]; }
    Ref<SceneObject> Root() const;
    /// The object becomes the last child; with no parent, a root of the scene it is in.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsChildOf(Ref<SceneObject> ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Ref<SceneObject> Child(int index) const;
    /// Copies, so the tree may change while they are walked. `Subtree` is this object and all below it, in pre-order.
    std::vector<Ref<SceneObject>> Children() const;
    std::vector<Ref<SceneObject>> Subtree(Inactive inactive = Inactive::Include) const;
    void SetSiblingIndex(int index);
    /// The object at a path such as "Root/Button" or "../Label", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first object of this name anywhere below this one, in pre-order, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    // Transform

    ENGINE_INLINE Vector3 LocalPosition() const { return Local().position; }
    ENGINE_INLINE Quaternion LocalRotation() const { return Local().rotation; }
    ENGINE_INLINE Vector3 LocalScale() const { return Local().scale; }
    Vector3 LocalEulerAngles() const { return LocalRotation().EulerAngles(); }
    ENGINE_INLINE void SetLocalPosition(Vector3 position) { ChangeLocal().position = position; }
    ENGINE_INLINE void SetLocalRotation(Quaternion rotation) { ChangeLocal().rotation = rotation; }
    ENGINE_INLINE void SetLocalScale(Vector3 scale) { ChangeLocal().scale = scale; }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    /// Zero, identity and one.
    void ResetLocalTransform() { ChangeLocal() = {}; }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The product of the scales from the root down.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    /// Turns +z toward a world point. Does nothing when the object is at that point.
    void LookAt(Vector3 target, Vector3 up = Vector3::Up);
    /// Moves along, and turns about, the object's own axes.
    void Translate(Vector3 offset) { SetPosition(Position() + TransformDirection(offset)); }
    void Rotate(Vector3 degrees);

    /// From the object's space to the world and back. Directions ignore position and scale.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }
    Matrix4 LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }

    /// Asks memory for the local values, the parent, the version and the layer, for a pass that will soon read them.
    ENGINE_INLINE void PrefetchTransform() const {
        __builtin_prefetch(&m_Local);
        __builtin_prefetch(&m_Layer);
    }
    /// Rises whenever the transform or parent of this object, or of one above it, is set. For caches.
    uint64_t TransformVersion() const;
    /// The same, counting only the objects from this one up to `ancestor`, which is left out.
    uint64_t TransformVersionBelow(const SceneObject& ancestor) const;
    /// Rises whenever the transform or parent of any object is set, and whenever a pose is put off: while it stays
    /// the same, every world pose does.
    static uint64_t LastTransformVersion() { return s_LastVersion; }
    /// The source must clear itself here before it dies.
    void SetPoseSource(PoseSource* source) { m_PoseSource = source; }
    PoseSource* GetPoseSource() const { return m_PoseSource; }

    /// Rises whenever an object is made, destroyed, re-parented or reordered, or changes its active flag or its layer,
    /// and whenever a component is added, removed, enabled or disabled. While it stays the same, so does the shape of
    /// every tree and which of its parts are live. For caches.
    static uint64_t LastTreeVersion() { return s_TreeVersion; }

    /// Versions of this object's tree, for caches of what it shows: each rises whenever its kind of change happens at
    /// or below this object, and stays the same otherwise, however much changes elsewhere.
    ///
    /// `StructureVersion` counts an object made, destroyed, re-parented or reordered, an active flag or layer set, a
    /// component added, removed, enabled or disabled, and a change that a component notes with `NoteChange`. An object
    /// whose activity in the hierarchy changes counts too, so a switch above reaches the trees below it.
    /// `SubtreeVersion` counts all that, and every transform set, or put off by a pose source, at or below the object.
    uint64_t StructureVersion() const {
        s_LastLook = s_ChangeClock;
        return m_StructureVersion;
    }
    uint64_t SubtreeVersion() const {
        s_LastLook = s_ChangeClock;
        return m_SubtreeVersion;
    }
    /// Rises whenever a cache reads one of the two versions. While it stays the same, an object that has counted a
    /// change since it last rose counts a further one for nothing.
    static uint64_t LastVersionLook() { return s_LastLook; }
    /// Counts in both versions of this object and those above: for components whose fields such caches read.
    ENGINE_INLINE void NoteChange() {
        if (m_StructureVersion <= s_LastLook || m_SubtreeVersion <= s_LastLook) [[unlikely]]
            StampChange(true);
    }
    /// Counts in `SubtreeVersion` as a change of this object's transform, ahead of it: for a pose that is put off.
    ENGINE_INLINE void NoteTransformChange() {
        if (m_SubtreeVersion <= s_LastLook) [[unlikely]]
            StampChange(false);
    }

    // Components. `T` is a component class or an interface; searches go in pre-order and include this object.

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(Attach(T::template ConstructAs<T>()));
    }
    /// Null when the class is no component, or cannot be created.
    Ref<Component> AddComponent(const ClassInfo& type);
    std::vector<Ref<Component>> Components() const;
    /// The same one by one, with no list made: for passes over many objects that add and remove no components.
    size_t ComponentCount() const { return m_Components.size(); }
    Component& ComponentAt(size_t index) const { return *m_Components[index]; }

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FirstComponent(Scope::Self, Inactive::Include, &CastTo<T>));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FirstComponent(Scope::Children, inactive, &CastTo<T>));
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FirstComponent(Scope::Parents, inactive, &CastTo<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Typed<T>(AllComponents(Scope::Self, Inactive::Include, &CastTo<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Typed<T>(AllComponents(Scope::Children, inactive, &CastTo<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return Typed<T>(AllComponents(Scope::Parents, inactive, &CastTo<T>));
    }
    /// Searches the active objects of all loaded scenes. That is slow: do not do it every frame.
    template <class T>
    static Ref<T> FindComponentInScenes() {
        return static_cast<T*>(FirstInScenes(&CastTo<T>));
    }
    template <class T>
    static std::vector<Ref<T>> FindComponentsInScenes() {
        return Typed<T>(AllInScenes(&CastTo<T>));
    }

    /// Calls the reflected method on every component of this object that has it. No receiver is no error.
    void CallByName(std::string_view method, const Argument& argument = {});

private:
    friend class Cloner;
    friend class Component;
    friend class ObjectStore;
    friend class PoseSource;

    struct Transform {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One;
    };
    enum class Scope { Self, Children, Parents };
    using Cast = void* (*)(Component*);

    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<void*>& found) {
        std::vector<Ref<T>> typed;
        for (void* component : found) {
            typed.push_back(static_cast<T*>(component));
        }
        return typed;
    }

    ENGINE_INLINE const Transform& Local() const {
        if (m_PoseSource) {
            m_PoseSource->Flush();
        }
        return m_Local;
    }
    ENGINE_INLINE Transform& ChangeLocal() {
        Local();  // a pose that was put off must not overwrite this change later
        m_Version = ++s_LastVersion;
        NoteTransformChange();
        return m_Local;
    }
    /// Gives this object and those above it a new stamp of the tree's versions, up to the first that has one no reader
    /// has seen yet: everything above such an object has one too, so a reader of any of them sees a change either way.
    void StampChange(bool structure);

    /// Visits objects until `visit` returns true, and tells whether it did. `visit` must not change the tree.
    template <class F>
    bool Walk(Scope scope, Inactive inactive, F&& visit) const;
    void* FirstComponent(Scope scope, Inactive inactive, Cast cast) const;
    std::vector<void*> AllComponents(Scope scope, Inactive inactive, Cast cast) const;
    static void* FirstInScenes(Cast cast);
    static std::vector<void*> AllInScenes(Cast cast);

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& changed);

    static void NoteTreeChange() { ++s_TreeVersion; }

    static uint64_t s_LastVersion;
    static uint64_t s_LastLayerChange;
    static uint64_t s_TreeVersion;
    /// The last stamp given, and its value when a tree's version was last read.
    static uint64_t s_ChangeClock;
    static uint64_t s_LastLook;

    Transform m_Local;
    SceneObject* m_Parent = nullptr;
    PoseSource* m_PoseSource = nullptr;
    uint64_t m_Version = 0;
    uint64_t m_StructureVersion = 0;
    uint64_t m_SubtreeVersion = 0;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_IsInert = false;
    bool m_IsDying = false;
    /// Both count only for a root.
    bool m_IsKept = false;
    int m_SceneId = 0;
    int m_InstanceId = 0;
    size_t m_StoreIndex = 0;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::string m_Tag;
};

ENGINE_INLINE void PoseSource::MarkPoseStale() {
    m_IsPoseStale = true;
    ++SceneObject::s_LastVersion;
}

/// A deep copy of a template or of a live tree, named "<name>(Clone)". References inside the tree lead to the copies.
/// It keeps its local values under `parent`. All of it exists, with its fields set, before any created hook runs.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr);
/// The same, placed in the world before any hook runs.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vector3 position, Quaternion rotation,
                             Ref<SceneObject> parent = nullptr);

/// Destroys an object with all below it, or one component, at the end of the frame or after some scaled seconds.
/// Empty and dead references are ignored.
void Destroy(Ref<Referable> objectOrComponent, float afterSeconds = 0);
/// The same at once. The memory stays until the end of the frame, so a running hook may destroy its own object.
void DestroyImmediate(Ref<Referable> objectOrComponent);

}  // namespace Engine
