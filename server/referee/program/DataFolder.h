#pragma once

#include <filesystem>
#include <string_view>

namespace Korvex::RefereeProgram {

namespace fs = std::filesystem;

/// The referee's own data folder, which holds its preferences and its cache of bundles: one for each process, named
/// by its id, under the system's folder of temporary files. The server stops a referee by killing it, which leaves its
/// folder behind, so each referee first removes the folders of those that no longer run.
class DataFolder {
public:
    DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const fs::path& Path() const { return m_Path; }

private:
    static constexpr std::string_view kPrefix = "korvex-referee-";

    fs::path m_Path;
};

}  // namespace Korvex::RefereeProgram
