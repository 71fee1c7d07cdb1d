#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Bytes.h"

namespace Korvex::Network {

/// Builds and checks the frames of one relay connection: the version, the room's session tag in the clear, the
/// sequence number, an HMAC-SHA256 of the inner block and the inner block under AES-128-ECB with PKCS7 padding. The
/// inner block is the sequence number again and the serialised packet. Safe on any thread.
class RealtimeCipher {
public:
    static constexpr uint8_t Version = 1;
    static constexpr size_t VersionSize = 1;
    static constexpr size_t SessionSize = 4;
    static constexpr size_t SequenceSize = 4;
    static constexpr size_t HmacSize = 32;
    static constexpr size_t CipherSize = 16;
    /// The bytes before the cipher text.
    static constexpr size_t HeaderSize = VersionSize + SessionSize + SequenceSize + HmacSize;

    /// Null with the reason in `error` when a key has the wrong size; the keys are checked in this order.
    static std::unique_ptr<RealtimeCipher> Make(Engine::ByteView session, Engine::ByteView cipher,
                                                Engine::ByteView hmac, std::string& error);

    Engine::Bytes Encrypt(uint32_t sequence, Engine::ByteView packet) const;
    /// The serialised packet of `frame` and the frame's sequence number, or false with the reason in `error`:
    /// "Invalid version", "Invalid payload", "Invalid cipher", "Invalid sequence" or "Invalid hmac". The session
    /// tag is not compared.
    bool Decrypt(Engine::ByteView frame, Engine::Bytes& packet, uint32_t& sequence, std::string& error) const;

    /// The session tag of a frame long enough to hold one, as a number of its four bytes in order.
    static bool ReadSession(Engine::ByteView frame, uint32_t& session);
    static bool ReadSequence(Engine::ByteView frame, uint32_t& sequence);

private:
    RealtimeCipher() = default;

    Engine::Bytes m_Session;
    Engine::Bytes m_Cipher;
    Engine::Bytes m_Hmac;
};

}  // namespace Korvex::Network
