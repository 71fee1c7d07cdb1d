#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <vector>

namespace Korvex::RefereeProgram {

namespace fs = std::filesystem;

/// The referee's own data folder, which holds its preferences and its cache of bundles: one for each process, named
/// by its id, under the system's folder of temporary files. The server stops a referee by killing it, which leaves its
/// folder behind. A referee that runs on its own first removes the folders of those that no longer run; the serving
/// process removes each of its rooms' folders as it reaps the room's process, away from the rooms' own start (a folder
/// holds some 2,500 links, and removing hundreds of them takes minutes of a busy disk).
class DataFolder {
public:
    /// With `sweep`, the folders of the referees that no longer run are removed first.
    explicit DataFolder(bool sweep = true);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const fs::path& Path() const { return m_Path; }

    /// Removes the folders of the referees that no longer run: every one where `ended` is empty, else those of these
    /// processes.
    static void Sweep(const std::vector<pid_t>& ended = {});

private:
    static constexpr std::string_view kPrefix = "korvex-referee-";

    fs::path m_Path;
};

}  // namespace Korvex::RefereeProgram
