#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Codec.h"
#include "engine/reflect/Enum.h"

namespace Korvex {

/// The store of the local records. Each server has its own set, kept apart by its app address as its login is: the
/// records are the player's on that server. Values are cached, and reach the device only at Save(). Main thread only.
class SaveData {
public:
    NESTED_ENUM(Key, int, InGameBackup, GameSettings, NewUserChara, CardPack, RegionLeague, NewsVersion, DugoutSort, DictionarySort, CommonNewFlags)

    static void SetInt(Key key, int value);
    static void SetFloat(Key key, float value);
    static void SetString(Key key, const std::string& value);
    // A getter caches its answer, the default included.
    static int GetInt(Key key, int defaultValue = 0);
    static float GetFloat(Key key, float defaultValue = 0.0f);
    static std::string GetString(Key key, const std::string& defaultValue = {});

    // These two also see a plain preference of the key's name.
    static bool HasKey(Key key);
    static void DeleteKey(Key key);
    /// Forgets this server's records; leaves the plain preferences and the other servers' records alone.
    static void DeleteAll();
    static void Save();

    /// Stores a reflected record as JSON.
    template <class T>
    static void SetData(Key key, const T& data) {
        SetValue(key, Engine::ToValue(data));
    }

    /// The stored record, if there is one. A damaged record is reported as a warning and counts as none.
    template <class T>
    static std::optional<T> FindData(Key key) {
        T data{};
        const bool isRead = ReadRecord(key, [&](const Engine::Value& value, Engine::ReadContext& context) {
            Engine::ReadValue(value, data, context);
        });
        return isRead ? std::optional(std::move(data)) : std::nullopt;
    }

    template <class T>
    static T GetData(Key key) {
        return FindData<T>(key).value_or(T{});
    }

private:
    static void SetValue(Key key, const Engine::Value& value);
    static bool ReadRecord(Key key, const Engine::Callback<void(const Engine::Value&, Engine::ReadContext&)>& read);
};

}  // namespace Korvex
