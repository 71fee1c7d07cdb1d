#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"

namespace Korvex {

enum class ImpactRangeType : int;
enum class ShiftType : int;

/// What the match tells the peer of a real-time match, and the umpire's time-out window that both clients keep. The
/// real-time layer fills these hooks from a static initialiser; until it does nothing is sent, and time can always be
/// called.
class MatchPeer {
public:
    /// The real-time layer's senders, one function for each call below.
    struct Hooks {
        // The batting client.
        void (*sendBuntSwitch)(bool on, bool buntLook) = [](bool, bool) {};
        void (*sendSwing)(float pitchProgress) = [](float) {};
        void (*sendHit)(const Vector3& force, const Vector3& impactPosition, bool bunt, bool powerfulMode,
                        ImpactRangeType type, float pitchProgress) = [](const Vector3&, const Vector3&, bool, bool,
                                                                        ImpactRangeType, float) {};
        void (*alignLeadAtContact)(float pitchProgress) = [](float) {};
        void (*sendDeltaStrikezoneAreaAttribute)(PitchCourseDirection weakDirection,
                                                 Action onComplete) = [](PitchCourseDirection, Action) {};
        void (*sendStealMode)(bool mode, bool attemptSteal, int stealDelayFrame) = [](bool, bool, int) {};
        void (*sendNotHit)(UmpireJudgeType judgeType) = [](UmpireJudgeType) {};
        void (*applyNotHitParameter)() = [] {};
        // The pitching client.
        void (*sendPrePitch)() = [] {};
        void (*sendPitch)(PitchType pitch, float pitchingSpeed, ShiftType shift, Vector3 strikePoint,
                          Vector3 areaCursorRate, PitchingTimingResult timingResult, int pitchLevel, float knuckleRot,
                          bool isMiss) = [](PitchType, float, ShiftType, Vector3, Vector3, PitchingTimingResult, int,
                                            float, bool) {};
        // The umpire.
        bool (*isUnableTime)() = [] { return false; };
        void (*setIsUnableTime)(bool value) = [](bool) {};
        bool (*sendUnableTimeSignal)() = [] { return true; };
        void (*startCallTimeReserve)() = [] {};
        void (*endCallTimeReserve)() = [] {};
        void (*sendCallTimeReserve)(bool isMaster, bool isVsCom,
                                    Callback<void(bool)> onResult) = [](bool, bool, Callback<void(bool)>) {};
        void (*sendCallTime)(HomeAway homeOrAway, bool stop, Action onReceive) = [](HomeAway, bool, Action) {};
        void (*sendPlayerChange)(OrderChangeType type, HomeAway homeAway, std::vector<uint64_t> inList,
                                 std::vector<uint64_t> outList, BaseType baseType) =
            [](OrderChangeType, HomeAway, std::vector<uint64_t>, std::vector<uint64_t>, BaseType) {};
        // The chat.
        void (*sendChatMessage)(HomeAway homeAway, const std::string& id) = [](HomeAway, const std::string&) {};
    };

    /// The table that the real-time layer fills.
    static Hooks& Install() { return s_Hooks; }

    /// The bunt stance: on, the bunt look, or neither.
    static void SendBuntSwitch(bool on, bool buntLook) { s_Hooks.sendBuntSwitch(on, buntLook); }
    /// A swing that put no ball in play, with how far the pitch had come.
    static void SendSwing(float pitchProgress) { s_Hooks.sendSwing(pitchProgress); }
    /// A swing that put the ball in play, with exactly the values that the batting client then executes.
    static void SendHit(const Vector3& force, const Vector3& impactPosition, bool bunt, bool powerfulMode,
                        ImpactRangeType type, float pitchProgress) {
        s_Hooks.sendHit(force, impactPosition, bunt, powerfulMode, type, pitchProgress);
    }
    /// At the contact, on both clients of a connected match, the runners and the catcher take the phase that the
    /// pitch gives at `pitchProgress` of its path.
    static void AlignLeadAtContact(float pitchProgress) { s_Hooks.alignLeadAtContact(pitchProgress); }
    /// The current batter's zone levels and the course his practice changed; `onComplete` once acknowledged.
    static void SendDeltaStrikezoneAreaAttribute(PitchCourseDirection weakDirection, Action onComplete) {
        s_Hooks.sendDeltaStrikezoneAreaAttribute(weakDirection, std::move(onComplete));
    }
    /// The steal decision made as the pitching motion begins.
    static void SendStealMode(bool mode, bool attemptSteal, int stealDelayFrame) {
        s_Hooks.sendStealMode(mode, attemptSteal, stealDelayFrame);
    }
    /// The judgement of a pitch that the catcher holds, with the fielders and runners of a steal or squeeze.
    static void SendNotHit(UmpireJudgeType judgeType) { s_Hooks.sendNotHit(judgeType); }
    /// On the pitching client of a connected match, the fielders and runners take the places that the peer sent with
    /// its judgement of a steal or squeeze pitch.
    static void ApplyNotHitParameter() { s_Hooks.applyNotHitParameter(); }

    /// The announcement of the coming pitch, and the pitch itself.
    static void SendPrePitch() { s_Hooks.sendPrePitch(); }
    static void SendPitch(PitchType pitch, float pitchingSpeed, ShiftType shift, Vector3 strikePoint,
                          Vector3 areaCursorRate, PitchingTimingResult timingResult, int pitchLevel, float knuckleRot,
                          bool isMiss) {
        s_Hooks.sendPitch(pitch, pitchingSpeed, shift, strikePoint, areaCursorRate, timingResult, pitchLevel,
                          knuckleRot, isMiss);
    }

    /// Set once the pitching side has started its pitch: no more time-outs until the next pitch view.
    static bool IsUnableTime() { return s_Hooks.isUnableTime(); }
    static void SetIsUnableTime(bool value) { s_Hooks.setIsUnableTime(value); }
    /// The pitching side closes the time-out window before its pitch: refused, with nothing sent, while a time-out is
    /// reserved.
    static bool SendUnableTimeSignal() { return s_Hooks.sendUnableTimeSignal(); }
    /// The time-out is reserved on this client, or no longer.
    static void StartCallTimeReserve() { s_Hooks.startCallTimeReserve(); }
    static void EndCallTimeReserve() { s_Hooks.endCallTimeReserve(); }
    /// Asks for the reservation of a time-out. The fielding client (`isMaster`) and a match against the computer
    /// (`isVsCom`) answer at once, true when it is free; otherwise `onResult` waits for the fielding client's answer.
    static void SendCallTimeReserve(bool isMaster, bool isVsCom, Callback<void(bool)> onResult) {
        s_Hooks.sendCallTimeReserve(isMaster, isVsCom, std::move(onResult));
    }
    /// Tells the peer that `homeOrAway` calls time (`stop`) or lets play go on; its acknowledgement runs `onReceive`.
    static void SendCallTime(HomeAway homeOrAway, bool stop, Action onReceive) {
        s_Hooks.sendCallTime(homeOrAway, stop, std::move(onReceive));
    }
    /// Tells the peer of a substitution made here.
    static void SendPlayerChange(OrderChangeType type, HomeAway homeAway, std::vector<uint64_t> inList,
                                 std::vector<uint64_t> outList, BaseType baseType) {
        s_Hooks.sendPlayerChange(type, homeAway, std::move(inList), std::move(outList), baseType);
    }

    /// Sends the chat phrase `id` of `homeAway`'s side.
    static void SendChatMessage(HomeAway homeAway, const std::string& id) { s_Hooks.sendChatMessage(homeAway, id); }

private:
    static Hooks s_Hooks;
};

inline constinit MatchPeer::Hooks MatchPeer::s_Hooks{};

}  // namespace Korvex
