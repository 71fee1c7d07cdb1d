/*
 * Gives API tests a real client and a real local server, with recorded dialogs in place of
 * screens. The constructor starts the server on folders of its own, installs a host with that
 * server's settings and then builds the managers, so requests travel the whole way through
 * transport, cipher and signature. Dialogs wait in FakeDialogs until a test presses a button.
 * Sign, Encrypt and Answer use the server's own keys, which lets a test forge an answer that the
 * client accepts.
 */
#include "tests/net/ApiClientFixture.h"

#include <unistd.h>

#include "engine/reflect/Encoding.h"
#include "server/ServerKeys.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/net/api/transport/Cipher.h"
#include "src/net/api/transport/Envelope.h"
#include "tests/server/MasterFixture.h"

namespace Testing {

using Korvex::Network::ErrorCode;
namespace Envelope = Korvex::Network::Envelope;

// A second dialog fails the test but still replaces the waiting callback, so the first one's
// answer is then never run.
void FakeDialogs::Open(Shown dialog, Answer onResult) {
    EXPECT_FALSE(m_Open) << "a second error dialog over an open one: " << dialog.kind;
    shown.push_back(std::move(dialog));
    m_Open = std::move(onResult);
}

void FakeDialogs::Press(bool yes) {
    ASSERT_TRUE(m_Open) << "no dialog is open";
    // The callback is taken out before it runs, so it may open the next dialog itself without
    // meeting the check in Open.
    std::exchange(m_Open, nullptr)(yes);
}

std::string FakeDialogs::Describe(const Shown& dialog) {
    return dialog.kind + " " + std::to_string(static_cast<int>(dialog.code)) + (dialog.yesNo ? " yes/no: " : " ok: ") +
           dialog.text;
}

std::vector<std::string> FakeDialogs::Described() const {
    std::vector<std::string> described;
    for (const Shown& dialog : shown) {
        described.push_back(Describe(dialog));
    }
    return described;
}

void FakeDialogs::ShowErrorDialog(ErrorCode code, const std::vector<std::string>& params, bool yesNo, Answer onResult) {
    std::string text;
    for (const std::string& param : params) {
        // Each parameter ends with a semicolon: "a" and "b" give "a;b;", and an empty list gives
        // empty text.
        text += param + ";";
    }
    Open({"error", text, code, yesNo}, std::move(onResult));
}

void FakeDialogs::ShowErrorDialog(const std::string& message, bool yesNo, Answer onResult) {
    Open({"message", message, ErrorCode::NO_ERROR, yesNo}, std::move(onResult));
}

void FakeDialogs::ShowRetryDialog(ErrorCode code, Answer onResult) {
    Open({"retry", "", code, false}, std::move(onResult));
}

void FakeDialogs::ShowErrorSupportDialog(const std::string& message, Engine::Action onClose) {
    // This dialog has a single way out, so Press closes it with either value.
    Open({"support", message, ErrorCode::NO_ERROR, false}, [onClose](bool) { onClose(); });
}

void FakeDialogs::ShowWebViewErrorDialog(const std::string& url, const std::string& title, Engine::Action onClose) {
    Open({"webview", url + " " + title, ErrorCode::NO_ERROR, false}, [onClose](bool) { onClose(); });
}

// Empties the caller's queue, keeping the order of the texts, before it reports completion. The
// callback runs within this call and finds the queue empty.
void FakeDialogs::OpenPopups(Korvex::GlobalDataManager::PopupQueue& queue, Engine::Action onComplete) {
    for (; !queue.empty(); queue.pop()) {
        popups.push_back(queue.front()->m);
    }
    onComplete();
}

void FakeDialogs::ShowConnectingScreen() {
    connecting = true;
    // Hiding the screen does not lower this count, so a test can tell that the screen was shown
    // after it has gone.
    ++connectingShownCount;
}

namespace {

/// The server's draws repeat from one run of the tests to the next.
constexpr uint64_t kSeed = 1;

/// The game's master tables, read once for all the tests of a run.
std::filesystem::path Content(const std::filesystem::path& folder) {
    static const Engine::Value tables = ReadMasterTables();
    WriteMasterFile(folder, tables);
    return folder;
}

/// A server's state folder with its keys, made once for all the tests of a run: making keys is slow.
std::filesystem::path State(const std::filesystem::path& folder) {
    // The folder member is initialised before the constructor's body runs, although it is declared
    // below it. The process id in its name keeps test processes that run side by side apart, and
    // the first removal clears what an earlier process with the same id may have left.
    struct Prepared {
        Prepared() {
            std::filesystem::remove_all(folder);
            const Korvex::Server::ServerKeys keys(folder);
        }
        ~Prepared() { std::filesystem::remove_all(folder); }

        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("korvex-api-test-keys-" + std::to_string(getpid()));
    };
    static const Prepared prepared;
    // Each test works on a copy, so what its server writes does not reach the keys shared by the
    // others.
    std::filesystem::copy(prepared.folder, folder, std::filesystem::copy_options::recursive);
    return folder;
}

}  // namespace

// State and Content fill their folders while the options are being built, so keys and tables are
// in place before the server opens them.
ApiClientTest::ApiClientTest()
    : m_Server(std::make_unique<Korvex::Server::LocalServer>(
          Korvex::Server::LocalServer::Options{.stateDir = State(TempDirectory() / "server"),
                                               .contentDir = Content(TempDirectory() / "content"),
                                               .seed = kSeed})) {
    UseSettings(m_Server->Settings());
    BuildClient();
}

void ApiClientTest::BuildClient() {
    auto dialogs = std::make_unique<FakeDialogs>();
    // Taken before the move below, which hands ownership to ApiDialogs. The pointer holds only as
    // long as these dialogs stay installed.
    m_Dialogs = dialogs.get();
    Korvex::ApiDialogs::Install(std::move(dialogs));

    const Engine::Ref<Engine::SceneObject> system = Engine::SceneObject::Create("System");
    system->AddComponent<Korvex::AppSceneManager>();
    m_Time = system->AddComponent<Korvex::TimeManager>();
    m_Data = system->AddComponent<Korvex::GlobalDataManager>();
    m_Network = system->AddComponent<Korvex::NetworkManager>();
    m_Api = system->AddComponent<Korvex::AppNetworkManager>();
    RunFrames(1);
}

void ApiClientTest::RestartServer() {
    // The old server must be gone before the new one opens the same state folder; assigning alone
    // would build the new one first. State and Content are not called again, so keys and data
    // carry over.
    m_Server.reset();
    m_Server = std::make_unique<Korvex::Server::LocalServer>(Korvex::Server::LocalServer::Options{
        .stateDir = TempDirectory() / "server", .contentDir = TempDirectory() / "content", .seed = kSeed});
    UseSettings(m_Server->Settings());
}

ApiClientTest::~ApiClientTest() {
    m_Server.reset();
    Engine::Host::Install(nullptr);
}

void ApiClientTest::UseSettings(const Engine::ClientSettings& settings) {
    Engine::Host::Install(std::make_shared<Engine::DesktopHost>(Engine::DesktopHost::Options{.settings = settings}));
}

std::string ApiClientTest::Sign(Engine::ByteView plain) const {
    // Reads the keys from the server's state folder, so the signature is one that the client
    // accepts.
    return Korvex::Server::ServerKeys(TempDirectory() / "server").Sign(plain);
}

Engine::Bytes ApiClientTest::Encrypt(Engine::ByteView plain) const {
    return Korvex::Network::Cipher(m_Server->Settings()).Encrypt(plain);
}

std::function<void(Engine::HttpResponse&)> ApiClientTest::Answer(const Engine::Value& message, int status) const {
    const std::string plain = Engine::EncodeMessagePack(message);
    // The signature covers the packed message itself, not the enciphered body. Both are made here
    // and copied into the function, which may run long after this call.
    const std::string signature = Sign(Engine::AsBytes(plain));
    const Engine::Bytes body = Encrypt(Engine::AsBytes(plain));
    return [=](Engine::HttpResponse& answer) {
        answer.status = status;
        answer.headers = {{Envelope::kContentTypeHeader, Envelope::kCipherContentType},
                          {Envelope::kCompressEncryptHeader, Envelope::kCompressEncryptValue},
                          {Envelope::kSignatureHeader, signature}};
        answer.body = body;
    };
}

}  // namespace Testing
