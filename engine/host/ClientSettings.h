#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// All that a client needs to reach its servers: the content of "client-settings.json".
struct ClientSettings {
    /// The API's origin, without a final slash.
    std::string appUrl;
    /// The content origin, with a final slash.
    std::string imageUrl;
    /// Optional "address:port" to connect to in place of the two origins' own.
    std::string connectTo;
    /// Optional certificate to trust.
    std::string caFile;
    /// Base64 of the DER key that verifies responses.
    std::string publicKey;
    /// The body cipher's key before sign-in (32 characters), and its IV (16).
    std::string defaultKey;
    std::string defaultIv;
    /// The real-time relay's address, when there is one; `connectTo`'s host stands for its host too.
    std::string relayUrl;

    /// Throws std::runtime_error, with one line that names the file and the fault.
    static ClientSettings Load(const std::filesystem::path& file);
    /// Atomic and owner-only. Throws std::runtime_error.
    void Save(const std::filesystem::path& file) const;
};

}  // namespace Engine
