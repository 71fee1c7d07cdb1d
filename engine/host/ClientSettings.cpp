/*
 * Loads and saves the client's settings through one table that pairs each JSON key with a string
 * member and its rules. Load checks the entries in table order and throws at the first fault, so a
 * caller gets either a complete object or an exception. Save walks the same table.
 */
#include "engine/host/ClientSettings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/storage/Files.h"

namespace Engine {
namespace {

struct Entry {
    const char* key;
    // A pointer to member, so that Load can write and Save can read the same field through one
    // entry.
    std::string ClientSettings::* member;
    bool required;
    /// 0 for any.
    size_t length = 0;
};

constexpr Entry kEntries[] = {
    {"appUrl", &ClientSettings::appUrl, true},           {"imageUrl", &ClientSettings::imageUrl, true},
    {"connectTo", &ClientSettings::connectTo, false},    {"caFile", &ClientSettings::caFile, false},
    {"publicKey", &ClientSettings::publicKey, true},     {"defaultKey", &ClientSettings::defaultKey, true, 32},
    {"defaultIv", &ClientSettings::defaultIv, true, 16}, {"relayUrl", &ClientSettings::relayUrl, false},
};

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view fault) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), fault));
}

}  // namespace

ClientSettings ClientSettings::Load(const std::filesystem::path& file) {
    const auto text = Files::ReadText(file);
    if (!text) {
        Fail(file, "cannot read the file");
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either; bad syntax and a bare array both end in the next check.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Fail(file, "not a JSON object");
    }
    ClientSettings settings;
    for (const Entry& entry : kEntries) {
        std::string& value = settings.*entry.member;
        // An absent optional key leaves its member empty. A key that is present must hold a
        // string, so even null is refused.
        if (const auto found = json.find(entry.key); found != json.end()) {
            if (!found->is_string()) {
                Fail(file, fmt::format("\"{}\" must be a string", entry.key));
            }
            value = found->get<std::string>();
        }
        if (entry.required && value.empty()) {
            Fail(file, fmt::format("\"{}\" is missing", entry.key));
        }
        // Counts bytes, not letters: a 32-character key with one two-byte UTF-8 letter has size 33
        // and fails.
        if (entry.length != 0 && value.size() != entry.length) {
            Fail(file, fmt::format("\"{}\" must have {} characters", entry.key, entry.length));
        }
    }
    if (!settings.caFile.empty()) {
        // A relative path counts from the settings file's folder, not the working directory:
        // "ca.pem" beside "/opt/app/client-settings.json" becomes "/opt/app/ca.pem". An absolute
        // path replaces the folder.
        settings.caFile = std::filesystem::absolute(file.parent_path() / settings.caFile).string();
    }
    return settings;
}

void ClientSettings::Save(const std::filesystem::path& file) const {
    nlohmann::json json;
    for (const Entry& entry : kEntries) {
        // Empty members are left out; Load reads an absent key as empty again.
        if (!(this->*entry.member).empty()) {
            json[entry.key] = this->*entry.member;
        }
    }
    if (const auto error = Files::WriteAtomically(file, AsBytes(json.dump(4) + '\n'), Files::Access::OwnerOnly)) {
        Fail(file, error.message());
    }
}

}  // namespace Engine
