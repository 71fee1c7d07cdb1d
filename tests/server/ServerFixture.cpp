#include "tests/server/ServerFixture.h"

#include <algorithm>

#include "engine/host/DesktopHost.h"
#include "engine/net/HttpClient.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/transport/Envelope.h"
#include "tests/server/MasterFixture.h"

namespace Testing {

namespace Envelope = Korvex::Network::Envelope;

ServerTest::ServerTest()
    : m_StateDirectory(TempDirectory() / "state"), m_ContentDirectory(TempDirectory() / "content") {
    static const Engine::Value tables = ReadMasterTables();
    WriteMasterFile(m_ContentDirectory, tables);
    StartServer();
}

ServerTest::~ServerTest() {
    StopServer();
    Engine::Host::Install(nullptr);
}

void ServerTest::StartServer(const std::string& hostName, int ownClubBonus) {
    Korvex::Server::LocalServer::Options options{
        .stateDir = m_StateDirectory, .contentDir = m_ContentDirectory, .log = [this](const std::string& line) {
            const std::scoped_lock lock(m_LogMutex);
            m_ServerLog.push_back(line);
        }};
    options.ownClubBonus = ownClubBonus;
    if (!hostName.empty()) options.hostName = hostName;
    m_Server = std::make_unique<Korvex::Server::LocalServer>(std::move(options));
    Engine::Host::Install(
        std::make_shared<Engine::DesktopHost>(Engine::DesktopHost::Options{.settings = m_Server->Settings()}));
}

void ServerTest::StopServer() {
    m_Server.reset();
}

std::vector<std::string> ServerTest::ServerLog() const {
    const std::scoped_lock lock(m_LogMutex);
    return m_ServerLog;
}

bool ServerTest::ServerLogged(const std::string& textPart) const {
    const std::scoped_lock lock(m_LogMutex);
    return std::ranges::any_of(m_ServerLog,
                               [&](const std::string& line) { return line.find(textPart) != std::string::npos; });
}

Engine::HttpResponse ServerTest::Fetch(const std::string& path, Engine::HttpMethod method, Engine::Bytes body,
                                       const std::string& cookies) {
    Engine::HttpRequest request{.url = m_Server->Settings().appUrl + path, .method = method, .body = std::move(body)};
    if (!cookies.empty()) {
        request.headers.emplace_back("Cookie", cookies);
    }
    if (!request.body.empty()) {
        request.headers.emplace_back(Envelope::kContentTypeHeader, Envelope::kCipherContentType);
    }
    return Engine::HttpClient::Perform(request);
}

std::optional<Engine::Value> ServerTest::Call(const std::string& path, const Engine::Value& message,
                                              const std::optional<Korvex::Server::LocalServer::Login>& login,
                                              Engine::HttpResponse* raw) {
    const Korvex::Network::Cipher cipher(m_Server->Settings(),
                                         login ? Engine::AsBytes(login->hash) : Engine::ByteView());
    Engine::HttpRequest request{.url = m_Server->Settings().appUrl + path, .method = Engine::HttpMethod::Post};
    if (login) {
        request.headers.emplace_back("Cookie", std::string(Korvex::NetworkManager::COOKIE_KEY_PT) + '=' + login->token);
    }
    Envelope::GenerateRequestData(message, Korvex::Network::ContentsType::CIPHER, cipher, request);
    const Engine::HttpResponse response = Engine::HttpClient::Perform(request);
    if (raw) {
        *raw = response;
    }
    return Envelope::DecodeResponse(response, Korvex::Network::ContentsType::CIPHER, cipher);
}

}  // namespace Testing
