/*
 * Takes a room's request from the control socket, forks a process for it and makes that process
 * the room's own. In the parent, Take checks the record, forks and answers with a pidfd. In the
 * child, RunRoom puts the room's descriptors in place, has KeepFilesApart cut the ties to the
 * parent's other descriptors, and runs the referee. A pipe joins the two sides: its read end waits
 * in m_Reports, and its write end goes to the referee.
 */
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string_view>
#include <system_error>

#include "server/referee/program/Referee.h"
#include "server/referee/program/Serving.h"

namespace Korvex::RefereeProgram {

void Serving::Take() {
    char bytes[256];
    iovec part{.iov_base = bytes, .iov_len = sizeof bytes};
    // Room for one descriptor more than a request needs, so that a fourth is counted and refused
    // by number; where still more come, MSG_CTRUNC tells of it.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)];
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t got = ::recvmsg(STDIN_FILENO, &message, MSG_CMSG_CLOEXEC);
    if (got < 0 && errno == EINTR) return;
    if (got <= 0) {
        m_Gone = true;
        return;
    }
    // Every descriptor that came is this process's to close, however many there are.
    std::vector<int> fds;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
        // The length includes the header: with a 16-byte header, three descriptors give 28, and
        // (28 - 16) / 4 = 3.
        const size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t at = 0; at < count; ++at) {
            int fd = -1;
            std::memcpy(&fd, CMSG_DATA(header) + at * sizeof(int), sizeof(int));
            fds.push_back(fd);
        }
    }
    const auto closeAll = [&] {
        for (const int fd : fds) ::close(fd);
    };
    const std::string_view record(bytes, static_cast<size_t>(got));
    constexpr std::string_view kRoom = "room ";
    const std::string tag(record.starts_with(kRoom) ? record.substr(kRoom.size()) : std::string_view());
    const auto fail = [&](const std::string& why) {
        closeAll();
        if (!Send("failed " + tag + ' ' + why)) m_Gone = true;
    };
    // The answers are split by spaces, so a tag that holds one would make "child TAG PID"
    // unreadable. A record cut short is refused even where its start reads well.
    if (!record.starts_with(kRoom) || tag.empty() || tag.find_first_of(" \n") != std::string::npos ||
        (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0) {
        return fail("the request does not read");
    }
    if (fds.size() != 3) return fail("a room takes three descriptors, not " + std::to_string(fds.size()));
    if (!SingleThreaded()) return fail("the serving process runs threads of its own, and cannot fork");
    // The parent closes its write end after the fork, so the read end reaches its end once the
    // room's process has closed its own.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return fail(std::string("no pipe for the room: ") + std::strerror(errno));
    // Text still buffered at the fork would be copied into the child and written a second time, to
    // the room's output.
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = ::fork();
    // RunRoom never returns, so everything below runs in the parent alone.
    if (pid == 0) RunRoom({fds[0], fds[1], fds[2]}, report[1]);
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        return fail(std::string("no process for the room: ") + std::strerror(errno));
    }
    ::fcntl(report[0], F_SETFL, O_NONBLOCK);
    m_Reports[pid] = {.fd = report[0], .files = {}};
    closeAll();
    // The room's process is not reaped before its pidfd is made: its id cannot have gone to another.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0) {
        // Nobody could stop it or see it end: it goes now, and is reaped as it ends.
        ::kill(pid, SIGKILL);
        // Reap still sends "killed PID 9" for this process later, though no "child" record has
        // named it.
        if (!Send("failed " + tag + " no pidfd of the room's process: " + std::strerror(errno))) m_Gone = true;
        return;
    }
    if (!Send("child " + tag + ' ' + std::to_string(pid), pidfd)) m_Gone = true;
    ::close(pidfd);
}

void Serving::KeepFilesApart(int keep) {
    std::vector<int> inherited;
    std::error_code error;
    // The numbers are gathered first, since closing and opening descriptors would change the
    // folder while it is being read.
    for (fs::directory_iterator fd("/proc/self/fd", error), end; !error && fd != end; fd.increment(error)) {
        int number = -1;
        const std::string name = fd->path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), number).ec == std::errc() && number > 2) {
            inherited.push_back(number);
        }
    }
    for (const int fd : inherited) {
        // The report pipe is no regular file and would be closed below.
        if (fd == keep) continue;
        struct stat status{};
        if (::fstat(fd, &status) != 0) continue;  // the listing's own
        if (!S_ISREG(status.st_mode)) {
            ::close(fd);
            continue;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        // Opening through /proc gives a new file description with an offset of its own, where a
        // dup would share the parent's. Say 9 stands at 4096 and the new one is 14: 14 is moved to
        // 4096, then put over 9, so code that holds the number 9 reads on unchanged.
        const int again = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(),
                                 (flags & (O_ACCMODE | O_APPEND | O_NONBLOCK)) | O_CLOEXEC);
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (again < 0 || at < 0 || ::lseek(again, at, SEEK_SET) != at || ::dup3(again, fd, O_CLOEXEC) < 0) {
            std::cerr << kProgram << ": cannot open a file of the content again: " << std::strerror(errno) << '\n';
            ::_exit(EXIT_FAILURE);
        }
        ::close(again);
    }
}

void Serving::RunRoom(const std::array<int, 3>& fds, int report) {
    // The room's descriptors are its standard ones, and nothing else of this process's reaches it.
    for (int fd = 0; fd < 3; ++fd) {
        // Descriptor 0 was the control socket until the first pass replaces it. This must come
        // before KeepFilesApart, which leaves 0 to 2 alone.
        if (::dup2(fds[static_cast<size_t>(fd)], fd) < 0) ::_exit(EXIT_FAILURE);
    }
    KeepFilesApart(report);
    m_Referee.SetBundlesReport(report);
    m_Referee.LeaveSweepingToServing();
    ::signal(SIGCHLD, SIG_DFL);
    ::pthread_sigmask(SIG_SETMASK, &m_Before, nullptr);
    int code = EXIT_FAILURE;
    try {
        code = m_Referee.Run();
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
    }
    std::cout.flush();
    // Exiting here does not unwind the stack copied from the parent, so the destructor of the
    // DataFolder in Serve does not run in the room's process.
    std::exit(code);
}

}  // namespace Korvex::RefereeProgram
