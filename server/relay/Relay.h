#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/relay/MatchView.h"

namespace boost::asio {
class io_context;
}

namespace Korvex::Server {

/// What the relay needs of a room that has not ended: its number on the wire, its keys, and what tells its members
/// apart.
struct RelayRoom {
    /// The packets' room: the matched room's id, or a friend room's number.
    uint32_t room = 0;
    std::vector<uint8_t> sessionKey;
    std::vector<uint8_t> cipherKey;
    std::vector<uint8_t> hmacKey;
    /// What each member's connection names after the relay's path ("/relay/TOKEN"), by peer id (1 the host, 2 the
    /// guest): both members hold the keys, so only this lets a member join as himself and no other. An empty token
    /// lets nobody join in that place.
    std::array<std::string, 3> memberTokens{};
    /// The members, by peer id, whom the server saw on the relay and never saw leave it: a relay that takes the room up
    /// afresh, having started again, holds what is sent to each for `RelayLimits::returnTime`, for his return.
    std::array<bool, 3> returning{};
};

/// What a member says of the match through the relay that the server keeps.
struct RelayTold {
    /// He gives the match up: his give-up, not the answer that accepts the other's, or his word that he gives it up
    /// before he takes part in it. Nothing else of it is said.
    bool givesUp = false;
    /// Otherwise his view of the match after a play.
    MatchView view;
};

/// A packet that the relay forwards from one member of a room to the other.
struct RelayCarried {
    /// The sender's peer id, 1 or 2.
    uint8_t from = 0;
    /// The number of the connection that carried it, the same for each packet of one connection and never reused while
    /// the relay runs: a member who joins again comes on another.
    uint32_t connection = 0;
    uint32_t sequence = 0;
    /// Its packet type, as on the wire.
    uint8_t type = 0;
    /// The packet as its sender wrote it, before the cipher.
    std::vector<uint8_t> packet;
    /// The connection is a member's socket opened again (it said NOOP first), which sends again what it had not had
    /// acknowledged: a packet as one carried before the relay started again is a copy of it.
    bool reopened = false;
};

/// Mishaps for the frames that the relay forwards to one member. For tests; nothing on the wire can ask for them.
struct RelayFault {
    /// Holds each frame this long before sending it.
    std::chrono::milliseconds delay{0};
    /// Sends every n-th frame twice (0 for none).
    int duplicateEvery = 0;
    /// Holds every n-th frame back until the next one has gone (0 for none).
    int reorderEvery = 0;
    /// Changes a byte of the cipher text of the next n frames.
    int corruptNext = 0;
    /// Drops the next n frames.
    int dropNext = 0;
};

/// What the relay holds for one connection before it closes it.
struct RelayLimits {
    /// A connection joins a room within this time of its WebSocket's opening, or is closed with SERVER_TIMEOUT.
    std::chrono::milliseconds joinTime{5000};
    /// Bytes of frames waiting for a member to take them; past it he is closed as a broken connection (FORCE).
    size_t mostWaiting = size_t{1} << 20;
    /// The carriage handler is told of a member's first forwarded frame at once, and of those after it this long after
    /// the first of them, so that a flood of frames makes a few writes a second.
    std::chrono::milliseconds tellingDelay{200};
    /// What one member's frames to the other may come to: this many bytes at once, and this many a second after
    /// them. Past it his frames are dropped, so that the member who floods loses his own frames, and the one who
    /// reads, on a link of a phone's speed, still takes what is sent to him. Each member of a real nine-inning match
    /// sent 44.7 kB of packets in all, and 413 bytes in his busiest second.
    size_t mostBurst = size_t{128} << 10;
    size_t mostBytesASecond = size_t{32} << 10;
    /// How long the place of a member whom the room names `returning` is kept, with what is sent to him, by a relay
    /// that takes the room up after a restart: a client opens its broken socket again after 2 s, and then every 2 s. A
    /// member who comes back within it takes his place and what was held for him, and the other hears nothing of it;
    /// past it he has left, and the other hears it with FORCE. 0 keeps no place.
    std::chrono::milliseconds returnTime{12000};
    /// The same for a member whose connection broke off, with no close frame, on this relay. 0, the default, keeps no
    /// place: the other hears at once that he left, as of a member whose app was killed. A socket that opens again
    /// before the relay has seen the old one end takes the place back all the same, as the same connection.
    std::chrono::milliseconds brokenReturnTime{0};
};

/// The real-time relay: WebSocket over TLS on 127.0.0.1, served by a thread of its own from construction to
/// destruction.
///
/// A frame names its room by the session tag in its clear header; the relay decrypts it with that room's keys and
/// routes it by its target, unchanged. A connection joins as the member whose token its address names, and only as
/// him. It acknowledges every join, answers each promised packet with an
/// acknowledgement that counts 1 once the peer has acknowledged it or 0 at once when the peer is absent, tells the
/// other member of a close with the code of the leaver's close frame, lets a member join again, and keeps nothing of a
/// room that both members have left. A member's frames must carry its own peer id and equal sequences in header and
/// packet, and it forwards one packet a sequence of each connection: a promised packet sent again as it was while its
/// receiver has not acknowledged it, and nothing else under a sequence that has gone before. It closes a connection
/// that does not join in time, a member that does not take what is sent to him and one whose match the server ends;
/// it keeps the place of a member whom a room taken up again names returning, and where asked of one whose connection
/// broke off, for his return (`RelayLimits::returnTime`): a connection that names his token and says `NOOP` before
/// anything else takes his place back, as the same connection, and so does his join where the relay started again;
/// it drops the frames of a member who sends more than his bounds (`RelayLimits::mostBurst`, or what the packet
/// handler keeps), and logs refused frames at most once a second for each reason, with their count.
class Relay {
public:
    /// Finds the room of a session tag, or nothing for a room that is unknown or has ended. Called on the relay's
    /// thread.
    using RoomLookup = std::function<std::optional<RelayRoom>(const std::vector<uint8_t>& sessionKey)>;
    using Logger = std::function<void(const std::string&)>;
    /// Told, on the relay's thread, that the member `peer` of the room of a session tag has gone with the close code
    /// that his peer hears (FORCE for a connection that ended without a close), and whether the other member is still
    /// there.
    using DepartureHandler =
        std::function<void(const std::vector<uint8_t>& sessionKey, uint8_t peer, int code, bool otherStays)>;
    /// Told, on the relay's thread, how many frames of the member `peer` of the room of a session tag it has forwarded
    /// to the other member since it last told: at once for the first (again after both have left and the room is
    /// taken up again), within `RelayLimits::tellingDelay` for those after it, and at once for the rest when the member
    /// leaves or the relay stops. The match that the server pays for is one that went through here, and no longer than
    /// what went through.
    using CarriageHandler = std::function<void(const std::vector<uint8_t>& sessionKey, uint8_t peer, uint64_t frames)>;
    /// Told, on the relay's thread, of what the member `peer` of the room of a session tag says of the match to the
    /// other member, as it forwards it: his view of the match, which a client sends after every play, or his give-up.
    /// The server takes a member's reports of a match for what they say only where they agree with what he told the
    /// other member, and a give-up only from the member who gives up.
    using StatusHandler =
        std::function<void(const std::vector<uint8_t>& sessionKey, uint8_t peer, const RelayTold& told)>;
    /// Asked, on the relay's thread, of every packet that it would forward from one member of the room of a session
    /// tag to the other, before it forwards it (a promised packet again each time that its sender resends it
    /// unacknowledged): false where the server keeps no more of what that member sends, and the relay then drops it.
    using PacketHandler = std::function<bool(const std::vector<uint8_t>& sessionKey, const RelayCarried& carried)>;

    /// What the relay has done, for tests and the bench.
    struct Counts {
        uint64_t framesIn = 0;
        uint64_t framesForwarded = 0;
        /// Of those, the frames that the carriage handler has been told of.
        uint64_t framesTold = 0;
        uint64_t framesRefused = 0;
        uint64_t acks = 0;
        uint64_t joins = 0;
        size_t rooms = 0;
        size_t members = 0;
        /// Processor time of the relay's thread.
        double processorSeconds = 0;
    };

    /// Port 0 takes any free one. Throws std::runtime_error.
    Relay(const std::filesystem::path& certificate, const std::filesystem::path& key, int port, RoomLookup lookup,
          Logger log, DepartureHandler departures = nullptr, CarriageHandler carried = nullptr, RelayLimits limits = {},
          StatusHandler statuses = nullptr, PacketHandler packets = nullptr);
    ~Relay();

    int Port() const;
    /// "wss://HOST:PORT/relay" for the host name that the certificate names: the address to which a member's token is
    /// added.
    std::string Url(const std::string& hostName) const;

    /// Applies `fault` to the frames forwarded to the member with peer id `to` (1 or 2) of every room, from now on;
    /// a default fault ends it.
    void SetFault(uint8_t to, RelayFault fault);
    /// Closes the connection of the member `peer` (1 or 2) of the room of a session tag with `code`, as his own client
    /// closes it: the other member hears of it with that code, and the departure handler is told, on the relay's
    /// thread, soon after this returns. Nothing where he is not connected. The member may join again.
    void Close(const std::vector<uint8_t>& sessionKey, uint8_t peer, int code);
    Counts GetCounts() const;

private:
    class Impl;
    std::shared_ptr<boost::asio::io_context> m_Io;
    std::shared_ptr<Impl> m_Impl;
};

}  // namespace Korvex::Server
