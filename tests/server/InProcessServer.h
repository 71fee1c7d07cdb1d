#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/ClientSettings.h"
#include "engine/reflect/Value.h"
#include "server/LocalServer.h"
#include "src/net/api/Message.h"
#include "src/net/api/Response.h"
#include "src/pvp/net/Packet.h"

namespace Korvex::Network {
struct MatchStatus;
}

namespace Korvex {
struct QuickRoomModel;
}

namespace Korvex::Server {
class ApiService;
class Relay;
class ServerKeys;
}  // namespace Korvex::Server

namespace Testing {

class RelayProbe;

/// The server's app API without its listener: each call is sealed as the game seals it and goes through the service's
/// own answer, with its session look-up, its handler and its transaction, on the caller's thread. What the relay tells
/// the server of a room (the frames it carried, the views it forwarded, a member's departure) is told through the same
/// handlers that the relay calls, or, `throughRelay`, goes through a real relay by clients of its wire, the relay
/// telling the server as it does. The clock that the rules see is the caller's, and stands still between its moves,
/// so that a match of an hour costs no wall time.
class InProcessServer {
public:
    /// `contentDir` holds the master data; `innings` of a league match, 0 for the master data's.
    InProcessServer(const std::filesystem::path& stateDir, const std::filesystem::path& contentDir, int innings,
                    uint64_t seed, bool throughRelay = false);
    ~InProcessServer();

    struct Member {
        Korvex::Server::LocalServer::Login login;
        uint32_t id = 0;
    };
    /// A registered account at the top level, so that no rank's reward mixes with what its matches pay.
    Member NewAccount(const std::string& name, int team);

    /// The call's answer, or an error with nothing else for one that does not open.
    Engine::Value Call(const Member& member, const std::string& path, const Engine::Value& message);
    template <class Request>
    typename Request::Reply Send(const Member& member, const Request& request) {
        typename Request::Reply reply{};
        const Engine::Value answer =
            Call(member, Request::EntryPoint.partialUrl, Korvex::Network::Message::Pack(request));
        if (!Korvex::Network::Message::Unpack(answer, reply)) reply.Error = Korvex::Network::ErrorCode::ERROR;
        return reply;
    }

    /// The member `peer` (1 the host, 2 the guest) has been given the formed room: through the relay, his client
    /// joins it there.
    void Joined(const Korvex::QuickRoomModel& room, uint8_t peer);
    /// As the relay tells them, of the member `peer` of the room of the session key: through the relay, his client
    /// sends them, the other's reads them, and the call returns once the relay has told the server.
    void Carried(const std::vector<uint8_t>& session, uint8_t peer, uint64_t frames);
    void Told(const std::vector<uint8_t>& session, uint8_t peer, const Korvex::Network::MatchStatus& view);
    void Left(const std::vector<uint8_t>& session, uint8_t peer, int code, bool otherStays);

    int64_t Now() const { return m_Now; }
    void MoveClock(int64_t seconds) { m_Now += seconds; }

    int64_t Money(uint32_t account);
    /// Wins, draws and losses of the league.
    std::array<int, 3> Record(uint32_t account);
    /// The last line that the server logged with `part` in it; empty for none.
    std::string LastLogged(const std::string& part) const;

private:
    std::atomic<int64_t> m_Now;
    /// Waits until the members' clients have heard what they were sent through the relay, and the relay has told the
    /// server of every frame that it forwarded.
    void UntilTold();

    mutable std::mutex m_LogLock;
    std::vector<std::string> m_Log;
    std::unique_ptr<Korvex::Server::ServerKeys> m_Keys;
    std::unique_ptr<Korvex::Server::ApiService> m_Api;
    Engine::ClientSettings m_Settings;
    std::unique_ptr<Korvex::Server::Relay> m_Relay;
    /// A member's client of the relay, and the packets of each type that it has still to hear.
    struct Probe {
        std::unique_ptr<RelayProbe> client;
        std::map<Korvex::Network::PacketType, uint64_t> awaited;
    };
    /// By session key and peer.
    std::map<std::pair<std::vector<uint8_t>, uint8_t>, Probe> m_Probes;
};

}  // namespace Testing
