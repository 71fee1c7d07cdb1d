#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace Engine {

/// Texts by key in an owner-only file. Each entry is a line with its own checksum, so damage costs only the
/// entries it touches; it is reported as a warning.
class KeyValueFile {
public:
    /// A missing file is an empty one.
    explicit KeyValueFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_Path; }
    const std::string* Find(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    void Erase(const std::string& key);
    void Clear();

    /// Keeps the entries held in the file at `path` from now on: the next `Flush` writes all of them there. The file
    /// before stays as it is.
    void MoveTo(std::filesystem::path path);

    /// Writes the file atomically, if anything has changed.
    [[nodiscard]] std::error_code Flush();

private:
    bool ReadLine(std::string_view line);

    std::filesystem::path m_Path;
    std::map<std::string, std::string> m_Entries;
    bool m_Changed = false;
};

}  // namespace Engine
