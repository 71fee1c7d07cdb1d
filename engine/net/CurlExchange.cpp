/*
 * Performs one HTTP request with libcurl, blocking the calling thread until it ends. Run adds
 * cache validation around Fetch, which borrows a handle from a shared pool, sets it up and
 * performs the transfer. During that call libcurl invokes the static callbacks, which fill
 * m_Response and report progress through the shared HttpTransfer. Failures come back as an outcome
 * with a message. The response is moved out and headers may be added along the way, so an exchange
 * is meant to run once.
 */
#include "engine/net/CurlExchange.h"

#include <curl/curl.h>

#include <charconv>
#include <mutex>
#include <stdexcept>

#include "engine/host/Host.h"
#include "engine/net/TlsGroups.h"

namespace Engine {
namespace {

constexpr int kOk = 200;
constexpr int kNotModified = 304;

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

/// Idle handles, which keep their connections open for the next exchange.
class HandlePool {
public:
    /// Shared, because a worker may still hold it while the process ends.
    static std::shared_ptr<HandlePool> Get() {
        // Initialized once even when several threads arrive together. Fetch keeps its own
        // reference, so the pool outlives the static one if needed.
        static const auto s_Pool = std::make_shared<HandlePool>();
        return s_Pool;
    }

    // libcurl's global setup has to come before the first handle, and each handle here comes from
    // a constructed pool.
    HandlePool() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    // The caller owns the handle until it passes it to Return. The result is null when libcurl
    // cannot create one.
    CurlHandle Take() {
        const std::scoped_lock lock(m_Mutex);
        if (m_Idle.empty()) {
            return {curl_easy_init(), curl_easy_cleanup};
        }
        // Takes the most recently returned handle, whose connections are the likeliest to be still
        // open.
        CurlHandle handle = std::move(m_Idle.back());
        m_Idle.pop_back();
        return handle;
    }

    void Return(CurlHandle handle) {
        // Clears the options, which still point into the finished exchange, but keeps open
        // connections. No lock is needed yet, as this caller alone holds the handle.
        curl_easy_reset(handle.get());
        const std::scoped_lock lock(m_Mutex);
        // With four already idle, the handle is destroyed instead and its connections close.
        if (m_Idle.size() < kMaxIdle) {
            m_Idle.push_back(std::move(handle));
        }
    }

    void Clear() {
        // Declared outside the locked scope, so the handles close after the lock is released and
        // other threads need not wait for it. Handles in use are not touched.
        std::vector<CurlHandle> closing;
        {
            const std::scoped_lock lock(m_Mutex);
            closing.swap(m_Idle);
        }
    }

private:
    static constexpr size_t kMaxIdle = 4;

    std::mutex m_Mutex;
    std::vector<CurlHandle> m_Idle;
};

// Owns a libcurl string list. libcurl does not copy such a list, so it must stay alive until the
// transfer is over.
class TextList {
public:
    // Appending copies the text and returns the head of the list, usually the same pointer.
    // Ownership is released first, because reset would otherwise free the list it is about to
    // keep.
    void Add(const std::string& text) { m_List.reset(curl_slist_append(m_List.release(), text.c_str())); }
    curl_slist* Get() const { return m_List.get(); }

private:
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_List{nullptr, curl_slist_free_all};
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // The result views the caller's text and lives no longer than it.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsUnder(std::string_view url, std::string_view origin) {
    if (origin.ends_with('/')) {
        origin.remove_suffix(1);
    }
    // The origin must be followed by a slash or the end, so one ending in "game" does not match a
    // URL that continues with "games/x". An empty origin matches nothing.
    return !origin.empty() && url.starts_with(origin) && (url.size() == origin.size() || url[origin.size()] == '/');
}

bool BreaksLine(const std::pair<std::string, std::string>& header) {
    // A line break would end the header early and turn the rest into further header lines.
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

HttpOutcome OutcomeOf(CURLcode result, CURL* curl) {
    switch (result) {
        case CURLE_OK: return HttpOutcome::Finished;
        case CURLE_ABORTED_BY_CALLBACK: return HttpOutcome::Aborted;
        case CURLE_OPERATION_TIMEDOUT: {
            long sent = 0;
            curl_easy_getinfo(curl, CURLINFO_REQUEST_SIZE, &sent);
            // Without a byte of the request sent, the time ran out while connecting, so the server
            // cannot have seen the request.
            return sent > 0 ? HttpOutcome::TimedOut : HttpOutcome::ConnectionTimedOut;
        }
        default: return HttpOutcome::Error;
    }
}

HttpResponse Failure(HttpOutcome outcome, std::string message) {
    HttpResponse response;
    response.outcome = outcome;
    response.message = std::move(message);
    return response;
}

}  // namespace

CurlExchange::CurlExchange(HttpRequest request, std::shared_ptr<HttpTransfer> transfer)
    : m_Request(std::move(request)), m_Transfer(std::move(transfer)) {
    const ClientSettings& settings = Host::Current().Settings();
    // The custom route and certificate file apply only to the application's own servers; other
    // URLs keep libcurl's defaults.
    if (IsUnder(m_Request.url, settings.appUrl) || IsUnder(m_Request.url, settings.imageUrl)) {
        m_ConnectTo = settings.connectTo;
        m_CaFile = settings.caFile;
    }
    if (m_Request.useCache && m_Request.method == HttpMethod::Get) {
        m_Cache = HttpCache::Default();
    }
}

void CurlExchange::CloseIdleConnections() {
    HandlePool::Get()->Clear();
}

HttpResponse CurlExchange::Run() {
    auto cached = m_Cache ? m_Cache->Find(m_Request.url) : std::nullopt;
    // Asks the server to answer 304 without a body if the cached copy is still current.
    if (cached) {
        m_Request.headers.emplace_back("If-None-Match", cached->entityTag);
    }
    HttpResponse response = Fetch();
    if (cached && response.status == kNotModified) {
        // The caller sees an ordinary 200 with the cached body, though the headers are those of
        // the 304 answer.
        response.status = kOk;
        response.body = std::move(cached->body);
    } else if (m_Cache && response.status == kOk && !response.Header("ETag").empty() &&
               response.Header("Cache-Control").find("no-store") == std::string::npos) {
        // Only answers with an ETag are stored, since the tag is what a later request uses to
        // revalidate them.
        m_Cache->Store(m_Request.url, {response.Header("ETag"), response.body});
    }
    return response;
}

HttpResponse CurlExchange::Fetch() {
    // Checked before a handle is taken, so nothing has to be given back.
    if (std::ranges::any_of(m_Request.headers, BreaksLine)) {
        return Failure(HttpOutcome::Error, "A request header holds a line break");
    }
    const auto pool = HandlePool::Get();
    CurlHandle handle = pool->Take();
    CURL* curl = handle.get();
    if (curl == nullptr) {
        return Failure(HttpOutcome::Error, curl_easy_strerror(CURLE_FAILED_INIT));
    }

    TextList headers;
    for (const auto& [name, value] : m_Request.headers) {
        headers.Add(name + ": " + value);
    }
    if (m_Request.method == HttpMethod::Post) {
        // A name without a value keeps libcurl from adding that header on its own.
        headers.Add("Expect:");
        // libcurl would otherwise label the body as form data.
        headers.Add("Content-Type:");
        // An explicit size lets the body contain zero bytes; without it libcurl would stop at the
        // first one.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
        // Also switches the request to POST. The body is not copied, so it must stay unchanged
        // during the transfer. An empty one passes "" because a null pointer would make libcurl
        // ask a read callback for data.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, m_Request.body.empty() ? "" : AsText(m_Request.body).data());
    }
    TextList route;
    if (!m_ConnectTo.empty()) {
        // The empty host and port before the target match every connection. Only the network
        // destination changes: the Host header and the certificate check still follow the URL.
        route.Add("::" + m_ConnectTo);
        curl_easy_setopt(curl, CURLOPT_CONNECT_TO, route.Get());
        // An empty string turns proxies off, including those set by environment variables.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
    if (!m_CaFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, m_CaFile.c_str());
        // Drops the default certificate directory, so only the given file decides which issuers
        // are accepted.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(curl, CURLOPT_URL, m_Request.url.c_str());
    // No option to follow redirects is set, so a 3xx answer reaches the caller as it is.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_EC_CURVES, kTlsGroups);
    // Sends dot segments such as "/../" as written instead of collapsing them.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.Get());
    // Keeps libcurl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, in milliseconds: 2.5 seconds become 2500. To libcurl, 0 means no
    // limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(m_Request.timeoutSeconds * 1000.0f));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // The progress callback is off by default, and aborting depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // The callbacks have already filled in the message, headers and body, so only outcome and
        // status are left.
        m_Response.outcome = HttpOutcome::Finished;
        m_Response.status = static_cast<int>(status);
    } else {
        // Replaces the whole response, so a partial body is not handed out. A write error comes
        // from OnBody refusing data over the limit.
        m_Response = Failure(OutcomeOf(result, curl),
                             result == CURLE_WRITE_ERROR ? "The response is too large" : curl_easy_strerror(result));
    }
    // Must come after the last query, since it resets the handle and `curl` may not be used
    // afterwards.
    pool->Return(std::move(handle));
    return std::move(m_Response);
}

// Called once per header line, including the status line and the blank line at the end, which
// matches neither branch.
size_t CurlExchange::OnHeader(char* data, size_t size, size_t count, void* self) {
    HttpResponse& response = static_cast<CurlExchange*>(self)->m_Response;
    const std::string_view line = Trimmed({data, size * count});
    if (line.starts_with("HTTP/")) {
        // Interim answers have status lines too; the last one counts.
        const size_t beforeText = line.find(' ', line.find(' ') + 1);
        // Takes what follows the second space: "HTTP/1.1 404 Not Found" gives "Not Found", and
        // "HTTP/2 200" gives nothing.
        response.message = beforeText == std::string_view::npos ? "" : line.substr(beforeText + 1);
        response.headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon only, so a value may contain more of them.
        response.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    // Any other count would make libcurl fail the transfer.
    return size * count;
}

size_t CurlExchange::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& exchange = *static_cast<CurlExchange*>(self);
    Bytes& body = exchange.m_Response.body;
    const ByteView chunk = AsBytes({data, size * count});
    // Tested before appending, so the body never exceeds the limit. Returning 0 for a non-empty
    // chunk ends the transfer with a write error.
    if (body.size() + chunk.size() > exchange.m_Request.maxResponseSize) {
        return 0;
    }
    if (body.empty()) {
        // The announced length is taken at once: a body grown chunk by chunk is copied and faulted in again at each
        // doubling, which for a bundle costs more than receiving it. A length past the bound takes nothing ahead.
        const std::string announced = exchange.m_Response.Header("Content-Length");
        size_t length = 0;
        const auto [end, error] = std::from_chars(announced.data(), announced.data() + announced.size(), length);
        // The header has to be a number in full; "12x" is ignored. The length only reserves
        // memory, so a wrong one does not change the body.
        if (error == std::errc() && end == announced.data() + announced.size() &&
            length <= exchange.m_Request.maxResponseSize) {
            body.reserve(length);
        }
    }
    body.insert(body.end(), chunk.begin(), chunk.end());
    exchange.m_Transfer->m_Received = body.size();
    return chunk.size();
}

int CurlExchange::OnProgress(void* self, int64_t expected, int64_t, int64_t, int64_t) {
    HttpTransfer& transfer = *static_cast<CurlExchange*>(self)->m_Transfer;
    // libcurl passes 0 while the total is unknown.
    transfer.m_Expected = static_cast<size_t>(expected);
    // A nonzero result stops the transfer with the code that OutcomeOf maps to Aborted. libcurl
    // calls this about once a second even when no data moves, so an abort can take that long to
    // act.
    return transfer.m_Aborted ? 1 : 0;
}

}  // namespace Engine
