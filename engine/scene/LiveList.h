#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Guarded.h"

namespace Engine {

/// The enabled components of one class, in the order they were enabled. They add and remove themselves in their hooks.
template <class T>
class LiveList {
public:
    void Add(T& item) {
        m_Items.push_back(&item);
        ++m_Changes;
    }
    void Remove(T& item) {
        std::replace(m_Items.begin(), m_Items.end(), &item, static_cast<T*>(nullptr));
        m_HasGaps = true;
        ++m_Changes;
        Compact();
    }

    /// `visit` may add and remove items; those added wait for the next walk. Its exceptions are logged.
    template <class F>
    void ForEach(F visit) {
        ++m_Walks;
        for (size_t i = 0, count = m_Items.size(); i < count; ++i) {
            if (T* item = m_Items[i]) {
                Guarded([&] { visit(*item); });
            }
        }
        --m_Walks;
        Compact();
    }

    /// For searches that change nothing. Entries may be null.
    const std::vector<T*>& Items() const { return m_Items; }
    /// Rises with every item added or removed: while it stays the same, so do the items and their order.
    uint64_t Changes() const { return m_Changes; }

private:
    void Compact() {
        if (m_HasGaps && m_Walks == 0) {
            std::erase(m_Items, nullptr);
            m_HasGaps = false;
        }
    }

    std::vector<T*> m_Items;
    uint64_t m_Changes = 0;
    int m_Walks = 0;
    bool m_HasGaps = false;
};

}  // namespace Engine
