/*
 * Turns message bodies into encrypted bytes and back, and checks the server's signature on the
 * plain bytes. Compression comes before encryption, because encrypted data hardly compresses, and
 * decryption undoes the two in reverse. Encrypt and Decrypt turn a helper's empty result into an
 * exception, while Verify answers false.
 */
#include "src/net/api/transport/Cipher.h"

#include <stdexcept>

#include "engine/base/Text.h"
#include "engine/host/Host.h"
#include "engine/net/Crypto.h"
#include "engine/net/Zlib.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex::Network {

using Engine::Bytes;
using Engine::ByteView;

Cipher Cipher::Current() {
    const Engine::ClientSettings& settings = Engine::Host::Current().Settings();
    return GlobalDataManager::IsValid() ? Cipher(settings, GlobalDataManager::I()->UserHash()) : Cipher(settings);
}

// A public key that is not valid Base64 is kept as empty bytes and raises no error here.
Cipher::Cipher(const Engine::ClientSettings& settings, ByteView userHash)
    : m_Key(Engine::ToBytes(userHash.empty() ? settings.defaultKey : Engine::AsText(userHash))),
      m_Iv(Engine::ToBytes(settings.defaultIv)),
      m_PublicKey(Engine::Text::FromBase64(settings.publicKey).value_or(Bytes())) {}

Bytes Cipher::Encrypt(ByteView plain) const {
    auto cipher = Engine::Crypto::AesEncrypt(Engine::Zlib::Compress(plain), m_Key, m_Iv);
    if (!cipher) {
        throw std::runtime_error("The cipher's key or IV has the wrong length");
    }
    return std::move(*cipher);
}

Bytes Cipher::Decrypt(ByteView cipher, size_t maxSize) const {
    const auto packed = Engine::Crypto::AesDecrypt(cipher, m_Key, m_Iv);
    // The size limit applies while inflating, and a failed decryption skips that step, so both
    // failures end in the same exception.
    auto plain = packed ? Engine::Zlib::Decompress(*packed, maxSize) : std::nullopt;
    if (!plain) {
        throw std::runtime_error("Response format is invalid");
    }
    return std::move(*plain);
}

bool Cipher::Verify(ByteView plain, std::string_view base64Signature) const {
    const auto signature = Engine::Text::FromBase64(base64Signature);
    return signature && Engine::Crypto::RsaVerify(plain, *signature, m_PublicKey);
}

bool Cipher::CompareByteArrays(ByteView a, ByteView b) {
    return Engine::Crypto::SecureEquals(a, b);
}

}  // namespace Korvex::Network
