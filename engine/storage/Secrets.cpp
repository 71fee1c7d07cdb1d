#include "engine/storage/Secrets.h"

#include <fmt/format.h>
#include <libsecret/secret.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/storage/Directories.h"
#include "engine/storage/KeyValueFile.h"

namespace Engine::Secrets {
namespace {

/// The desktop keyring. Where there is none, every operation fails quietly.
class Keyring {
public:
    Keyring() {
        // Without a session bus the library would try to launch one.
        if (!m_Name.empty() && std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) {
            m_Schema.reset(
                secret_schema_new(m_Name.c_str(), SECRET_SCHEMA_NONE, kKey, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr));
        }
    }

    std::optional<std::string> Get(const std::string& key) const {
        if (!m_Schema) {
            return std::nullopt;
        }
        const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
            secret_password_lookup_sync(m_Schema.get(), nullptr, nullptr, kKey, key.c_str(), nullptr),
            secret_password_free);
        return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
    }

    bool Set(const std::string& key, const std::string& secret) const {
        return m_Schema && secret_password_store_sync(m_Schema.get(), SECRET_COLLECTION_DEFAULT, m_Name.c_str(),
                                                      secret.c_str(), nullptr, nullptr, kKey, key.c_str(), nullptr);
    }

    void Delete(const std::string& key) const {
        if (m_Schema) {
            secret_password_clear_sync(m_Schema.get(), nullptr, nullptr, kKey, key.c_str(), nullptr);
        }
    }

private:
    static constexpr const char* kKey = "key";

    std::string m_Name = Directories::KeyringName();
    std::unique_ptr<SecretSchema, decltype(&secret_schema_unref)> m_Schema{nullptr, secret_schema_unref};
};

KeyValueFile OpenFile() {
    return KeyValueFile(Directories::Data() / "secrets");
}

bool Flush(KeyValueFile& file) {
    const std::error_code error = file.Flush();
    if (error) {
        Log::Error(fmt::format("Cannot save {}: {}", file.Path().string(), error.message()));
    }
    return !error;
}

}  // namespace

std::optional<std::string> Get(const std::string& key) {
    // The file has a key only when the keyring refused its latest value, so it is asked first.
    const KeyValueFile file = OpenFile();
    if (const std::string* secret = file.Find(key)) {
        return *secret;
    }
    return Keyring().Get(key);
}

bool Set(const std::string& key, const std::string& secret) {
    KeyValueFile file = OpenFile();
    if (Keyring().Set(key, secret)) {
        file.Erase(key);
    } else {
        file.Set(key, secret);
    }
    return Flush(file);
}

void Delete(const std::string& key) {
    Keyring().Delete(key);
    KeyValueFile file = OpenFile();
    file.Erase(key);
    Flush(file);
}

}  // namespace Engine::Secrets
