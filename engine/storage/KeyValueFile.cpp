/*
 * Holds the entries of a text file in a map, read in full by the constructor and written back in
 * full by `Flush`. Changes touch only the map and set `m_Changed`, which decides whether `Flush`
 * writes at all. Keys and values are escaped on the way out and unescaped on the way in, so that
 * raw tabs and line feeds serve only as the marks between fields and entries.
 */
#include "engine/storage/KeyValueFile.h"

#include <fmt/format.h>
#include <zlib.h>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

// A line is key, tab, value, tab, checksum of what stands before the second tab.
constexpr char kSeparator = '\t';

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// Reads pairs from the left, so an escaped backslash followed by a plain `t` comes back as those
// two characters and not as a tab. A lone backslash at the end is kept.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            c = text[++i];
            c = c == 't' ? '\t' : c == 'n' ? '\n' : c;
        }
        plain += c;
    }
    return plain;
}

std::string Checksum(std::string_view text) {
    return fmt::format("{:08x}", crc32_z(0, AsBytes(text).data(), text.size()));
}

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path path) : m_Path(std::move(path)) {
    const auto content = Files::ReadText(m_Path);
    if (!content) {
        if (std::error_code ignored; std::filesystem::exists(m_Path, ignored)) {
            Log::Warning(fmt::format("Cannot read {}; using defaults", m_Path.string()));
        }
        return;
    }
    int damaged = 0;
    for (std::string_view rest = *content; !rest.empty();) {
        // Without a final line feed `find` gives npos, and the minimum makes the rest of the text
        // the last line. The same guard below keeps `remove_prefix` within the text.
        const size_t length = std::min(rest.find('\n'), rest.size());
        damaged += ReadLine(rest.substr(0, length)) ? 0 : 1;
        rest.remove_prefix(std::min(length + 1, rest.size()));
    }
    if (damaged > 0) {
        Log::Warning(fmt::format("{} has {} damaged entries; using defaults for them", m_Path.string(), damaged));
        // Makes the next `Flush` rewrite the file without the damaged lines, even if no entry is
        // changed.
        m_Changed = true;
    }
}

bool KeyValueFile::ReadLine(std::string_view line) {
    const size_t first = line.find(kSeparator);
    const size_t last = line.rfind(kSeparator);
    // Equal positions mean one tab or none, as in an empty line. The checksum covers the text as
    // escaped, so it is compared before unescaping: for `a`, tab, `b`, tab, sum, the tabs are at 1
    // and 3 and the first three characters are summed.
    if (first == last || line.substr(last + 1) != Checksum(line.substr(0, last))) {
        return false;
    }
    m_Entries[Unescape(line.substr(0, first))] = Unescape(line.substr(first + 1, last - first - 1));
    return true;
}

const std::string* KeyValueFile::Find(const std::string& key) const {
    const auto found = m_Entries.find(key);
    return found != m_Entries.end() ? &found->second : nullptr;
}

void KeyValueFile::Set(const std::string& key, std::string value) {
    // Setting the value already held leaves the flag alone, and so costs no write.
    if (const std::string* old = Find(key); old == nullptr || *old != value) {
        m_Entries[key] = std::move(value);
        m_Changed = true;
    }
}

void KeyValueFile::Erase(const std::string& key) {
    m_Changed |= m_Entries.erase(key) > 0;
}

void KeyValueFile::MoveTo(std::filesystem::path path) {
    if (path == m_Path) return;
    m_Path = std::move(path);
    // A change not yet written, such as an erased last entry, stays pending for the new path.
    m_Changed = m_Changed || !m_Entries.empty();
}

void KeyValueFile::Clear() {
    m_Changed |= !m_Entries.empty();
    m_Entries.clear();
}

std::error_code KeyValueFile::Flush() {
    if (!m_Changed) {
        return {};
    }
    std::string content;
    for (const auto& [key, value] : m_Entries) {
        const std::string entry = Escape(key) + kSeparator + Escape(value);
        content += entry + kSeparator + Checksum(entry) + '\n';
    }
    const std::error_code error = Files::WriteAtomically(m_Path, AsBytes(content), Files::Access::OwnerOnly);
    // A failed write leaves the flag set, so the next `Flush` tries again.
    m_Changed = static_cast<bool>(error);
    return error;
}

}  // namespace Engine
