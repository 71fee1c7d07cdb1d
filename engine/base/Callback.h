#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace Engine {

/// A pointer to a member function with its type erased, so that it can be stored and compared.
struct MethodId {
    uintptr_t words[2] = {};

    template <class M>
    static MethodId Of(M method) {
        static_assert(sizeof(M) == sizeof(words));
        MethodId id;
        std::memcpy(id.words, &method, sizeof(words));
        return id;
    }
    template <class M>
    M As() const {
        M method;
        std::memcpy(&method, words, sizeof(words));
        return method;
    }
    bool operator==(const MethodId&) const = default;
};

/// Whom a callback belongs to.
struct Binding {
    bool hasOwner = false;
    LifeToken owner;
    MethodId method;

    ENGINE_INLINE bool IsOrphan() const { return hasOwner && !owner.IsAlive(); }
    bool operator==(const Binding&) const = default;
};

/// What `Bind` returns; it converts to any `Callback` whose arguments the function takes.
template <class F>
struct Bound {
    Binding binding;
    F function;
};

namespace Detail {
template <class T, class M>
struct MethodCall {
    T* self;
    M method;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype((self->*method)(std::forward<Args>(args)...)) {
        return (self->*method)(std::forward<Args>(args)...);
    }
};
}  // namespace Detail

/// Ties a method of `owner`, or any function, to the owner's life: once the owner is dead the call is skipped.
/// That is what makes it safe for the function to capture `this`.
template <class T, class F>
auto Bind(const Ref<T>& owner, F function) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return Bound<Detail::MethodCall<T, F>>{{true, owner.Life(), MethodId::Of(function)}, {owner.Get(), function}};
    } else {
        return Bound<F>{{true, owner.Life(), {}}, std::move(function)};
    }
}

template <class T, class F>
auto Bind(T* owner, F function) {
    static_assert(std::is_polymorphic_v<T>, "the owner of a callback must derive from Engine::Referable");
    return Bind(Ref<T>(owner), std::move(function));
}

template <class Signature>
class Callback;

/// A function to call later. Calling an empty one, or one whose owner is dead, does nothing and gives `R()`.
/// It may replace or clear itself while it runs. Copies share the function and compare equal.
template <class R, class... Args>
class Callback<R(Args...)> {
    using Function = std::function<R(Args...)>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F function) : m_Function(Share(Function(std::move(function)))) {}
    template <class F>
        requires std::is_invocable_r_v<R, F&, Args...>
    Callback(Bound<F> bound) : m_Function(Share(Function(std::move(bound.function)))), m_Binding(bound.binding) {}

    /// True when a call would do something.
    explicit operator bool() const { return m_Function && !m_Binding.IsOrphan(); }

    R operator()(Args... args) const {
        if (!*this) {
            return R();
        }
        const std::shared_ptr<const Function> running = m_Function;
        return (*running)(std::forward<Args>(args)...);
    }

    /// The same call without a share of the function held through it: only for a callback that nothing can replace or
    /// clear while it runs, such as one in an event's snapshot, which keeps the function alive. Spares the count of
    /// shares two atomic steps on a line of memory that is seldom in the cache.
    R CallUnchanged(Args... args) const {
        if (!*this) {
            return R();
        }
        return (*m_Function)(std::forward<Args>(args)...);
    }

    /// Clears the callback and then calls what it held: the usual way to run a completion exactly once.
    R CallOnce(Args... args) { return std::exchange(*this, nullptr)(std::forward<Args>(args)...); }

    const Binding& GetBinding() const { return m_Binding; }

    /// Equal when one is a copy of the other, or both name the same method of the same owner.
    bool operator==(const Callback& other) const {
        return m_Function == other.m_Function || (m_Binding.method != MethodId{} && m_Binding == other.m_Binding);
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    static std::shared_ptr<const Function> Share(Function function) {
        return function ? std::make_shared<const Function>(std::move(function)) : nullptr;
    }

    std::shared_ptr<const Function> m_Function;
    Binding m_Binding;
};

using Action = Callback<void()>;

extern template class Callback<void()>;

}  // namespace Engine
