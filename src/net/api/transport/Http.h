#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/net/HttpMessage.h"
#include "src/net/api/transport/Call.h"
#include "src/net/api/transport/Envelope.h"

namespace Korvex::Network {

/// One exchange, for a call or for an image. Workers encode and decode; they are done with the object by the time
/// it is handed back to the main thread.
class Http : public std::enable_shared_from_this<Http> {
public:
    using ContentsType = Network::ContentsType;

    struct Options {
        ContentsType contentType = ContentsType::CIPHER;
        /// The image base in place of the app's, and no cookies.
        bool useImg = false;
        bool enableCache = false;
        bool disableConnectionIcon = false;
        /// A GET whose body is kept as it is.
        bool isTexture = false;
    };

    static constexpr float kTimeoutSeconds = 15.0f;

    /// Takes its copy of the cipher's key now. Main thread only.
    Http(Call call, Options options);

    /// `onReady` runs on the main thread once the result can be read.
    void Send(const std::string& userAgent, const std::string& cookies, float timeoutSeconds, Engine::Action onReady);

    const std::string& Path() const { return m_Call.path; }
    /// The decoded answer, or a fresh response with the error; null for a call that expects none.
    const std::shared_ptr<Response>& GetResponse() const { return m_Response; }
    const Engine::Bytes& TextureBytes() const { return m_TextureBytes; }
    ErrorCode TextureErrorCode() const { return m_TextureErrorCode; }

    static ErrorCode StatusToError(int status);
    static ErrorCode StatusToError(Engine::HttpOutcome outcome);

private:
    bool Prepare(Engine::HttpRequest& request);
    void Digest(Engine::HttpResponse& answer);
    /// Logs a status other than success.
    ErrorCode TransportError(const Engine::HttpResponse& answer) const;

    Call m_Call;
    Options m_Options;
    Cipher m_Cipher;
    std::string m_Url;
    std::chrono::steady_clock::time_point m_Time = std::chrono::steady_clock::now();
    bool m_Encoded = false;
    std::shared_ptr<Response> m_Response;
    Engine::Bytes m_TextureBytes;
    ErrorCode m_TextureErrorCode = ErrorCode::NO_ERROR;
};

}  // namespace Korvex::Network
