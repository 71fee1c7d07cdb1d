#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/DesktopHost.h"
#include "engine/net/HttpMessage.h"
#include "engine/reflect/Value.h"
#include "server/LocalServer.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/ApiDialogs.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/NetworkManager.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// Stands in for the app's dialogs: records what was shown and lets the test answer.
class FakeDialogs final : public Korvex::ApiDialogs {
public:
    struct Shown {
        std::string kind;
        std::string text;
        Korvex::Network::ErrorCode code = Korvex::Network::ErrorCode::NO_ERROR;
        bool yesNo = false;
    };

    std::vector<Shown> shown;
    std::vector<std::string> popups;
    bool connecting = false;
    int connectingShownCount = 0;

    /// Answers the open dialog.
    void Press(bool yes);
    /// "kind code buttons: text", such as "error 302 yes/no: a;".
    static std::string Describe(const Shown& dialog);
    std::vector<std::string> Described() const;

    bool IsShowErrorDialog() const override { return static_cast<bool>(m_Open); }
    void ShowErrorDialog(Korvex::Network::ErrorCode code, const std::vector<std::string>& params, bool yesNo,
                         Answer onResult) override;
    void ShowErrorDialog(const std::string& message, bool yesNo, Answer onResult) override;
    void ShowRetryDialog(Korvex::Network::ErrorCode code, Answer onResult) override;
    void ShowErrorSupportDialog(const std::string& message, Engine::Action onClose) override;
    void ShowWebViewErrorDialog(const std::string& url, const std::string& title, Engine::Action onClose) override;
    void OpenPopups(Korvex::GlobalDataManager::PopupQueue& queue, Engine::Action onComplete) override;
    void ShowConnectingScreen() override;
    void HideConnectingScreen() override { connecting = false; }
    void ShowDownloadScreen() override {}
    void HideDownloadScreen() override {}
    void SetDownloadProgress(float) override {}

private:
    void Open(Shown dialog, Answer onResult);

    Answer m_Open;
};

/// A fresh engine with the API client's managers on a system object, talking to a local server of its own.
class ApiClientTest : public EngineTest {
protected:
    using ErrorCode = Korvex::Network::ErrorCode;
    using Options = Korvex::AppNetworkManager::Options;
    static constexpr auto NO_ERROR_POPUP = Korvex::AppNetworkManager::RequestOptions::NO_ERROR_POPUP;

    ApiClientTest();
    ~ApiClientTest() override;

    /// Points the client at other settings, such as a closed port.
    static void UseSettings(const Engine::ClientSettings& settings);
    /// The managers on a fresh system object, and the fake dialogs.
    void BuildClient();
    /// A new server on the same state, as after a restart, and the client pointed at it.
    void RestartServer();

    /// Sends a call and runs frames until its callback has run; null if it never does.
    template <class T, class Request>
    std::shared_ptr<T> Call(const Request& request, Options options = {NO_ERROR_POPUP}) {
        auto answers = std::make_shared<std::vector<std::shared_ptr<T>>>();
        m_Api->Request<T>(request, [answers](std::shared_ptr<T> response) { answers->push_back(response); }, options);
        if (!RunUntil([answers] { return !answers->empty(); })) {
            return nullptr;
        }
        RunFrames(3);
        EXPECT_EQ(answers->size(), 1U) << "one answer a call";
        return answers->front();
    }

    /// A finished answer replaced by this message, signed and enciphered as the server would.
    std::function<void(Engine::HttpResponse&)> Answer(const Engine::Value& message, int status = 200) const;
    /// The server's signature of these bytes.
    std::string Sign(Engine::ByteView plain) const;
    /// Enciphered under the default key.
    Engine::Bytes Encrypt(Engine::ByteView plain) const;

    std::unique_ptr<Korvex::Server::LocalServer> m_Server;
    FakeDialogs* m_Dialogs = nullptr;
    Engine::Ref<Korvex::TimeManager> m_Time;
    Engine::Ref<Korvex::GlobalDataManager> m_Data;
    Engine::Ref<Korvex::NetworkManager> m_Network;
    Engine::Ref<Korvex::AppNetworkManager> m_Api;
};

}  // namespace Testing
