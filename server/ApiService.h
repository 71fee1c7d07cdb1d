#pragma once

#include <array>
#include <atomic>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/ClientSettings.h"
#include "server/HttpsListener.h"
#include "server/LocalServer.h"
#include "server/MasterData.h"
#include "server/Router.h"
#include "server/ServerRandom.h"
#include "server/referee/Referees.h"
#include "server/relay/Relay.h"
#include "server/state/StateDatabase.h"

namespace Korvex::Network {
class Cipher;
}

namespace Korvex::Server {

class ServerKeys;
struct PreparedAccount;

/// Answers app-API calls: finds the session, opens the body, runs the handler in a transaction and seals its reply.
/// Safe on any thread.
class ApiService {
public:
    using Logger = std::function<void(const std::string&)>;

    /// Throws std::runtime_error. The handlers judge real-time matches by `referees`, if there are any.
    ApiService(const ServerKeys& keys, const LocalServer::Options& options, Logger log, Referees* referees = nullptr);

    /// A `forcedError` other than NO_ERROR is answered in place of running the handler.
    Engine::HttpResponse Answer(const Incoming& request, Network::ErrorCode forcedError);
    LocalServer::Login PrepareAccount(const std::string& name, int teamId);
    /// Registers the account as a player would and gives it what the description says.
    LocalServer::Login PrepareAccount(const PreparedAccount& description);
    int GivePresent(const LocalServer::TestPresent& present);
    int64_t CardCount(uint32_t accountId);
    /// Whether the endpoint's calls do their work once when they are sent again (`Router::Add` with a copy key).
    bool DoesWorkOnce(const std::string& path) const {
        const Router::Route* route = m_Router.Find(path);
        return route != nullptr && route->keepsAnswers;
    }
    /// Matching answers name this relay address from now on.
    void SetRelayUrl(std::string url);
    /// The relay whose members' places the handlers end where a member's match cannot go on; none ends nothing.
    void SetRelay(Relay* relay) { m_Relay = relay; }
    /// The open room of a session key, as the relay needs it.
    std::optional<RelayRoom> FindRelayRoom(const std::vector<uint8_t>& sessionKey);
    /// The relay saw a member of the room of a session key go (peer 1 the host, 2 the guest): what that decides of
    /// the room's match is applied.
    void MemberLeft(const std::vector<uint8_t>& sessionKey, uint8_t peer, int code, bool otherStays);
    /// The relay has carried `frames` more frames of a member of the room of a session key to the other member.
    void MemberCarried(const std::vector<uint8_t>& sessionKey, uint8_t peer, uint64_t frames);
    /// The relay forwarded a member's view of the match, or his give-up, to the other member.
    void MemberTold(const std::vector<uint8_t>& sessionKey, uint8_t peer, const RelayTold& told);
    /// The verdicts given so far, in order, in the room of that session key and id, where it still runs: formed and
    /// not ended. None for a room that has ended, or is not that one.
    std::optional<std::vector<Referees::Given>> RunningRoomVerdicts(const std::vector<uint8_t>& sessionKey,
                                                                    uint64_t roomId);
    /// Of the rooms of these session keys, those whose results are booked (they have ended, or were given up before
    /// their match) and those of no room: nothing is asked of their tapes any more.
    std::vector<std::vector<uint8_t>> BookedRooms(const std::vector<std::vector<uint8_t>>& sessionKeys);
    /// Books, in one transaction a room, the give-up of each member by whose conduct the referee of the room of one
    /// of these session keys lost its league match, where neither member's result nor leave has booked it yet: once.
    void BookConductLosses(const std::vector<std::vector<uint8_t>>& sessionKeys);
    /// The account's league matches won, drawn and lost.
    std::array<int, 3> LeagueRecord(uint32_t accountId);
    TeamLines::Sum TeamLine(uint32_t accountId, int matches);
    LocalServer::PitchersOfRecord LatestPitchersOfRecord(uint32_t accountId);
    /// The account's gold, given and paid.
    int64_t Gold(uint32_t accountId);
    int64_t Money(uint32_t accountId);
    std::optional<int64_t> QuestHighScore(uint32_t accountId, uint32_t stageId);
    std::optional<int> CardLevel(uint32_t accountId, uint64_t cardId);
    void MoveClock(int64_t seconds) { m_ClockOffset += seconds; }

private:
    /// The moment that the server's rules see: the wall clock, or the one of the options, moved by the offset.
    int64_t Now() const {
        return (m_Clock ? m_Clock() : static_cast<int64_t>(std::time(nullptr))) + m_ClockOffset.load();
    }

    struct Reply {
        int status;
        Engine::Value message;
    };

    /// Sets `cipher` to the session's as soon as that is known.
    Reply Dispatch(const Incoming& request, Network::ErrorCode forcedError, Network::Cipher& cipher);
    Reply Reject(const Incoming& request, int status, Network::ErrorCode code, const std::string& reason) const;
    /// Waits for what the route's call needs before its transaction, outside any lock of the state.
    /// Runs what the call waits for ahead of its transaction; the relay's time of the caller's room as it came, where
    /// it waited for the room's referee.
    std::optional<int64_t> Await(const Router::Route& route, const std::string& token, const Engine::Value& message);
    CallContext NewCall();
    std::string RelayUrl();

    const ServerKeys& m_Keys;
    /// Only the cipher's part.
    Engine::ClientSettings m_CipherSettings;
    Logger m_Log;
    MasterData m_Master;
    StateDatabase m_State;
    Accounts m_Accounts;
    int m_OwnClubBonus = 0;
    int m_LeagueInnings = 0;
    std::mutex m_RelayUrlLock;
    std::string m_RelayUrl;
    ServerRandom m_Random;
    std::atomic<int64_t> m_ClockOffset = 0;
    std::function<int64_t()> m_Clock;
    decltype(LocalServer::Options::calls) m_Calls;
    Referees* m_Referees = nullptr;
    std::atomic<Relay*> m_Relay = nullptr;
    Router m_Router;
};

}  // namespace Korvex::Server
