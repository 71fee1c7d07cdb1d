#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Inline.h"

namespace Engine {

namespace Detail {
extern uint32_t g_Generations[];
[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType);
}  // namespace Detail

/// Tells whether one particular `Referable` still lives. A default token is never alive.
struct LifeToken {
    uint32_t slot = 0;
    uint32_t generation = 1;

    ENGINE_INLINE bool IsAlive() const { return Detail::g_Generations[slot] == generation; }
    bool operator==(const LifeToken&) const = default;
};

/// Base of everything that others hold by `Ref` or bind callbacks to. Created and destroyed on the main thread only.
/// A copy is a new identity: references to the original do not follow it.
class Referable {
public:
    Referable();
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

    ENGINE_INLINE LifeToken Life() const { return m_Life; }

protected:
    /// Makes every reference false ahead of the destructor, for objects whose memory is freed later.
    void ExpireReferences();

private:
    LifeToken m_Life;
};

/// Thrown when an empty or dead `Ref` is dereferenced.
class DeadReference final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A reference that does not own its target and reads as false once the target is destroyed.
/// `T` is a `Referable`, or an interface that one implements. It may be incomplete wherever no `Ref` is made.
template <class T>
class Ref {
public:
    using Target = T;

    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Life(LifeOf(target)) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : m_Target(other.Get()), m_Life(other.Life()) {}

    ENGINE_INLINE explicit operator bool() const { return m_Life.IsAlive(); }
    ENGINE_INLINE T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }
    ENGINE_INLINE T& operator*() const { return *operator->(); }
    ENGINE_INLINE T* operator->() const {
        if (!m_Life.IsAlive()) [[unlikely]] {
            Detail::ThrowDeadReference(typeid(T*));
        }
        return m_Target;
    }

    /// The target as a `U`, or an empty reference when it is dead or of another class.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    ENGINE_INLINE LifeToken Life() const { return m_Life; }

    /// Dead references equal each other and the empty one.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_Life == other.Life() || (!*this && !other);
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static LifeToken LifeOf(T* target) {
        const Referable* referable = nullptr;
        if constexpr (std::is_base_of_v<Referable, T>) {
            referable = target;
        } else {
            referable = dynamic_cast<const Referable*>(target);
        }
        return referable ? referable->Life() : LifeToken{};
    }

    T* m_Target = nullptr;
    LifeToken m_Life;
};

}  // namespace Engine
