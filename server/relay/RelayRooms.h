#pragma once

// The relay's rooms and the rules that its members' frames follow, apart from its sockets: joining and taking a place
// back, forwarding and acknowledging, what the tape and the referee are told, the places kept for a member who is
// away, resent frames and floods. The sockets, TLS and timers are the relay's own file's (Relay.cpp), the only one
// that needs the network library; a test drives the rooms with a stand-in for them. Only the relay's own files and its
// tests include it.

#include <array>
#include <atomic>
#include <bitset>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/relay/Relay.h"
#include "src/pvp/NetPackets.h"
#include "src/pvp/net/Packet.h"
#include "src/pvp/net/RealtimeCipher.h"

namespace Korvex::Server::RelayInternal {

using Clock = std::chrono::steady_clock;

constexpr uint8_t kRoomId = 254;
constexpr uint8_t kEverybody = 255;
constexpr int32_t kJoinRefused = 1;
/// Refused frames of one reason make one log line at most in this time.
constexpr auto kLogPeriod = std::chrono::seconds(1);
/// The sequences that a connection has had forwarded are kept a bit each, in blocks of this many.
constexpr uint32_t kSequenceBlock = 4096;

inline bool IsPeer(uint8_t id) {
    return id == 1 || id == 2;
}

/// A timer of the relay's thread.
class RelayTimer {
public:
    virtual ~RelayTimer() = default;
    /// Calls `then` at `at`, with false, or with true once the wait is cancelled, set again or its timer destroyed
    /// while the relay runs. What `then` holds is let go once it has been called.
    virtual void At(Clock::time_point at, std::function<void(bool cancelled)> then) = 0;
    virtual void Cancel() = 0;
};

struct Room;

/// What the rooms hold of one client connection; the relay's sockets hold the rest.
struct Member {
    /// Bytes of frames given to the socket that it has not written yet.
    size_t waiting = 0;
    bool closed = false;
    std::shared_ptr<Room> room;
    uint32_t session = 0;
    uint8_t peer = 0;
    /// What the connection's address names after the relay's path: the token of the member it may join as.
    std::string token;
    /// The connection's number among those that have joined a room, from 1; 0 before its join.
    uint32_t connection = 0;
    /// It took its member's place by saying NOOP, as a socket opened again.
    bool reopened = false;
    /// Frames forwarded to this member, for the test switches.
    uint64_t forwarded = 0;
    std::optional<std::vector<uint8_t>> heldBack;
    /// The sequences of this connection's packets that have been forwarded to the other member, by block. A sender's
    /// counter runs through them in turn, so that an honest connection fills a block or two.
    std::map<uint32_t, std::bitset<kSequenceBlock>> sequences;
    /// The bytes of frames that he may still send the other member at once, and when they were last counted.
    double allowance = -1;
    Clock::time_point allowanceAt;
};

/// A promised packet forwarded and not yet acknowledged by its receiver.
struct Pending {
    uint8_t sender = 0;
    uint8_t receiver = 0;
    /// The sender's connection, and the packet as he sent it: what a resend of it must be.
    uint32_t connection = 0;
    std::vector<uint8_t> packet;
};

struct Room {
    RelayRoom keys;
    uint32_t session = 0;
    std::unique_ptr<Network::RealtimeCipher> cipher;
    std::array<std::weak_ptr<Member>, 3> members;
    /// Promised packets forwarded and not yet acknowledged by their receiver, by sequence.
    std::map<uint32_t, Pending> pending;
    uint32_t counter = 0;
    /// Whether a packet of each member has reached the other, by peer id.
    std::array<bool, 3> carried{};
    /// Frames of each member forwarded to the other and not yet told to the carriage handler, by peer id.
    std::array<uint64_t, 3> untold{};
    /// Runs out when the untold frames are to be told; none is waiting while it is not armed.
    std::unique_ptr<RelayTimer> telling;
    bool tellingArmed = false;
    /// By peer id: until when the place of a member who is away is kept for his return; none while he is there, or
    /// has left.
    std::array<std::optional<Clock::time_point>, 3> awayUntil{};
    /// His connection broke off on this relay (not one that a restart left him without): a join of his is a new app's,
    /// after which the other is told that he left.
    std::array<bool, 3> awayBroke{};
    /// The connection that broke off, whose number and sequences his return goes on with.
    std::array<std::shared_ptr<Member>, 3> away{};
    /// What was sent to him meanwhile, in order, and its bytes.
    std::array<std::deque<std::vector<uint8_t>>, 3> held{};
    std::array<size_t, 3> heldBytes{};
    /// Runs out at the first place kept whose time has come.
    std::unique_ptr<RelayTimer> returning;
};

/// The rooms of the relay and what their members' frames do, on the relay's thread but for `SetFault` and
/// `GetCounts`. The relay's sockets derive from it: they give it what their connections read and how they end, and
/// write, close and time for it.
class RelayRooms : public std::enable_shared_from_this<RelayRooms> {
public:
    RelayRooms(Relay::RoomLookup lookup, Relay::Logger log, Relay::DepartureHandler departures,
               Relay::CarriageHandler carried, RelayLimits limits, Relay::StatusHandler statuses,
               Relay::PacketHandler packets);
    virtual ~RelayRooms() = default;
    RelayRooms(const RelayRooms&) = delete;
    RelayRooms& operator=(const RelayRooms&) = delete;

    const RelayLimits& Limits() const { return m_Limits; }

    /// A frame that the connection read, which has not been closed.
    void Receive(const std::shared_ptr<Member>& member, const std::vector<uint8_t>& frame);
    /// A connection ended: the other member hears of it with the close code, and a room that both have left goes. One
    /// that broke off, with no close frame, keeps the member's place for his return a while.
    void Left(const std::shared_ptr<Member>& member, int code);
    /// Ends a connection from the relay's side: his peer hears of it with `code`, what waits for him is dropped, and
    /// he is sent a close frame with the code, which his socket's shutdown follows when he does not take it in time.
    void Cut(const std::shared_ptr<Member>& member, int code);
    /// Closes the connection of the member `peer` of the room of a session tag with `code`, or ends the place kept
    /// for him where he is away.
    void CloseMember(const std::vector<uint8_t>& sessionKey, uint8_t peer, int code);
    /// The relay stops: every room's carriage is told, and the rooms go. Gives the connections that were in them.
    std::vector<std::shared_ptr<Member>> EndAll();

    void SetFault(uint8_t to, RelayFault fault);
    /// The counts, but for the processor time of the relay's thread.
    Relay::Counts GetCounts() const;
    /// A connection opened its WebSocket: it is counted among the members until it has left.
    void CountOpened() { ++m_MemberCount; }

    /// Logs `what` at once when nothing was logged for the last second, and otherwise counts it for one line a
    /// second, so that a flood of the same makes a line a second with its count.
    void Note(const std::string& what);

protected:
    /// Gives the socket a frame to write after those before it; `Member::waiting` has counted it.
    virtual void Send(const std::shared_ptr<Member>& member, std::vector<uint8_t> frame) = 0;
    /// What `Cut` does to the socket once the member has left: drops what waits for him but the frame being written,
    /// sends the close frame with `code`, and shuts the socket when he does not take it in time.
    virtual void Shut(const std::shared_ptr<Member>& member, int code) = 0;
    /// Shuts the socket of a connection whose place another has taken, without a word.
    virtual void Drop(const std::shared_ptr<Member>& member) = 0;
    /// The connection has joined: its join's time-out ends.
    virtual void Joined(const std::shared_ptr<Member>& member) = 0;
    virtual std::unique_ptr<RelayTimer> MakeTimer() = 0;

private:
    // Rooms and the log (RelayRooms.cpp).
    std::shared_ptr<Room> RoomOf(uint32_t session, const std::vector<uint8_t>& frame);
    void Refuse(const std::string& why);

    // Frames (RelayFrames.cpp).
    bool Passes(Room& room, Member& member, const Network::Packet& packet, const std::vector<uint8_t>& bytes);
    static void MarkPassed(Member& member, uint32_t sequence);
    bool Allowed(Member& member, size_t bytes);
    static std::optional<RelayTold> ToldOf(const Network::Packet& packet);
    void TellCarried(Room& room, uint8_t peer);
    void Acknowledged(const std::shared_ptr<Room>& room, const Member& member, const Network::Ack& ack);
    void Answer(Room& room, uint8_t to, uint32_t sequence, uint32_t count);
    void Forward(const std::shared_ptr<Member>& target, const std::vector<uint8_t>& frame);
    void Write(const std::shared_ptr<Member>& member, std::vector<uint8_t> frame);

    template <class Body>
    void SendOwn(Room& room, const std::shared_ptr<Member>& member, uint8_t to, const Body& body) {
        if (body.GetPacketType() == Network::PacketType::ACK) ++m_Acks;
        Write(member, OwnFrame(room, to, body));
    }

    /// A frame of the relay's own for the member `to`.
    template <class Body>
    static std::vector<uint8_t> OwnFrame(Room& room, uint8_t to, const Body& body) {
        room.counter = room.counter + 1 >= (1U << 24) ? 1 : room.counter + 1;
        const uint32_t sequence = (static_cast<uint32_t>(kRoomId) << 24) + room.counter;
        const Network::Packet packet(room.keys.room, kRoomId, to, false, sequence, std::make_shared<Body>(body));
        return room.cipher->Encrypt(sequence, packet.Serialize());
    }

    // Members and their places (RelayMembers.cpp).
    void Join(const std::shared_ptr<Member>& member, const std::shared_ptr<Room>& room, const Network::Packet& packet);
    void Retake(const std::shared_ptr<Member>& member, const std::shared_ptr<Room>& room,
                const Network::Packet& packet);
    void Take(const std::shared_ptr<Member>& member, const std::shared_ptr<Room>& room, uint8_t peer, bool goesOn);
    void GiveHeld(const std::shared_ptr<Room>& room, uint8_t peer);
    void Hold(const std::shared_ptr<Room>& room, uint8_t peer, const std::vector<uint8_t>& frame);
    void EndAway(std::shared_ptr<Room> room, uint8_t peer);
    void ArmReturns(const std::shared_ptr<Room>& room);
    static bool IsMember(const Room& room, uint8_t peer, const Member& member);
    void Departed(std::shared_ptr<Room> room, uint8_t peer, int code);

    Relay::RoomLookup m_Lookup;
    Relay::Logger m_Log;
    Relay::DepartureHandler m_Departures;
    Relay::CarriageHandler m_Carried;
    Relay::StatusHandler m_Statuses;
    Relay::PacketHandler m_Packets;
    const RelayLimits m_Limits;
    /// Log lines held back for the end of the second, by their text.
    std::map<std::string, uint64_t> m_Held;
    Clock::time_point m_QuietUntil;
    std::unique_ptr<RelayTimer> m_LogTimer;
    bool m_Flushing = false;
    std::map<uint32_t, std::shared_ptr<Room>> m_Rooms;
    mutable std::mutex m_FaultLock;
    std::array<RelayFault, 3> m_Faults{};
    std::atomic<uint64_t> m_FramesIn = 0;
    std::atomic<uint64_t> m_FramesForwarded = 0;
    std::atomic<uint64_t> m_FramesTold = 0;
    std::atomic<uint64_t> m_FramesRefused = 0;
    std::atomic<uint64_t> m_Acks = 0;
    std::atomic<uint64_t> m_Joins = 0;
    /// Connections that have joined a room; read on the relay's thread only.
    uint32_t m_Connections = 0;
    std::atomic<size_t> m_RoomCount = 0;
    std::atomic<size_t> m_MemberCount = 0;
};

}  // namespace Korvex::Server::RelayInternal
