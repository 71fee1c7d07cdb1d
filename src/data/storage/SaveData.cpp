#include "src/data/storage/SaveData.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/reflect/Encoding.h"
#include "engine/storage/Preferences.h"
#include "src/data/storage/QuietReadContext.h"
#include "src/platform/host/Host.h"
#include "src/platform/host/ServerList.h"

namespace Korvex {

namespace {

namespace Preferences = Engine::Preferences;

/// Cached by the record's key in the preferences, so that a value is never taken for another server's.
template <class T>
using Cache = std::map<std::string, T>;

struct Caches {
    Cache<int> ints;
    Cache<float> floats;
    Cache<std::string> strings;
};

Engine::Resettable<Caches> s_Caches;

/// Where a record was kept before each server had its own: such a record belongs to the first server.
std::string SharedKey(SaveData::Key key) {
    return "SaveData/" + Engine::EnumName(key);
}

bool IsFirstServer(const std::string& app) {
    const std::vector<Engine::ClientSettings>& servers = Network::ServerList::Servers();
    return servers.empty() || servers.front().appUrl == app;
}

/// The records share the preferences' file, in a part of their own, and each server keeps its own set by its app
/// address, as it keeps its own login: a match, a card list or a flag of one server means nothing to another. The
/// first server takes over a record of the shared form (records are text: only the text setters have callers); the
/// move reaches the disk with the next save of the file.
std::string StoreKey(SaveData::Key key) {
    const std::string app = Network::Host::App();
    const std::string own = "SaveData/" + app + "/" + Engine::EnumName(key);
    const std::string shared = SharedKey(key);
    if (!Preferences::HasKey(own) && Preferences::HasKey(shared) && IsFirstServer(app)) {
        Preferences::SetString(own, Preferences::GetString(shared));
        Preferences::DeleteKey(shared);
    }
    return own;
}

void Forget(SaveData::Key key) {
    const std::string stored = StoreKey(key);
    s_Caches->ints.erase(stored);
    s_Caches->floats.erase(stored);
    s_Caches->strings.erase(stored);
    Preferences::DeleteKey(stored);
}

}  // namespace

void SaveData::SetInt(Key key, int value) {
    s_Caches->ints[StoreKey(key)] = value;
}

void SaveData::SetFloat(Key key, float value) {
    s_Caches->floats[StoreKey(key)] = value;
}

void SaveData::SetString(Key key, const std::string& value) {
    s_Caches->strings[StoreKey(key)] = value;
}

int SaveData::GetInt(Key key, int defaultValue) {
    const std::string stored = StoreKey(key);
    return s_Caches->ints.try_emplace(stored, Preferences::GetInt(stored, defaultValue)).first->second;
}

float SaveData::GetFloat(Key key, float defaultValue) {
    const std::string stored = StoreKey(key);
    return s_Caches->floats.try_emplace(stored, Preferences::GetFloat(stored, defaultValue)).first->second;
}

std::string SaveData::GetString(Key key, const std::string& defaultValue) {
    const std::string stored = StoreKey(key);
    return s_Caches->strings.try_emplace(stored, Preferences::GetString(stored, defaultValue)).first->second;
}

bool SaveData::HasKey(Key key) {
    const std::string stored = StoreKey(key);
    return s_Caches->ints.contains(stored) || s_Caches->floats.contains(stored) || s_Caches->strings.contains(stored) ||
           Preferences::HasKey(stored) || Preferences::HasKey(Engine::EnumName(key));
}

void SaveData::DeleteKey(Key key) {
    Forget(key);
    Preferences::DeleteKey(Engine::EnumName(key));
}

void SaveData::DeleteAll() {
    for (const Key key : Engine::EnumValues<Key>()) {
        Forget(key);
    }
}

void SaveData::Save() {
    for (const auto& [key, value] : s_Caches->ints) {
        Preferences::SetInt(key, value);
    }
    for (const auto& [key, value] : s_Caches->floats) {
        Preferences::SetFloat(key, value);
    }
    for (const auto& [key, value] : s_Caches->strings) {
        Preferences::SetString(key, value);
    }
    Preferences::Save();
}

void SaveData::SetValue(Key key, const Engine::Value& value) {
    SetString(key, Engine::EncodeJson(value));
}

bool SaveData::ReadRecord(Key key, const Engine::Callback<void(const Engine::Value&, Engine::ReadContext&)>& read) {
    if (!HasKey(key)) {
        return false;
    }
    std::string damage = "it has the wrong shape";
    try {
        const Engine::Value value = Engine::DecodeJson(GetString(key));
        QuietReadContext context;
        read(value, context);
        if (value.IsMap() && context.FailureCount() == 0) {
            return true;
        }
    } catch (const Engine::DecodeError& error) {
        damage = error.what();
    }
    Engine::Log::Warning("The local record " + Engine::EnumName(key) + " is damaged and starts afresh: " + damage);
    return false;
}

}  // namespace Korvex
