#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/host/DesktopHost.h"
#include "engine/net/HttpClient.h"
#include "server/LocalServer.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/transport/Call.h"
#include "src/net/api/transport/Cipher.h"
#include "src/net/api/transport/Envelope.h"

namespace Korvex {
namespace {

namespace fs = std::filesystem;
namespace Envelope = Network::Envelope;

/// The server's draws repeat from one run of the benchmarks to the next.
constexpr uint64_t kSeed = 1;

/// The user download of a new account as the local server sends it, with the settings and key to read it.
struct Download {
    Engine::HttpResponse answer;
    Engine::ClientSettings settings;
    std::string hash;
};

Download FetchDownload() {
    const fs::path stateDir = fs::temp_directory_path() / ("korvex-api-bench-" + std::to_string(getpid()));
    const fs::path contentDir = fs::canonical("/proc/self/exe").parent_path().parent_path() / "content";
    Download download;
    {
        Server::LocalServer server({.stateDir = stateDir, .contentDir = contentDir, .seed = kSeed});
        const Server::LocalServer::Login login = server.PrepareAccount("bench", 1);
        download.settings = server.Settings();
        download.hash = login.hash;
        Engine::Host::Install(
            std::make_shared<Engine::DesktopHost>(Engine::DesktopHost::Options{.settings = download.settings}));
        Engine::HttpRequest request{
            .url = download.settings.appUrl + UserRequest::EntryPoint.partialUrl,
            .method = Engine::HttpMethod::Post,
            .headers = {{"Cookie", std::string(NetworkManager::COOKIE_KEY_PT) + "=" + login.token}},
            .timeoutSeconds = 30};
        Envelope::GenerateRequestData(Network::Message::Pack(UserRequest()), Network::ContentsType::CIPHER,
                                      Network::Cipher(download.settings, Engine::AsBytes(login.hash)), request);
        download.answer = Engine::HttpClient::Perform(request);
        Engine::Host::Install(nullptr);
    }
    fs::remove_all(stateDir);
    return download;
}

/// What the HTTP client's thread does with the answer of the user download.
void DecryptVerifyAndDecodeTheUserDownload(benchmark::State& state) {
    static const Download download = FetchDownload();
    if (!download.answer.IsSuccess()) {
        state.SkipWithError(("no user download: " + download.answer.message).c_str());
        return;
    }
    const Network::Cipher cipher(download.settings, Engine::AsBytes(download.hash));
    size_t configs = 0;
    for (auto _ : state) {
        const auto message = Envelope::DecodeResponse(download.answer, Network::ContentsType::CIPHER, cipher);
        if (!message) {
            state.SkipWithError("the user download does not decode");
            return;
        }
        const auto response = std::static_pointer_cast<UserResponse>(Network::Call::Read<UserResponse>(*message));
        configs = response->c.size();
        benchmark::DoNotOptimize(response);
    }
    state.counters["body_kB"] = static_cast<double>(download.answer.body.size()) / 1024.0;
    state.counters["configs"] = static_cast<double>(configs);
}
BENCHMARK(DecryptVerifyAndDecodeTheUserDownload)->Unit(benchmark::kMillisecond);

/// One small GET from the local server after another, as the game makes them: over the connection that the last one
/// left open, or with a TLS handshake each when the server closes it.
void OneSmallRequestAfterAnother(benchmark::State& state) {
    const fs::path stateDir = fs::temp_directory_path() / ("korvex-get-bench-" + std::to_string(getpid()));
    const fs::path contentDir = fs::canonical("/proc/self/exe").parent_path().parent_path() / "content";
    {
        Server::LocalServer server({.stateDir = stateDir, .contentDir = contentDir, .seed = kSeed});
        Engine::Host::Install(
            std::make_shared<Engine::DesktopHost>(Engine::DesktopHost::Options{.settings = server.Settings()}));
        const Engine::HttpRequest request{.url = server.Settings().imageUrl + "assets/540/a/a", .timeoutSeconds = 30};
        for (auto _ : state) {
            const Engine::HttpResponse answer = Engine::HttpClient::Perform(request);
            if (!answer.IsSuccess()) {
                state.SkipWithError(("no answer: " + answer.message).c_str());
                break;
            }
            benchmark::DoNotOptimize(answer.body.data());
        }
        Engine::Host::Install(nullptr);
    }
    fs::remove_all(stateDir);
}
BENCHMARK(OneSmallRequestAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Korvex
