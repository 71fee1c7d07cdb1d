#pragma once

#include <algorithm>
#include <unordered_set>

#include "engine/reflect/Encoding.h"

namespace Engine {

/// Assembles a `Value` from the events of a streaming parser and enforces the limits. In a map, keys and values are
/// added in turn.
class ValueBuilder {
public:
    explicit ValueBuilder(const DecodeLimits& limits) : m_Limits(limits) {}

    bool Add(Value&& value) {
        if (++m_Count > m_Limits.values) {
            throw DecodeError("too many values");
        }
        if (m_Open.empty()) {
            m_Result = std::move(value);
        } else if (Open& open = m_Open.back(); open.container.IsArray()) {
            open.container.Push(std::move(value));
        } else if (open.key) {
            open.container.Append(std::move(*open.key), std::move(value));
            open.key.reset();
        } else {
            // Readers would disagree on which of two values under one key counts, so a map holds each key once.
            std::string key = value.ToText();
            if (!IsNewKey(open, key)) {
                throw DecodeError("a map holds a key twice");
            }
            open.key = std::move(key);
        }
        return true;
    }

    /// The same as `Add` of a text, which is taken as it is for a map's key, where `Add` would make a value of it
    /// first: the keys of a decoded file are many.
    bool AddText(std::string_view text) {
        if (m_Open.empty() || m_Open.back().container.IsArray() || m_Open.back().key) {
            return Add(text);
        }
        if (++m_Count > m_Limits.values) {
            throw DecodeError("too many values");
        }
        Open& open = m_Open.back();
        std::string key(text);
        if (!IsNewKey(open, key)) {
            throw DecodeError("a map holds a key twice");
        }
        open.key = std::move(key);
        return true;
    }

    /// `expected` is the number of items that the container's header announces, where the format has one: room is
    /// made for them, up to a bound, since a hostile header may announce more than the input holds.
    bool Begin(Value container, size_t expected = 0) {
        if (m_Open.size() >= m_Limits.depth) {
            throw DecodeError("nested too deeply");
        }
        container.Items().reserve(std::min(expected, kMostReserved));
        m_Open.push_back({std::move(container), std::nullopt, {}});
        return true;
    }

    bool End() {
        Value container = std::move(m_Open.back().container);
        m_Open.pop_back();
        return Add(std::move(container));
    }

    Value TakeResult() { return std::move(m_Result); }

private:
    static constexpr size_t kMostReserved = 4096;
    /// Up to this many keys, a map's own list of keys is searched; beyond it, a set of them is kept.
    static constexpr size_t kMostKeysSearched = 16;

    struct Open {
        Value container;
        std::optional<std::string> key;
        /// A large map's keys so far.
        std::unordered_set<std::string> keys;
    };

    static bool IsNewKey(Open& open, const std::string& key) {
        const std::vector<std::string>& keys = open.container.Keys();
        if (keys.size() < kMostKeysSearched) {
            return std::ranges::find(keys, key) == keys.end();
        }
        if (open.keys.empty()) {
            open.keys.insert(keys.begin(), keys.end());
        }
        return open.keys.insert(key).second;
    }

    DecodeLimits m_Limits;
    size_t m_Count = 0;
    std::vector<Open> m_Open;
    Value m_Result;
};

}  // namespace Engine
