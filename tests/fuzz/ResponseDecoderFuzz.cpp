// Feeds arbitrary bytes to the API client as an answer's body, and as the plain message inside one. Whatever the
// bytes, decoding must end with a response or with none, never with a crash, a hang or an unbounded allocation.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/host/ClientSettings.h"
#include "engine/net/HttpMessage.h"
#include "engine/reflect/Encoding.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/transport/Call.h"
#include "src/net/api/transport/Cipher.h"
#include "src/net/api/transport/Envelope.h"

namespace {

using Korvex::Network::Call;
namespace Envelope = Korvex::Network::Envelope;

const Korvex::Network::Cipher& FuzzCipher() {
    static const Korvex::Network::Cipher cipher(
        Engine::ClientSettings{.defaultKey = "0123456789abcdef0123456789ABCDEF", .defaultIv = "fedcba9876543210"});
    return cipher;
}

/// As the exchange does with a message that passed its checks.
void Read(const Engine::Value& message) {
    Call::Read<Korvex::UserResponse>(message);
    Call::Read<Korvex::RegisterResponse>(message);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetPrinting(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Engine::ByteView input(data, size);

    // The whole envelope: deciphering, inflating and the signature check, which nothing here can pass.
    Engine::HttpResponse answer{.outcome = Engine::HttpOutcome::Finished, .status = 200};
    answer.headers = {{Envelope::kContentTypeHeader, Envelope::kCipherContentType},
                      {Envelope::kCompressEncryptHeader, Envelope::kCompressEncryptValue},
                      {Envelope::kSignatureHeader, "AAAA"}};
    answer.body.assign(input.begin(), input.end());
    if (const auto message = Envelope::DecodeResponse(answer, Korvex::Network::ContentsType::CIPHER, FuzzCipher())) {
        Read(*message);
    }

    // The plain message, as it would be once signed.
    try {
        Read(Engine::DecodeMessagePack(Engine::AsText(input)));
    } catch (const Engine::DecodeError&) {
    }
    return 0;
}
