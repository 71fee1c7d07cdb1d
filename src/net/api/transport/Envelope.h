#pragma once

#include <optional>

#include "engine/net/HttpMessage.h"
#include "engine/reflect/Encoding.h"
#include "engine/reflect/Value.h"
#include "src/net/api/transport/Cipher.h"

namespace Korvex::Network {

enum class ContentsType { JSON, CIPHER };

/// How a message lies in an HTTP body, and the headers around it. Safe on any thread.
namespace Envelope {

inline constexpr const char* kContentTypeHeader = "Content-Type";
inline constexpr const char* kCipherContentType = "application/octet-stream";
inline constexpr const char* kJsonContentType = "application/json";
inline constexpr const char* kCompressEncryptHeader = "X-Compress-Encrypt";
inline constexpr const char* kCompressEncryptValue = "cipher";
inline constexpr const char* kSignatureHeader = "X-Signature";

/// What decoding a body of this many bytes, as it came over the wire, may cost: a few values for each of its bytes,
/// so that a small body that inflates to megabytes of tiny values is refused early, and never more than `most`.
/// Requests are small, so the server gives them a far lower `most` than the client gives answers.
Engine::DecodeLimits LimitsFor(size_t bodySize, size_t most);
inline constexpr size_t kValuesPerBodyByte = 16;
/// What every body may hold, however small: an answer of a few hundred bytes can list many small numbers.
inline constexpr size_t kValuesOfAnyBody = 4096;
inline constexpr size_t kMostValuesOfAnAnswer = 2'000'000;
inline constexpr size_t kMostValuesOfARequest = 100'000;

/// Puts the message into the request. One without fields gets no body and no content type. Throws.
void GenerateRequestData(const Engine::Value& message, ContentsType type, const Cipher& cipher,
                         Engine::HttpRequest& request);

/// The response's message if it passes every check; what fails one is logged, never with the body's content.
std::optional<Engine::Value> DecodeResponse(const Engine::HttpResponse& response, ContentsType type,
                                            const Cipher& cipher);

}  // namespace Envelope
}  // namespace Korvex::Network
