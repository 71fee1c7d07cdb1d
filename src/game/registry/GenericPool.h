#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Korvex {

/// A stack of spare items with four optional hooks. The item saved last is handed out first.
template <class T>
class GenericPool {
public:
    /// A spare item or a new one, passed through `GetLogic`; the default value when there is neither.
    T Get() {
        if (store.empty() && !CreateLogic) return T{};
        T item = store.empty() ? CreateLogic() : Pop();
        return GetLogic ? GetLogic(std::move(item)) : item;
    }

    /// Keeps the item, passed through `SaveLogic`, or disposes of it when the pool is full.
    void Save(T item) {
        if (std::ssize(store) < MaxStored) {
            store.push_back(SaveLogic ? SaveLogic(std::move(item)) : std::move(item));
        } else if (DestroyLogic) {
            DestroyLogic(std::move(item));
        }
    }

    /// Disposes of every spare item. Without `DestroyLogic` they stay.
    void Dispose() {
        while (DestroyLogic && !store.empty()) DestroyLogic(Pop());
    }

    /// The spare items, with the top of the stack at the back.
    std::vector<T> store;
    int MaxStored = 100;
    std::function<T()> CreateLogic;
    std::function<T(T)> GetLogic;
    std::function<T(T)> SaveLogic;
    std::function<void(T)> DestroyLogic;

private:
    T Pop() {
        T item = std::move(store.back());
        store.pop_back();
        return item;
    }
};

}  // namespace Korvex
