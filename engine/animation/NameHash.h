#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Engine {

/// The 32-bit hash (FNV-1a) by which animation states and parameters are addressed.
constexpr int NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return static_cast<int>(hash);
}

/// A state or parameter, given by name or by the NameHash of its name. For arguments only: it borrows the name.
struct AnimationId {
    constexpr AnimationId(int hash) : hash(hash) {}
    template <class Text>
        requires std::is_convertible_v<const Text&, std::string_view>
    constexpr AnimationId(const Text& text) : hash(NameHash(text)), name(text) {}

    int hash;
    /// Empty when only the hash is known.
    std::string_view name;
};

}  // namespace Engine
