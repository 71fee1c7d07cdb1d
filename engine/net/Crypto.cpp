/*
 * Wraps OpenSSL's ciphers, digests, signature check and random source in functions over byte
 * views. The AES functions all pass through RunAes, and the in-memory digests through Digest.
 * Input that cannot be processed gives an empty optional or false, while a missing algorithm or
 * random source throws. OpenSSL objects are held by Own, so early returns and exceptions release
 * them.
 */
#include "engine/net/Crypto.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

// Also the length of a CBC IV and of an AES-128 key.
constexpr size_t kAesBlockSize = 16;

template <typename T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    // A null object is kept as null, and its release function is then not called.
    return {object, release};
}

const EVP_CIPHER* AesFor(size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

// Without a cipher, picks CBC by key length and requires an IV. A caller that names a cipher must
// have checked the key length itself, because OpenSSL receives only a pointer and reads as many
// bytes as the cipher needs.
std::optional<Bytes> RunAes(ByteView input, ByteView key, ByteView iv, bool encrypt,
                            const EVP_CIPHER* cipher = nullptr) {
    if (cipher == nullptr) {
        cipher = AesFor(key.size());
        if (iv.size() != kAesBlockSize) {
            return std::nullopt;
        }
    }
    // OpenSSL takes lengths as int; the spare block leaves room for padding in the total.
    if (cipher == nullptr || input.size() > INT_MAX - kAesBlockSize) {
        return std::nullopt;
    }
    const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32.
    Bytes output(input.size() + kAesBlockSize);
    int head = 0;
    int tail = 0;
    // The final step writes behind what the update produced, hence the offset by head. When
    // decrypting, it is also where bad padding shows up.
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.empty() ? nullptr : iv.data(), encrypt) != 1 ||
        EVP_CipherUpdate(context.get(), output.data(), &head, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + head, &tail) != 1) {
        // OpenSSL's error queue belongs to the thread; entries left in it could be taken for the
        // failure of a later, unrelated call.
        ERR_clear_error();
        return std::nullopt;
    }
    // Cuts the buffer to what was written: decrypting one block that holds 5 bytes gives head = 0
    // and tail = 5.
    output.resize(static_cast<size_t>(head + tail));
    return output;
}

Bytes Digest(ByteView data, const EVP_MD* algorithm) {
    Bytes digest(static_cast<size_t>(EVP_MD_get_size(algorithm)));
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr) != 1) {
        throw std::runtime_error("the digest is not available");
    }
    return digest;
}

}  // namespace

std::optional<Bytes> AesEncrypt(ByteView plain, ByteView key, ByteView iv) {
    return RunAes(plain, key, iv, true);
}

std::optional<Bytes> AesDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    return RunAes(cipher, key, iv, false);
}

std::optional<Bytes> Aes128EcbEncrypt(ByteView plain, ByteView key) {
    if (key.size() != kAesBlockSize) {
        return std::nullopt;
    }
    return RunAes(plain, key, {}, true, EVP_aes_128_ecb());
}

std::optional<Bytes> Aes128EcbDecrypt(ByteView cipher, ByteView key) {
    // Padded cipher text has at least one block, so empty input cannot be valid either.
    if (key.size() != kAesBlockSize || cipher.empty() || cipher.size() % kAesBlockSize != 0) {
        return std::nullopt;
    }
    return RunAes(cipher, key, {}, false, EVP_aes_128_ecb());
}

Bytes Md5(ByteView data) {
    return Digest(data, EVP_md5());
}

std::optional<Bytes> Md5OfFile(const std::filesystem::path& file) {
    constexpr size_t kPieceBytes = 64 * 1024;
    // Non-blocking, so that a pipe in the file's place is refused rather than waited for.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return std::nullopt;
    }
    // Closes the descriptor on every way out, including the exceptions below.
    const struct Closing {
        int handle;
        ~Closing() { ::close(handle); }
    } closing{descriptor};
    struct stat status{};
    // Asks about the open descriptor and not the path, so the file checked is the file read even
    // if the path is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("the digest is not available");
    }
    Bytes piece(kPieceBytes);
    for (;;) {
        // May return fewer bytes than asked for; only 0 means the end, so just `count` bytes are
        // hashed.
        const ssize_t count = ::read(descriptor, piece.data(), piece.size());
        if (count == 0) {
            break;
        }
        if (count < 0) {
            // A signal interrupted the read before any data arrived, so it is simply repeated.
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (EVP_DigestUpdate(context.get(), piece.data(), static_cast<size_t>(count)) != 1) {
            throw std::runtime_error("the digest is not available");
        }
    }
    Bytes digest(static_cast<size_t>(EVP_MD_get_size(EVP_md5())));
    if (EVP_DigestFinal_ex(context.get(), digest.data(), nullptr) != 1) {
        throw std::runtime_error("the digest is not available");
    }
    return digest;
}

Bytes Sha1(ByteView data) {
    return Digest(data, EVP_sha1());
}

Bytes Sha256(ByteView data) {
    return Digest(data, EVP_sha256());
}

Bytes HmacSha256(ByteView data, ByteView key) {
    Bytes code(static_cast<size_t>(EVP_MD_get_size(EVP_sha256())));
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), code.data(), nullptr) ==
        nullptr) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    return code;
}

bool RsaVerify(ByteView data, ByteView signature, ByteView publicKeyDer) {
    // d2i_PUBKEY advances the pointer it is given, so it gets a copy.
    const uint8_t* cursor = publicKeyDer.data();
    const auto key = Own(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(publicKeyDer.size())), EVP_PKEY_free);
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The order matters: a key that failed to parse is null and must stop the chain before its
    // type is read. Keys of other types are refused, as the verify call would otherwise follow the
    // key's own algorithm.
    const bool valid =
        key && EVP_PKEY_get_base_id(key.get()) == EVP_PKEY_RSA &&
        EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), signature.data(), signature.size(), data.data(), data.size()) == 1;
    // Unreadable keys and wrong signatures both leave entries in the thread's error queue.
    ERR_clear_error();
    return valid;
}

bool SecureEquals(ByteView a, ByteView b) {
    // The lengths must match first, because CRYPTO_memcmp reads the same count from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    // Throws on failure, so a caller never receives the zero-filled buffer as if it were random.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system has no random source");
    }
    return bytes;
}

}  // namespace Engine::Crypto
