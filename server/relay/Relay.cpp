#include "server/relay/Relay.h"

#include <pthread.h>
#include <time.h>

#include <array>
#include <atomic>
#include <bitset>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/Crypto.h"
#include "engine/net/TlsGroups.h"
#include "src/pvp/NetPackets.h"
#include "src/pvp/net/Packet.h"
#include "src/pvp/net/RealtimeCipher.h"

namespace Korvex::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Network::Packet;
using Network::PacketType;

constexpr uint8_t kRoomId = 254;
constexpr uint8_t kEverybody = 255;
constexpr int32_t kJoinRefused = 1;
constexpr size_t kLargestFrame = size_t{1} << 16;
constexpr uint32_t kLargestRequest = 8192;
/// The path of a member's address, before his token.
constexpr std::string_view kTokenPath = "/relay/";
/// How long a connection that the relay closes may take over its close frame before its socket is shut.
constexpr auto kCloseGrace = std::chrono::seconds(2);
/// Refused frames of one reason make one log line at most in this time.
constexpr auto kLogPeriod = std::chrono::seconds(1);
/// The sequences that a connection has had forwarded are kept a bit each, in blocks of this many.
constexpr uint32_t kSequenceBlock = 4096;

bool IsPeer(uint8_t id) {
    return id == 1 || id == 2;
}

}  // namespace

class Relay::Impl : public std::enable_shared_from_this<Relay::Impl> {
public:
    struct Room;

    /// One client connection.
    struct Member : std::enable_shared_from_this<Member> {
        using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

        Member(tcp::socket socket, asio::ssl::context& ssl) : ws(std::move(socket), ssl), deadline(ws.get_executor()) {}

        Stream ws;
        /// The join's time-out, then the grace of a close that the relay began.
        asio::steady_timer deadline;
        beast::flat_buffer buffer;
        std::deque<std::vector<uint8_t>> outgoing;
        /// Bytes in `outgoing`.
        size_t waiting = 0;
        bool writing = false;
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
        /// The sequences of this connection's packets that have been forwarded to the other member, by block. A
        /// sender's counter runs through them in turn, so that an honest connection fills a block or two.
        std::map<uint32_t, std::bitset<kSequenceBlock>> sequences;
        /// The bytes of frames that he may still send the other member at once, and when they were last counted.
        double allowance = -1;
        std::chrono::steady_clock::time_point allowanceAt;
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
        std::unique_ptr<asio::steady_timer> telling;
        bool tellingArmed = false;
        /// By peer id: until when the place of a member who is away is kept for his return; none while he is there,
        /// or has left.
        std::array<std::optional<std::chrono::steady_clock::time_point>, 3> awayUntil{};
        /// His connection broke off on this relay (not one that a restart left him without): a join of his is a new
        /// app's, after which the other is told that he left.
        std::array<bool, 3> awayBroke{};
        /// The connection that broke off, whose number and sequences his return goes on with.
        std::array<std::shared_ptr<Member>, 3> away{};
        /// What was sent to him meanwhile, in order, and its bytes.
        std::array<std::deque<std::vector<uint8_t>>, 3> held{};
        std::array<size_t, 3> heldBytes{};
        /// Runs out at the first place kept whose time has come.
        std::unique_ptr<asio::steady_timer> returning;
    };

    Impl(asio::io_context& io, const std::filesystem::path& certificate, const std::filesystem::path& key, int port,
         RoomLookup lookup, Logger log, DepartureHandler departures, CarriageHandler carried, RelayLimits limits,
         StatusHandler statuses, PacketHandler packets)
        : m_Io(io),
          m_Ssl(asio::ssl::context::tls_server),
          m_Acceptor(m_Io),
          m_Lookup(std::move(lookup)),
          m_Log(std::move(log)),
          m_Departures(std::move(departures)),
          m_Carried(std::move(carried)),
          m_Statuses(std::move(statuses)),
          m_Packets(std::move(packets)),
          m_Limits(limits),
          m_LogTimer(m_Io) {
        beast::error_code error;
        m_Ssl.use_certificate_chain_file(certificate.string(), error);
        if (!error) m_Ssl.use_private_key_file(key.string(), asio::ssl::context::pem, error);
        if (!error && SSL_CTX_set1_groups_list(m_Ssl.native_handle(), Engine::kTlsGroups) != 1) {
            throw std::runtime_error("the relay cannot choose its key-exchange groups");
        }
        if (error) throw std::runtime_error("the relay cannot read the server's certificate: " + error.message());
        const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port));
        m_Acceptor.open(endpoint.protocol(), error);
        if (!error) m_Acceptor.set_option(asio::socket_base::reuse_address(true), error);
        if (!error) m_Acceptor.bind(endpoint, error);
        if (!error) m_Acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error) throw std::runtime_error("the relay cannot listen: " + error.message());
    }

    void Start() {
        Accept();
        m_Thread = std::thread([self = shared_from_this()] { self->m_Io.run(); });
    }

    void Stop() {
        asio::post(m_Io, [self = shared_from_this()] {
            beast::error_code ignored;
            self->m_Acceptor.close(ignored);
            for (auto& [session, room] : self->m_Rooms) {
                for (uint8_t peer = 1; peer <= 2; ++peer) self->TellCarried(*room, peer);
                for (const std::weak_ptr<Member>& weak : room->members) {
                    if (const std::shared_ptr<Member> member = weak.lock()) {
                        beast::get_lowest_layer(member->ws).socket().close(ignored);
                    }
                }
            }
            for (const std::weak_ptr<Member>& weak : self->m_Unjoined) {
                if (const std::shared_ptr<Member> member = weak.lock()) {
                    beast::get_lowest_layer(member->ws).socket().close(ignored);
                }
            }
            self->m_Rooms.clear();
            self->m_Io.stop();
        });
        if (m_Thread.joinable()) m_Thread.join();
    }

    int Port() const { return m_Acceptor.local_endpoint().port(); }

    void SetFault(uint8_t to, RelayFault fault) {
        const std::lock_guard lock(m_FaultLock);
        if (IsPeer(to)) m_Faults[to] = fault;
    }

    void Close(const std::vector<uint8_t>& sessionKey, uint8_t peer, int code) {
        asio::post(m_Io, [self = shared_from_this(), sessionKey, peer, code] {
            if (!IsPeer(peer)) return;
            for (const auto& [session, room] : self->m_Rooms) {
                if (room->keys.sessionKey != sessionKey) continue;
                if (const std::shared_ptr<Member> member = room->members[peer].lock()) {
                    self->Cut(member, code);
                } else {
                    self->EndAway(room, peer);
                }
                return;
            }
        });
    }

    Counts GetCounts() {
        Counts counts;
        counts.framesIn = m_FramesIn.load();
        counts.framesForwarded = m_FramesForwarded.load();
        counts.framesTold = m_FramesTold.load();
        counts.framesRefused = m_FramesRefused.load();
        counts.acks = m_Acks.load();
        counts.joins = m_Joins.load();
        counts.rooms = m_RoomCount.load();
        counts.members = m_MemberCount.load();
        clockid_t clock{};
        timespec spent{};
        if (m_Thread.joinable() && pthread_getcpuclockid(m_Thread.native_handle(), &clock) == 0 &&
            clock_gettime(clock, &spent) == 0) {
            counts.processorSeconds = static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
        }
        return counts;
    }

private:
    void Accept() {
        m_Acceptor.async_accept([self = shared_from_this()](beast::error_code error, tcp::socket socket) {
            if (error) return;
            beast::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            auto member = std::make_shared<Member>(std::move(socket), self->m_Ssl);
            self->m_Unjoined.push_back(member);
            std::erase_if(self->m_Unjoined, [](const std::weak_ptr<Member>& weak) { return weak.expired(); });
            self->Handshake(member);
            self->Accept();
        });
    }

    void Handshake(const std::shared_ptr<Member>& member) {
        beast::get_lowest_layer(member->ws).expires_after(std::chrono::seconds(5));
        member->ws.next_layer().async_handshake(asio::ssl::stream_base::server,
                                                [self = shared_from_this(), member](beast::error_code error) {
                                                    if (error) return;
                                                    beast::get_lowest_layer(member->ws).expires_never();
                                                    websocket::stream_base::timeout timeouts;
                                                    timeouts.handshake_timeout = std::chrono::seconds(5);
                                                    // A member that goes away is seen by its socket's close; the
                                                    // clients keep their own time-outs.
                                                    timeouts.idle_timeout = websocket::stream_base::none();
                                                    timeouts.keep_alive_pings = false;
                                                    member->ws.set_option(timeouts);
                                                    member->ws.binary(true);
                                                    member->ws.read_message_max(kLargestFrame);
                                                    self->Upgrade(member);
                                                });
    }

    /// Reads the WebSocket's opening request, whose path names the member's token, and accepts it.
    void Upgrade(const std::shared_ptr<Member>& member) {
        auto request = std::make_shared<http::request_parser<http::empty_body>>();
        request->header_limit(kLargestRequest);
        beast::get_lowest_layer(member->ws).expires_after(std::chrono::seconds(5));
        http::async_read(member->ws.next_layer(), member->buffer, *request,
                         [self = shared_from_this(), member, request](beast::error_code error, size_t) {
                             beast::get_lowest_layer(member->ws).expires_never();
                             if (error) return;
                             const std::string target(request->get().target());
                             if (target.starts_with(kTokenPath)) member->token = target.substr(kTokenPath.size());
                             member->ws.async_accept(request->get(), [self, member](beast::error_code accepted) {
                                 if (accepted) return;
                                 member->buffer.consume(member->buffer.size());
                                 ++self->m_MemberCount;
                                 self->AwaitJoin(member);
                                 self->Read(member);
                             });
                         });
    }

    /// A connection that has not joined when its time is up is closed.
    void AwaitJoin(const std::shared_ptr<Member>& member) {
        member->deadline.expires_after(m_Limits.joinTime);
        member->deadline.async_wait([self = shared_from_this(), member](beast::error_code error) {
            if (error || member->room || member->closed) return;
            self->Note("closed a connection that did not join in time");
            self->Cut(member, Network::RealtimeCode::SERVER_TIMEOUT);
        });
    }

    void Read(const std::shared_ptr<Member>& member) {
        member->ws.async_read(member->buffer, [self = shared_from_this(), member](beast::error_code error, size_t) {
            if (error) {
                // The code of the member's close frame, whether or not TLS was closed after it; none without one.
                self->Left(member, member->ws.reason().code);
                return;
            }
            const auto data = member->buffer.cdata();
            const std::vector<uint8_t> frame(static_cast<const uint8_t*>(data.data()),
                                             static_cast<const uint8_t*>(data.data()) + data.size());
            member->buffer.consume(member->buffer.size());
            // A connection that the relay is closing is read to its end and no further heeded.
            if (!member->closed) self->Receive(member, frame);
            self->Read(member);
        });
    }

    void Refuse(const std::string& why) {
        ++m_FramesRefused;
        Note(why);
    }

    /// Logs `what` at once when nothing was logged for the last second, and otherwise counts it for one line a
    /// second, so that a flood of the same makes a line a second with its count.
    void Note(const std::string& what) {
        if (!m_Log) return;
        const auto now = std::chrono::steady_clock::now();
        if (now >= m_QuietUntil && m_Held.empty()) {
            m_Log("relay: " + what);
            m_QuietUntil = now + kLogPeriod;
            return;
        }
        ++m_Held[what];
        if (m_Flushing) return;
        m_Flushing = true;
        m_LogTimer.expires_at(m_QuietUntil);
        m_LogTimer.async_wait([self = shared_from_this()](beast::error_code error) {
            self->m_Flushing = false;
            if (error) return;
            for (const auto& [held, count] : self->m_Held) {
                self->m_Log("relay: " + held + " (" + std::to_string(count) + " times in the last second)");
            }
            self->m_Held.clear();
            self->m_QuietUntil = std::chrono::steady_clock::now() + kLogPeriod;
        });
    }

    std::shared_ptr<Room> RoomOf(uint32_t session, const std::vector<uint8_t>& frame) {
        if (const auto found = m_Rooms.find(session); found != m_Rooms.end()) return found->second;
        const std::vector<uint8_t> key(frame.begin() + 1, frame.begin() + 1 + Network::RealtimeCipher::SessionSize);
        std::optional<RelayRoom> keys = m_Lookup ? m_Lookup(key) : std::nullopt;
        if (!keys) return nullptr;
        auto room = std::make_shared<Room>();
        std::string error;
        room->cipher = Network::RealtimeCipher::Make(keys->sessionKey, keys->cipherKey, keys->hmacKey, error);
        if (!room->cipher) {
            Refuse("a room with bad keys: " + error);
            return nullptr;
        }
        room->keys = std::move(*keys);
        room->telling = std::make_unique<asio::steady_timer>(m_Io);
        room->returning = std::make_unique<asio::steady_timer>(m_Io);
        // A room taken up again after a restart: its members who were on the relay come back to it.
        for (uint8_t peer = 1; peer <= 2; ++peer) {
            if (room->keys.returning[peer] && m_Limits.returnTime.count() > 0) {
                room->awayUntil[peer] = std::chrono::steady_clock::now() + m_Limits.returnTime;
            }
        }
        ArmReturns(room);
        room->session = session;
        m_Rooms[session] = room;
        m_RoomCount = m_Rooms.size();
        return room;
    }

    void Receive(const std::shared_ptr<Member>& member, const std::vector<uint8_t>& frame) {
        ++m_FramesIn;
        uint32_t session = 0;
        if (!Network::RealtimeCipher::ReadSession(frame, session)) {
            Refuse("a frame too short for its header");
            return;
        }
        if (member->room && member->session != session) {
            Refuse("a frame of another room on a joined connection");
            return;
        }
        const std::shared_ptr<Room> room = member->room ? member->room : RoomOf(session, frame);
        if (!room) {
            Refuse("a frame of no open room");
            return;
        }
        std::vector<uint8_t> bytes;
        uint32_t sequence = 0;
        std::string error;
        if (!room->cipher->Decrypt(frame, bytes, sequence, error)) {
            Refuse(error);
            return;
        }
        const std::optional<Packet> packet = Packet::Deserialize(bytes, error);
        if (!packet) {
            Refuse(error);
            return;
        }
        if (packet->Sequence != sequence || packet->Room != room->keys.room || !packet->Body) {
            Refuse("a packet whose sequence, room or body does not hold");
            return;
        }
        if (packet->Type == PacketType::JOIN) {
            Join(member, room, *packet);
            return;
        }
        if (packet->Type == PacketType::NOOP && member->peer == 0) {
            Retake(member, room, *packet);
            return;
        }
        if (member->peer == 0 || packet->From != member->peer || (packet->Sequence >> 24) != member->peer) {
            Refuse("a packet from a connection that has not joined as its sender");
            return;
        }
        if (packet->Type == PacketType::ACK) {
            if (packet->To == kRoomId) Acknowledged(room, *member, static_cast<const Network::Ack&>(*packet->Body));
            return;
        }
        if (packet->To == member->peer || packet->To == kRoomId) return;
        for (uint8_t to = 1; to <= 2; ++to) {
            if (to == member->peer || (packet->To != to && packet->To != kEverybody)) continue;
            const std::shared_ptr<Member> target = room->members[to].lock();
            // What is sent to a member who is away waits for his return.
            if (!target && !room->awayUntil[to]) {
                if (packet->Promise) Answer(*room, member->peer, packet->Sequence, 0);
                continue;
            }
            if (!Passes(*room, *member, *packet, bytes)) continue;
            if (!Allowed(*member, frame.size())) {
                Refuse("a frame past what its sender may send at once (a flood)");
                continue;
            }
            // What the server keeps no more of is not carried either: the other member is given what the room's tape
            // holds, and nothing else.
            if (m_Packets && !m_Packets(room->keys.sessionKey, RelayCarried{.from = member->peer,
                                                                            .connection = member->connection,
                                                                            .sequence = packet->Sequence,
                                                                            .type = static_cast<uint8_t>(packet->Type),
                                                                            .packet = bytes,
                                                                            .reopened = member->reopened})) {
                Refuse("a packet past what the room's tape keeps of its sender");
                continue;
            }
            MarkPassed(*member, packet->Sequence);
            if (packet->Promise) {
                room->pending[packet->Sequence] = {
                    .sender = member->peer, .receiver = to, .connection = member->connection, .packet = bytes};
            }
            // The server hears of a view of the match, or of a give-up, before the other member does.
            if (const std::optional<RelayTold> told = ToldOf(*packet); told && m_Statuses) {
                m_Statuses(room->keys.sessionKey, member->peer, *told);
            }
            if (target) {
                Forward(target, frame);
            } else {
                Hold(room, to, frame);
            }
            ++room->untold[member->peer];
            if (!room->carried[member->peer]) {
                TellCarried(*room, member->peer);
            } else if (!room->tellingArmed) {
                room->tellingArmed = true;
                room->telling->expires_after(m_Limits.tellingDelay);
                room->telling->async_wait([self = shared_from_this(), room](beast::error_code error) {
                    room->tellingArmed = false;
                    if (error) return;
                    for (uint8_t peer = 1; peer <= 2; ++peer) self->TellCarried(*room, peer);
                });
            }
        }
    }

    /// Whether a packet of the member goes on to the other member. The first under its sequence on his connection
    /// does, and so does a promised packet sent again as it was while the other has not acknowledged it, as its sender
    /// resends it until then. Any other under a sequence that has gone before is dropped: the other member's client
    /// takes every packet that is not promised, and a promised one again once its sequence has left what it
    /// remembers, while the room's tape, from which its referee plays the match, holds one packet a sequence. So both
    /// take the same packets.
    bool Passes(Room& room, Member& member, const Packet& packet, const std::vector<uint8_t>& bytes) {
        const auto block = member.sequences.find(packet.Sequence / kSequenceBlock);
        if (block == member.sequences.end() || !block->second.test(packet.Sequence % kSequenceBlock)) return true;
        if (!packet.Promise) {
            Refuse("a packet under a sequence that its sender has used");
            return false;
        }
        const auto pending = room.pending.find(packet.Sequence);
        if (pending == room.pending.end() || pending->second.connection != member.connection) {
            // Acknowledged, or answered while its receiver was gone: the relay's answer is on its way to him.
            return false;
        }
        if (pending->second.packet != bytes) {
            Refuse("a promised packet sent again with another content");
            return false;
        }
        return true;
    }

    /// The packet of that sequence of the member's connection has been forwarded.
    static void MarkPassed(Member& member, uint32_t sequence) {
        member.sequences[sequence / kSequenceBlock].set(sequence % kSequenceBlock);
    }

    /// Whether the member may send the other a frame of `bytes` now, which it then counts: he may send
    /// `RelayLimits::mostBurst` at once, and his allowance grows again by `mostBytesASecond` each second, up to that.
    bool Allowed(Member& member, size_t bytes) {
        const auto now = std::chrono::steady_clock::now();
        const auto burst = static_cast<double>(m_Limits.mostBurst);
        if (member.allowance < 0) {
            member.allowance = burst;
        } else {
            const double seconds = std::chrono::duration<double>(now - member.allowanceAt).count();
            member.allowance =
                std::min(burst, member.allowance + seconds * static_cast<double>(m_Limits.mostBytesASecond));
        }
        member.allowanceAt = now;
        if (static_cast<double>(bytes) > member.allowance) return false;
        member.allowance -= static_cast<double>(bytes);
        return true;
    }

    /// What the server keeps of a packet that a member sends the other: his view of the match or his give-up.
    static std::optional<RelayTold> ToldOf(const Packet& packet) {
        switch (packet.Type) {
            case PacketType::MATCH_STATUS: {
                const auto& status = static_cast<const Network::MatchStatus&>(*packet.Body);
                return RelayTold{.view = {.awayScore = status.AwayScore,
                                          .homeScore = status.HomeScore,
                                          .strike = status.Strike,
                                          .ball = status.Ball,
                                          .outs = status.Out,
                                          .runners = {status.FirstId, status.SecondId, status.ThirdId}}};
            }
            case PacketType::GIVE_UP:
                // The answer that accepts the other's give-up is no give-up of the sender's.
                if (static_cast<const Network::GiveUp&>(*packet.Body).IsAccept) return std::nullopt;
                return RelayTold{.givesUp = true};
            case PacketType::REALTIME_BATTLE_PARTICIPANT: {
                const auto& participant = static_cast<const Network::RealtimeBattleParticipant&>(*packet.Body);
                if (participant.Status != Network::RealtimeBattleParticipant::StatusKind::GiveUp) return std::nullopt;
                return RelayTold{.givesUp = true};
            }
            default: return std::nullopt;
        }
    }

    void Join(const std::shared_ptr<Member>& member, const std::shared_ptr<Room>& room, const Packet& packet) {
        ++m_Joins;
        const bool valid = IsPeer(packet.From) && (packet.Sequence >> 24) == packet.From &&
                           (member->peer == 0 || member->peer == packet.From) && IsMember(*room, packet.From, *member);
        if (!valid) {
            Refuse("a join in a place that is not the connection's own");
            Network::Ack refused;
            refused.ErrorCode = kJoinRefused;
            refused.Sequence = packet.Sequence;
            SendOwn(*room, member, packet.From, refused);
            return;
        }
        // A new app's join where his connection broke off on this relay: the other hears first that he left. After a
        // restart his join takes his place back as a return would.
        bool returns = false;
        if (room->awayUntil[packet.From]) {
            if (room->awayBroke[packet.From]) {
                EndAway(room, packet.From);
            } else {
                returns = true;
            }
        }
        Take(member, room, packet.From, false);
        Network::Ack ack;
        ack.Sequence = packet.Sequence;
        ack.Count = 1;
        SendOwn(*room, member, packet.From, ack);
        if (returns) GiveHeld(room, packet.From);
    }

    /// A connection that says `NOOP` before anything else is a member's socket opened again: it takes his place back,
    /// as the same connection where his old one is still known, with what was held for him meanwhile. Nothing answers
    /// it.
    void Retake(const std::shared_ptr<Member>& member, const std::shared_ptr<Room>& room, const Packet& packet) {
        const uint8_t peer = packet.From;
        const bool valid =
            IsPeer(peer) && (packet.Sequence >> 24) == peer && packet.To == peer && IsMember(*room, peer, *member);
        if (!valid) {
            Refuse("a reopened socket in a place that is not the connection's own");
            return;
        }
        Take(member, room, peer, true);
        member->reopened = true;
        GiveHeld(room, peer);
        Note("a member's socket opened again and took his place back");
    }

    /// Makes `member` the room's member `peer`: the connection that he had there, still open or broken off, is dropped
    /// without a word to the other, and with `goesOn` the new one goes on as it, with its number and sequences.
    void Take(const std::shared_ptr<Member>& member, const std::shared_ptr<Room>& room, uint8_t peer, bool goesOn) {
        std::shared_ptr<Member> before = room->members[peer].lock();
        if (before && before != member) {
            before->room = nullptr;
            before->peer = 0;
            beast::error_code ignored;
            beast::get_lowest_layer(before->ws).socket().close(ignored);
        }
        if (!before || before == member) before = std::exchange(room->away[peer], nullptr);
        room->away[peer].reset();
        room->awayUntil[peer].reset();
        room->awayBroke[peer] = false;
        if (goesOn && before && before != member) {
            member->connection = before->connection;
            member->sequences = before->sequences;
            member->allowance = before->allowance;
            member->allowanceAt = before->allowanceAt;
        }
        member->deadline.cancel();
        if (member->connection == 0) member->connection = ++m_Connections;
        member->room = room;
        member->session = room->session;
        member->peer = peer;
        room->members[peer] = member;
    }

    /// What was held for the member `peer` while he was away goes to him, in order.
    void GiveHeld(const std::shared_ptr<Room>& room, uint8_t peer) {
        const std::shared_ptr<Member> member = room->members[peer].lock();
        std::deque<std::vector<uint8_t>> held = std::exchange(room->held[peer], {});
        room->heldBytes[peer] = 0;
        if (!member) return;
        for (std::vector<uint8_t>& frame : held) Write(member, std::move(frame));
    }

    /// Holds a frame for the member `peer`, who is away; past what a member may have waiting he has left.
    void Hold(const std::shared_ptr<Room>& room, uint8_t peer, const std::vector<uint8_t>& frame) {
        if (room->heldBytes[peer] + frame.size() > m_Limits.mostWaiting) {
            Note("a member who is away had more sent to him than is held: he has left");
            EndAway(room, peer);
            return;
        }
        room->heldBytes[peer] += frame.size();
        room->held[peer].push_back(frame);
    }

    /// The place of the member `peer`, who is away, is kept no longer: he has left, and the other, where he is there,
    /// hears it with FORCE. Where neither is there after a restart, nothing is told: nobody has seen either go.
    void EndAway(std::shared_ptr<Room> room, uint8_t peer) {
        if (!room->awayUntil[peer]) return;
        const bool broke = room->awayBroke[peer];
        room->awayUntil[peer].reset();
        room->awayBroke[peer] = false;
        room->away[peer].reset();
        room->held[peer].clear();
        room->heldBytes[peer] = 0;
        const uint8_t other = peer == 1 ? 2 : 1;
        if (!broke && !room->members[other].lock()) {
            if (!room->awayUntil[other] && m_Rooms.erase(room->session) > 0) m_RoomCount = m_Rooms.size();
            return;
        }
        Departed(room, peer, Network::RealtimeCode::FORCE);
    }

    /// Ends the places kept whose time has come, and waits for the next.
    void ArmReturns(const std::shared_ptr<Room>& room) {
        std::optional<std::chrono::steady_clock::time_point> next;
        for (uint8_t peer = 1; peer <= 2; ++peer) {
            if (room->awayUntil[peer] && (!next || *room->awayUntil[peer] < *next)) next = room->awayUntil[peer];
        }
        if (!next) {
            room->returning->cancel();
            return;
        }
        room->returning->expires_at(*next);
        room->returning->async_wait([self = shared_from_this(), room](beast::error_code error) {
            if (error) return;
            const auto now = std::chrono::steady_clock::now();
            for (uint8_t peer = 1; peer <= 2; ++peer) {
                if (room->awayUntil[peer] && *room->awayUntil[peer] <= now) {
                    self->Note("a member who was away did not come back in time: he has left");
                    self->EndAway(room, peer);
                }
            }
            if (self->m_Rooms.contains(room->session)) self->ArmReturns(room);
        });
    }

    /// Tells the carriage handler of the frames of the member `peer` forwarded since it was last told.
    void TellCarried(Room& room, uint8_t peer) {
        if (room.untold[peer] == 0) return;
        room.carried[peer] = true;
        const uint64_t frames = std::exchange(room.untold[peer], 0);
        // Counted once the handler has returned: frames counted as told are frames that the server has kept.
        if (m_Carried) m_Carried(room.keys.sessionKey, peer, frames);
        m_FramesTold += frames;
    }

    /// Whether the connection names the token of the room's member `peer`.
    static bool IsMember(const Room& room, uint8_t peer, const Member& member) {
        const std::string& token = room.keys.memberTokens[peer];
        return !token.empty() && Engine::Crypto::SecureEquals(Engine::AsBytes(token), Engine::AsBytes(member.token));
    }

    /// The receiver's acknowledgement of a promised packet reaches its sender as the relay's. A socket opened again
    /// says again the acknowledgements of what it took last on the broken one, which a relay started since has
    /// forwarded nothing of: each is the other member's answer all the same, and goes to him in its place among what
    /// the reopened socket sends, held for him while he is away, so that he has it before what the receiver sent after
    /// taking the packet.
    void Acknowledged(const std::shared_ptr<Room>& room, const Member& member, const Network::Ack& ack) {
        const auto found = room->pending.find(ack.Sequence);
        if (found != room->pending.end()) {
            const uint8_t sender = found->second.sender;
            room->pending.erase(found);
            Answer(*room, sender, ack.Sequence, 1);
            return;
        }
        const auto sender = static_cast<uint8_t>(ack.Sequence >> 24);
        if (!member.reopened || !IsPeer(sender) || sender == member.peer) return;
        Network::Ack answer;
        answer.Sequence = ack.Sequence;
        answer.Count = 1;
        if (const std::shared_ptr<Member> to = room->members[sender].lock()) {
            SendOwn(*room, to, sender, answer);
        } else if (room->awayUntil[sender]) {
            ++m_Acks;
            Hold(room, sender, OwnFrame(*room, sender, answer));
        }
    }

    void Answer(Room& room, uint8_t to, uint32_t sequence, uint32_t count) {
        const std::shared_ptr<Member> member = room.members[to].lock();
        if (!member) return;
        Network::Ack ack;
        ack.Sequence = sequence;
        ack.Count = count;
        SendOwn(room, member, to, ack);
    }

    template <class Body>
    void SendOwn(Room& room, const std::shared_ptr<Member>& member, uint8_t to, const Body& body) {
        if (body.GetPacketType() == PacketType::ACK) ++m_Acks;
        Write(member, OwnFrame(room, to, body));
    }

    /// A frame of the relay's own for the member `to`.
    template <class Body>
    static std::vector<uint8_t> OwnFrame(Room& room, uint8_t to, const Body& body) {
        room.counter = room.counter + 1 >= (1U << 24) ? 1 : room.counter + 1;
        const uint32_t sequence = (static_cast<uint32_t>(kRoomId) << 24) + room.counter;
        const Packet packet(room.keys.room, kRoomId, to, false, sequence, std::make_shared<Body>(body));
        return room.cipher->Encrypt(sequence, packet.Serialize());
    }

    void Forward(const std::shared_ptr<Member>& target, const std::vector<uint8_t>& frame) {
        RelayFault fault;
        {
            const std::lock_guard lock(m_FaultLock);
            RelayFault& live = m_Faults[target->peer];
            fault = live;
            if (live.dropNext > 0) --live.dropNext;
            if (live.corruptNext > 0 && fault.dropNext == 0) --live.corruptNext;
        }
        ++target->forwarded;
        ++m_FramesForwarded;
        if (fault.dropNext > 0) return;
        std::vector<uint8_t> sent = frame;
        if (fault.corruptNext > 0) sent[Network::RealtimeCipher::HeaderSize - 1] ^= 0x5A;
        const int copies = fault.duplicateEvery > 0 && target->forwarded % fault.duplicateEvery == 0 ? 2 : 1;
        const bool holdBack =
            fault.reorderEvery > 0 && target->forwarded % fault.reorderEvery == 0 && !target->heldBack;
        const auto deliver = [self = shared_from_this(), target, sent, copies, holdBack] {
            if (holdBack) {
                target->heldBack = sent;
                return;
            }
            for (int i = 0; i < copies; ++i) self->Write(target, sent);
            if (target->heldBack) {
                self->Write(target, *target->heldBack);
                target->heldBack.reset();
            }
        };
        if (fault.delay.count() <= 0) {
            deliver();
            return;
        }
        auto timer = std::make_shared<asio::steady_timer>(m_Io, fault.delay);
        timer->async_wait([timer, deliver](beast::error_code error) {
            if (!error) deliver();
        });
    }

    void Write(const std::shared_ptr<Member>& member, std::vector<uint8_t> frame) {
        if (member->closed) return;
        if (member->waiting + frame.size() > m_Limits.mostWaiting) {
            Note("closed a member who does not take his frames");
            Cut(member, Network::RealtimeCode::FORCE);
            return;
        }
        member->waiting += frame.size();
        member->outgoing.push_back(std::move(frame));
        WriteNext(member);
    }

    void WriteNext(const std::shared_ptr<Member>& member) {
        if (member->writing || member->outgoing.empty() || member->closed) return;
        member->writing = true;
        member->ws.async_write(asio::buffer(member->outgoing.front()),
                               [self = shared_from_this(), member](beast::error_code error, size_t) {
                                   member->writing = false;
                                   if (!member->outgoing.empty()) {
                                       member->waiting -= member->outgoing.front().size();
                                       member->outgoing.pop_front();
                                   }
                                   if (error) {
                                       member->outgoing.clear();
                                       member->waiting = 0;
                                       return;
                                   }
                                   self->WriteNext(member);
                               });
    }

    /// Ends a connection from the relay's side: his peer hears of it with `code`, what waits for him is dropped, and
    /// he is sent a close frame with the code, which his socket's shutdown follows when he does not take it in time.
    void Cut(const std::shared_ptr<Member>& member, int code) {
        if (member->closed) return;
        Left(member, code);
        // The frame being written stays until its write ends.
        const size_t kept = member->writing && !member->outgoing.empty() ? 1 : 0;
        member->outgoing.resize(kept);
        member->waiting = kept > 0 ? member->outgoing.front().size() : 0;
        if (member->ws.is_open()) {
            member->ws.async_close(websocket::close_reason(static_cast<uint16_t>(code)),
                                   [member](beast::error_code) { member->deadline.cancel(); });
        }
        member->deadline.expires_after(kCloseGrace);
        member->deadline.async_wait([member](beast::error_code error) {
            if (error) return;
            beast::error_code ignored;
            beast::get_lowest_layer(member->ws).socket().close(ignored);
        });
    }

    /// A connection ended: the other member hears of it with the close code, and a room that both have left goes. One
    /// that broke off, with no close frame, keeps the member's place for his return a while.
    void Left(const std::shared_ptr<Member>& member, int code) {
        if (member->closed) return;
        member->closed = true;
        --m_MemberCount;
        const std::shared_ptr<Room> room = member->room;
        if (!room || room->members[member->peer].lock() != member) return;
        const uint8_t other = member->peer == 1 ? 2 : 1;
        // The other, whose connection broke off before, went first, while this member was still there.
        if (room->awayUntil[other] && room->awayBroke[other]) EndAway(room, other);
        room->members[member->peer].reset();
        TellCarried(*room, member->peer);
        if (code == 0 && m_Limits.brokenReturnTime.count() > 0) {
            const uint8_t peer = member->peer;
            room->away[peer] = member;
            room->awayBroke[peer] = true;
            room->awayUntil[peer] = std::chrono::steady_clock::now() + m_Limits.brokenReturnTime;
            Note("a member's connection broke off: his place is kept for his return");
            ArmReturns(room);
            return;
        }
        // The other, whom the relay waits for after a restart and who has not come back, is not known to have gone.
        if (room->awayUntil[other]) {
            room->awayUntil[other].reset();
            room->away[other].reset();
            room->held[other].clear();
            room->heldBytes[other] = 0;
        }
        Departed(room, member->peer, code);
    }

    /// The member `peer` has left the room: what he should have acknowledged is answered as undelivered, the other
    /// member hears of it with the close code, and a room that both have left goes.
    void Departed(std::shared_ptr<Room> room, uint8_t peer, int code) {
        const uint8_t other = peer == 1 ? 2 : 1;
        // What the departed member should have acknowledged is answered as undelivered.
        for (auto entry = room->pending.begin(); entry != room->pending.end();) {
            if (entry->second.receiver == peer) {
                const uint32_t sequence = entry->first;
                const uint8_t sender = entry->second.sender;
                entry = room->pending.erase(entry);
                Answer(*room, sender, sequence, 0);
            } else {
                ++entry;
            }
        }
        const std::shared_ptr<Member> stays = room->members[other].lock();
        const int told = code >= Network::RealtimeCode::NORMAL && code <= Network::RealtimeCode::SYNC_TIMEOUT
                             ? code
                             : Network::RealtimeCode::FORCE;
        if (m_Departures) {
            m_Departures(room->keys.sessionKey, peer, told, stays != nullptr || room->awayUntil[other].has_value());
        }
        if (stays) {
            Network::Disconnect disconnect;
            disconnect.Code = told;
            SendOwn(*room, stays, other, disconnect);
            return;
        }
        Network::Disconnect disconnect;
        disconnect.Code = told;
        // The other, who is away, hears of it when he is back.
        if (room->awayUntil[other]) {
            Hold(room, other, OwnFrame(*room, other, disconnect));
            return;
        }
        room->returning->cancel();
        m_Rooms.erase(room->session);
        m_RoomCount = m_Rooms.size();
    }

    asio::io_context& m_Io;
    asio::ssl::context m_Ssl;
    tcp::acceptor m_Acceptor;
    std::thread m_Thread;
    RoomLookup m_Lookup;
    Logger m_Log;
    DepartureHandler m_Departures;
    CarriageHandler m_Carried;
    StatusHandler m_Statuses;
    PacketHandler m_Packets;
    const RelayLimits m_Limits;
    /// Log lines held back for the end of the second, by their text.
    std::map<std::string, uint64_t> m_Held;
    std::chrono::steady_clock::time_point m_QuietUntil;
    asio::steady_timer m_LogTimer;
    bool m_Flushing = false;
    std::map<uint32_t, std::shared_ptr<Room>> m_Rooms;
    std::vector<std::weak_ptr<Member>> m_Unjoined;
    std::mutex m_FaultLock;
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

Relay::Relay(const std::filesystem::path& certificate, const std::filesystem::path& key, int port, RoomLookup lookup,
             Logger log, DepartureHandler departures, CarriageHandler carried, RelayLimits limits,
             StatusHandler statuses, PacketHandler packets)
    : m_Io(std::make_shared<boost::asio::io_context>()),
      m_Impl(std::make_shared<Impl>(*m_Io, certificate, key, port, std::move(lookup), std::move(log),
                                    std::move(departures), std::move(carried), limits, std::move(statuses),
                                    std::move(packets))) {
    m_Impl->Start();
}

Relay::~Relay() {
    m_Impl->Stop();
    // Destroying the context drops the operations in flight, and with them the last references to the relay's state.
    m_Impl.reset();
    m_Io.reset();
}

int Relay::Port() const {
    return m_Impl->Port();
}

std::string Relay::Url(const std::string& hostName) const {
    return "wss://" + hostName + ':' + std::to_string(Port()) + "/relay";
}

void Relay::SetFault(uint8_t to, RelayFault fault) {
    m_Impl->SetFault(to, fault);
}

void Relay::Close(const std::vector<uint8_t>& sessionKey, uint8_t peer, int code) {
    m_Impl->Close(sessionKey, peer, code);
}

Relay::Counts Relay::GetCounts() const {
    return m_Impl->GetCounts();
}

}  // namespace Korvex::Server
