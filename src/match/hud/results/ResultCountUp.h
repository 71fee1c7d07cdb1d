#pragma once

#include <functional>

#include "engine/scene/Routine.h"
#include "src/audio/voices/AudioObject.h"

namespace Korvex {

/// How long the result screens count a figure up from its start to its total.
inline constexpr float kResultCountUpSeconds = 0.5f;

/// How a count-up of the result screens runs.
struct ResultCountUpOptions {
    /// Whether the count-up's sound loops while it counts.
    bool sounding = true;
    /// When it holds, the count stops short (a press of skip); empty for a count that always runs out.
    std::function<bool()> cut;
    /// The first frame is always shown, even when `cut` already holds.
    bool showsFirstFrame = false;
};

/// Counts a result screen's figures up: `show(t)` once a frame, `t` being the share of the count's time gone, until
/// the time is over or the count is cut. `loop` holds the count-up sound while it loops, and is stopped (with a fade of
/// three frames) and emptied at the end. The caller then shows the totals themselves.
Engine::Routine CountUpResultFigures(AudioHandle& loop, ResultCountUpOptions options, std::function<void(float)> show);

}  // namespace Korvex
