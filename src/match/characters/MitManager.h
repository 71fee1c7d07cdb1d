#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The catcher's verdict on where the pitch crossed the zone.
NAMED_ENUM(CatchType, int, Unknown, Catcher_Strike, Catcher_Ball)

/// Judges caught pitches against the strike zone.
class MitManager final : public SingletonComponent<MitManager> {
public:
    /// `Catcher_Strike` when the pitch crossed the zone plane inside the zone, its fluctuation included.
    CatchType JudgeCatcherResult() const {
        Engine::Unimplemented();
        return CatchType::Unknown;
    }

    REFLECT(MitManager, Component)
};

}  // namespace Korvex
