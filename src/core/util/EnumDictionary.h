#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/base/OrderedMap.h"

namespace Korvex {

/// A dictionary keyed by an enumeration. It is walked in insertion order, and members that share a number share an
/// entry.
template <class TKey, class TValue>
    requires std::is_enum_v<TKey>
class EnumDictionary : public Engine::OrderedMap<TKey, TValue> {
public:
    /// Throws std::invalid_argument for a key that is already present; `operator[]` replaces.
    void Add(TKey key, TValue value) {
        if (!this->emplace(key, std::move(value)).second) throw std::invalid_argument("The key is already present");
    }

    bool ContainsKey(TKey key) const { return this->contains(key); }

    /// Sets `value` to the default value when the key is absent.
    bool TryGetValue(TKey key, TValue& value) const {
        const auto found = this->find(key);
        value = found == this->end() ? TValue{} : found->second;
        return found != this->end();
    }
};

}  // namespace Korvex
