/*
 * Carries one call or image through its HTTP exchange. Send hands the client three callbacks:
 * Prepare encodes the request, Digest turns the answer into a response or keeps the image bytes,
 * and the last one tells the caller. The results stay in the object, so they are read after
 * onReady.
 */
#include "src/net/api/transport/Http.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "src/net/api/transport/NetworkDebug.h"
#include "src/platform/host/Host.h"

namespace Korvex::Network {

using Engine::HttpOutcome;

// m_Url is built with Path(), which reads m_Call, so m_Call must stay declared before it. A path
// "a/b" gets a slash in front, "/a/b" does not.
Http::Http(Call call, Options options)
    : m_Call(std::move(call)),
      m_Options(options),
      m_Cipher(Cipher::Current()),
      m_Url((options.useImg ? Host::Img() : Host::App()) + (Path().starts_with('/') ? "" : "/") + Path()) {}

void Http::Send(const std::string& userAgent, const std::string& cookies, float timeoutSeconds,
                Engine::Action onReady) {
    Engine::HttpRequest request{.url = m_Url,
                                .method = m_Options.isTexture ? Engine::HttpMethod::Get : Engine::HttpMethod::Post,
                                .headers = {{"User-Agent", userAgent}},
                                .timeoutSeconds = timeoutSeconds,
                                .maxResponseSize = Cipher::kMaxPlainSize,
                                .useCache = m_Options.enableCache,
                                .countsAsActive = !m_Options.disableConnectionIcon};
    if (!m_Options.useImg) {
        request.headers.emplace_back("Cookie", cookies);
    }
    // The callbacks share ownership, which keeps the exchange alive even if the caller drops its
    // pointer.
    const std::shared_ptr<Http> self = shared_from_this();
    Engine::HttpClient::Send(std::move(request),
                             {.prepare = [self](Engine::HttpRequest& outgoing) { return self->Prepare(outgoing); },
                              .digest = [self](Engine::HttpResponse& answer) { self->Digest(answer); },
                              .complete = [onReady](Engine::HttpResponse&) { onReady(); }});
}

bool Http::Prepare(Engine::HttpRequest& request) {
    // False when the snapshot is absent or encoding throws; Digest then reports INVALID_FORMAT.
    // Requests to the image base go out without a body.
    m_Encoded = m_Call.request && Engine::Guarded([&] {
                    if (!m_Options.useImg) {
                        Envelope::GenerateRequestData(*m_Call.request, m_Options.contentType, m_Cipher, request);
                    }
                });
    return m_Encoded;
}

void Http::Digest(Engine::HttpResponse& answer) {
    if (m_Options.isTexture) {
        m_TextureErrorCode = TransportError(answer);
        m_TextureBytes = std::move(answer.body);
        return;
    }
    if (m_Call.read == nullptr) {
        return;
    }
    // Computed before decoding, so a bad status is logged even when the body turns out to be
    // readable.
    const ErrorCode error = m_Encoded ? TransportError(answer) : ErrorCode::INVALID_FORMAT;
    // A refusal may still carry a proper answer with the server's own error code.
    if (const auto message = Envelope::DecodeResponse(answer, m_Options.contentType, m_Cipher)) {
        // If the reader throws, m_Response stays null and the failure below takes its place.
        Engine::Guarded([&] { m_Response = m_Call.read(*message); });
    }
    if (!m_Response) {
        // A 404 without a readable body gives HTTP_NOTFOUND; a 200 with an unreadable one gives
        // INVALID_FORMAT.
        m_Response = m_Call.Failure(error == ErrorCode::NO_ERROR ? ErrorCode::INVALID_FORMAT : error);
    }
}

ErrorCode Http::TransportError(const Engine::HttpResponse& answer) const {
    if (answer.IsSuccess()) {
        return ErrorCode::NO_ERROR;
    }
    // Zero means that no HTTP status arrived, so the client's outcome decides.
    if (answer.status == 0) {
        return StatusToError(answer.outcome);
    }
    // Measured from the construction of the object, so a wait before Send is included.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - m_Time;
    Engine::Log::Error((m_Options.isTexture ? NetworkDebug::Texture : NetworkDebug::Http) +
                       Engine::Format("ResponseError: url={0} status={1} message={2} time={3:0.000}", m_Url,
                                      answer.status, answer.message, elapsed.count()));
    return StatusToError(answer.status);
}

ErrorCode Http::StatusToError(int status) {
    switch (status) {
        case 403: return ErrorCode::HTTP_FORBIDDEN;
        case 404: return ErrorCode::HTTP_NOTFOUND;
        case 500: return ErrorCode::HTTP_SERVER_ERROR;
        case 503: return ErrorCode::HTTP_SERVER_UNAVAILABLE;
        // Any other status falls together here, for example 502.
        default: return ErrorCode::HTTP_ERROR;
    }
}

ErrorCode Http::StatusToError(HttpOutcome outcome) {
    const bool timedOut = outcome == HttpOutcome::ConnectionTimedOut || outcome == HttpOutcome::TimedOut;
    return timedOut ? ErrorCode::HTTP_TIMEOUT : ErrorCode::HTTP_NO_CONNECTION;
}

}  // namespace Korvex::Network
