#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Bytes.h"

struct evp_pkey_st;

namespace Korvex::Server {

/// The server's certificate, signing key, default cipher material and the relay's member key. What the state folder
/// lacks is made and stored there, readable by the owner only; a certificate made for another host name is made again.
class ServerKeys {
public:
    /// The host name of the server's addresses unless it is given another.
    static constexpr const char* kHostName = "korvex.localhost";

    /// Throws std::runtime_error.
    explicit ServerKeys(const std::filesystem::path& stateDir, const std::string& hostName = kHostName);

    const std::filesystem::path& CertificateFile() const { return m_CertificateFile; }
    const std::filesystem::path& CertificateKeyFile() const { return m_CertificateKeyFile; }
    const std::string& DefaultKey() const { return m_DefaultKey; }
    const std::string& DefaultIv() const { return m_DefaultIv; }
    /// The secret from which each member of a real-time room is given an address of the relay that is his alone.
    const std::string& MemberKey() const { return m_MemberKey; }

    /// Base64 of the signing key's DER SubjectPublicKeyInfo.
    std::string PublicKey() const;
    /// Base64 of the RSA PKCS#1 v1.5 signature over the SHA-256 of the data. Safe on any thread.
    std::string Sign(Engine::ByteView data) const;

private:
    std::filesystem::path m_CertificateFile;
    std::filesystem::path m_CertificateKeyFile;
    std::shared_ptr<evp_pkey_st> m_SigningKey;
    std::string m_DefaultKey;
    std::string m_DefaultIv;
    std::string m_MemberKey;
};

/// Unpredictable ASCII text that is safe in a cookie and holds no comma.
std::string RandomText(size_t length);

}  // namespace Korvex::Server
