#pragma once

#include "src/ui/registry/SceneUI.h"

namespace Korvex {

/// Makes a scene's UI manager of class `T` reachable from anywhere while its scene lives. A second one destroys its
/// own object at the end of the frame, though it still runs `Initialize` once.
template <class T>
class GameUISingleton : public SceneUI {
public:
    /// Searches the loaded scenes while no instance is known.
    static Ref<T> I() {
        if (!s_Instance) s_Instance = SceneObject::FindComponentInScenes<T>();
        return s_Instance;
    }
    /// Never searches.
    static bool IsValid() { return static_cast<bool>(s_Instance); }

    void OnCreated() override {
        if (CheckInstance() && m_IsInitialized) return;
        Initialize();
        m_IsInitialized = true;
    }
    void OnDestroyed() override { s_Instance = nullptr; }

protected:
    virtual void Initialize() {}

    bool CheckInstance() {
        const Ref<T> instance = I();
        if (instance && instance.Get() == this) return true;
        Destroy(Object());
        return false;
    }

private:
    static inline constinit Ref<T> s_Instance;
    bool m_IsInitialized = false;
};

}  // namespace Korvex
