#pragma once

#include "src/Prelude.h"
#include "src/match/rules/MatchEnums.h"
#include "src/pvp/InGameNet.h"

namespace Korvex {

enum class ImpactRangeType : int;

/// What the batting client of a real-time match tells its peer: the bunt stance, the steal decision of each pitch,
/// swings and the umpire's judgement of a caught pitch. A stand-alone match sends nothing.
class NetBatter {
public:
    /// The judgement of a pitch that the catcher holds.
    static void SendNotHit(UmpireJudgeType /*judgeType*/) {
        if (InGameNet::IsStandAlone()) return;
        Engine::Unimplemented();  // the NOT_HIT packet with the fielders and runners of a steal or squeeze
    }
    /// A swing that put no ball in play, with how far the pitch had come.
    static void SendSwing(float /*pitchProgress*/) {
        if (InGameNet::IsStandAlone()) return;
        Engine::Unimplemented();  // the SWING packet
    }
    /// A swing that put the ball in play, with exactly the values that the batting client then executes.
    static void SendHit(const Vector3& /*force*/, const Vector3& /*impactPosition*/, bool /*bunt*/,
                        bool /*powerfulMode*/, ImpactRangeType /*type*/, float /*pitchProgress*/) {
        if (InGameNet::IsStandAlone()) return;
        Engine::Unimplemented();  // the HIT packet with the swing parameter and the fielders and runners
    }
    /// The bunt stance: on, the bunt look, or neither.
    static void SendBuntSwitch(bool /*on*/, bool /*bantLook*/) {
        if (InGameNet::IsStandAlone()) return;
        Engine::Unimplemented();  // the BUNT packet
    }
    /// The current batter's nine zone levels and the course his practice changed; `onComplete` runs once the peer
    /// has acknowledged them.
    static void SendDeltaStrikezoneAreaAttribute(PitchCourseDirection /*weekDirection*/, Action /*onComplete*/) {
        if (InGameNet::IsStandAlone()) return;
        Engine::Unimplemented();  // the AREAATTRIBUTE packet
    }
    /// The steal decision made as the pitching motion begins.
    static void SendStealMode(bool /*mode*/, bool /*attemptSteal*/, int /*stealDelayFrame*/) {
        if (InGameNet::IsStandAlone()) return;
        Engine::Unimplemented();  // the STEAL packet
    }
    /// On the pitching client of a connected match, the fielders and runners take the places that the peer sent
    /// with its judgement of a steal or squeeze pitch.
    static void ApplyNotHitParameter() {
        if (InGameNet::IsStandAlone()) return;
        Engine::Unimplemented();  // the kept NOT_HIT body
    }
};

}  // namespace Korvex
