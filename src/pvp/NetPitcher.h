#pragma once

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/match/rules/InGameSettings.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/NetPackets.h"

namespace Korvex {

/// What the pitching client of a real-time match tells its peer: the start of the delivery, the pitch itself and the
/// defensive shift. The batting client replays them on the opponent's pitcher and its ball. Pitching packets leave
/// only in the pitching phase, and a stand-alone match sends nothing.
class NetPitcher {
public:
    /// The wind-up is about to begin; the own motion starts when the peer acknowledges.
    static void SendPrePitch();
    /// The pitch as decided; the own pitch is executed when the peer acknowledges, with the connecting overlay up
    /// meanwhile.
    static void SendPitch(PitchType pitch, float pitchingSpeed, ShiftType shift, Vector3 strikePoint,
                          Vector3 areaCursorRate, PitchingTimingResult timingResult, int pitchLevel, float knuckleRot,
                          bool isMiss);
    static void SendShiftChange(ShiftType shift);

    static void ReceivePrePitch(const Network::PrePitch& prePitch);
    static void ReceivePitch(const Network::Pitch& pitch);
    static void ReceiveShift(const Network::Shift& shift);
};

}  // namespace Korvex
