/*
 * Keeps typed values as text in one `KeyValueFile`, opened by whichever call first needs it.
 * Setters put a type letter before the value, and getters accept an entry only if its letter
 * matches. Setters and deletions change memory alone; `Save`, the quitting callback and the
 * destructor of `State` write to disk.
 */
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/scene/World.h"
#include "engine/storage/Directories.h"
#include "engine/storage/KeyValueFile.h"

namespace Engine::Preferences {
namespace {

// A stored value starts with the letter of its type.
constexpr char kInt = 'i';
constexpr char kFloat = 'f';
constexpr char kString = 's';

struct State {
    std::optional<KeyValueFile> file;

    ~State() {
        // A temporary data folder may be gone already, and must not come back.
        std::error_code error;
        // Flushing makes missing folders, hence the check before it. The error code overload keeps
        // `exists` from throwing in a destructor.
        if (file && std::filesystem::exists(file->Path().parent_path(), error)) {
            error = file->Flush();
        }
    }
};

Resettable<State> s_State;

KeyValueFile& File() {
    if (!s_State->file) {
        s_State->file.emplace(Directories::Data() / "preferences");
        World::Quitting().Add([] { Save(); });
    }
    return *s_State->file;
}

// The view points into the stored entry, so it holds only until that entry changes. A stored `i42`
// gives `42` for kInt and nothing for kFloat.
std::optional<std::string_view> Find(const std::string& key, char type) {
    const std::string* stored = File().Find(key);
    if (stored == nullptr || !stored->starts_with(type)) {
        return std::nullopt;
    }
    return std::string_view(*stored).substr(1);
}

template <typename Number>
Number GetNumber(const std::string& key, char type, Number value) {
    if (const auto text = Find(key, type)) {
        // `from_chars` leaves `value` untouched when the text is no number or is out of range, so
        // the fallback passed in survives.
        std::from_chars(text->data(), text->data() + text->size(), value);
    }
    return value;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    return GetNumber(key, kInt, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return GetNumber(key, kFloat, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return std::string(Find(key, kString).value_or(fallback));
}

void SetInt(const std::string& key, int value) {
    File().Set(key, fmt::format("{}{}", kInt, value));
}

void SetFloat(const std::string& key, float value) {
    File().Set(key, fmt::format("{}{}", kFloat, value));
}

void SetString(const std::string& key, const std::string& value) {
    File().Set(key, kString + value);
}

bool HasKey(const std::string& key) {
    return File().Find(key) != nullptr;
}

void DeleteKey(const std::string& key) {
    File().Erase(key);
}

void DeleteAll() {
    File().Clear();
}

void FollowDataFolder() {
    // With no file open yet there is nothing to move: the first use will open it in the folder
    // chosen by then.
    if (s_State->file) s_State->file->MoveTo(Directories::Data() / "preferences");
}

bool Save() {
    const std::error_code error = File().Flush();
    if (error) {
        Log::Error(fmt::format("Cannot save {}: {}", File().Path().string(), error.message()));
    }
    return !error;
}

}  // namespace Engine::Preferences
