#pragma once

#include "engine/reflect/Enum.h"

namespace Engine {

NAMED_ENUM(Ease, int, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

/// How far the back curves overshoot by default: about a tenth of the way.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The curve's value at `progress`: exactly 0 up to 0 and exactly 1 from 1 on.
float EvaluateEase(Ease ease, float progress, float overshoot = kDefaultOvershoot);

}  // namespace Engine
