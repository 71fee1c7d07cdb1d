#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Behaviour or data on a scene object. The object owns it; everybody else holds a `Ref`.
///
/// Hooks run in creation order and may create, destroy and toggle objects. An exception out of one is logged and the
/// frame goes on. A class is visited only in the passes whose hook it overrides. Constructors only set defaults: the
/// object and the reflected fields are there from `OnCreated` on.
class Component : public Referable, public Reflected {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    ENGINE_INLINE SceneObject& Object() const { return *m_Object; }
    /// For example "SpeedBadge on Hud/Badge".
    std::string Describe() const;

    ENGINE_INLINE bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnabled` and `OnDisabled`.
    ENGINE_INLINE bool IsActiveAndEnabled() const { return m_IsLive; }
    bool HasBeenCreated() const { return m_HasBeenCreated; }
    /// From the moment its destruction is asked for.
    bool IsBeingDestroyed() const { return m_IsBeingDestroyed; }

    template <class T>
    Ref<T> GetComponent() const {
        return m_Object->GetComponent<T>();
    }

    /// Runs the routine to its first wait, and on from there in later frames. It ends when the object is deactivated or
    /// destroyed, not when the component is disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first of the three hooks below.
    virtual void OnStarted() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    /// `SetEnabled` has changed the flag, whether or not the object is active. It comes before the hook that follows.
    virtual void OnEnabledFlagChanged() {}
    /// Only if it was created. The rest of the dying tree can still be reached.
    virtual void OnDestroyed() {}
    /// The object, or one above it, has another parent.
    virtual void OnParentChanged() {}
    /// An animation has just written one of the reflected fields itself, not through a setter.
    virtual void OnFieldKeyed() {}
    virtual void OnAppPause(bool isPaused) {}
    virtual void OnAppQuit() {}

    /// Counts as a change of its object for the caches of the tree (`SceneObject::NoteChange`); nothing while it is on
    /// no object yet.
    ENGINE_INLINE void NoteChangeInTree() const {
        if (m_Object) m_Object->NoteChange();
    }

    /// A base class whose frame or late hook only forwards to hooks of its own that the classes below it may override
    /// declares these again, true for a class `T` below it that overrides none of them: such a class is then left out
    /// of that pass, as if it had no such hook.
    template <class T>
    static constexpr bool kIdleFrameHook = false;
    template <class T>
    static constexpr bool kIdleLateHook = false;

    /// A `T` that is on no object yet. Only the engine calls this; use `SceneObject::AddComponent`.
    template <class T>
    static std::unique_ptr<T> ConstructAs() {
        // An overridden hook has another member-pointer type, or cannot be named from here at all.
        using Inherited = void (Component::*)();
        std::unique_ptr<T> made = std::make_unique<T>();
        Component& component = *made;
        component.m_Construct = []() -> std::unique_ptr<Component> { return ConstructAs<T>(); };
        component.m_HasHook[kFixedPass] = !requires { requires std::is_same_v<decltype(&T::OnFixedStep), Inherited>; };
        component.m_HasHook[kFramePass] =
            !requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; } && !T::template kIdleFrameHook<T>;
        component.m_HasHook[kLatePass] = !requires { requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>; } &&
                                         !T::template kIdleLateHook<T>;
        return made;
    }

private:
    friend class Cloner;
    friend class HookPasses;
    friend class ObjectStore;
    friend class SceneObject;

    enum HookPass { kFixedPass, kFramePass, kLatePass, kHookPassCount };

    /// Runs whichever of the created, enabled and disabled hooks the current flags call for.
    void SyncWithFlags();
    void RunHook(void (Component::*hook)());
    /// Puts it on the object, and counts it among the components of its class.
    void AttachTo(SceneObject& object);

    SceneObject* m_Object = nullptr;
    /// The class that it was counted as, once it was put on an object.
    const std::type_info* m_CountedAs = nullptr;
    std::unique_ptr<Component> (*m_Construct)() = nullptr;
    uint64_t m_CreationOrder = 0;
    bool m_Enabled = true;
    bool m_IsLive = false;
    bool m_HasBeenCreated = false;
    bool m_HasBeenStarted = false;
    bool m_IsBeingDestroyed = false;
    bool m_MayHaveRoutines = false;
    bool m_HasHook[kHookPassCount] = {};
    bool m_IsListedInPass[kHookPassCount] = {};

    REFLECT(Component, void, m_Enabled)
};

/// Copies the component's whole object, and returns the copy's component of that class.
template <class T>
    requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = nullptr) {
    return Instantiate(Ref<SceneObject>(original->Object()), parent)->template GetComponent<T>();
}

}  // namespace Engine
