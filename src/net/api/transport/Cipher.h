#pragma once

#include <string>

#include "engine/base/Bytes.h"

namespace Engine {
struct ClientSettings;
}

namespace Korvex::Network {

/// The keys of one exchange. It is a copy, so workers can use it while the user signs in or out.
class Cipher {
public:
    /// What a body may inflate to; more is taken for a compression bomb.
    static constexpr size_t kMaxPlainSize = size_t{32} << 20;

    /// Keyed by the signed-in user's hash, or by the default key without one. Main thread only.
    static Cipher Current();
    /// An empty `userHash` takes the settings' default key.
    explicit Cipher(const Engine::ClientSettings& settings, Engine::ByteView userHash = {});

    /// zlib, then AES-CBC. These two throw std::runtime_error.
    Engine::Bytes Encrypt(Engine::ByteView plain) const;
    Engine::Bytes Decrypt(Engine::ByteView cipher, size_t maxSize = kMaxPlainSize) const;

    /// Whether the server signed these plain bytes.
    bool Verify(Engine::ByteView plain, std::string_view base64Signature) const;

    static bool CompareByteArrays(Engine::ByteView a, Engine::ByteView b);

private:
    Engine::Bytes m_Key;
    Engine::Bytes m_Iv;
    Engine::Bytes m_PublicKey;
};

}  // namespace Korvex::Network
