#pragma once

#include <memory>

#include "engine/base/Inline.h"

namespace Engine {

/// Declared as a static object, runs its function at every engine reset, after all scene objects are gone.
struct OnReset {
    explicit OnReset(void (*function)());
};

namespace Detail {
void ResetOnce(void (*reset)(void*), void* state);
}

/// Static state that is made on first use and dropped at the next engine reset. For static objects of the main
/// thread only.
template <class T>
class Resettable {
public:
    constexpr Resettable() = default;

    ENGINE_INLINE T* operator->() { return m_Value ? m_Value : Create(); }
    ENGINE_INLINE T& operator*() { return *operator->(); }
    bool Exists() const { return m_Value != nullptr; }

private:
    T* Create() {
        m_Value = std::make_unique<T>().release();
        Detail::ResetOnce(&Drop, this);
        return m_Value;
    }
    static void Drop(void* self) {
        T*& value = static_cast<Resettable*>(self)->m_Value;
        const std::unique_ptr<T> owned(value);
        value = nullptr;
    }

    // Not a smart pointer: other static objects may still use the state while the program exits.
    T* m_Value = nullptr;
};

/// Runs every `OnReset` and drops every `Resettable`. Part of `World::Reset`.
void ResetStaticState();

}  // namespace Engine
