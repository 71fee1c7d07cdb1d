#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>

#include "server/referee/RefereesImpl.h"

extern char** environ;  // NOLINT: the server's environment, handed to the referees it starts

namespace Korvex::Server {
namespace {

/// How long the serving process may take to answer a request for a room's process: its first answer waits for what
/// it loads for every room.
constexpr milliseconds kServingReply{30'000};
/// How long the serving process may take to end once its socket has closed.
constexpr milliseconds kServingEnd{2'000};

}  // namespace

/// Starts the referees of the rooms that have had their first packet, outside the lock.
void Referees::Impl::StartDue() {
    std::vector<Key> due;
    {
        const std::scoped_lock held(lock);
        for (auto& [key, room] : rooms) {
            // Its place has been held since its forming.
            if (room.started || room.forTest || room.match.lost || room.match.set || !room.first) continue;
            room.started = true;
            room.spawning = true;
            ++running;
            due.push_back(key);
        }
    }
    for (const Key& key : due) {
        if (Start(key)) continue;
        const std::scoped_lock held(lock);
        --running;
    }
}

/// Runs the room's referee; false where it could not start, and the room is lost.
bool Referees::Impl::Start(const Key& key) {
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    const auto fail = [&](const std::string& why) {
        for (int* ends : {in, out, err}) {
            Close(ends[0]);
            Close(ends[1]);
        }
        const std::scoped_lock held(lock);
        Room& room = rooms.at(key);
        room.spawning = false;
        Lose(room, why);
        return false;
    };
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        return fail(std::string("no pipes for the referee: ") + std::strerror(errno));
    }
    pid_t pid = -1;
    int pidfd = -1;
    if (serving) {
        std::string why;
        const std::optional<std::pair<pid_t, int>> forked = Fork({in[0], out[1], err[1]}, why);
        if (!forked) return fail(why);
        pid = forked->first;
        pidfd = forked->second;
    } else if (const std::optional<std::string> why = Spawn({in[0], out[1], err[1]}, pid)) {
        return fail(*why);
    }
    Close(in[0]);
    Close(out[1]);
    Close(err[1]);
    SetNonBlocking(in[1]);
    SetNonBlocking(out[0]);
    SetNonBlocking(err[0]);
    const std::scoped_lock held(lock);
    Room& room = rooms.at(key);
    room.spawning = false;
    room.pid = pid;
    room.pidfd = pidfd;
    room.servedBy = serving ? servings : 0;
    room.status.reset();
    room.in = in[1];
    room.out = out[0];
    room.err = err[0];
    room.match.running = !room.match.lost && !room.match.set && room.match.absent == 0;
    Touch(room);
    changed.notify_all();
    return true;
}

/// Runs the program on these three descriptors as its standard ones, `extra` after them; why not, where it cannot.
std::optional<std::string> Referees::Impl::Spawn(const std::array<int, 3>& fds, pid_t& pid,
                                                 const std::vector<std::string>& extra) const {
    const int* in = &fds[0];
    const int* out = &fds[1];
    const int* err = &fds[2];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, *in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, *out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, *err, STDERR_FILENO);
    // Nothing else of the server's, its sockets and database above all, reaches the referee.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group, so that a stop signal of the terminal reaches the server, which stops it; none of the
    // signals that the server's threads block stays blocked in it.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    const std::string path = program.string();
    const std::string content = contentDir.string();
    std::vector<char*> arguments = {const_cast<char*>(path.c_str()), const_cast<char*>("--content"),
                                    const_cast<char*>(content.c_str())};
    for (const std::string& argument : extra) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return "the referee " + path + " does not start: " + std::strerror(spawned);
    return std::nullopt;
}

bool Referees::Impl::StartServing(std::string& why) {
    if (servingControl >= 0) return true;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        why = std::string("no socket for the serving referee: ") + std::strerror(errno);
        return false;
    }
    // Its output says nothing; what it says of itself goes where the server's own errors go.
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_t pid = -1;
    const std::optional<std::string> failed = Spawn({ends[1], nothing, STDERR_FILENO}, pid, {"--serve"});
    close(ends[1]);
    if (nothing >= 0) close(nothing);
    if (failed) {
        close(ends[0]);
        why = *failed;
        return false;
    }
    servingPid = pid;
    servingControl = ends[0];
    ++servings;
    return true;
}

void Referees::Impl::LoseServing() {
    Close(servingControl);
    if (servingPid > 0) {
        // It ends once its socket has, and is reaped here, the one process that the server spawned; one that does not
        // end in a while is stopped.
        int status = 0;
        const Clock::time_point until = Clock::now() + kServingEnd;
        while (waitpid(servingPid, &status, WNOHANG) == 0) {
            if (Clock::now() > until) {
                kill(servingPid, SIGKILL);
                waitpid(servingPid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(milliseconds(10));
        }
    }
    servingPid = -1;
}

void Referees::Impl::Note(std::string_view record) {
    // "exited PID CODE" or "killed PID SIGNAL", of a room's process that the serving process has reaped.
    const size_t first = record.find(' ');
    const size_t second = record.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return;
    const std::string_view word = record.substr(0, first);
    int pid = 0;
    int value = 0;
    if (std::from_chars(record.data() + first + 1, record.data() + second, pid).ec != std::errc() ||
        std::from_chars(record.data() + second + 1, record.data() + record.size(), value).ec != std::errc()) {
        return;
    }
    // A wait status as the C library makes it.
    const std::optional<int> status = word == "exited"   ? std::optional<int>((value & 0xFF) << 8)
                                      : word == "killed" ? std::optional<int>(value & 0x7F)
                                                         : std::nullopt;
    if (!status) return;
    // Only a room whose process that is now: the word of one stopped and reaped here already goes nowhere, and the
    // serving process tells of a process's end before it can fork another of the same id.
    for (auto& [key, room] : rooms) {
        if (room.pid == pid && room.servedBy == servings) room.status = status;
    }
}

std::optional<std::string> Referees::Impl::Hear(int within, int* fd, bool locked) {
    for (;;) {
        pollfd ready{.fd = servingControl, .events = POLLIN, .revents = 0};
        if (servingControl < 0 || poll(&ready, 1, within) <= 0) return std::nullopt;
        char bytes[512];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        iovec part{.iov_base = bytes, .iov_len = sizeof bytes};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = recvmsg(servingControl, &message, MSG_CMSG_CLOEXEC | MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (got <= 0) {
            LoseServing();
            return std::nullopt;
        }
        int passed = -1;
        if (cmsghdr* header = CMSG_FIRSTHDR(&message);
            header && header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS) {
            std::memcpy(&passed, CMSG_DATA(header), sizeof(int));
        }
        std::string record(bytes, static_cast<size_t>(got));
        if (record.starts_with("child ") || record.starts_with("failed ")) {
            if (fd) {
                *fd = passed;
            } else if (passed >= 0) {
                close(passed);
            }
            return record;
        }
        if (passed >= 0) close(passed);
        if (locked) {
            Note(record);
        } else {
            const std::scoped_lock held(lock);
            Note(record);
        }
        within = 0;
    }
}

std::optional<std::pair<pid_t, int>> Referees::Impl::Fork(const std::array<int, 3>& fds, std::string& why) {
    // A serving process that has ended is started again; the rooms whose processes it had made lose nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!StartServing(why)) return std::nullopt;
        const std::string tag = std::to_string(++requests);
        const std::string text = "room " + tag;
        iovec part{.iov_base = const_cast<char*>(text.data()), .iov_len = text.size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 3)] = {};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int) * 3);
        std::memcpy(CMSG_DATA(header), fds.data(), sizeof(int) * 3);
        if (sendmsg(servingControl, &message, MSG_NOSIGNAL) < 0) {
            LoseServing();
            continue;
        }
        int pidfd = -1;
        const std::optional<std::string> reply = Hear(static_cast<int>(kServingReply.count()), &pidfd, false);
        if (!reply) {
            // No answer in time, or it has ended: a new one serves from now on.
            if (servingPid > 0) kill(servingPid, SIGKILL);
            LoseServing();
            continue;
        }
        const std::string prefix = "child " + tag + ' ';
        int pid = 0;
        if (reply->starts_with(prefix) && pidfd >= 0 &&
            std::from_chars(reply->data() + prefix.size(), reply->data() + reply->size(), pid).ec == std::errc() &&
            pid > 0) {
            return std::pair(pid, pidfd);
        }
        if (pidfd >= 0) close(pidfd);
        why = "the serving referee made no process for the room: " + Quoted(*reply);
        return std::nullopt;
    }
    why = "the serving referee " + program.string() + " does not answer";
    return std::nullopt;
}

}  // namespace Korvex::Server
