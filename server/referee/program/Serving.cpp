/*
 * Runs the control loop of the process that loads the shared content once and has a process forked
 * for each room. After the set-up a single thread polls the control socket, a signalfd for ended
 * children and the rooms' report pipes. Each turn hears reports, reaps, sweeps, takes at most one
 * request and then keeps learned bundles. A failed or closed socket sets m_Gone, which ends the
 * loop.
 */
#include "server/referee/program/Serving.h"

#include <malloc.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <system_error>

#include "engine/scene/PendingWork.h"
#include "engine/storage/Directories.h"
#include "server/referee/program/DataFolder.h"
#include "server/referee/program/Referee.h"

namespace Korvex::RefereeProgram {

// Counts the entries of /proc/self/task, one for each thread. A fork copies only the calling
// thread, so a lock held by another would stay locked in the child; a listing that fails therefore
// counts as false.
bool Serving::SingleThreaded() {
    std::error_code error;
    size_t threads = 0;
    for (fs::directory_iterator task("/proc/self/task", error), end; !error && task != end; task.increment(error)) {
        ++threads;
    }
    return !error && threads == 1;
}

bool Serving::Send(const std::string& record, int fd) {
    iovec part{.iov_base = const_cast<char*>(record.data()), .iov_len = record.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &fd, sizeof(int));
    }
    for (;;) {
        // A sequenced packet goes whole or not at all, so there is no partial write to continue.
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
        // process.
        if (::sendmsg(STDIN_FILENO, &message, MSG_NOSIGNAL) >= 0) return true;
        if (errno != EINTR) return false;
    }
}

void Serving::Reap() {
    signalfd_siginfo info;
    // Pending SIGCHLDs merge into one, so the records are only drained, and the waitpid loop finds
    // how many children ended. Draining comes first: a child that ends later makes the signalfd
    // readable again.
    while (::read(m_Children, &info, sizeof info) == sizeof info) {
    }
    int status = 0;
    for (pid_t pid; (pid = ::waitpid(-1, &status, WNOHANG)) > 0;) {
        if (pid == m_Sweeper) {
            m_Sweeper = -1;
            continue;
        }
        m_Ended.push_back(pid);
        // Exit code 3 of process 812 gives "exited 812 3", and a SIGKILL gives "killed 812 9".
        const std::string how =
            WIFSIGNALED(status)
                ? "killed " + std::to_string(pid) + ' ' + std::to_string(WTERMSIG(status))
                : "exited " + std::to_string(pid) + ' ' + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 0);
        if (!Send(how)) m_Gone = true;
    }
}

void Serving::Sweep() {
    // The first sweep runs even with no ended room. While a sweeper runs, m_Ended gathers, and the
    // sweeper's own end wakes the loop to start the next.
    if (m_Sweeper > 0 || (m_SweptBefore && m_Ended.empty())) return;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // It holds nothing of this process's: the server sees the socket end with this process alone.
        ::close(STDIN_FILENO);
        ::close_range(STDERR_FILENO + 1, ~0U, 0);
        DataFolder::Sweep(m_SweptBefore ? m_Ended : std::vector<pid_t>());
        ::_exit(EXIT_SUCCESS);
    }
    // Where no process could be made, the folders wait for the next end.
    if (pid < 0) return;
    m_Sweeper = pid;
    m_SweptBefore = true;
    // The sweeper has its own copy of the list from the fork.
    m_Ended.clear();
}

int Serving::Serve() {
    int type = 0;
    socklen_t size = sizeof type;
    if (::getsockopt(STDIN_FILENO, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_SEQPACKET) {
        std::cerr << kProgram << ": --serve takes a Unix socket of sequenced packets on its standard input\n";
        return EXIT_FAILURE;
    }
    sigset_t children;
    sigemptyset(&children);
    // A signalfd receives only blocked signals; m_Before keeps the old mask for the rooms'
    // processes to restore.
    sigaddset(&children, SIGCHLD);
    ::pthread_sigmask(SIG_BLOCK, &children, &m_Before);
    m_Children = ::signalfd(-1, &children, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_Children < 0) {
        std::cerr << kProgram << ": no signalfd: " << std::strerror(errno) << '\n';
        return EXIT_FAILURE;
    }
    // The loading may keep files of its own here, as a room's process does in its own folder.
    const DataFolder data(false);
    Engine::Directories::UseRoot(data.Path());
    // A standard exception in the shared loading does not end the serving: its message is kept,
    // and Boot throws it in each room.
    m_Referee.Prepare();
    // No thread but this one: each room's process starts its own.
    Engine::PendingWork::StopWorkers();
    // What the loading freed goes back before the first fork, so that no room's process writes into it.
    malloc_trim(0);
    Sweep();
    while (!m_Gone) {
        // Built anew each turn, as m_Reports changes; HearReports counts on the pipes starting at
        // index 2.
        std::vector<pollfd> ready = {{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0},
                                     {.fd = m_Children, .events = POLLIN, .revents = 0}};
        for (const auto& [pid, report] : m_Reports) {
            ready.push_back({.fd = report.fd, .events = POLLIN, .revents = 0});
        }
        if (::poll(ready.data(), ready.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        HearReports(ready);
        if (ready[1].revents != 0) Reap();
        if (!m_Gone) Sweep();
        if (ready[0].revents != 0 && !m_Gone) Take();
        if (!m_Gone) KeepLearned();
    }
    return EXIT_SUCCESS;
}

}  // namespace Korvex::RefereeProgram
