#include "engine/storage/Secrets.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <libsecret/secret.h>

#include <cstdlib>
#include <optional>

#include "engine/base/Log.h"
#include "engine/storage/Directories.h"
#include "engine/storage/KeyValueFile.h"

namespace Engine::Secrets {
namespace {

/// The desktop keyring's library. It is loaded when a keyring is first wanted, and not linked: a run that never uses
/// one (with a data folder of its own, or with no session bus) does not load it and the dozen libraries under it.
class KeyringLibrary {
public:
    decltype(&secret_schema_new) schemaNew = nullptr;
    decltype(&secret_schema_unref) schemaUnref = nullptr;
    decltype(&secret_password_lookup_sync) lookup = nullptr;
    decltype(&secret_password_store_sync) store = nullptr;
    decltype(&secret_password_clear_sync) clear = nullptr;
    decltype(&secret_password_free) free = nullptr;

    /// Null where the library or one of its functions cannot be found, which is told once.
    static const KeyringLibrary* Get() {
        static const std::optional<KeyringLibrary> s_Library = Load();
        return s_Library ? &*s_Library : nullptr;
    }

private:
    static constexpr const char* kFile = "libsecret-1.so.0";

    template <typename Function>
    static bool Find(void* library, const char* name, Function& function) {
        function = reinterpret_cast<Function>(::dlsym(library, name));
        return function != nullptr;
    }

    static std::optional<KeyringLibrary> Load() {
        void* library = ::dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
        KeyringLibrary found;
        if (library == nullptr || !Find(library, "secret_schema_new", found.schemaNew) ||
            !Find(library, "secret_schema_unref", found.schemaUnref) ||
            !Find(library, "secret_password_lookup_sync", found.lookup) ||
            !Find(library, "secret_password_store_sync", found.store) ||
            !Find(library, "secret_password_clear_sync", found.clear) ||
            !Find(library, "secret_password_free", found.free)) {
            const char* why = ::dlerror();
            Log::Warning(fmt::format("No desktop keyring: cannot load {} ({}); secrets are kept in a file", kFile,
                                     why != nullptr ? why : "a function is missing"));
            return std::nullopt;
        }
        return found;
    }
};

/// The desktop keyring. Where there is none, every operation fails quietly.
class Keyring {
public:
    Keyring() {
        // Without a session bus the library would try to launch one.
        if (!m_Name.empty() && std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) {
            m_Library = KeyringLibrary::Get();
        }
        if (m_Library) {
            m_Schema = {
                m_Library->schemaNew(m_Name.c_str(), SECRET_SCHEMA_NONE, kKey, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr),
                m_Library->schemaUnref};
        }
    }

    std::optional<std::string> Get(const std::string& key) const {
        if (!m_Schema) {
            return std::nullopt;
        }
        const std::unique_ptr<gchar, decltype(m_Library->free)> secret(
            m_Library->lookup(m_Schema.get(), nullptr, nullptr, kKey, key.c_str(), nullptr), m_Library->free);
        return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
    }

    bool Set(const std::string& key, const std::string& secret) const {
        return m_Schema && m_Library->store(m_Schema.get(), SECRET_COLLECTION_DEFAULT, m_Name.c_str(), secret.c_str(),
                                            nullptr, nullptr, kKey, key.c_str(), nullptr);
    }

    void Delete(const std::string& key) const {
        if (m_Schema) {
            m_Library->clear(m_Schema.get(), nullptr, nullptr, kKey, key.c_str(), nullptr);
        }
    }

private:
    static constexpr const char* kKey = "key";

    std::string m_Name = Directories::KeyringName();
    const KeyringLibrary* m_Library = nullptr;
    std::unique_ptr<SecretSchema, decltype(&secret_schema_unref)> m_Schema{nullptr, nullptr};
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
