#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/match/ball/zone/SwingZone.h"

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

    /// The zone of the swing, and the one in which a hybrid swing locks on, both measured against the ball's z.
    Ref<Korvex::SwingZone> SwingZone() const { return m_SwingZone; }
    Ref<Korvex::SwingZone> LockZone() const { return m_LockZone; }

private:
    Ref<Korvex::SwingZone> m_SwingZone;
    Ref<Korvex::SwingZone> m_LockZone;

    REFLECT(MitManager, Component, m_SwingZone, m_LockZone)
};

}  // namespace Korvex
