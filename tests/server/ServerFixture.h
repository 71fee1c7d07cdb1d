#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpMessage.h"
#include "server/LocalServer.h"
#include "src/net/api/Message.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// A local server on its own state and content folders, reached over real HTTPS through the game's HTTP client.
class ServerTest : public EngineTest {
protected:
    ServerTest();
    ~ServerTest() override;

    /// Under the default host name unless given another, with the given bonus for the players' own clubs. Its draws
    /// repeat from the seed, the same at each start, so that tests can count on them; none seeds them afresh.
    void StartServer(const std::string& hostName = {}, int ownClubBonus = 0, std::optional<uint64_t> seed = 1);
    /// As a kill would leave it, minus the kill: the next start reads the same state folder.
    void StopServer();
    /// Starts the server again on a clock that stands still at the present second, so that only `MoveClock` moves
    /// what its rules see: a limit tested one second short of its end is not crossed by the wall clock's next tick.
    void RestartOnStillClock();
    /// Changes the options of every start from now on, after the fixture's own.
    void AdjustServerOptions(std::function<void(Korvex::Server::LocalServer::Options&)> adjust) {
        m_Adjust = std::move(adjust);
    }
    Korvex::Server::LocalServer& Server() { return *m_Server; }
    /// The referee program of the servers started from now on; none by default.
    void SetRefereeProgram(std::filesystem::path program) { m_RefereeProgram = std::move(program); }

    const std::filesystem::path& StateDirectory() const { return m_StateDirectory; }
    const std::filesystem::path& ContentDirectory() const { return m_ContentDirectory; }

    /// The server's log so far.
    std::vector<std::string> ServerLog() const;
    bool ServerLogged(const std::string& textPart) const;

    /// A request to the app's origin: `path` is appended as given.
    Engine::HttpResponse Fetch(const std::string& path, Engine::HttpMethod method = Engine::HttpMethod::Get,
                               Engine::Bytes body = {}, const std::string& cookies = {});

    /// Sends an API call as the client would, under the login's key or the default one, and opens the answer.
    std::optional<Engine::Value> Call(const std::string& path, const Engine::Value& message,
                                      const std::optional<Korvex::Server::LocalServer::Login>& login,
                                      Engine::HttpResponse* raw = nullptr);

    template <class Request>
    typename Request::Reply Send(const Request& request,
                                 const std::optional<Korvex::Server::LocalServer::Login>& login) {
        typename Request::Reply reply{};
        const auto message = Call(Request::EntryPoint.partialUrl, Korvex::Network::Message::Pack(request), login);
        EXPECT_TRUE(message.has_value()) << Request::EntryPoint.partialUrl << " gave no readable answer";
        if (message) {
            EXPECT_TRUE(Korvex::Network::Message::Unpack(*message, reply));
        }
        return reply;
    }

    /// Reports a league match in the room against its computer-run user, or against the computer that plays the side
    /// of the room's other member, as the player's client does, pitch by pitch:
    /// three at-bats of one out in each half of the first `innings` innings (all of the room's for -1), the player's
    /// side scoring `runs` by as many solo home runs before its first out and the other side `opponentRuns`, and lets
    /// `secondsPerPitch` pass for each.
    void PlayAgainstComputer(const Korvex::Server::LocalServer::Login& login, const Korvex::QuickRoomModel& room,
                             int runs, int opponentRuns, int innings = -1, int secondsPerPitch = 8);

private:
    std::filesystem::path m_StateDirectory;
    std::filesystem::path m_ContentDirectory;
    std::unique_ptr<Korvex::Server::LocalServer> m_Server;
    std::optional<int64_t> m_StillSeconds;
    std::filesystem::path m_RefereeProgram;
    std::function<void(Korvex::Server::LocalServer::Options&)> m_Adjust;
    mutable std::mutex m_LogMutex;
    std::vector<std::string> m_ServerLog;
};

}  // namespace Testing
