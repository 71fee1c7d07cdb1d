#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// A hashed dictionary that enumerates in insertion order, so that a loop over it repeats exactly.
/// As with a vector, inserting and erasing invalidate iterators and references. Erasing takes linear time.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) {
            emplace(entry.first, entry.second);
        }
    }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }

    iterator find(const K& key) { return begin() + IndexOf(key); }
    const_iterator find(const K& key) const { return begin() + IndexOf(key); }
    bool contains(const K& key) const { return m_Index.contains(key); }

    /// The value of `key`, or null.
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const K& key) const {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }
    /// A copy of the value of `key`, or `fallback`.
    V Get(const K& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    V& at(const K& key) { return m_Entries[m_Index.at(key)].second; }
    const V& at(const K& key) const { return m_Entries[m_Index.at(key)].second; }
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : emplace(key, V()).first->second;
    }

    /// Adds the entry unless the key is present; tells where the key is and whether it was added.
    std::pair<iterator, bool> emplace(const K& key, V value) {
        const auto [index, isNew] = m_Index.emplace(key, m_Entries.size());
        if (isNew) {
            m_Entries.emplace_back(key, std::move(value));
        }
        return {begin() + static_cast<ptrdiff_t>(index->second), isNew};
    }
    void insert_or_assign(const K& key, V value) { (*this)[key] = std::move(value); }

    iterator erase(const_iterator position) {
        m_Index.erase(position->first);
        const iterator next = m_Entries.erase(position);
        for (iterator moved = next; moved != end(); ++moved) {
            --m_Index.at(moved->first);
        }
        return next;
    }
    size_t erase(const K& key) {
        const const_iterator position = find(key);
        if (position == m_Entries.cend()) {
            return 0;
        }
        erase(position);
        return 1;
    }
    void clear() {
        m_Entries.clear();
        m_Index.clear();
    }

    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    ptrdiff_t IndexOf(const K& key) const {
        const auto index = m_Index.find(key);
        return static_cast<ptrdiff_t>(index == m_Index.end() ? m_Entries.size() : index->second);
    }

    std::vector<value_type> m_Entries;
    std::unordered_map<K, size_t> m_Index;
};

}  // namespace Engine
