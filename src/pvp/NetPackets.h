#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "src/match/rules/MatchEnums.h"
#include "src/match/rules/ScoreRecords.h"

namespace Korvex::Network {

/// The kinds of packet that the relay carries between the two clients of a real-time match.
NAMED_ENUM(PacketType, uint8_t, SYNCHRONIZE_SCENE = 32, PREPITCH = 33, PITCH = 34, NOT_HIT = 35, SWING = 36, HIT = 37,
           BUNT = 38, SHIFT = 39, CHAT = 47, CALLTIME = 49, PLAYERCHANGE = 50, MATCH_STATUS = 51, UNABLETIME = 52,
           GIVE_UP = 53, AREAATTRIBUTE = 54, REALTIME_BATTLE_PARTICIPANT = 55, CHEERING = 56,
           LAST_BATTING_RECORD = 57, ACTION_RESERVE = 64, ACTION_RESERVE_RESULT = 65, STEAL = 102)

/// The close and error codes of the relay connection.
struct RealtimeCode {
    static constexpr int NORMAL = 4000;
    static constexpr int FORCE = 4002;
    static constexpr int CLIENT_TIMEOUT = 4003;
    static constexpr int SYNC_TIMEOUT = 4005;
};

/// The body of a packet.
struct IPacketData {
    virtual ~IPacketData() = default;
    virtual PacketType Type() const = 0;
};

/// A client's status at the barrier of one match state.
struct SynchronizeScene final : IPacketData {
    int32_t StateId = 0;
    int32_t MyStatus = 0;
    int32_t ControlType = 0;
    PacketType Type() const override { return PacketType::SYNCHRONIZE_SCENE; }
};

/// The handshake of a player who comes back into a running room.
struct RealtimeBattleParticipant final : IPacketData {
    NESTED_ENUM(StatusKind, int32_t, AcceptToParticipate, NotifyWaiting, GameSet, GiveUp)
    StatusKind Status = StatusKind::AcceptToParticipate;
    int32_t Seed = 0;
    PacketType Type() const override { return PacketType::REALTIME_BATTLE_PARTICIPANT; }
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
    PacketType Type() const override { return PacketType::MATCH_STATUS; }
};

/// The last at-bat of the client whose view was kept, for the other to write into his score book.
struct LastBattingRecord final : IPacketData {
    BattingRecord record;
    std::optional<StealData> stealData;
    bool IsSendStealData = false;
    PacketType Type() const override { return PacketType::LAST_BATTING_RECORD; }
};

/// A request to concede, or the answer that accepts it.
struct GiveUp final : IPacketData {
    bool IsAccept = false;
    PacketType Type() const override { return PacketType::GIVE_UP; }
};

/// A side calls time (`Stop`) or lets play go on again.
struct CallTime final : IPacketData {
    HomeAway HomeOrAway = HomeAway::AWAY;
    bool Stop = false;
    PacketType Type() const override { return PacketType::CALLTIME; }
};

/// A substitution made on the sending client.
struct PlayerChange final : IPacketData {
    OrderChangeType ChangeType = OrderChangeType::PinchHitter;
    HomeAway TeamSide = HomeAway::AWAY;
    std::vector<uint64_t> InIds;
    std::vector<uint64_t> OutIds;
    Korvex::BaseType BaseType = Korvex::BaseType::Home;
    PacketType Type() const override { return PacketType::PLAYERCHANGE; }
};

/// The actions that a client reserves with the fielding client before it may take them; `MAX` is the count.
NAMED_ENUM(ActionReserveType, int32_t, CALL_TIME = 0, MAX = 1)

/// A request to reserve an action (a time-out) with the fielding client.
struct ActionReserve final : IPacketData {
    ActionReserveType ActionType = ActionReserveType::CALL_TIME;
    PacketType Type() const override { return PacketType::ACTION_RESERVE; }
};

/// The fielding client's answer to a reservation.
struct ActionReserveResult final : IPacketData {
    ActionReserveType ActionType = ActionReserveType::CALL_TIME;
    bool Ok = false;
    PacketType Type() const override { return PacketType::ACTION_RESERVE_RESULT; }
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
    PacketType Type() const override { return PacketType::AREAATTRIBUTE; }
};

/// A fixed chat phrase, sent by the key of its text.
struct Chat final : IPacketData {
    std::string messageId;
    Korvex::HomeAway HomeAway = Korvex::HomeAway::HOME;
    PacketType Type() const override { return PacketType::CHAT; }
};

/// The relay's acknowledgement of a promised packet: `Count` clients received it.
struct Ack {
    int32_t ErrorCode = 0;
    uint32_t Count = 0;
};

}  // namespace Korvex::Network
