// The stored login: "<session token>,<user hash>".
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Secrets.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/platform/host/Host.h"
#include "src/platform/host/NetworkNative.h"

namespace Korvex {

namespace {

// Saves just when there was something to delete, so the usual call costs no disk write.
void DeletePlainRecord(const std::string& key) {
    if (Engine::Preferences::HasKey(key)) {
        Engine::Preferences::DeleteKey(key);
        Engine::Preferences::Save();
    }
}

/// The parts of the record. One that an earlier version left in the plain preferences moves to the secret store.
std::vector<std::string> ReadRecord(const std::string& key) {
    std::optional<std::string> record = Engine::Secrets::Get(key);
    if (!record && Engine::Preferences::HasKey(key)) {
        record = Engine::Preferences::GetString(key);
        // The plain copy goes after the secret store has accepted the record; if that fails, the
        // copy stays and the next read tries again.
        if (Engine::Secrets::Set(key, *record)) {
            DeletePlainRecord(key);
        }
    }
    // "abc,h1" gives "abc" and "h1". Neither part may contain a comma, since callers take the
    // first two parts.
    return Engine::Text::Split(record.value_or(""), ',');
}

}  // namespace

FileManager::SessionHooks& FileManager::Session() {
    // Built on first use, so another file's static initialiser can set the hooks whatever the
    // initialisation order.
    static SessionHooks hooks;
    return hooks;
}

std::string FileManager::KEY_USER() {
    return "User" + Network::Host::App();
}

void FileManager::SaveUserDataMeta(const std::string& token, const std::string& hash) {
    if (Engine::Secrets::Set(KEY_USER(), token + ',' + hash)) {
        DeletePlainRecord(KEY_USER());
    }
    NetworkNative::setCookieToken(token);
}

// Can also move a plain record to the secret store, through ReadRecord.
bool FileManager::VerifyUserDataMeta() {
    return ReadRecord(KEY_USER()).size() > 1;
}

bool FileManager::LoadUserDataMeta() {
    const std::vector<std::string> parts = ReadRecord(KEY_USER());
    if (parts.size() < 2) {
        return false;
    }
    // The hook must be set by now: calling an empty std::function throws.
    Session().take(parts[0]);
    NetworkNative::setCookieToken(parts[0]);
    GlobalDataManager::I()->SetUserHash(Engine::ToBytes(parts[1]));
    return true;
}

void FileManager::DeleteUserDataMeta() {
    Session().drop();
    if (GlobalDataManager::IsValid()) {
        GlobalDataManager::I()->SetUserHash({});
    }
    Engine::Secrets::Delete(KEY_USER());
    // A plain record left here would bring the login back at the next read.
    DeletePlainRecord(KEY_USER());
}

}  // namespace Korvex
