/*
 * Converts between linear volume and decibels and makes weighted and simple random draws.
 */
#include "src/audio/table/SoundUtility.h"

#include <algorithm>
#include <cmath>

namespace Korvex::SoundUtility {

float VolumeToDecibel(float volume) {
    const float decibel = 20 * std::log10(volume);
    // A volume of 0 gives minus infinity and a negative one NaN; both become the lowest level.
    return std::isfinite(decibel) ? decibel : kLowestDecibel;
}

float DecibelToVolume(float decibel) {
    return std::pow(10.0F, std::clamp(decibel, kLowestDecibel, 0.0F) / 20);
}

int LotIndex(std::span<const int> probabilities, int total) {
    int rest = Random(total);
    // With weights 50, 30 and 20, a draw of 60 falls to 10, then to -20, and so picks index 1.
    const auto drawn = std::ranges::find_if(probabilities, [&](int weight) { return (rest -= weight) < 0; });
    return static_cast<int>(drawn - probabilities.begin());
}

bool Coin() {
    return Random(2) == 0;
}

bool Dice100(int percent) {
    return Random(100) < percent;
}

}  // namespace Korvex::SoundUtility
