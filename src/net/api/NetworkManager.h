#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "src/core/base/SingletonComponent.h"
#include "src/net/api/transport/Call.h"

namespace Engine {
class Texture;
}

namespace Korvex {

namespace Network {
class Http;
}

/// Performs exchanges with the servers and delivers their results on the main thread, one a frame. It keeps the
/// cookies and the connecting indicator, and downloads images. Features call through AppNetworkManager.
class NetworkManager : public SingletonComponent<NetworkManager> {
public:
    enum class Option { JSON, IMG, CACHE };
    using Options = std::initializer_list<Option>;
    using TexturePtr = std::shared_ptr<Engine::Texture>;
    using TextureCallback = Callback<void(TexturePtr, Network::ErrorCode)>;

    static constexpr const char* COOKIE_KEY_VERSION = "apv";
    static constexpr const char* COOKIE_KEY_BUILD = "korvexv";
    static constexpr const char* COOKIE_KEY_PT = "korvexpt";
    static constexpr const char* COOKIE_KEY_MANIFEST_VERSION = "amv";
    static constexpr float CONNECTING_SWITCH_SECOND = 1.0f;
    static constexpr int CACHE_DAYS = 90;
    static constexpr uintmax_t CACHE_SIZE = 1073741824;

    /// Raised when the connecting indicator should appear or go.
    Engine::Event<bool> OnSwitchConnecting;

    /// Once a run: tells the host where the API is.
    static void SetupFirst();

    /// One exchange, without the common handling of errors and popups.
    template <class T, class Record>
    void Request(std::string path, const Record& request, ResponseCallback<T> callback, Options options = {}) {
        Send({std::move(path), Network::Call::Snapshot(request), &Network::Call::Read<T>},
             Network::Call::Deliver(std::move(callback)), options);
    }
    template <class T>
    void Request(std::string path, ResponseCallback<T> callback, Options options = {}) {
        Send({.path = std::move(path), .read = &Network::Call::Read<T>}, Network::Call::Deliver(std::move(callback)),
             options);
    }
    /// Fire and forget.
    template <std::derived_from<Network::IPackMap> Record>
    void Request(std::string path, const Record& request, Options options = {}) {
        Send({std::move(path), Network::Call::Snapshot(request)}, nullptr, options);
    }
    void Request(std::string path, Options options = {}) { Send({std::move(path)}, nullptr, options); }
    void Send(Network::Call call, ResponseCallback<Network::Response> callback, Options options = {});

    /// An image that is already in memory is handed over inside the call.
    void RequestTexture(const std::string& path, TextureCallback callback, bool disableConnectionIcon = false,
                        bool showProgress = false);
    /// Null when the bytes are no image.
    TexturePtr DecodeTexture(const std::string& path, Engine::ByteView bytes);
    bool IsDownloadTexture() const { return !m_ShowTextureDownloadProgressRequestList.empty(); }
    void ClearMemoryTexture() { m_TextureMap.clear(); }
    void ClearMemoryTextureByString(const std::string& path) { m_TextureMap.erase(path); }
    /// Empties the HTTP cache, or only drops what is too old or too much.
    void ClearCache(bool all);

    /// Sets the session token; empty signs out.
    void RegisterPt(const std::string& token) { m_Cookies[COOKIE_KEY_PT] = token; }
    std::string Pt() const { return m_Cookies.Get(COOKIE_KEY_PT); }
    void UpdateManifestVersion();

    const std::string& UserAgent() const { return m_UserAgent; }
    const std::string& Apv() const { return m_Apv; }
    const std::string& Build() const { return m_Build; }
    const Engine::OrderedMap<std::string, std::string>& Cookies() const { return m_Cookies; }
    /// The cookies as the value of a Cookie header.
    std::string CookieHeader() const;
    /// For exchanges from now on; lets a test provoke a time-out without the wait.
    void SetTimeout(float seconds) { m_TimeoutSeconds = seconds; }
    /// From now on, or no longer, nothing goes to the server: each call is answered in the next frame, as the server's
    /// answer would come on the virtual clock, with a fresh response of its type and no error. A referee, which plays
    /// a match again and reports nothing of it, speaks to nobody.
    void SetSilent(bool silent) {
        m_Silent = silent;
        m_SilentReplies.clear();
    }
    /// While silent, the calls of `path` are answered with `reply` instead, until silence ends: a referee that takes a
    /// match up again is handed the match as the server handed it to the member.
    void SetSilentReply(std::string path, std::shared_ptr<Network::Response> reply) {
        m_SilentReplies.insert_or_assign(std::move(path), std::move(reply));
    }
    bool IsSilent() const { return m_Silent; }

    /// Escaped path segments, each followed by "/". What holds a "/" is left out.
    static std::string ToPathParam(const std::vector<std::string>& list);
    static std::string ToPathParam(const Engine::OrderedMap<std::string, std::vector<std::string>>& dictionary);

    /// Stand-ins for calls still to come: each runs its action after 0.2 s. Nothing calls them.
    void Dummy_RequestRefreshUserData(Action action) { StartRoutine(DummyWait(std::move(action))); }
    void Dummy_RequestTitleInfo(Action action) { StartRoutine(DummyWait(std::move(action))); }

    void Initialize() override;
    void OnFrame() override;

private:
    Routine DummyWait(Action action);
    struct TextureDownload {
        bool downloaded = false;
    };

    void Start(Network::Http& exchange, Action onReady);
    void EnqueueResponse(Action delivery);
    void UpdateConnectingIndicator();
    void UpdateTextureProgress();
    void DeliverTexture(const Network::Http& exchange, const TextureCallback& callback);

    std::string m_UserAgent;
    std::string m_Apv;
    std::string m_Build;
    Engine::OrderedMap<std::string, std::string> m_Cookies;
    std::optional<float> m_TimeoutSeconds;

    std::deque<Action> m_HttpResponseQueue;
    bool m_Silent = false;
    /// The answers of silent calls and the frames in which the calls were made: each is due in a later frame.
    std::deque<std::pair<int64_t, Action>> m_SilentAnswers;
    Engine::OrderedMap<std::string, std::shared_ptr<Network::Response>> m_SilentReplies;
    bool m_ConnectingDisplay = false;
    std::optional<double> m_ConnectStartTime;

    Engine::OrderedMap<std::string, TexturePtr> m_TextureMap;
    std::vector<std::shared_ptr<TextureDownload>> m_ShowTextureDownloadProgressRequestList;
    bool m_ShowDownloadProgress = false;

    REFLECT(NetworkManager, Component)
};

}  // namespace Korvex
