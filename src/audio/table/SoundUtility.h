#pragma once

#include <span>

#include "engine/math/Random.h"

/// Decibels, and draws from the general random source.
namespace Korvex::SoundUtility {

inline constexpr float kLowestDecibel = -80;

float VolumeToDecibel(float volume);
/// Never above 1.
float DecibelToVolume(float decibel);

inline float Random(float value) {
    return Engine::Random::Range(0.0F, value);
}

inline int Random(int value) {
    return Engine::Random::Range(0, value);
}

inline float SymmetryRandom(float value) {
    return Engine::Random::Range(-value, value);
}

/// One of the elements, or a default value when there are none.
template <class Range>
std::ranges::range_value_t<Range> Lot(const Range& elements) {
    const auto count = static_cast<int>(std::size(elements));
    return count > 0 ? std::begin(elements)[Random(count)] : std::ranges::range_value_t<Range>();
}

/// An index drawn by weight; the number of weights when the draw falls beyond their sum.
int LotIndex(std::span<const int> probabilities, int total);
bool Coin();
bool Dice100(int percent);

}  // namespace Korvex::SoundUtility
