#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/PackedContent.h"
#include "server/referee/Referees.h"

namespace Korvex::Server {
namespace {

namespace fs = std::filesystem;

/// A record of the serving process's, with the descriptor that came with it.
struct Record {
    std::string text;
    int fd = -1;
};

/// The referee program in its serving mode, on a socket of the test's.
class RefereeServingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "korvex-referee";
        ASSERT_TRUE(fs::is_regular_file(program)) << "the referee is built beside the tests";
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), 0);
        m_Control = ends[0];
        m_Pid = fork();
        if (m_Pid == 0) {
            dup2(ends[1], STDIN_FILENO);
            const std::string path = program.string();
            const std::string content = Engine::PackedContent::Directory().string();
            execl(path.c_str(), path.c_str(), "--content", content.c_str(), "--serve", nullptr);
            _exit(127);
        }
        close(ends[1]);
    }

    void TearDown() override {
        if (m_Control >= 0) close(m_Control);
        if (m_Pid > 0) waitpid(m_Pid, nullptr, 0);
    }

    /// Asks for a room on these descriptors, which are closed here once sent.
    void Ask(const std::string& tag, std::vector<int> fds) const {
        const std::string text = "room " + tag;
        iovec part{.iov_base = const_cast<char*>(text.data()), .iov_len = text.size()};
        std::vector<char> control(CMSG_SPACE(sizeof(int) * fds.size()));
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
        std::memcpy(CMSG_DATA(header), fds.data(), sizeof(int) * fds.size());
        ASSERT_GT(sendmsg(m_Control, &message, 0), 0);
        for (const int fd : fds) close(fd);
    }

    /// The next record, within a while.
    std::optional<Record> Next() const {
        pollfd ready{.fd = m_Control, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, 60'000) <= 0) return std::nullopt;
        char bytes[512];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        iovec part{.iov_base = bytes, .iov_len = sizeof bytes};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = recvmsg(m_Control, &message, MSG_CMSG_CLOEXEC);
        if (got <= 0) return std::nullopt;
        Record record{std::string(bytes, static_cast<size_t>(got))};
        if (cmsghdr* header = CMSG_FIRSTHDR(&message); header && header->cmsg_type == SCM_RIGHTS) {
            std::memcpy(&record.fd, CMSG_DATA(header), sizeof(int));
        }
        return record;
    }

    /// A room's three descriptors, as the server makes them: the ends that the room's process takes go in `theirs`.
    struct Pipes {
        int in = -1;   // to its standard input
        int out = -1;  // from its standard output
        std::vector<int> theirs;
    };
    static Pipes MakePipes() {
        int in[2];
        int out[2];
        int err[2];
        EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(err, O_CLOEXEC), 0);
        close(err[0]);
        return {in[1], out[0], {in[0], out[1], err[1]}};
    }

    /// All that a room's process wrote, until it closes its output.
    static std::string ReadAll(int fd) {
        std::string text;
        char bytes[4096];
        for (ssize_t got; (got = read(fd, bytes, sizeof bytes)) > 0;) text.append(bytes, static_cast<size_t>(got));
        return text;
    }

    static bool Ended(int pidfd, int within) {
        pollfd ready{.fd = pidfd, .events = POLLIN, .revents = 0};
        return poll(&ready, 1, within) == 1;
    }

    int m_Control = -1;
    pid_t m_Pid = -1;
};

TEST_F(RefereeServingTest, EachRoomIsAForkOnItsOwnDescriptorsWhoseEndItIsToldAndABadRequestMakesNone) {
    // Two rooms at once: each gets its own process, named with a pidfd, which referees the room's lines as the
    // one-room program does (a start line that does not read loses the match), and the serving process tells how it
    // ended once it reaps it.
    Pipes first = MakePipes();
    Ask("a", first.theirs);
    Pipes second = MakePipes();
    Ask("b", second.theirs);
    std::vector<std::pair<pid_t, int>> children;
    for (const std::string tag : {"a", "b"}) {
        const std::optional<Record> reply = Next();
        ASSERT_TRUE(reply);
        ASSERT_TRUE(reply->text.starts_with("child " + tag + ' ')) << reply->text;
        ASSERT_GE(reply->fd, 0) << "a pidfd comes with it";
        children.emplace_back(std::stoi(reply->text.substr(8)), reply->fd);
    }
    EXPECT_NE(children[0].first, children[1].first);
    for (const int in : {first.in, second.in}) {
        ASSERT_EQ(write(in, "start {}\n", 9), 9);
        close(in);
    }
    EXPECT_TRUE(ReadAll(first.out).starts_with("lost ")) << "the room's own lines";
    EXPECT_TRUE(ReadAll(second.out).starts_with("lost "));
    std::vector<std::string> notes;
    for (int at = 0; at < 2; ++at) {
        const std::optional<Record> note = Next();
        ASSERT_TRUE(note);
        notes.push_back(note->text);
    }
    std::ranges::sort(notes);
    std::vector<std::string> expected = {"exited " + std::to_string(children[0].first) + " 1",
                                         "exited " + std::to_string(children[1].first) + " 1"};
    std::ranges::sort(expected);
    EXPECT_EQ(notes, expected);
    for (const auto& [pid, pidfd] : children) {
        EXPECT_TRUE(Ended(pidfd, 1000));
        close(pidfd);
    }
    close(first.out);
    close(second.out);

    // A request with two descriptors, or one that does not read, makes no process.
    Pipes short_ = MakePipes();
    close(short_.theirs.back());
    short_.theirs.pop_back();
    Ask("c", short_.theirs);
    std::optional<Record> reply = Next();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->text, "failed c a room takes three descriptors, not 2");
    EXPECT_LT(reply->fd, 0);
    close(short_.in);
    close(short_.out);
}

TEST_F(RefereeServingTest, ARoomsProcessOutlivesTheServingOneAndIsStoppedThroughItsPidfd) {
    Pipes room = MakePipes();
    Ask("1", room.theirs);
    const std::optional<Record> reply = Next();
    ASSERT_TRUE(reply && reply->text.starts_with("child 1 ")) << (reply ? reply->text : "no reply");
    const int pidfd = reply->fd;
    // The serving process ends with its socket, and leaves the room's process, which waits for its start line.
    close(m_Control);
    m_Control = -1;
    int status = 0;
    ASSERT_EQ(waitpid(m_Pid, &status, 0), m_Pid);
    m_Pid = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(Ended(pidfd, 200)) << "the room's process lives on";
    ASSERT_EQ(syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0), 0);
    EXPECT_TRUE(Ended(pidfd, 10'000));
    close(pidfd);
    close(room.in);
    close(room.out);
}

TEST_F(RefereeServingTest, TheFolderOfARoomsProcessThatWasKilledIsRemovedOnceItIsReapedAndALiveOnesIsKept) {
    // The server stops a room's referee by killing it, which leaves its data folder; the serving process removes it
    // once it has reaped the process, so that no later room's start waits for it. A live process's folder stays.
    Pipes killed = MakePipes();
    Ask("k", killed.theirs);
    Pipes live = MakePipes();
    Ask("l", live.theirs);
    std::vector<std::pair<pid_t, int>> children;
    for (const std::string tag : {"k", "l"}) {
        const std::optional<Record> reply = Next();
        ASSERT_TRUE(reply && reply->text.starts_with("child " + tag + ' ')) << (reply ? reply->text : "no reply");
        children.emplace_back(std::stoi(reply->text.substr(8)), reply->fd);
    }
    const auto folderOf = [](pid_t pid) {
        return fs::temp_directory_path() / ("korvex-referee-" + std::to_string(pid));
    };
    for (const auto& [pid, pidfd] : children) {
        fs::create_directories(folderOf(pid) / "cache" / "assets" / "00");
        std::ofstream(folderOf(pid) / "data" / "preferences") << "kept";
    }
    ASSERT_EQ(syscall(SYS_pidfd_send_signal, children[0].second, SIGKILL, nullptr, 0), 0);
    const std::optional<Record> note = Next();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "killed " + std::to_string(children[0].first) + " 9");
    bool removed = false;
    for (int at = 0; at < 200 && !removed; ++at) {
        removed = !fs::exists(folderOf(children[0].first));
        if (!removed) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(removed) << "the killed room's folder goes";
    EXPECT_TRUE(fs::exists(folderOf(children[1].first) / "cache" / "assets" / "00")) << "the live room's stays";
    ASSERT_EQ(syscall(SYS_pidfd_send_signal, children[1].second, SIGKILL, nullptr, 0), 0);
    EXPECT_TRUE(Ended(children[1].second, 10'000));
    for (const auto& [pid, pidfd] : children) close(pidfd);
    for (Pipes* pipes : {&killed, &live}) {
        close(pipes->in);
        close(pipes->out);
    }
    std::error_code error;
    fs::remove_all(folderOf(children[1].first), error);
}

}  // namespace
}  // namespace Korvex::Server

namespace Korvex::Server {
namespace {

/// The serving processes that this process has started, by their command line.
std::vector<pid_t> ServingChildren() {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        pid_t pid = 0;
        const std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), pid).ec != std::errc()) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        const size_t after = line.rfind(')');
        if (after == std::string::npos) continue;
        std::istringstream fields(line.substr(after + 2));
        char state = 0;
        pid_t parent = 0;
        fields >> state >> parent;
        std::ifstream command(entry.path() / "cmdline");
        const std::string arguments((std::istreambuf_iterator<char>(command)), std::istreambuf_iterator<char>());
        if (parent == getpid() && state != 'Z' && arguments.find("--serve") != std::string::npos) found.push_back(pid);
    }
    return found;
}

TEST(RefereesServingTest, EachRoomsRefereeIsForkedByTheServingProcessWhichIsStartedAgainWhereItHasEnded) {
    // The real program serving: a room's referee reads what the server writes it and says why it cannot go on (the
    // test's packet is no packet of the game's), as the one-room program does. The serving process killed, the next
    // room's referee comes from a new one.
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "korvex-referee";
    ASSERT_TRUE(std::filesystem::is_regular_file(program)) << "the referee is built beside the tests";
    Referees referees(program, Engine::PackedContent::Directory(), 256, {}, {}, true);
    const auto play = [&](const std::vector<uint8_t>& room) {
        referees.Begin({.sessionKey = room, .roomId = 7, .seed = 12, .innings = 1, .digestJson = R"({"isHome":true})"});
        referees.Carried(room, TapedPacket{.from = 1, .at = std::chrono::milliseconds(10), .packet = {0xAB, 0x01}});
        return referees.WaitFor(room, [](const RefereedMatch&) { return false; }, std::chrono::milliseconds(60'000));
    };
    const RefereedMatch first = play({1, 2, 3, 4});
    EXPECT_TRUE(first.lost);
    EXPECT_TRUE(first.why.starts_with("the referee cannot go on: a packet does not read")) << first.why;
    const std::vector<pid_t> serving = ServingChildren();
    ASSERT_EQ(serving.size(), 1u);
    ASSERT_EQ(kill(serving.front(), SIGKILL), 0);
    const RefereedMatch second = play({5, 6, 7, 8});
    EXPECT_TRUE(second.why.starts_with("the referee cannot go on: a packet does not read")) << second.why;
    const std::vector<pid_t> again = ServingChildren();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again.front(), serving.front());
}

}  // namespace
}  // namespace Korvex::Server
