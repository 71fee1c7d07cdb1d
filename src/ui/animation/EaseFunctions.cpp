/*
 * Each function shapes the progress into a curve, scales it by end - start and adds start, so 0
 * gives start and 1 gives end, also when end is the smaller.
 */
#include "src/ui/animation/EaseFunctions.h"

namespace Korvex {

float EaseFunctions::EaseInQuad(float start, float end, float value) {
    const float change = end - start;
    return change * value * value + start;
}

float EaseFunctions::EaseOutQuad(float start, float end, float value) {
    const float change = end - start;
    // From 0 to 10, a value of 0.5 gives 7.5: most of the way is covered early.
    return -change * value * (value - 2) + start;
}

float EaseFunctions::EaseInOutQuad(float start, float end, float value) {
    const float change = end - start;
    const float twice = value * 2;
    // From 0 to 10, 0.25 gives 1.25 here and 0.75 gives 8.75 below; the halves meet at 5.
    if (twice < 1) return change / 2 * twice * twice + start;
    const float after = twice - 1;
    return -change / 2 * (after * (after - 2) - 1) + start;
}

float EaseFunctions::EaseInCubic(float start, float end, float value) {
    const float change = end - start;
    return change * value * value * value + start;
}

float EaseFunctions::EaseOutCubic(float start, float end, float value) {
    const float change = end - start;
    const float before = value - 1;
    return change * (before * before * before + 1) + start;
}

float EaseFunctions::EaseInOutCubic(float start, float end, float value) {
    const float change = end - start;
    const float twice = value * 2;
    if (twice < 1) return change / 2 * twice * twice * twice + start;
    // Runs from -1 to 0 over the second half, so the cubic slows down towards end.
    const float after = twice - 2;
    return change / 2 * (after * after * after + 2) + start;
}

}  // namespace Korvex
