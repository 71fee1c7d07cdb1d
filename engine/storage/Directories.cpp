/*
 * Decides which folders hold kept files and cached ones, from the choice made by `UseDesktop` or
 * `UseRoot` or else in a temporary folder. The choice is a plain static and the temporary folder a
 * resettable one, so an engine reset drops only the latter.
 */
#include "engine/storage/Directories.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/base/Reset.h"
#include "engine/storage/TemporaryFolder.h"

namespace Engine::Directories {
namespace {

namespace fs = std::filesystem;

struct Choice {
    fs::path data;
    fs::path cache;
    std::string keyringName;
};

std::optional<Choice> s_Choice;
Resettable<std::optional<TemporaryFolder>> s_Temporary;

Choice Under(const fs::path& root) {
    return {root / "data", root / "cache", ""};
}

Choice Current() {
    if (s_Choice) {
        return *s_Choice;
    }
    if (!s_Temporary->has_value()) {
        // Made at the first question, and then shared by data and cache until the reset.
        s_Temporary->emplace();
    }
    return Under(s_Temporary->value().Path());
}

fs::path XdgFolder(const char* variable, const char* underHome) {
    // A relative value counts as unset: "data" leads to the folder under HOME.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        throw std::runtime_error(std::string("neither HOME nor ") + variable + " is set");
    }
    return fs::path(home) / underHome;
}

/// A folder that cannot be made is reported by whoever then fails to write into it.
fs::path Made(fs::path folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

}  // namespace

void UseDesktop(const std::string& appName) {
    s_Choice = Choice{XdgFolder("XDG_DATA_HOME", ".local/share") / appName,
                      XdgFolder("XDG_CACHE_HOME", ".cache") / appName, appName};
}

void UseRoot(const fs::path& root) {
    // Made absolute now, so that a later change of working directory does not move the storage.
    s_Choice = Under(fs::absolute(root));
}

void UseTemporary() {
    // Only drops the choice; a temporary folder made earlier is used again.
    s_Choice.reset();
}

fs::path Data() {
    return Made(Current().data);
}

fs::path Cache() {
    return Made(Current().cache);
}

std::string KeyringName() {
    return s_Choice ? s_Choice->keyringName : std::string();
}

}  // namespace Engine::Directories
