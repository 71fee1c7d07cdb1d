#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Reflect.h"
#include "src/core/base/Pack.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/data/records/ScoreRecords.h"

namespace Engine {
class Value;
}

namespace Korvex::Network {

using Engine::Vector2;
using Engine::Vector3;

/// The kinds of packet that the relay carries: its own (1 to 4), the match's (32 to 65, 102) and the lobby's (100,
/// 101). Each is bound to one body record.
NAMED_ENUM(PacketType, uint8_t, ACK = 1, JOIN = 2, DISCONNECT = 3, NOOP = 4, SYNCHRONIZE_SCENE = 32, PREPITCH = 33,
           PITCH = 34, NOT_HIT = 35, SWING = 36, HIT = 37, BUNT = 38, SHIFT = 39, CHAT = 47, CALLTIME = 49,
           PLAYERCHANGE = 50, MATCH_STATUS = 51, UNABLETIME = 52, GIVE_UP = 53, AREAATTRIBUTE = 54,
           REALTIME_BATTLE_PARTICIPANT = 55, CHEERING = 56, LAST_BATTING_RECORD = 57, ACTION_RESERVE = 64,
           ACTION_RESERVE_RESULT = 65, ONLINE_ROOM_MATCHING = 100, GREETING = 101, STEAL = 102)

/// The close and error codes of the relay connection.
struct RealtimeCode {
    static constexpr int NORMAL = 4000;
    static constexpr int SERVER_TIMEOUT = 4001;
    static constexpr int FORCE = 4002;
    static constexpr int CLIENT_TIMEOUT = 4003;
    static constexpr int ACK_TIMEOUT = 4004;
    static constexpr int SYNC_TIMEOUT = 4005;

    /// "NORMAL", "SYNC_TIMEOUT"...; the number for another code.
    static std::string Name(int code);
};

/// The body of a packet. Every body is written as an array of its fields, in their order.
struct IPacketData : IPackArray {
    virtual ~IPacketData() = default;
    virtual PacketType GetPacketType() const = 0;
    virtual std::unique_ptr<IPacketData> Clone() const = 0;
    /// The body as the app API's codec writes it: an array of its fields.
    virtual Engine::Value Write() const = 0;
    /// Element i sets the i-th field; missing ones keep their defaults, extra ones are ignored. Returns whether every
    /// element could be read (the codec logs those that could not).
    virtual bool Read(const Engine::Value& value) = 0;
};

/// Declares the packet type of a body.
#define KORVEX_PACKET_TYPE(Name)                         \
    PacketType GetPacketType() const override {          \
        return PacketType::Name;                         \
    }                                                    \
    std::unique_ptr<IPacketData> Clone() const override; \
    Engine::Value Write() const override;                \
    bool Read(const Engine::Value& value) override;

// The relay's own bodies.

/// The acknowledgement of a promised packet: `Count` clients received it. Any error code means that it could not be
/// delivered.
struct Ack final : IPacketData {
    int32_t ErrorCode = 0;
    uint32_t Sequence = 0;
    uint32_t Count = 0;
    KORVEX_PACKET_TYPE(ACK)
    REFLECT_RECORD(Ack, void, ErrorCode, Sequence, Count)
};

/// Enters the room; the relay acknowledges it.
struct Join final : IPacketData {
    KORVEX_PACKET_TYPE(JOIN)
    REFLECT_RECORD(Join, void)
};

/// The relay's report that the other member is gone, with a close code.
struct Disconnect final : IPacketData {
    int32_t Code = 0;
    KORVEX_PACKET_TYPE(DISCONNECT)
    REFLECT_RECORD(Disconnect, void, Code)
};

/// Keeps a connection busy; dropped on receipt.
struct Noop final : IPacketData {
    KORVEX_PACKET_TYPE(NOOP)
    REFLECT_RECORD(Noop, void)
};

// The lobby's bodies.

/// A client's entrance into the matched room, and its readiness.
struct OnlineRoomMatch final : IPacketData {
    bool Entrance = false;
    bool Ready = false;
    uint32_t UserId = 0;
    KORVEX_PACKET_TYPE(ONLINE_ROOM_MATCHING)
    REFLECT_RECORD(OnlineRoomMatch, void, Entrance, Ready, UserId)
};

/// A greeting chosen in the lobby, by its index.
struct Greeting final : IPacketData {
    int32_t Kind = 0;
    KORVEX_PACKET_TYPE(GREETING)
    REFLECT_RECORD(Greeting, void, Kind)
};

// The pitch.

/// The pitcher is about to begin his motion.
struct PrePitch final : IPacketData {
    KORVEX_PACKET_TYPE(PREPITCH)
    REFLECT_RECORD(PrePitch, void)
};

/// The pitch as the pitching client executes it.
struct Pitch final : IPacketData {
    Korvex::PitchType PitchType = Korvex::PitchType::Unknown;
    float PitchingSpeed = 0;
    /// A `ShiftType`.
    int32_t ShiftType = 0;
    Vector3 StrikePosition;
    Vector2 AreaCursorRate;
    PitchingTimingResult TimingResult = PitchingTimingResult::Perfect;
    int32_t PitchLevel = 0;
    float KnuckleRot = 0;
    bool IsMiss = false;
    KORVEX_PACKET_TYPE(PITCH)
    REFLECT_RECORD(Pitch, void, PitchType, PitchingSpeed, ShiftType, StrikePosition, AreaCursorRate, TimingResult,
                   PitchLevel, KnuckleRot, IsMiss)
};

/// A new defensive shift.
struct Shift final : IPacketData {
    /// A `ShiftType`.
    int32_t ShiftType = 0;
    KORVEX_PACKET_TYPE(SHIFT)
    REFLECT_RECORD(Shift, void, ShiftType)
};

/// A swing that put no ball in play, with how far the pitch had come.
struct Swing final : IPacketData {
    bool powerfulMode = false;
    float PitchProgress = 0;
    KORVEX_PACKET_TYPE(SWING)
    REFLECT_RECORD(Swing, void, powerfulMode, PitchProgress)
};

/// The launch of a batted ball and where the infielders and runners were at the contact.
struct Hit final : IPacketData {
    Vector3 Force;
    Vector3 ImpactPosition;
    bool Bunt = false;
    bool powerfulMode = false;
    /// An `ImpactRangeType`.
    int32_t rangeType = 0;
    Vector2 swingParameter;
    std::optional<std::vector<Vector3>> DefensesPos;
    std::optional<std::vector<Vector3>> DefensesVel;
    std::optional<std::vector<Vector3>> RunnersPos;
    std::optional<std::vector<Vector3>> RunnersVel;
    float PitchProgress = 0;
    std::optional<std::vector<Vector3>> RunnersRot;
    KORVEX_PACKET_TYPE(HIT)
    REFLECT_RECORD(Hit, void, Force, ImpactPosition, Bunt, powerfulMode, rangeType, swingParameter, DefensesPos,
                   DefensesVel, RunnersPos, RunnersVel, PitchProgress, RunnersRot)
};

/// The umpire's call of a pitch without contact; with a squeeze or a steal, also the fielders and runners.
struct NotHit final : IPacketData {
    UmpireJudgeType JudgeType = UmpireJudgeType::Strike;
    bool IsSqueezeOrSteal = false;
    std::optional<std::vector<Vector3>> DefensesPos;
    std::optional<std::vector<Vector3>> DefensesVel;
    std::optional<std::vector<Vector3>> RunnersPos;
    std::optional<std::vector<Vector3>> RunnersVel;
    std::optional<std::vector<Vector3>> RunnersRot;
    KORVEX_PACKET_TYPE(NOT_HIT)
    REFLECT_RECORD(NotHit, void, JudgeType, IsSqueezeOrSteal, DefensesPos, DefensesVel, RunnersPos, RunnersVel,
                   RunnersRot)
};

/// The bunt stance: 0 off, 1 on, 2 the bunt look.
struct Bunt final : IPacketData {
    uint8_t Type = 0;
    KORVEX_PACKET_TYPE(BUNT)
    REFLECT_RECORD(Bunt, void, Type)
};

/// The steal decision of a pitch.
struct Steal final : IPacketData {
    bool StealMode = false;
    bool AttemptSteal = false;
    int32_t StealDelayFrame = 0;
    KORVEX_PACKET_TYPE(STEAL)
    REFLECT_RECORD(Steal, void, StealMode, AttemptSteal, StealDelayFrame)
};

/// The batting side cheers.
struct Cheering final : IPacketData {
    KORVEX_PACKET_TYPE(CHEERING)
    REFLECT_RECORD(Cheering, void)
};

/// The batter's weak course and the levels of his nine strike-zone areas, zone 1 first.
struct StrikezoneArea final : IPacketData {
    PitchCourseDirection Direction = PitchCourseDirection::TopInner;
    uint16_t Zone1Level = 0;
    uint16_t Zone2Level = 0;
    uint16_t Zone3Level = 0;
    uint16_t Zone4Level = 0;
    uint16_t Zone5Level = 0;
    uint16_t Zone6Level = 0;
    uint16_t Zone7Level = 0;
    uint16_t Zone8Level = 0;
    uint16_t Zone9Level = 0;
    KORVEX_PACKET_TYPE(AREAATTRIBUTE)
    REFLECT_RECORD(StrikezoneArea, void, Direction, Zone1Level, Zone2Level, Zone3Level, Zone4Level, Zone5Level,
                   Zone6Level, Zone7Level, Zone8Level, Zone9Level)
};

// Umpire, chat and game state.

/// A side calls time (`Stop`) or lets play go on again.
struct CallTime final : IPacketData {
    HomeAway HomeOrAway = HomeAway::AWAY;
    bool Stop = false;
    KORVEX_PACKET_TYPE(CALLTIME)
    REFLECT_RECORD(CallTime, void, HomeOrAway, Stop)
};

/// A substitution made on the sending client.
struct PlayerChange final : IPacketData {
    OrderChangeType ChangeType = OrderChangeType::PinchHitter;
    HomeAway TeamSide = HomeAway::AWAY;
    std::optional<std::vector<uint64_t>> InIds;
    std::optional<std::vector<uint64_t>> OutIds;
    Korvex::BaseType BaseType = Korvex::BaseType::Home;
    KORVEX_PACKET_TYPE(PLAYERCHANGE)
    REFLECT_RECORD(PlayerChange, void, ChangeType, TeamSide, InIds, OutIds, BaseType)
};

/// The pitching side has started its pitch: time can no longer be called.
struct UnableTimeSignal final : IPacketData {
    KORVEX_PACKET_TYPE(UNABLETIME)
    REFLECT_RECORD(UnableTimeSignal, void)
};

/// The actions that a client reserves with the fielding client before it may take them; `MAX` is the count.
NAMED_ENUM(ActionReserveType, int32_t, CALL_TIME = 0, MAX = 1)

/// A request to reserve an action (a time-out) with the fielding client.
struct ActionReserve final : IPacketData {
    ActionReserveType ActionType = ActionReserveType::CALL_TIME;
    KORVEX_PACKET_TYPE(ACTION_RESERVE)
    REFLECT_RECORD(ActionReserve, void, ActionType)
};

/// The fielding client's answer to a reservation.
struct ActionReserveResult final : IPacketData {
    ActionReserveType ActionType = ActionReserveType::CALL_TIME;
    bool Ok = false;
    KORVEX_PACKET_TYPE(ACTION_RESERVE_RESULT)
    REFLECT_RECORD(ActionReserveResult, void, ActionType, Ok)
};

/// A fixed chat phrase, sent by the key of its text.
struct Chat final : IPacketData {
    std::optional<std::string> messageId;
    Korvex::HomeAway HomeAway = Korvex::HomeAway::HOME;
    KORVEX_PACKET_TYPE(CHAT)
    REFLECT_RECORD(Chat, void, messageId, HomeAway)
};

/// A client's status at the barrier of one match state.
struct SynchronizeScene final : IPacketData {
    int32_t StateId = 0;
    int32_t MyStatus = 0;
    int32_t ControlType = 0;
    KORVEX_PACKET_TYPE(SYNCHRONIZE_SCENE)
    REFLECT_RECORD(SynchronizeScene, void, StateId, MyStatus, ControlType)
};

/// The handshake of a player who comes back into a running room.
struct RealtimeBattleParticipant final : IPacketData {
    NESTED_ENUM(StatusKind, int32_t, AcceptToParticipate, NotifyWaiting, GameSet, GiveUp)
    StatusKind Status = StatusKind::AcceptToParticipate;
    int32_t Seed = 0;
    KORVEX_PACKET_TYPE(REALTIME_BATTLE_PARTICIPANT)
    REFLECT_RECORD(RealtimeBattleParticipant, void, Status, Seed)
};

/// One client's view of the match after a play: both scores, the count and who stands on which base.
struct MatchStatus final : IPacketData {
    /// The id of an empty base.
    static constexpr uint64_t INVALID_RUNNER_ORDER = 0;

    int32_t HomeScore = 0;
    int32_t AwayScore = 0;
    int32_t Out = 0;
    int32_t Strike = 0;
    int32_t Ball = 0;
    uint64_t FirstId = INVALID_RUNNER_ORDER;
    uint64_t SecondId = INVALID_RUNNER_ORDER;
    uint64_t ThirdId = INVALID_RUNNER_ORDER;
    std::string Version;

    /// The two clients agree: the scores, the outs and the runners are the same. The count and the version are not
    /// compared.
    bool IsEqualTo(const MatchStatus& target) const;
    /// The differences for the log of a mismatch, this status's value first; "None" when they agree.
    std::string GetDiffString(const MatchStatus& target) const;
    KORVEX_PACKET_TYPE(MATCH_STATUS)
    REFLECT_RECORD(MatchStatus, void, HomeScore, AwayScore, Out, Strike, Ball, FirstId, SecondId, ThirdId, Version)
};

/// The last at-bat of the client whose view was kept, for the other to write into his score book.
struct LastBattingRecord final : IPacketData {
    BattingRecord record;
    std::optional<StealData> stealData;
    bool IsSendStealData = false;
    KORVEX_PACKET_TYPE(LAST_BATTING_RECORD)
    REFLECT_RECORD(LastBattingRecord, void, record, stealData, IsSendStealData)
};

/// A request to concede, or the answer that accepts it.
struct GiveUp final : IPacketData {
    bool IsAccept = false;
    KORVEX_PACKET_TYPE(GIVE_UP)
    REFLECT_RECORD(GiveUp, void, IsAccept)
};

#undef KORVEX_PACKET_TYPE

}  // namespace Korvex::Network
