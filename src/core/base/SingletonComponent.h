#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Base of the managers that live on a scene object, one live instance to a type. `T` is the deriving class.
///
/// A second instance destroys its own object, though it still runs `Initialize`. A class that overrides `OnCreated` or
/// `OnDestroyed` must call the base's. Nothing here outlives an engine reset, since the instance is held by `Ref`.
template <class T>
class SingletonComponent : public Component {
public:
    /// The instance, or nothing. While none is registered, the active objects are searched, at most once a frame.
    ENGINE_INLINE static Ref<T> I() { return s_Instance ? s_Instance : SearchOncePerFrame(); }

    static Ref<T> UncachedI() {
        if (!s_Instance) s_Instance = SceneObject::FindComponentInScenes<T>();
        return s_Instance;
    }

    /// Whether an instance is registered. Never searches.
    ENGINE_INLINE static bool IsValid() { return static_cast<bool>(s_Instance); }

    void OnCreated() override {
        if (CheckInstance() && m_IsInitialized) return;
        Initialize();
        m_IsInitialized = true;
    }

    /// Also unregisters the survivor of a duplicate; the next `I` finds that one again.
    void OnDestroyed() override { SetInstance(nullptr); }

protected:
    // The objects of a scene or template are all constructed before any is created, so their hooks can find each other.
    SingletonComponent() { s_SearchedFrame = kNotSearched; }

    /// The one-time set-up, run when the component is created.
    virtual void Initialize() {}

    /// Registers this component, or destroys its object as a duplicate and answers false.
    bool CheckInstance() {
        if (!s_Instance) s_Instance = static_cast<T*>(this);
        if (s_Instance.Life() == Life()) return true;
        Destroy(Object());
        return false;
    }

    static void SetInstance(Ref<T> instance) {
        s_Instance = instance;
        s_SearchedFrame = kNotSearched;
    }

private:
    static constexpr int kNotSearched = -1;

    [[gnu::noinline]] static Ref<T> SearchOncePerFrame() {
        if (s_SearchedFrame == Time::FrameCount()) return nullptr;
        s_SearchedFrame = Time::FrameCount();
        return UncachedI();
    }

    static inline constinit Ref<T> s_Instance;
    static inline constinit int s_SearchedFrame = kNotSearched;

    bool m_IsInitialized = false;
};

}  // namespace Korvex
