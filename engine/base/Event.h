#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Guarded.h"

namespace Engine {

/// An ordered list of listeners. It is raised on a snapshot, so listeners may add and remove freely. One whose owner
/// is dead is skipped, and an exception out of one is logged and does not keep the others from running.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        if (listener) {
            std::vector<Listener> listeners = Listeners();
            listeners.push_back(std::move(listener));
            Store(std::move(listeners));
        }
    }
    template <class Owner, class F>
    void Add(const Owner& owner, F function) {
        Add(Listener(Bind(owner, std::move(function))));
    }

    /// Removes the latest entry equal to `listener`.
    void Remove(const Listener& listener) {
        std::vector<Listener> listeners = Listeners();
        for (size_t i = listeners.size(); i-- > 0;) {
            if (listeners[i] == listener) {
                listeners.erase(listeners.begin() + static_cast<ptrdiff_t>(i));
                Store(std::move(listeners));
                return;
            }
        }
    }
    template <class Owner, class M>
        requires std::is_member_function_pointer_v<M>
    void Remove(const Owner& owner, M method) {
        Remove(Listener(Bind(owner, method)));
    }

    /// Removes every listener bound to `owner`.
    void RemoveAll(Ref<const Referable> owner) {
        std::vector<Listener> listeners = Listeners();
        std::erase_if(listeners, [&](const Listener& listener) {
            return listener.GetBinding().hasOwner && listener.GetBinding().owner == owner.Life();
        });
        Store(std::move(listeners));
    }

    void Clear() { m_Listeners = nullptr; }
    /// Whether no listener is alive. Asked of every collider at every fixed step, so nothing is copied.
    bool IsEmpty() const {
        if (m_Listeners) {
            for (const Listener& listener : *m_Listeners) {
                if (listener) return false;
            }
        }
        return true;
    }

    /// The listeners that are still alive, in order.
    std::vector<Listener> Listeners() const {
        std::vector<Listener> alive;
        if (m_Listeners) {
            for (const Listener& listener : *m_Listeners) {
                if (listener) {
                    alive.push_back(listener);
                }
            }
        }
        return alive;
    }

    void Raise(Args... args) const {
        if (const auto snapshot = m_Listeners) {
            // The snapshot's listeners cannot change, and it keeps their functions alive.
            for (const Listener& listener : *snapshot) {
                Guarded([&] { listener.CallUnchanged(args...); });
            }
        }
    }

private:
    void Store(std::vector<Listener> listeners) {
        m_Listeners = std::make_shared<const std::vector<Listener>>(std::move(listeners));
    }

    std::shared_ptr<const std::vector<Listener>> m_Listeners;
};

}  // namespace Engine
