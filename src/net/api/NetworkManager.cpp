/*
 * Carries calls and image downloads from their start to their callbacks. Send and RequestTexture
 * hand an Http exchange to Start, which adds the cookies and the time-out; when the exchange is
 * ready, its delivery is put in m_HttpResponseQueue, and OnFrame takes one from there in each
 * frame. In silent mode no exchange is made, but prepared answers go through the same queue.
 * OnFrame also drives the connecting indicator and the download progress, so both stand still
 * unless it is called.
 */
#include "src/net/api/NetworkManager.h"

#include <chrono>

#include "engine/assets/DataAssets.h"
#include "engine/assets/Resources.h"
#include "engine/base/Guarded.h"
#include "engine/base/Reset.h"
#include "engine/base/Text.h"
#include "engine/net/HttpCache.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/PendingWork.h"
#include "src/core/time/TimeManager.h"
#include "src/data/storage/FileManager.h"
#include "src/net/api/ApiDialogs.h"
#include "src/net/api/transport/Http.h"
#include "src/net/api/transport/NetworkDebug.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/host/Host.h"
#include "src/platform/host/NetworkNative.h"

namespace Korvex {

REGISTER(NetworkManager)

// The stored login signs the client's session in and out.
[[maybe_unused]] static const bool kTakesStoredLogin = [] {
    FileManager::SessionHooks& hooks = FileManager::Session();
    hooks.take = [](const std::string& token) { NetworkManager::I()->RegisterPt(token); };
    // Without a manager there is no cookie to empty, so dropping the login then does nothing.
    hooks.drop = [] {
        if (NetworkManager::IsValid()) NetworkManager::I()->RegisterPt("");
    };
    return true;
}();

namespace {

using Network::ErrorCode;
using Network::Http;

/// The one-time set-up is done for this run, however often the manager is built.
Engine::Resettable<bool> s_SetupFirst;

constexpr const char* kFallbackVersionName = "0.1.1";

std::string HostText(std::string (*call)(), std::string fallback) {
    std::string text;
    // The fallback stands in only for a call that failed; an empty text from the host is kept as
    // it is.
    return Engine::Guarded([&] { text = call(); }) ? text : fallback;
}

/// The build string of the built-in "version" text: trimmed, without "-", with "." for "_".
std::string BuildString() {
    const auto version = Engine::Resources::Load<Engine::TextAsset>("version");
    if (!version) {
        return {};
    }
    // For example, " 1_2-3" with a line break after it becomes "1.23". Without the asset the build
    // is empty.
    const std::string trimmed = Engine::Text::Trim(version->Text());
    return Engine::Text::Replace(Engine::Text::Replace(trimmed, "-", ""), "_", ".");
}

/// The app clock follows the server's, on the main thread and before the answer's callback.
void ApplyServerTime(const Network::Response& response) {
    // A time of 0 counts as none given and leaves the clock alone.
    if (response.Now != 0 && TimeManager::IsValid()) {
        TimeManager::I()->ParseServerNow(response.Now);
    }
}

/// Escaped, with "/" after it.
std::string Segment(const std::string& text) {
    return Engine::EscapeUrl(text) + "/";
}

bool HasSlash(const std::string& text) {
    return text.find('/') != std::string::npos;
}

}  // namespace

void NetworkManager::SetupFirst() {
    if (*s_SetupFirst) {
        return;
    }
    *s_SetupFirst = true;
    // The HTTP client already keeps no cookies of its own, and its cache is ".network" in the cache directory.
    NetworkNative::setHost(Network::Host::App());
}

void NetworkManager::Initialize() {
    SetupFirst();
    m_UserAgent = HostText(&NetworkNative::getDefaultUserAgent, "");
    m_Apv = HostText(&NetworkNative::getNativeVersionName, kFallbackVersionName);
    m_Build = BuildString();
    // Emplace does not replace an existing entry, so the map has to be emptied first. The token
    // starts out empty until RegisterPt sets it, and the manifest cookie is missing until
    // UpdateManifestVersion is called.
    m_Cookies.clear();
    m_Cookies.emplace(COOKIE_KEY_VERSION, m_Apv);
    m_Cookies.emplace(COOKIE_KEY_BUILD, m_Build);
    m_Cookies.emplace(COOKIE_KEY_PT, "");
    ClearCache(false);
}

void NetworkManager::Send(Network::Call call, ResponseCallback<Network::Response> callback, Options options) {
    Http::Options transport;
    for (const Option option : options) {
        switch (option) {
            case Option::JSON: transport.contentType = Http::ContentsType::JSON; break;
            case Option::IMG: transport.useImg = true; break;
            case Option::CACHE: transport.enableCache = true; break;
        }
    }
    if (!callback) {
        call.read = nullptr;  // nobody waits, so nothing is decoded
    }
    if (m_Silent) {
        // The answer is fixed at the time of the call: the reply set for this path, or else what
        // the reader makes of an empty value. Turning silence off later does not take back answers
        // that already wait here.
        if (callback && call.read) {
            const auto reply = m_SilentReplies.find(call.path);
            std::shared_ptr<Network::Response> response =
                reply != m_SilentReplies.end() ? reply->second : call.read(Engine::Value());
            m_SilentAnswers.emplace_back(Time::FrameCount(),
                                         [callback, response = std::move(response)] { callback(response); });
        }
        return;
    }
    // The exchange is shared with the ready action and then with the queued delivery, which keeps
    // its response alive until the callback has run.
    const auto exchange = std::make_shared<Http>(std::move(call), transport);
    Action onReady;
    if (callback) {
        onReady = Bind(this, [this, exchange, callback] {
            EnqueueResponse([exchange, callback] {
                // With no response to hand over, the callback is not called at all.
                if (const std::shared_ptr<Network::Response>& response = exchange->GetResponse()) {
                    ApplyServerTime(*response);
                    callback(response);
                }
            });
        });
    }
    Start(*exchange, std::move(onReady));
}

void NetworkManager::Start(Network::Http& exchange, Action onReady) {
    // The cookies are copied now, so that a change while the exchange is under way does not touch it.
    exchange.Send(m_UserAgent, CookieHeader(), m_TimeoutSeconds.value_or(Http::kTimeoutSeconds), std::move(onReady));
}

void NetworkManager::EnqueueResponse(Action delivery) {
    // The queue has no lock, so this must run on the thread that runs OnFrame.
    m_HttpResponseQueue.push_back(std::move(delivery));
}

std::string NetworkManager::CookieHeader() const {
    std::string header;
    for (const auto& [name, value] : m_Cookies) {
        // The separator goes before every cookie but the first, and an empty value keeps its name,
        // as in "apv=1.2; korvexpt=".
        header += (header.empty() ? "" : "; ") + name + "=" + value;
    }
    return header;
}

void NetworkManager::UpdateManifestVersion() {
    // Version 1 is sent as long as there is no bundle manager to ask.
    const int version = AssetBundleManager::IsValid() ? AssetBundleManager::I()->ManifestVersion() : 1;
    m_Cookies[COOKIE_KEY_MANIFEST_VERSION] = std::to_string(version);
}

void NetworkManager::OnFrame() {
    UpdateTextureProgress();
    if (!OnSwitchConnecting.IsEmpty()) {
        UpdateConnectingIndicator();
    }
    // Entries are added in frame order, so looking at the front is enough. The strict comparison
    // keeps a callback from running in the frame of its call: an answer made in frame 100 moves to
    // the queue in frame 101 at the earliest.
    while (!m_SilentAnswers.empty() && m_SilentAnswers.front().first < Time::FrameCount()) {
        m_HttpResponseQueue.push_back(std::move(m_SilentAnswers.front().second));
        m_SilentAnswers.pop_front();
    }
    // One answer a frame: handling several may open dialogs, change scenes or fill large tables.
    if (!m_HttpResponseQueue.empty()) {
        const Action delivery = std::move(m_HttpResponseQueue.front());
        // The entry leaves the queue before it runs, so a delivery that throws is not tried again,
        // and one that makes new requests finds the queue in order.
        m_HttpResponseQueue.pop_front();
        Engine::Guarded([&] { delivery(); });
    }
}

void NetworkManager::UpdateConnectingIndicator() {
    // A real-time match connection does not go through the HTTP client, so it is never counted here.
    const int count = Engine::HttpClient::ActiveCount();
    if (count < 1) {
        // The start time is dropped even if the indicator never showed, so that short requests
        // with a pause between them do not add up to the waiting time.
        if (m_ConnectStartTime) {
            m_ConnectStartTime.reset();
            if (m_ConnectingDisplay) {
                m_ConnectingDisplay = false;
                OnSwitchConnecting.Raise(false);
            }
        }
        return;
    }
    if (m_ConnectingDisplay) {
        return;
    }
    if (!m_ConnectStartTime) {
        m_ConnectStartTime = Time::Unscaled();
    } else if (Time::Unscaled() - *m_ConnectStartTime > CONNECTING_SWITCH_SECOND) {
        m_ConnectingDisplay = true;
        OnSwitchConnecting.Raise(true);
    }
}

void NetworkManager::RequestTexture(const std::string& path, TextureCallback callback, bool disableConnectionIcon,
                                    bool showProgress) {
    // An entry that holds a null pointer counts as missing and leads to a download.
    if (const TexturePtr* texture = m_TextureMap.Find(path); texture && *texture) {
        callback(*texture, ErrorCode::NO_ERROR);
        return;
    }
    const auto exchange = std::make_shared<Http>(
        Network::Call{.path = path},
        Http::Options{
            .useImg = true, .enableCache = true, .disableConnectionIcon = disableConnectionIcon, .isTexture = true});
    std::shared_ptr<TextureDownload> progress;
    if (showProgress) {
        // The list and the ready action share this entry, so the action can mark it without
        // searching the list.
        progress = std::make_shared<TextureDownload>();
        m_ShowTextureDownloadProgressRequestList.push_back(progress);
    }
    Start(*exchange, Bind(this, [this, exchange, callback, progress] {
        if (progress) {
            // Marked as soon as the exchange is ready, so the progress does not wait for the
            // queue. Decoding happens in the queued delivery, which spreads several images over as
            // many frames.
            progress->downloaded = true;
        }
        EnqueueResponse(Bind(this, [this, exchange, callback] { DeliverTexture(*exchange, callback); }));
    }));
}

void NetworkManager::DeliverTexture(const Network::Http& exchange, const TextureCallback& callback) {
    ErrorCode code = exchange.TextureErrorCode();
    TexturePtr texture;
    if (code == ErrorCode::NO_ERROR) {
        texture = DecodeTexture(exchange.Path(), exchange.TextureBytes());
        if (!texture) {
            // The transfer succeeded but the bytes could not be decoded, so the callback gets a
            // null texture together with an error.
            code = ErrorCode::INVALID_FORMAT;
        }
    }
    callback(texture, code);
}

NetworkManager::TexturePtr NetworkManager::DecodeTexture(const std::string& path, Engine::ByteView bytes) {
    // Two requests for one path can be under way together; the second to arrive gets the texture
    // that the first one stored, not a copy of its own.
    if (const TexturePtr* existing = m_TextureMap.Find(path); existing && *existing) {
        return *existing;
    }
    TexturePtr texture;
    try {
        texture = Engine::Texture::FromEncoded(Engine::Bytes(bytes.begin(), bytes.end()));
    } catch (const std::exception& fault) {
        Engine::Log::Error(Format("{0}Cannot read the image of {1}: {2}", Network::NetworkDebug::Texture, path,
                                  std::string(fault.what())));
        // Nothing is stored for the path, so a later request downloads it again.
        return nullptr;
    }
    texture->SetFilter(Engine::TextureFilter::Bilinear);  // no mipmaps
    texture->SetWrap(Engine::TextureWrap::Clamp);
    m_TextureMap.insert_or_assign(path, texture);
    return texture;
}

void NetworkManager::UpdateTextureProgress() {
    const auto& list = m_ShowTextureDownloadProgressRequestList;
    // Finished entries stay in the list until the whole batch is done, so that they keep counting:
    // 3 of 4 gives 0.75, and a further request during the batch takes it back to 3 of 5, or 0.6.
    const auto done = std::ranges::count_if(list, [](const auto& download) { return download->downloaded; });
    const auto total = static_cast<std::ptrdiff_t>(list.size());
    if (total > 0 && done != total) {
        ApiDialogs::Current().ShowDownloadScreen();
        ApiDialogs::Current().SetDownloadProgress(static_cast<float>(done) / static_cast<float>(total));
        m_ShowDownloadProgress = true;
    } else {
        if (m_ShowDownloadProgress) {
            ApiDialogs::Current().HideDownloadScreen();
            m_ShowDownloadProgress = false;
        }
        // Also when all came in before the screen was ever shown, or the list would stay full for good.
        m_ShowTextureDownloadProgressRequestList.clear();
    }
}

void NetworkManager::ClearCache(bool all) {
    const Engine::HttpCache cache = Engine::HttpCache::Default();
    if (all) {
        cache.Clear();
        return;
    }
    // Initialize comes through here too, so the upkeep is handed to PendingWork, with its own copy
    // of the cache handle; the full clearing above is done inside the call.
    Engine::PendingWork::Run(
        "http cache maintenance", [cache] { cache.Maintain(std::chrono::days(CACHE_DAYS), CACHE_SIZE); }, nullptr);
}

Routine NetworkManager::DummyWait(Action action) {
    co_await Seconds(0.2f);
    action();
}

std::string NetworkManager::ToPathParam(const std::vector<std::string>& list) {
    std::string path;
    for (const std::string& item : list) {
        // An item with a slash still leaves its empty segment, so the items after it keep their
        // position: "a", "b/c", "d" gives "a//d/".
        path += Segment(HasSlash(item) ? std::string() : item);
    }
    return path;
}

std::string NetworkManager::ToPathParam(const OrderedMap<std::string, std::vector<std::string>>& dictionary) {
    std::string path;
    for (const auto& [key, values] : dictionary) {
        if (HasSlash(key)) {
            continue;
        }
        for (const std::string& value : values) {
            if (!HasSlash(value)) {
                // The key is repeated for each value: "id" with "7" and "8" gives "id/7/id/8/".
                // Unlike in the list form, a rejected key or value leaves no empty segment, and a
                // key without values adds nothing.
                path += Segment(key) + Segment(value);
            }
        }
    }
    return path;
}

}  // namespace Korvex
