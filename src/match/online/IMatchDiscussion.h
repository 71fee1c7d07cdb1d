#pragma once

#include <string>

#include "src/Prelude.h"

namespace Korvex {

/// The panel of the umpires' discussion after the two clients of a real-time match drifted apart, as the match's
/// result state asks of it. The real-time layer's panel implements it.
class IMatchDiscussion {
public:
    virtual ~IMatchDiscussion() = default;

    /// Shows the notice, then calls `onResult` and shows `resultText`, and a moment later calls `onComplete`.
    virtual void Play(std::string resultText, Action onResult, Action onComplete) = 0;
};

}  // namespace Korvex
