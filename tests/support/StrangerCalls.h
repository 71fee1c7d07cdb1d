#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/host/ClientSettings.h"
#include "engine/net/HttpMessage.h"
#include "engine/reflect/Value.h"
#include "server/LocalServer.h"
#include "src/data/records/PvpRecords.h"
#include "src/net/api/Message.h"
#include "tests/support/RelayProbe.h"

namespace Testing {

/// What a client of our own says to a server and its relay, as the game's client would say it, over the real HTTPS
/// calls and the real relay: the strangers' tests and the drivers' flooders speak through these.
using StrangerLogin = Korvex::Server::LocalServer::Login;

/// Sends an API call to the server of `settings` as the client would, under the login's key or, with none, the
/// default one, and opens the answer: none where it cannot be read. The host's settings name the certificate to trust.
std::optional<Engine::Value> CallApi(const Engine::ClientSettings& settings, const std::string& path,
                                     const Engine::Value& message, const std::optional<StrangerLogin>& login,
                                     Engine::HttpResponse* raw = nullptr);

/// The same for a request of the game's messages: its usual answer, none where it cannot be read.
template <class Request>
std::optional<typename Request::Reply> SendApi(const Engine::ClientSettings& settings, const Request& request,
                                               const std::optional<StrangerLogin>& login) {
    const auto message =
        CallApi(settings, std::string(Request::EntryPoint.partialUrl), Korvex::Network::Message::Pack(request), login);
    typename Request::Reply reply{};
    if (!message || !Korvex::Network::Message::Unpack(*message, reply)) return std::nullopt;
    return reply;
}

/// A league room of two members, matched by their polls: the host polls, the guest, then the host again. The room
/// as each was answered it, the host's first; none where either still waits.
using FormedRoom = std::pair<std::shared_ptr<Korvex::QuickRoomModel>, std::shared_ptr<Korvex::QuickRoomModel>>;
std::optional<FormedRoom> FormLeagueRoom(const Engine::ClientSettings& settings, const StrangerLogin& host,
                                         const StrangerLogin& guest);

/// The member's peer id in the room that he was answered: 1 for its host, 2 for its guest.
uint8_t PeerOf(const Korvex::QuickRoomModel& room);

/// A client of the relay of `settings` on the member's own address of `room`, not yet joined; none where the
/// settings name no relay. With `smallWindow` its socket holds little of what it has not read, as a slow link does.
/// Throws std::runtime_error where the relay cannot be reached.
std::unique_ptr<RelayProbe> ProbeRoom(const Engine::ClientSettings& settings, const Korvex::QuickRoomModel& room,
                                      bool smallWindow = false);

}  // namespace Testing
