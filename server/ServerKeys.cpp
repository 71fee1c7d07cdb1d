/*
 * Keeps the server's identity in its state folder: what is missing is made, stored and used
 * unchanged at later starts. The constructor does all the file work through LoadOrMake, so
 * PublicKey and Sign need only the signing key held in memory. Private keys are parsed from their
 * PEM text whether just made or stored, and secret texts are checked by their length. The
 * certificate and its key must stay a matching pair, which decides the order of the constructor's
 * steps.
 */
#include "server/ServerKeys.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <functional>
#include <stdexcept>

#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/storage/Files.h"

namespace Korvex::Server {
namespace {

namespace fs = std::filesystem;
using Key = std::shared_ptr<EVP_PKEY>;

constexpr size_t kSigningKeyBits = 2048;
// These lengths count characters, and LoadOrMakeText checks stored files against them: after a
// change here, files of the old length are refused as damaged.
constexpr size_t kCipherKeyLength = 32;
constexpr size_t kCipherIvLength = 16;
/// Letters of 6 bits each: 258 bits.
constexpr size_t kMemberKeyLength = 43;
constexpr long kSecondsPerDay = 24 * 60 * 60;
// 20 years are 7300 days, or 630,720,000 seconds, which still fits where long has 32 bits, as on
// Windows.
constexpr long kCertificateDays = 20 * 365;

// Ties an OpenSSL object to its release function, so that a throw from Require leaks nothing. A
// null object is allowed: its release is then not called.
template <class T, class Release>
std::unique_ptr<T, Release> Own(T* object, Release release) {
    return {object, release};
}

void Require(bool succeeded, const std::string& fault) {
    if (!succeeded) {
        throw std::runtime_error(fault);
    }
}

// An existing file wins, and `make` is not called. One that exists but cannot be read throws
// instead of being replaced, so a read error never costs the server a key already in use.
std::string LoadOrMake(const fs::path& file, const std::function<std::string()>& make) {
    if (fs::exists(file)) {
        const auto content = Engine::Files::ReadText(file);
        Require(content.has_value(), "cannot read " + file.string());
        return *content;
    }
    const std::string content = make();
    const auto error = Engine::Files::WriteAtomically(file, Engine::AsBytes(content), Engine::Files::Access::OwnerOnly);
    Require(!error, "cannot write " + file.string() + ": " + error.message());
    return content;
}

std::string ToPem(const std::function<int(BIO*)>& write) {
    const auto buffer = Own(BIO_new(BIO_s_mem()), BIO_free);
    Require(write(buffer.get()) == 1, "cannot make the server's keys");
    char* text = nullptr;
    // The text belongs to the memory BIO, so it is copied into the result before the buffer is
    // freed on return.
    const long length = BIO_get_mem_data(buffer.get(), &text);
    return {text, static_cast<size_t>(length)};
}

Key LoadOrMakeKey(const fs::path& file, EVP_PKEY* (*generate)()) {
    const std::string pem = LoadOrMake(file, [&] {
        const Key key(generate(), EVP_PKEY_free);
        return ToPem(
            [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    });
    // The BIO reads straight from `pem` without a copy, so `pem` must outlive it.
    const auto buffer = Own(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    Key key(PEM_read_bio_PrivateKey(buffer.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    Require(key != nullptr, file.string() + " is damaged");
    return key;
}

std::string LoadOrMakeText(const fs::path& file, size_t length) {
    std::string text = LoadOrMake(file, [length] { return RandomText(length); });
    Require(text.size() == length, file.string() + " is damaged");
    return text;
}

std::string SelfSignedCertificate(const Key& key, const std::string& host) {
    const auto certificate = Own(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from a day ago, so that a client whose clock runs a little behind does not reject a
    // certificate just made.
    X509_gmtime_adj(X509_getm_notBefore(x509), -kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), kCertificateDays * kSecondsPerDay);
    X509_set_pubkey(x509, key.get());

    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Engine::AsBytes(host).data(), -1, -1, 0);
    // The issuer is the subject itself, as the certificate is signed with its own key.
    X509_set_issuer_name(x509, name);
    const auto alternativeName =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + host).c_str()), X509_EXTENSION_free);
    // Signing comes last because the signature covers every field set above. X509_sign returns the
    // signature's length, hence the test for more than 0 instead of 1.
    Require(X509_add_ext(x509, alternativeName.get(), -1) == 1 && X509_sign(x509, key.get(), EVP_sha256()) > 0,
            "cannot make the server's certificate");
    return ToPem([&](BIO* out) { return PEM_write_bio_X509(out, x509); });
}

/// Whether the certificate in the file names this host; false for a file that holds no certificate.
bool CertifiesHost(const fs::path& file, const std::string& host) {
    const auto pem = Engine::Files::ReadText(file);
    if (!pem) return false;
    const auto buffer = Own(BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size())), BIO_free);
    const auto certificate = Own(PEM_read_bio_X509(buffer.get(), nullptr, nullptr, nullptr), X509_free);
    // X509_check_host gives 1 for a match, 0 for none and a negative number on error, so only 1
    // counts.
    return certificate && X509_check_host(certificate.get(), host.data(), host.size(), 0, nullptr) == 1;
}

}  // namespace

ServerKeys::ServerKeys(const fs::path& stateDir, const std::string& hostName)
    : m_CertificateFile(stateDir / "certificate.pem"),
      m_CertificateKeyFile(stateDir / "certificate-key.pem"),
      m_SigningKey(LoadOrMakeKey(stateDir / "signing-key.pem",
                                 [] { return EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", kSigningKeyBits); })),
      m_DefaultKey(LoadOrMakeText(stateDir / "default-key", kCipherKeyLength)),
      m_DefaultIv(LoadOrMakeText(stateDir / "default-iv", kCipherIvLength)),
      m_MemberKey(LoadOrMakeText(stateDir / "relay-member-key", kMemberKeyLength)) {
    // A certificate without its key is useless, since the key made below would not match it. It is
    // removed before the new key is written, so that a stop between the two steps leaves no
    // mismatched pair behind. Removing a file that is not there does no harm.
    if (!fs::exists(m_CertificateKeyFile) || !CertifiesHost(m_CertificateFile, hostName)) {
        fs::remove(m_CertificateFile);
    }
    const Key key =
        LoadOrMakeKey(m_CertificateKeyFile, [] { return EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"); });
    // Makes a certificate only if none was there or the old one was just removed. A new host name
    // thus renews the certificate but keeps its key.
    LoadOrMake(m_CertificateFile, [&] { return SelfSignedCertificate(key, hostName); });
}

std::string ServerKeys::PublicKey() const {
    // With no output buffer, i2d_PUBKEY only reports the length needed.
    const int length = i2d_PUBKEY(m_SigningKey.get(), nullptr);
    Require(length > 0, "cannot export the public key");
    Engine::Bytes der(static_cast<size_t>(length));
    // i2d_PUBKEY moves the pointer it is given past what it wrote, so it gets a copy.
    uint8_t* cursor = der.data();
    i2d_PUBKEY(m_SigningKey.get(), &cursor);
    return Engine::Text::ToBase64(der);
}

std::string ServerKeys::Sign(Engine::ByteView data) const {
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The key's size is the upper bound of a signature, 256 bytes for 2048 bits; EVP_DigestSign
    // sets `length` to what it wrote, and the buffer is cut to that.
    Engine::Bytes signature(static_cast<size_t>(EVP_PKEY_get_size(m_SigningKey.get())));
    size_t length = signature.size();
    Require(EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, m_SigningKey.get()) == 1 &&
                EVP_DigestSign(context.get(), signature.data(), &length, data.data(), data.size()) == 1,
            "cannot sign");
    signature.resize(length);
    return Engine::Text::ToBase64(signature);
}

std::string RandomText(size_t length) {
    // 64 letters, so that every byte maps to one without bias.
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    for (const uint8_t byte : Engine::Crypto::RandomBytes(length)) {
        // Byte 200, for example, gives 200 % 64 = 8, the letter I. Each letter comes from exactly
        // 4 of the 256 byte values.
        text += kLetters[byte % kLetters.size()];
    }
    return text;
}

}  // namespace Korvex::Server
