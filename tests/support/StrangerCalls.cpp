/*
 * Lets a test or driver act as a client of its own towards a server and its relay. CallApi carries
 * every call: one cipher seals the request and opens the answer, and a login adds its key and its
 * cookie. FormLeagueRoom brings two logins into one room through such calls, and a room from its
 * answers then gives ProbeRoom the keys and token for a relay client.
 */
#include "tests/support/StrangerCalls.h"

#include <regex>

#include "engine/net/HttpClient.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/net/api/transport/Cipher.h"
#include "src/net/api/transport/Envelope.h"

namespace Testing {

namespace Envelope = Korvex::Network::Envelope;

std::optional<Engine::Value> CallApi(const Engine::ClientSettings& settings, const std::string& path,
                                     const Engine::Value& message, const std::optional<StrangerLogin>& login,
                                     Engine::HttpResponse* raw) {
    const Korvex::Network::Cipher cipher(settings, login ? Engine::AsBytes(login->hash) : Engine::ByteView());
    Engine::HttpRequest request{.url = settings.appUrl + path, .method = Engine::HttpMethod::Post};
    if (login) {
        request.headers.emplace_back("Cookie", std::string(Korvex::NetworkManager::COOKIE_KEY_PT) + '=' + login->token);
    }
    Envelope::GenerateRequestData(message, Korvex::Network::ContentsType::CIPHER, cipher, request);
    const Engine::HttpResponse response = Engine::HttpClient::Perform(request);
    // Filled before the answer is opened, so a caller can still look at the status and body of an
    // answer that cannot be decoded.
    if (raw) {
        *raw = response;
    }
    return Envelope::DecodeResponse(response, Korvex::Network::ContentsType::CIPHER, cipher);
}

std::optional<FormedRoom> FormLeagueRoom(const Engine::ClientSettings& settings, const StrangerLogin& host,
                                         const StrangerLogin& guest) {
    SendApi(settings, Korvex::BattleMatchingAutoRequest{}, host);
    // The host's first answer came before the guest had polled, so it is dropped; the second poll
    // is the one that can name the pair's room.
    const auto guestAnswer = SendApi(settings, Korvex::BattleMatchingAutoRequest{}, guest);
    const auto hostAnswer = SendApi(settings, Korvex::BattleMatchingAutoRequest{}, host);
    if (!guestAnswer || !hostAnswer || !guestAnswer->quickRoom || !hostAnswer->quickRoom ||
        guestAnswer->quickRoom->IsWaiting() || hostAnswer->quickRoom->IsWaiting()) {
        return std::nullopt;
    }
    return FormedRoom{hostAnswer->quickRoom, guestAnswer->quickRoom};
}

uint8_t PeerOf(const Korvex::QuickRoomModel& room) {
    // Whatever is not the guest's type counts as the host, so 1 is also the answer for a type that
    // is neither.
    return room.type != static_cast<uint8_t>(Korvex::QuickRoomModel::HostType::Guest) ? 1 : 2;
}

std::unique_ptr<RelayProbe> ProbeRoom(const Engine::ClientSettings& settings, const Korvex::QuickRoomModel& room,
                                      bool smallWindow) {
    std::smatch port;
    // The port is the digits between a colon and a slash: ":8443/" gives 8443, while the colon of
    // "://" has no digit after it and is passed over. A text without such a part, an empty one
    // included, yields no probe.
    if (!std::regex_search(settings.relayUrl, port, std::regex(R"(:(\d+)/)"))) return nullptr;
    const std::string hostName = std::regex_replace(settings.appUrl, std::regex("^https://"), "");
    // The token is what follows the relay's URL and one separator in the node's address: with a
    // URL of 20 characters it begins at index 20 + 1 = 21.
    return std::make_unique<RelayProbe>(
        std::stoi(port[1]), hostName,
        RelayProbe::Room{room.quickRoomId, room.s, room.c, room.h, room.nodeHost.substr(settings.relayUrl.size() + 1)},
        smallWindow);
}

}  // namespace Testing
