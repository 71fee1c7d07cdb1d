#include "src/data/storage/SaveData.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/reflect/Encoding.h"
#include "engine/storage/Preferences.h"
#include "src/data/storage/QuietReadContext.h"

namespace Korvex {

namespace {

namespace Preferences = Engine::Preferences;

template <class T>
using Cache = std::map<SaveData::Key, T>;

struct Caches {
    Cache<int> ints;
    Cache<float> floats;
    Cache<std::string> strings;
};

Engine::Resettable<Caches> s_Caches;

/// The records share the preferences' file, in a part of their own.
std::string StoreKey(SaveData::Key key) {
    return "SaveData/" + Engine::EnumName(key);
}

void Forget(SaveData::Key key) {
    s_Caches->ints.erase(key);
    s_Caches->floats.erase(key);
    s_Caches->strings.erase(key);
    Preferences::DeleteKey(StoreKey(key));
}

}  // namespace

void SaveData::SetInt(Key key, int value) {
    s_Caches->ints[key] = value;
}

void SaveData::SetFloat(Key key, float value) {
    s_Caches->floats[key] = value;
}

void SaveData::SetString(Key key, const std::string& value) {
    s_Caches->strings[key] = value;
}

int SaveData::GetInt(Key key, int defaultValue) {
    return s_Caches->ints.try_emplace(key, Preferences::GetInt(StoreKey(key), defaultValue)).first->second;
}

float SaveData::GetFloat(Key key, float defaultValue) {
    return s_Caches->floats.try_emplace(key, Preferences::GetFloat(StoreKey(key), defaultValue)).first->second;
}

std::string SaveData::GetString(Key key, const std::string& defaultValue) {
    return s_Caches->strings.try_emplace(key, Preferences::GetString(StoreKey(key), defaultValue)).first->second;
}

bool SaveData::HasKey(Key key) {
    return s_Caches->ints.contains(key) || s_Caches->floats.contains(key) || s_Caches->strings.contains(key) ||
           Preferences::HasKey(StoreKey(key)) || Preferences::HasKey(Engine::EnumName(key));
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
        Preferences::SetInt(StoreKey(key), value);
    }
    for (const auto& [key, value] : s_Caches->floats) {
        Preferences::SetFloat(StoreKey(key), value);
    }
    for (const auto& [key, value] : s_Caches->strings) {
        Preferences::SetString(StoreKey(key), value);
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
