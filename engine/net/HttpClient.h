#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/net/HttpMessage.h"

namespace Engine {

/// The main thread's view of one exchange. Poll it, or give HttpClient::Send a completion hook.
class HttpTransfer {
public:
    bool IsDone() const { return m_Done; }
    size_t BytesReceived() const { return m_Received; }
    /// 0 to 1; stays 0 until the length is known.
    float Progress() const;
    /// Valid once the transfer is done.
    HttpResponse& Response() { return m_Response; }
    /// Gives the exchange up; it ends as Aborted unless the answer was already in.
    void Abort() { m_Aborted = true; }

private:
    friend class HttpClient;
    friend class CurlExchange;

    bool m_Done = false;
    HttpResponse m_Response;
    std::atomic<size_t> m_Received = 0;
    std::atomic<size_t> m_Expected = 0;
    std::atomic<bool> m_Aborted = false;
};

/// The caller's share of an exchange. Each hook may be empty.
struct HttpHooks {
    /// Worker thread, before sending: finishes the request. False ends the exchange, unsent, as Aborted.
    std::function<bool(HttpRequest&)> prepare;
    /// Worker thread, whatever the outcome: the place for heavy decoding.
    std::function<void(HttpResponse&)> digest;
    /// Main thread, once the transfer reads as done. Not called after an engine reset.
    std::function<void(HttpResponse&)> complete;
};

/// HTTP and HTTPS on worker threads. Certificates are always verified; the host's client settings may name the
/// certificate to trust and the address that stands for the app's servers.
class HttpClient {
public:
    static std::shared_ptr<HttpTransfer> Send(HttpRequest request, HttpHooks hooks = {});
    static std::shared_ptr<HttpTransfer> Get(std::string url);
    /// Blocks until the exchange ends. For tools and tests.
    static HttpResponse Perform(const HttpRequest& request);

    /// Exchanges under way that asked to be counted.
    static int ActiveCount();
    /// Closes the connections that finished exchanges keep open for the next ones. A server stopping in this process
    /// calls it, so that it need not wait for them to time out.
    static void CloseIdleConnections();
};

}  // namespace Engine
