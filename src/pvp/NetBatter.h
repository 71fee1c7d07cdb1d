#pragma once

#include <array>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/NetPackets.h"

namespace Korvex {

enum class ImpactRangeType : int;

/// What the batting client of a real-time match tells its peer: the bunt stance, the steal decision of each pitch,
/// the batter's strike-zone levels, swings, the contact with the ball and the umpire's judgement of a caught pitch.
/// The pitching client replays them on the opponent's batter, its fielders and the runners. Batting packets leave
/// only in the batting phase, and a stand-alone match sends nothing.
class NetBatter {
public:
    /// The pitcher and the four infielders: the fielders whose places travel with a hit or a steal.
    static constexpr std::array<RoleType, 5> SendingDefenseDataOrder{
        RoleType::Pitcher, RoleType::First, RoleType::Second, RoleType::Third, RoleType::Short};
    static constexpr std::array<BaseType, 3> SendingRunnerDataOrder{BaseType::First, BaseType::Second, BaseType::Third};

    /// The judgement of a pitch that the catcher holds, with the fielders and runners of a steal or squeeze.
    static void SendNotHit(UmpireJudgeType judgeType);
    /// A swing that put no ball in play, with how far the pitch had come.
    static void SendSwing(float pitchProgress);
    /// A swing that put the ball in play, with exactly the values that the batting client then executes.
    static void SendHit(const Vector3& force, const Vector3& impactPosition, bool bunt, bool powerfulMode,
                        ImpactRangeType type, float pitchProgress);
    /// The bunt stance: on, the bunt look, or neither.
    static void SendBuntSwitch(bool on, bool bantLook);
    /// The current batter's nine zone levels and the course his practice changed; `onComplete` runs once the peer
    /// has acknowledged them.
    static void SendDeltaStrikezoneAreaAttribute(PitchCourseDirection weekDirection, Action onComplete);
    /// The steal decision made as the pitching motion begins.
    static void SendStealMode(bool mode, bool attemptSteal, int stealDelayFrame);
    static void SendCheering();

    static void ReceiveNotHit(const Network::NotHit& notHit);
    static void ReceiveSwing(const Network::Swing& swing);
    static void ReceiveHit(const Network::Hit& hit);
    static void ReceiveBunt(const Network::Bunt& bunt);
    static void ReceiveSteal(const Network::Steal& steal);
    static void RecieveDeltaStrikezoneAreaAttribute(const Network::StrikezoneArea& area);
    static void ReceiveCheering(const Network::Cheering&) {}

    /// On the pitching client of a connected match, the fielders and runners take the places that the peer sent
    /// with its judgement of a steal or squeeze pitch.
    static void ApplyNotHitParameter();

    /// At the contact, on both clients of a connected match: every runner leading off stands in the phase of his
    /// second lead that the pitch gives, begun the pitcher's release time before the release and run on for the
    /// ball's flight to `pitchProgress` of its path, the progress at which the batting client met it; every runner
    /// who left his lead with the pitch runs in the phase that a run begun with the pitch gives at that moment, and
    /// the catcher catches in the phase that the pitch's flight gives.
    static void AlignLeadAtContact(float pitchProgress);

    /// Puts the fielders and runners where the peer had them; entries beyond a list, and characters that do not
    /// exist here, are skipped, and a value that is not finite leaves its character alone.
    static void ApplyFieldState(const std::optional<std::vector<Vector3>>& defensesPos,
                                const std::optional<std::vector<Vector3>>& defensesVel,
                                const std::optional<std::vector<Vector3>>& runnersPos,
                                const std::optional<std::vector<Vector3>>& runnersVel,
                                const std::optional<std::vector<Vector3>>& runnersRot);
};

}  // namespace Korvex
