#pragma once

#include <optional>

#include "engine/net/HttpCache.h"
#include "engine/net/HttpClient.h"

namespace Engine {

/// One blocking exchange through libcurl. Made on the main thread, where it copies what it needs of the app's
/// settings; run on any.
class CurlExchange {
public:
    CurlExchange(HttpRequest request, std::shared_ptr<HttpTransfer> transfer);

    HttpRequest& Request() { return m_Request; }
    HttpResponse Run();
    /// Closes the connections that idle handles keep open.
    static void CloseIdleConnections();

private:
    HttpResponse Fetch();
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, int64_t expected, int64_t received, int64_t toSend, int64_t sent);

    HttpRequest m_Request;
    std::shared_ptr<HttpTransfer> m_Transfer;
    std::string m_ConnectTo;
    std::string m_CaFile;
    std::optional<HttpCache> m_Cache;
    HttpResponse m_Response;
};

}  // namespace Engine
