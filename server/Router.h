#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "server/Accounts.h"
#include "server/state/KeptAnswers.h"
#include "src/net/api/Message.h"
#include "src/net/api/Response.h"

namespace Korvex::Server {

class MasterData;
class ServerRandom;
class Referees;
class Relay;

/// Thrown by a handler to answer with an error code. The call's transaction is rolled back.
struct Refusal {
    Network::ErrorCode code;
    /// Filled into the error's message by the client, as "{0}".
    std::vector<std::string> params = {};
    /// Which rule refused the call, for the server's log only: never sent.
    std::string rule = {};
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
    /// The server's secret behind the relay's address of each member of a room (`ServerKeys::MemberKey`).
    std::string relayMemberKey = {};
    /// The referees of the real-time rooms; null where the server has none.
    Referees* referees = nullptr;
    /// The real-time relay, whose members' places a handler may end; null where the server has none.
    Relay* relay = nullptr;
    /// The relay's time of the caller's room, in the milliseconds of its tape, as the call came, where it waited
    /// ahead of its transaction for the room's referee; none otherwise.
    std::optional<int64_t> relayArrival = {};
};

enum class Access { SignedIn, Anyone };

/// How a call that grants, spends or moves the player's state knows a copy of itself, sent again with the same body
/// by the game's retry after its answer was lost. The key is made from the request and the player's state inside the
/// call's transaction, once before the handler and once after it. A call whose key before finds an answer kept under
/// it is answered with that answer and does nothing more; a call that changed the state keeps its answer under its
/// key after, an answer with an error among them (a refused draw still moves its token on). So the key must tell a copy
/// from a deliberate new call with the same body: an id that the call uses up (a play token, the cards sold), or what
/// the request says of the state (`nowGold`, a day) beside the state that the first call left. None: the call is no
/// copy and its answer is not kept.
template <class Request>
using CopyKey = std::optional<std::string> (*)(const CallContext&, const Request&);

/// The parts of copy keys.
namespace CopyKeys {

/// A digest of the request as it came.
template <class Request>
std::string Body(const Request& request) {
    return Engine::Text::ToHex(
        Engine::Crypto::Sha256(Engine::AsBytes(Engine::EncodeMessagePack(Network::Message::Pack(request)))));
}

/// The key of a call whose body names ids that the call uses up, never to be used again (the cards sold, the
/// materials of a power-up): the body alone.
template <class Request>
std::optional<std::string> UsedUp(const CallContext&, const Request& request) {
    return Body(request);
}

/// The key of a call that carries an id that the game makes for each call that the user asks for (`requestId`), and
/// that its retry sends again: the body. Without one, every call is a new one.
template <class Request>
std::optional<std::string> ById(const CallContext&, const Request& request) {
    if (request.requestId.empty()) return std::nullopt;
    return Body(request);
}

}  // namespace CopyKeys

/// What a call must wait for before its transaction, such as a referee's word on the play that it reports: found
/// from the request and the player's state inside a short transaction of its own, which commits, and waited for once
/// it has ended, holding up no other call. None where there is nothing to wait for; the handler then runs as ever, and
/// must answer rightly whether or not the wait ended in what it waited for.
template <class Request>
using Ahead = std::function<void()> (*)(CallContext&, const Request&);

/// The endpoints that the server implements, by path.
class Router {
public:
    struct Route {
        Access access;
        /// From the decoded request, or nil, to the response.
        std::function<Engine::Value(CallContext&, const Engine::Value&)> handle;
        /// Whether a copy of the call is answered as the first was (`CopyKey`).
        bool keepsAnswers = false;
        /// What the call waits for before its transaction (`Ahead`); empty for none.
        std::function<std::function<void()>(CallContext&, const Engine::Value&)> ahead = {};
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

    /// A call of a signed-in caller that does its work once: a copy sent after a lost answer is answered as the first
    /// was, and changes nothing.
    template <class Request, class Reply>
    void Add(Reply (*handler)(CallContext&, const Request&), CopyKey<Request> key) {
        std::string path;
        if constexpr (requires { Request::EntryPoint; }) {
            path = Rooted(Request::EntryPoint.partialUrl);
        } else {
            path = Rooted(Reply::EntryPoint.partialUrl);
        }
        m_Routes[path] = {
            Access::SignedIn,
            [handler, key, path](CallContext& call, const Engine::Value& message) {
                const Request request = Read<Request>(message);
                const uint32_t user = call.account->id;
                if (const std::optional<std::string> before = key(call, request)) {
                    if (const std::optional<std::string> kept = KeptAnswers::Find(call.db, user, path, *before)) {
                        Reply again;
                        Network::Message::Unpack(Engine::DecodeMessagePack(*kept), again);
                        again.Now = call.now;
                        call.log("answered a copy of " + path + " as its first");
                        return Network::Message::Pack(again);
                    }
                }
                const int changes = KeptAnswers::ChangeCount(call.db);
                Reply reply = handler(call, request);
                reply.Now = call.now;
                Engine::Value answer = Network::Message::Pack(reply);
                if (KeptAnswers::ChangeCount(call.db) != changes) {
                    if (const std::optional<std::string> after = key(call, request)) {
                        KeptAnswers::Keep(call.db, user, path, *after, Engine::EncodeMessagePack(answer), call.now);
                    }
                }
                return answer;
            },
            true};
    }

    /// Gives the route of the request's path, added before, what its calls wait for ahead of their transaction.
    template <class Request>
    void AddAhead(Ahead<Request> ahead) {
        Route& route = m_Routes.at(Rooted(Request::EntryPoint.partialUrl));
        route.ahead = [ahead](CallContext& call, const Engine::Value& message) {
            return ahead(call, Read<Request>(message));
        };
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
