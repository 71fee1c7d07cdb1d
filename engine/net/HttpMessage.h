#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Bytes.h"

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Sent as given. The client keeps no cookies of its own.
    HttpHeaders headers;
    Bytes body;
    /// For the whole exchange; 0 leaves it to the caller to watch the progress and abort.
    float timeoutSeconds = 0.0f;
    size_t maxResponseSize = size_t{256} << 20;
    /// Lets a GET be revalidated against, and stored in, the response cache.
    bool useCache = false;
    /// Whether HttpClient::ActiveCount() includes it.
    bool countsAsActive = false;
};

enum class HttpOutcome {
    Finished,  ///< The server answered, with whatever status.
    Error,     ///< Refused, cut off, untrusted or too large.
    Aborted,
    ConnectionTimedOut,
    TimedOut,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Error;
    /// 0 unless the server answered.
    int status = 0;
    /// The status line's text, or what went wrong.
    std::string message;
    HttpHeaders headers;
    Bytes body;

    bool IsSuccess() const { return outcome == HttpOutcome::Finished && status >= 200 && status < 300; }
    /// The first value of a header, found without regard to case; empty when absent.
    std::string Header(std::string_view name) const;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace Engine
