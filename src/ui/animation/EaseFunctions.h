#pragma once

namespace Korvex {

/// The quadratic and cubic easings between two values; `value` runs from 0 to 1 and is not clamped.
class EaseFunctions {
public:
    static float EaseInQuad(float start, float end, float value);
    static float EaseOutQuad(float start, float end, float value);
    static float EaseInOutQuad(float start, float end, float value);
    static float EaseInCubic(float start, float end, float value);
    static float EaseOutCubic(float start, float end, float value);
    static float EaseInOutCubic(float start, float end, float value);
};

}  // namespace Korvex
