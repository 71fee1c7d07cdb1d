/*
 * Moves messages between Engine::Value and HTTP bodies, as JSON or as encrypted MessagePack.
 * Outgoing messages are encoded and labelled with their content type; incoming ones must carry the
 * expected type and an outcome that can be read. Failures inside decoding are thrown and end in
 * DecodeResponse as an empty optional.
 */
#include "src/net/api/transport/Envelope.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/reflect/Encoding.h"
#include "src/net/api/transport/NetworkDebug.h"

namespace Korvex::Network::Envelope {
namespace {

using Engine::Value;

const char* ContentTypeOf(ContentsType type) {
    return type == ContentsType::JSON ? kJsonContentType : kCipherContentType;
}

// Decryption has to come first because the signature covers the plain bytes. Nothing is parsed
// until the header and the signature have passed.
Value Open(const Engine::HttpResponse& response, const Cipher& cipher) {
    const Engine::Bytes plain = cipher.Decrypt(response.body);
    const std::string signature = response.Header(kSignatureHeader);
    if (response.Header(kCompressEncryptHeader) != kCompressEncryptValue || !cipher.Verify(plain, signature)) {
        Engine::Log::Error(
            Engine::Format("{0}SignatureError: signature={1} bytes={2}", NetworkDebug::Http, signature, plain.size()));
        throw std::runtime_error("Response signature is invalid");
    }
    return Engine::DecodeMessagePack(Engine::AsText(plain), LimitsFor(response.body.size(), kMostValuesOfAnAnswer));
}

/// Fields of the wrong type read as their defaults, and the default outcome is success.
bool HasReadableOutcome(const Value& message) {
    // A missing error counts as success. A code that does not fit an int, such as 3000000000, is
    // refused here, since it would otherwise read as the default.
    const Value& error = message["error"];
    const auto code = error.ToInt();
    return message.IsMap() && (error.IsNil() || (code && std::in_range<int>(*code)));
}

}  // namespace

Engine::DecodeLimits LimitsFor(size_t bodySize, size_t most) {
    Engine::DecodeLimits limits;
    // A body of 100 bytes may hold 4096 + 1600 = 5696 values; one of 200000 bytes would reach
    // 3204096 and is cut to `most`.
    limits.values = std::min(most, kValuesOfAnyBody + bodySize * kValuesPerBodyByte);
    return limits;
}

void GenerateRequestData(const Value& message, ContentsType type, const Cipher& cipher, Engine::HttpRequest& request) {
    if (message.Size() == 0) {
        return;
    }
    request.body = type == ContentsType::JSON ? Engine::ToBytes(Engine::EncodeJson(message))
                                              : cipher.Encrypt(Engine::AsBytes(Engine::EncodeMessagePack(message)));
    request.headers.emplace_back(kContentTypeHeader, ContentTypeOf(type));
}

std::optional<Value> DecodeResponse(const Engine::HttpResponse& response, ContentsType type, const Cipher& cipher) {
    std::optional<Value> message;
    // The match is exact, so "application/json; charset=utf-8" is not taken for JSON.
    if (response.Header(kContentTypeHeader) == ContentTypeOf(type)) {
        Engine::Guarded([&] {
            Value decoded =
                type == ContentsType::JSON ? Engine::DecodeJson(Engine::AsText(response.body)) : Open(response, cipher);
            if (!HasReadableOutcome(decoded)) {
                throw std::runtime_error("Response format is invalid");
            }
            // Assigned last, so an exception in any earlier step leaves the result empty.
            message = std::move(decoded);
        });
    }
    return message;
}

}  // namespace Korvex::Network::Envelope
