#pragma once

#include "src/Prelude.h"
#include "src/match/ball/pitch/PitchType.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/MatchEnums.h"
#include "src/pvp/InGameNet.h"

namespace Korvex {

/// What the pitching client of a real-time match tells its peer: the start of the delivery and the pitch itself. A
/// stand-alone match sends nothing.
class NetPitcher {
public:
    /// The wind-up is about to begin; the own motion starts when the peer acknowledges.
    static void SendPrePitch() {
        if (InGameNet::IsStandAlone()) return;
        Engine::Unimplemented();  // the PREPITCH packet
    }
    /// The pitch as decided; the own pitch is executed when the peer acknowledges.
    static void SendPitch(PitchType /*pitch*/, float /*pitchingSpeed*/, ShiftType /*shift*/, Vector3 /*strikePoint*/,
                          Vector3 /*areaCursorRate*/, PitchingTimingResult /*timingResult*/, int /*pitchLevel*/,
                          float /*knuckleRot*/, bool /*isMiss*/) {
        if (InGameNet::IsStandAlone()) return;
        Engine::Unimplemented();  // the PITCH packet, with the connecting overlay until it is acknowledged
    }
};

}  // namespace Korvex
