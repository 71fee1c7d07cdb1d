#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/Bytes.h"

/// Ciphers and digests. Safe on any thread; bad input gives nothing rather than an exception.
namespace Engine::Crypto {

/// AES-CBC with PKCS7 padding. The key's length (16, 24 or 32 bytes) picks the variant; the IV has 16 bytes.
std::optional<Bytes> AesEncrypt(ByteView plain, ByteView key, ByteView iv);
std::optional<Bytes> AesDecrypt(ByteView cipher, ByteView key, ByteView iv);
/// AES-128 in ECB mode with PKCS7 padding: each block on its own, no IV. Nothing for a key that is not 16 bytes, a
/// cipher text that is not whole blocks, or bad padding.
std::optional<Bytes> Aes128EcbEncrypt(ByteView plain, ByteView key);
std::optional<Bytes> Aes128EcbDecrypt(ByteView cipher, ByteView key);

Bytes Md5(ByteView data);
/// The digest of a regular file, read a piece at a time; nothing when it cannot be read.
std::optional<Bytes> Md5OfFile(const std::filesystem::path& file);
Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView data, ByteView key);

/// Checks an RSA PKCS#1 v1.5 signature over the SHA-256 of the data against a DER SubjectPublicKeyInfo.
bool RsaVerify(ByteView data, ByteView signature, ByteView publicKeyDer);

/// Compares in a time that does not depend on where the two differ.
bool SecureEquals(ByteView a, ByteView b);
/// Unpredictable bytes from the operating system.
Bytes RandomBytes(size_t count);

}  // namespace Engine::Crypto
