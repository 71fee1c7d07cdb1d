#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/Accounts.h"
#include "src/net/api/Message.h"
#include "src/net/api/Response.h"

namespace Korvex::Server {

class MasterData;
class ServerRandom;

/// Thrown by a handler to answer with an error code. The call's transaction is rolled back.
struct Refusal {
    Network::ErrorCode code;
    /// Filled into the error's message by the client, as "{0}".
    std::vector<std::string> params = {};
};

/// What a handler works with, inside the call's transaction.
struct CallContext {
    const MasterData& master;
    /// The player state, inside the call's transaction: what the handler writes commits with its answer.
    SQLite::Database& db;
    Accounts& accounts;
    /// The caller's; always there unless the endpoint is open to anyone.
    std::optional<Account> account;
    int64_t now;
    const std::function<void(const std::string&)>& log;
    /// The server's seeded random source, for the rules that it draws.
    ServerRandom& random;
    /// What the caller's own club adds to its players' abilities (`LocalServer::Options::ownClubBonus`).
    int ownClubBonus = 0;
    /// Innings of a league match in place of the master data's (`LocalServer::Options::leagueInnings`); 0 for those.
    int leagueInnings = 0;
    /// The full address of the real-time relay, once it runs; empty for the default.
    std::string relayUrl = {};
};

enum class Access { SignedIn, Anyone };

/// The endpoints that the server implements, by path.
class Router {
public:
    struct Route {
        Access access;
        /// From the decoded request, or nil, to the response.
        std::function<Engine::Value(CallContext&, const Engine::Value&)> handle;
    };

    template <class Request, class Reply>
    void Add(const std::string& path, Reply (*handler)(CallContext&, const Request&), Access access) {
        m_Routes[Rooted(path)] = {access, [handler](CallContext& call, const Engine::Value& message) {
                                      Reply reply = handler(call, Read<Request>(message));
                                      reply.Now = call.now;
                                      return Network::Message::Pack(reply);
                                  }};
    }

    /// The path is that of the request, or that of the response for a handler whose request is a bare Network::Api.
    template <class Request, class Reply>
    void Add(Reply (*handler)(CallContext&, const Request&), Access access = Access::SignedIn) {
        if constexpr (requires { Request::EntryPoint; }) {
            Add(Request::EntryPoint.partialUrl, handler, access);
        } else {
            Add(Reply::EntryPoint.partialUrl, handler, access);
        }
    }

    /// Null for an endpoint that is not implemented.
    const Route* Find(const std::string& path) const {
        const auto route = m_Routes.find(path);
        return route != m_Routes.end() ? &route->second : nullptr;
    }

private:
    /// Refuses at the first member of the wrong type.
    class StrictReader final : public Engine::ReadContext {
    public:
        StrictReader() : ReadContext(Engine::Style::Wire) {}

    private:
        void Report(const Engine::Value&, const std::string&) override {
            throw Refusal{Network::ErrorCode::INVALID_FORMAT};
        }
    };

    template <class Request>
    static Request Read(const Engine::Value& message) {
        Request request;
        StrictReader reader;
        Engine::ReadValue(message, request, reader);
        return request;
    }

    static std::string Rooted(const std::string& path) { return path.starts_with('/') ? path : '/' + path; }

    std::map<std::string, Route> m_Routes;
};

}  // namespace Korvex::Server
