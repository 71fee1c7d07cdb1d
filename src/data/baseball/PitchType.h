#pragma once

#include <cstdint>

#include "engine/reflect/Enum.h"

namespace Korvex {

/// The kinds of pitch. A kind's number is its id in the pitch master.
NAMED_ENUM(PitchType, uint8_t, Unknown, Straight, TwoSeam, MovingFast, Slider, HSlider, Cutball, Slurp, Curve, SlowCurve, Drop, Fork, SFF, VSlider, Changeup, Knuckleball, Sinker, HSinker, Screw, CircleChange, Shoot, HShoot, SinkingFast, Slowball, KnuckleCurve, Palm, OneSeam, HKnuckleball, VTwoSeam, NUM)

/// The direction in which a pitch breaks.
NAMED_ENUM(PitchCategory, int, Unknwon, Straight, Slider, Curve, Fork, Sinker, Shoot, NUM)
NAMED_ENUM(PitchCategory3, int, Unknown, Straight, Curve, Fork)
NAMED_ENUM(PitchCurveType, int, Straight, Curve)

/// The spin that is drawn on a flying pitch.
NAMED_ENUM(PitchBallRotationDirectionType, int, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft, Clock, CounterClock, NoRotation, Y90Up, Y45Up)
NAMED_ENUM(PitchBallRotationSpeedType, int, Zero, Slow, Normal, High, VeryHigh)

}  // namespace Korvex
