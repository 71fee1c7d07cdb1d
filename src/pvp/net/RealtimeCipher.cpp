/*
 * Wraps serialised packets into relay frames and unwraps them with the keys of one connection. A
 * frame holds the version at byte 0, the session tag at 1 to 4, the sequence at 5 to 8, the HMAC
 * at 9 to 40 and the cipher text from 41 on. `Encrypt` and `Decrypt` both depend on this layout,
 * and the two static readers pick single header fields out of it without any key.
 */
#include "src/pvp/net/RealtimeCipher.h"

#include <algorithm>

#include "engine/net/Crypto.h"

namespace Korvex::Network {
namespace {

// Writes the lowest byte first: 0x01020304 goes out as 04 03 02 01. `GetSequence` reverses this.
void PutSequence(Engine::Bytes& out, uint32_t sequence) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(sequence >> shift));
    }
}

// The caller must pass at least four bytes; further ones are ignored.
uint32_t GetSequence(Engine::ByteView bytes) {
    uint32_t sequence = 0;
    for (size_t i = 0; i < RealtimeCipher::SequenceSize; ++i) {
        sequence |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    }
    return sequence;
}

}  // namespace

// The keys are copied, so the views need not outlive the call. `error` is written only on failure.
std::unique_ptr<RealtimeCipher> RealtimeCipher::Make(Engine::ByteView session, Engine::ByteView cipher,
                                                     Engine::ByteView hmac, std::string& error) {
    if (session.size() != SessionSize) {
        error = "Session key size must be 4 bytes (session)";
        return nullptr;
    }
    if (cipher.size() != CipherSize) {
        error = "Cipher key size must be 16 bytes (cipher)";
        return nullptr;
    }
    if (hmac.size() != HmacSize) {
        error = "Hmac key size must be 32 bytes (hmac)";
        return nullptr;
    }
    std::unique_ptr<RealtimeCipher> made(new RealtimeCipher());
    made->m_Session.assign(session.begin(), session.end());
    made->m_Cipher.assign(cipher.begin(), cipher.end());
    made->m_Hmac.assign(hmac.begin(), hmac.end());
    return made;
}

Engine::Bytes RealtimeCipher::Encrypt(uint32_t sequence, Engine::ByteView packet) const {
    Engine::Bytes inner;
    inner.reserve(SequenceSize + packet.size());
    PutSequence(inner, sequence);
    inner.insert(inner.end(), packet.begin(), packet.end());
    // The HMAC covers the sequence and packet before encryption, so `Decrypt` can check it only
    // after decrypting.
    const Engine::Bytes mac = Engine::Crypto::HmacSha256(inner, m_Hmac);
    const Engine::Bytes body = Engine::Crypto::Aes128EcbEncrypt(inner, m_Cipher).value_or(Engine::Bytes());
    Engine::Bytes frame;
    frame.reserve(HeaderSize + body.size());
    frame.push_back(Version);
    frame.insert(frame.end(), m_Session.begin(), m_Session.end());
    PutSequence(frame, sequence);
    frame.insert(frame.end(), mac.begin(), mac.end());
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

// `packet` and `sequence` are assigned only once every check has passed; a failure leaves both
// untouched.
bool RealtimeCipher::Decrypt(Engine::ByteView frame, Engine::Bytes& packet, uint32_t& sequence,
                             std::string& error) const {
    if (frame.empty() || frame[0] != Version) {
        error = "Invalid version";
        return false;
    }
    // A frame of exactly 41 bytes has a header but no cipher text and is refused too. Past this
    // check, the fixed header ranges below lie within the frame.
    if (frame.size() <= HeaderSize) {
        error = "Invalid payload";
        return false;
    }
    const Engine::ByteView header = frame.subspan(VersionSize + SessionSize, SequenceSize);
    const Engine::ByteView receivedMac = frame.subspan(VersionSize + SessionSize + SequenceSize, HmacSize);
    const std::optional<Engine::Bytes> inner = Engine::Crypto::Aes128EcbDecrypt(frame.subspan(HeaderSize), m_Cipher);
    if (!inner) {
        error = "Invalid cipher";
        return false;
    }
    const Engine::Bytes mac = Engine::Crypto::HmacSha256(*inner, m_Hmac);
    // The length is tested first because the comparison reads four bytes of the inner block, and
    // the packet is later taken from behind them.
    if (inner->size() < SequenceSize || !std::equal(header.begin(), header.end(), inner->begin())) {
        error = "Invalid sequence";
        return false;
    }
    if (!Engine::Crypto::SecureEquals(mac, receivedMac)) {
        error = "Invalid hmac";
        return false;
    }
    packet.assign(inner->begin() + SequenceSize, inner->end());
    sequence = GetSequence(header);
    return true;
}

// The first byte is the most significant, unlike in the sequence: 00 00 01 02 gives 258. A frame
// under five bytes returns false and leaves `session` unchanged.
bool RealtimeCipher::ReadSession(Engine::ByteView frame, uint32_t& session) {
    if (frame.size() < VersionSize + SessionSize) return false;
    session = 0;
    for (size_t i = 0; i < SessionSize; ++i) {
        session = (session << 8) | frame[VersionSize + i];
    }
    return true;
}

// Needs the first nine bytes only, and reads the clear copy of the number, not the encrypted one.
bool RealtimeCipher::ReadSequence(Engine::ByteView frame, uint32_t& sequence) {
    if (frame.size() < VersionSize + SessionSize + SequenceSize) return false;
    sequence = GetSequence(frame.subspan(VersionSize + SessionSize));
    return true;
}

}  // namespace Korvex::Network
