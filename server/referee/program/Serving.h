#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/types.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Korvex::RefereeProgram {

namespace fs = std::filesystem;

class Referee;

/// The serving mode: what every room loads alike is loaded once, and each room's referee is a fork of this process,
/// which shares those pages with it until one of them writes them. The control is a Unix socket of sequenced packets
/// on the standard input; each request is one record:
///
///     room TAG          with three descriptors (SCM_RIGHTS): the room's standard input, output and error
///
/// answered, in the order of the requests, by
///
///     child TAG PID     with a pidfd of the room's process (SCM_RIGHTS), which plays the room as the one-room program
///                       does, on those three descriptors
///     failed TAG WHY    where no process could be made for it
///
/// and, as each room's process ends, this process reaps it and says how:
///
///     exited PID CODE   or   killed PID SIGNAL
///
/// Nothing else is reaped here, and a room's process outlives this one. Once the socket ends this process ends.
class Serving {
public:
    explicit Serving(Referee& referee) : m_Referee(referee) {}

    int Serve();

private:
    /// Whether the process runs no thread but this one: only then may it fork.
    static bool SingleThreaded();
    /// Sends a record, with a descriptor where `fd` is one; false once the socket has gone.
    static bool Send(const std::string& record, int fd = -1);
    void Reap();
    /// Removes the data folders of the rooms' processes that have ended, in a process of its own, one at a time, so
    /// that neither this process's answers nor a room's start wait for the disk; at the first, every folder whose
    /// process no longer runs.
    void Sweep();
    void Take();
    /// In the room's process: the files that the loading keeps open (the packed content) are opened again, at the same
    /// numbers and offsets, so that its reads never move another process's offset; every other descriptor of this
    /// process's is closed.
    static void KeepFilesApart(int keep);
    /// In the room's process, which never returns.
    [[noreturn]] void RunRoom(const std::array<int, 3>& fds, int report);

    Referee& m_Referee;
    sigset_t m_Before{};
    int m_Children = -1;
    /// What each room's process that has not yet finished its report of the bundles its match opened has said of it.
    struct Report {
        int fd = -1;
        std::string files;
    };
    std::map<pid_t, Report> m_Reports;
    /// How many rooms' processes have reported, and how many of them named each file.
    int m_Reported = 0;
    std::map<std::string, int> m_Named;
    /// Reads what has come of the reports, and keeps the bundles that every room's match so far has opened once a
    /// report is whole.
    void HearReports(const std::vector<pollfd>& ready);
    void Learn(const std::string& files);
    /// Keeps what `Learn` found to keep, once no request waits: the server waits for each answer.
    void KeepLearned();
    std::vector<std::pair<fs::path, std::string>> m_ToKeep;
    bool m_Gone = false;
    /// The rooms' processes reaped whose folders are still to go, the process that removes those of the ones before,
    /// and whether the folders that were there before this process started have been swept.
    std::vector<pid_t> m_Ended;
    pid_t m_Sweeper = -1;
    bool m_SweptBefore = false;
};

}  // namespace Korvex::RefereeProgram
