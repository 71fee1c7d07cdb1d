#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"

namespace Engine {

/// A small, fast generator (xoshiro128**) that gives the same numbers from the same seed on every machine.
class RandomStream {
public:
    constexpr explicit RandomStream(uint64_t seed = 0) {
        for (uint32_t& word : m_State) {  // SplitMix64 spreads the seed over the state
            uint64_t z = seed += 0x9E3779B97F4A7C15u;
            z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9u;
            z = (z ^ z >> 27) * 0x94D049BB133111EBu;
            word = static_cast<uint32_t>(z ^ z >> 31);
        }
    }

    uint32_t NextBits();
    /// In [0, 1], both ends included.
    float Value();
    /// Excludes `max`; gives `min` when the two are equal. Reversed limits count down from `min`.
    int Range(int min, int max);
    /// Includes `max`.
    float Range(float min, float max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::array<uint32_t, 4> m_State{};
};

/// The general random source, for the main thread. Whatever only draws (particles, say) keeps a RandomStream of its
/// own, so that a match does not depend on the display.
namespace Random {

/// The generator itself; copy it to save the state and assign to restore it.
RandomStream& Stream();
inline void Seed(uint64_t seed) {
    Stream() = RandomStream(seed);
}
/// In [0, 1], both ends included.
inline float Value() {
    return Stream().Value();
}
/// Excludes `max`.
inline int Range(int min, int max) {
    return Stream().Range(min, max);
}
/// Includes `max`.
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}
inline Vector2 InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}
inline Vector3 InsideUnitSphere() {
    return Stream().InsideUnitSphere();
}
inline Vector3 OnUnitSphere() {
    return Stream().OnUnitSphere();
}

}  // namespace Random
}  // namespace Engine
