#pragma once

#include <functional>

namespace Korvex {

/// What the global data asks of the features above it. Each feature sets its hook from a static initialiser; until
/// then the answer is the one given without that feature.
struct GlobalDataHooks {
    /// Whether the career's data manager lives, as it does in the career's scenes and matches; false without it.
    std::function<bool()> isCareerOpen;

    static GlobalDataHooks& Get();
};

}  // namespace Korvex
