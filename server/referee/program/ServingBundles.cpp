#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/Log.h"
#include "engine/scene/PendingWork.h"
#include "server/referee/program/Referee.h"
#include "server/referee/program/Serving.h"

namespace Korvex::RefereeProgram {

void Serving::HearReports(const std::vector<pollfd>& ready) {
    for (size_t at = 2; at < ready.size(); ++at) {
        if (ready[at].revents == 0) continue;
        const auto found =
            std::ranges::find_if(m_Reports, [&](const auto& each) { return each.second.fd == ready[at].fd; });
        if (found == m_Reports.end()) continue;
        Report& report = found->second;
        char bytes[4096];
        ssize_t got = 0;
        while ((got = ::read(report.fd, bytes, sizeof bytes)) > 0) report.files.append(bytes, static_cast<size_t>(got));
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        // Whole: the room's process has closed it, having reported or not (a match that never played).
        ::close(report.fd);
        const std::string files = std::move(report.files);
        m_Reports.erase(found);
        if (!files.empty()) Learn(files);
    }
}

void Serving::Learn(const std::string& files) {
    ++m_Reported;
    std::set<std::string> named;
    for (size_t from = 0, end; (end = files.find('\n', from)) != std::string::npos; from = end + 1) {
        named.insert(files.substr(from, end - from));
    }
    for (const std::string& file : named) ++m_Named[file];
    // What every room's match so far has opened is what the next is likely to open: those bundles are kept here, with
    // their assets built, for the rooms' processes forked from now on.
    std::map<std::string, std::string> hashes;
    if (m_Referee.Manifest()) {
        for (const Engine::BundleManifest::Entry& entry : m_Referee.Manifest()->bundles)
            hashes[entry.name] = entry.hash;
    }
    m_ToKeep.clear();
    for (const auto& [file, count] : m_Named) {
        const auto hash = hashes.find(fs::path(file).filename().string());
        if (count == m_Reported && hash != hashes.end()) m_ToKeep.emplace_back(file, hash->second);
    }
}

void Serving::KeepLearned() {
    if (m_ToKeep.empty()) return;
    pollfd request{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    if (::poll(&request, 1, 0) != 0) return;
    // What cannot be built here is built where it is loaded, and any fault of it is told there.
    Engine::Log::SetPrinting(false);
    Engine::Bundle::Keep(m_ToKeep);
    Engine::Log::SetPrinting(true);
    m_ToKeep.clear();
    Engine::PendingWork::StopWorkers();
    malloc_trim(0);
}

}  // namespace Korvex::RefereeProgram
