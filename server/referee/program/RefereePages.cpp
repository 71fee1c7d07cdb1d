#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/assets/Bundle.h"
#include "server/referee/program/Referee.h"

namespace Korvex::RefereeProgram {

/// How often, in the relay's milliseconds, a referee that waits for the relay gives its freed pages back.
constexpr int64_t kReturnPagesEveryMs = 1000;

void Referee::ReturnFreedPages() {
    // Hundreds of referees run at once, each for as long as its room is played: the pages that the match's set-up
    // and its plays have freed go back to the machine while the referee waits for the relay, once a second of the
    // relay's time at most.
    if (m_PagesReturnedAt >= 0 && m_Caught - m_PagesReturnedAt < kReturnPagesEveryMs) return;
    m_PagesReturnedAt = m_Caught;
    malloc_trim(0);
}

void Referee::ReportBundles() {
    if (m_BundlesReport < 0) return;
    std::string files;
    for (const fs::path& file : Engine::Bundle::FilesOpened()) {
        std::error_code error;
        const fs::path content = fs::canonical(file, error);
        if (!error) files += content.string() + '\n';
    }
    // Short enough for the pipe, and read as it comes: a write that fails only leaves the serving process unhelped.
    for (size_t at = 0; at < files.size();) {
        const ssize_t written = ::write(m_BundlesReport, files.data() + at, files.size() - at);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        at += static_cast<size_t>(written);
    }
    ::close(m_BundlesReport);
    m_BundlesReport = -1;
}

}  // namespace Korvex::RefereeProgram
