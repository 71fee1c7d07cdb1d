/*
 * Gives each process a temporary folder named by its id, by which a later sweep tells whether the
 * owner still runs.
 */
#include "server/referee/program/DataFolder.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace Korvex::RefereeProgram {
namespace {

/// Whether no process of this id runs: its folder is nobody's.
bool Gone(pid_t id) {
    // Signal 0 is never delivered, it only checks the id; a process that may not be signalled
    // fails with EPERM and so counts as running.
    return ::kill(id, 0) != 0 && errno == ESRCH;
}

}  // namespace

void DataFolder::Sweep(const std::vector<pid_t>& ended) {
    const fs::path temporary = fs::temp_directory_path();
    std::error_code error;
    if (!ended.empty()) {
        for (const pid_t id : ended) {
            if (id > 0 && Gone(id)) fs::remove_all(temporary / (std::string(kPrefix) + std::to_string(id)), error);
        }
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kPrefix)) continue;
        pid_t id = 0;
        const char* digits = name.data() + kPrefix.size();
        const auto [end, failed] = std::from_chars(digits, name.data() + name.size(), id);
        // The whole rest of the name must be a positive number: "korvex-referee-12x" stops at the
        // x and is left alone.
        if (failed != std::errc() || end != name.data() + name.size() || id <= 0) continue;
        if (Gone(id)) fs::remove_all(entry.path(), error);
    }
}

DataFolder::DataFolder(bool sweep) {
    if (sweep) Sweep();
    const fs::path temporary = fs::temp_directory_path();
    std::error_code error;
    m_Path = temporary / (std::string(kPrefix) + std::to_string(::getpid()));
    // Ids are reused, so a folder left by an earlier process of this id must go first.
    fs::remove_all(m_Path, error);
    fs::create_directory(m_Path);
    fs::permissions(m_Path, fs::perms::owner_all);
}

DataFolder::~DataFolder() {
    std::error_code error;
    fs::remove_all(m_Path, error);
}

}  // namespace Korvex::RefereeProgram
