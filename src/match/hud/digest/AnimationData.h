#pragma once

namespace Korvex {

/// One tween's start value, end value and length in seconds, as the digest and instruction panels keep them.
template <class T>
struct AnimationData {
    T From{};
    T To{};
    float Duration = 0;
};

}  // namespace Korvex
