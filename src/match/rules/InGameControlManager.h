#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The match's fixed-step supervisor and the owner of its seeded random streams.
class InGameControlManager final : public SingletonComponent<InGameControlManager> {
public:
    NESTED_ENUM(RandomType, int, Default, Defense, Steal, StrikeZone)

    /// The next number in [0, max) of the stream, counted so that replays repeat it.
    int GetRandomNumber(int max, RandomType type);
};

}  // namespace Korvex
