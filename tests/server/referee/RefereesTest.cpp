#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Text.h"
#include "engine/storage/TemporaryFolder.h"
#include "server/referee/Referees.h"
#include "server/referee/RoomTape.h"
#include "src/pvp/net/Packet.h"

namespace Korvex::Server {
namespace {

using std::chrono::milliseconds;

const std::vector<uint8_t> kRoom = {1, 2, 3, 4};
const std::vector<uint8_t> kOtherRoom = {5, 6, 7, 8};
constexpr milliseconds kLong{60'000};

Referees::Start StartOf(const std::vector<uint8_t>& sessionKey) {
    return {.sessionKey = sessionKey, .roomId = 7, .seed = 12, .innings = 1, .digestJson = R"({"isHome":true})"};
}

TapedPacket Packet(uint8_t from, int64_t at, std::vector<uint8_t> bytes = {0xAB, 0x01}) {
    return {.from = from, .at = milliseconds(at), .packet = std::move(bytes)};
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Whether the process has gone and been reaped, waiting a while for it: a zombie still answers.
bool Gone(pid_t pid) {
    for (int tries = 0; tries < 6'000 && kill(pid, 0) == 0; ++tries) std::this_thread::sleep_for(milliseconds(10));
    return kill(pid, 0) == -1 && errno == ESRCH;
}

/// A stand-in for the referee program: a shell script of the test's, run as the real one would be.
class FakeReferee {
public:
    /// `body` runs with the folder as its working folder, after the arguments are kept in "arguments".
    explicit FakeReferee(const std::string& body) {
        std::ofstream script(Program());
        script << "#!/bin/sh\ncd '" << m_Folder.Path().string()
               << "' || exit 9\necho \"$@\" > arguments\necho $$ > pid\nls -l /proc/$$/fd | grep -c marker > leaked\n"
               << body;
        script.close();
        std::filesystem::permissions(Program(), std::filesystem::perms::owner_all);
    }

    std::filesystem::path Program() const { return m_Folder.Path() / "referee"; }
    std::filesystem::path File(const std::string& name) const { return m_Folder.Path() / name; }

    /// The process id that it ran as, once it has written it.
    pid_t Pid() const {
        for (int tries = 0; tries < 6'000; ++tries) {
            std::ifstream in(File("pid"));
            pid_t pid = 0;
            if (in >> pid) return pid;
            std::this_thread::sleep_for(milliseconds(10));
        }
        return 0;
    }

private:
    Engine::TemporaryFolder m_Folder;
};

/// Keeps every line that it hears in "heard", and says nothing.
constexpr const char* kListener = R"(while IFS= read -r line; do
  echo "$line" >> heard
  [ "$line" = end ] && exit 0
done
)";

/// Keeps every line that it hears in "heard", and answers each line of the server's with lines of its own.
constexpr const char* kEcho = R"(while IFS= read -r line; do
  echo "$line" >> heard
  case "$line" in
    "packet 1 "*)
      echo 'caught 20'
      echo 'caught 10' ;;
    "packet 2 "*)
      echo 'play {"play":1,"pitches":4,"atBats":1,"top":true,"inning":1,"away":0,"home":0,"outs":1,"balls":0,"strikes":0,"bases":[0,0,0],"last":[3,4294970025,2,[]]}'
      echo 'pitch {"pitch":4,"atBats":1,"top":true,"inning":1,"away":0,"home":0,"outs":1,"balls":0,"strikes":0,"bases":[0,0,0],"batting":3,"atBatPitches":2,"ended":true}'
      echo 'pitch {"pitch":5,"atBats":1,"top":true,"inning":1,"away":0,"home":0,"outs":1,"balls":1,"strikes":0,"bases":[0,0,1002],"batting":4,"atBatPitches":1,"ended":false}'
      echo 'dispute {"number":1,"agrees":[2]}' ;;
    "verdict "*)
      echo 'ruled {"number":1,"verdict":1}'
      echo 'play {"play":2,"pitches":9,"atBats":2,"top":false,"inning":1,"away":0,"home":1,"outs":0,"balls":1,"strikes":2,"bases":[1001,0,1003],"last":null}'
      echo 'set {"away":0,"home":1,"plays":2}' ;;
    end) exit 0 ;;
  esac
done
)";

TEST(RefereesTest, WithoutAProgramEveryMatchIsLostAndSaysWhy) {
    Referees referees({}, {});
    EXPECT_FALSE(referees.Runs());
    referees.Begin(StartOf(kRoom));
    referees.Carried(kRoom, Packet(1, 0));
    for (const RefereedMatch& match : {referees.Match(kRoom), referees.Match({9}),
                                       referees.WaitFor(kRoom, [](const RefereedMatch&) { return false; }, kLong)}) {
        EXPECT_TRUE(match.lost);
        EXPECT_FALSE(match.running);
        EXPECT_FALSE(match.set);
        EXPECT_EQ(match.why, "the server runs no referee");
    }
}

TEST(RefereesTest, AMatchSetForATestIsWhatTheCallersSeeAndEndsTheirWaits) {
    Referees referees({}, {});
    RefereedMatch playing{.running = true, .plays = {{.play = 1, .pitches = 3}}};
    referees.SetForTest(kRoom, playing);
    EXPECT_EQ(referees.Match(kRoom).plays.size(), 1U);
    const auto hasPlay = [](const RefereedMatch& match) { return !match.plays.empty(); };
    EXPECT_EQ(referees.WaitFor(kRoom, hasPlay, milliseconds(0)).plays.front().pitches, 3);

    std::thread later([&] {
        std::this_thread::sleep_for(milliseconds(20));
        RefereedMatch set = playing;
        set.plays.push_back({.play = 2});
        set.disputes.push_back({.number = 1, .agrees = {2}});
        set.set = true;
        set.away = 1;
        referees.SetForTest(kRoom, set);
    });
    const auto hasDispute = [](const RefereedMatch& match) { return !match.disputes.empty(); };
    const RefereedMatch waited = referees.WaitFor(kRoom, hasDispute, kLong);
    later.join();
    EXPECT_TRUE(waited.set);
    ASSERT_EQ(waited.disputes.size(), 1U);
    EXPECT_EQ(waited.disputes.front().agrees, std::vector<uint8_t>{2});
    EXPECT_EQ(waited.away, 1);

    referees.Lose(kRoom, "a reason");  // a test's match is the test's
    EXPECT_FALSE(referees.Match(kRoom).lost);
}

TEST(RefereesTest, FeedsTheRefereeTheRoomAndReadsItsBookPlayByPlay) {
    const FakeReferee fake(kEcho);
    // A file that the server holds open, as it holds its sockets and database, is not the referee's.
    const int held = open(fake.File("marker").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(held, 0);
    Referees referees(fake.Program(), "/the/content");
    referees.Begin(StartOf(kRoom));
    EXPECT_TRUE(referees.Match(kRoom).lost) << "nothing runs before the first packet";
    EXPECT_FALSE(referees.Match(kRoom).running);

    referees.Carried(kRoom, Packet(1, 0, {0x00, 0xFF, 0x10}));
    referees.Carried(kRoom, Packet(2, 40));
    const RefereedMatch disputed =
        referees.WaitFor(kRoom, [](const RefereedMatch& match) { return !match.disputes.empty(); }, kLong);
    ASSERT_FALSE(disputed.lost) << disputed.why;
    EXPECT_TRUE(disputed.running);
    EXPECT_FALSE(disputed.set);
    ASSERT_EQ(disputed.plays.size(), 1U);
    const RefereedPlay& first = disputed.plays.front();
    EXPECT_EQ(std::tuple(first.play, first.pitches, first.atBats, first.top, first.inning, first.outs),
              std::tuple(1, 4, 1, true, 1, 1));
    EXPECT_EQ(first.last, "[3,4294970025,2,[]]");
    // Of the pitches, where the match stands after the last.
    ASSERT_TRUE(disputed.pitch);
    const RefereedPitch& pitch = *disputed.pitch;
    EXPECT_EQ(std::tuple(pitch.pitch, pitch.atBats, pitch.top, pitch.balls, pitch.batting, pitch.atBatPitches,
                         pitch.ended, pitch.bases),
              std::tuple(5, 1, true, 1, 4, 1, false, std::array<uint64_t, 3>{0, 0, 1002}));
    // Each pitch is kept, in order: a member's report of an earlier one is held to it.
    ASSERT_EQ(disputed.pitches.size(), 2U);
    EXPECT_EQ(std::tuple(disputed.pitches[0].pitch, disputed.pitches[0].batting, disputed.pitches[0].ended),
              std::tuple(4, 3, true));
    EXPECT_EQ(disputed.pitches[1].pitch, 5);
    EXPECT_EQ(disputed.pitches[1].bases, pitch.bases);
    ASSERT_EQ(disputed.disputes.size(), 1U);
    EXPECT_EQ(disputed.disputes.front().number, 1);
    EXPECT_EQ(disputed.disputes.front().agrees, std::vector<uint8_t>{2});
    EXPECT_EQ(disputed.disputes.front().verdict, 0) << "no verdict has been given yet";
    EXPECT_EQ(disputed.caughtUp, std::optional<int64_t>(20)) << "how far it has played only goes on";

    referees.Verdict(kRoom, 1, 4242, milliseconds(30));
    referees.Verdict(kRoom, 1, 4242, milliseconds(30));  // a judgement asked again gives no second verdict
    const RefereedMatch set = referees.WaitFor(kRoom, [](const RefereedMatch&) { return false; }, kLong);
    ASSERT_TRUE(set.set) << set.why;
    EXPECT_FALSE(set.lost);
    EXPECT_EQ(std::pair(set.away, set.home), std::pair(0, 1));
    ASSERT_EQ(set.plays.size(), 2U);
    EXPECT_EQ(set.plays[1].bases, (std::array<uint64_t, 3>{1001, 0, 1003}));
    EXPECT_FALSE(set.plays[1].top);
    EXPECT_EQ(set.plays[1].last, "null");
    ASSERT_EQ(set.disputes.size(), 1U);
    EXPECT_EQ(set.disputes.front().verdict, 1);

    // The referee is told that nothing more will come once its match is set, and goes.
    ASSERT_GT(fake.Pid(), 0);
    EXPECT_TRUE(Gone(fake.Pid())) << "the referee was not reaped";
    EXPECT_FALSE(referees.Match(kRoom).running);

    EXPECT_EQ(Contents(fake.File("arguments")), "--content /the/content\n");
    EXPECT_EQ(Contents(fake.File("leaked")), "0\n");
    close(held);
    const std::string heard = Contents(fake.File("heard"));
    EXPECT_TRUE(
        heard.starts_with("start {\"seed\":12,\"innings\":1,\"digest\":{\"isHome\":true}}\n"
                          "packet 1 0 00ff10\n"))
        << heard;
    EXPECT_NE(heard.find("packet 2 40 ab01\n"), std::string::npos) << heard;
    const size_t verdict = heard.find("verdict 4242 30\n");
    ASSERT_NE(verdict, std::string::npos) << heard;
    EXPECT_EQ(heard.find("verdict", verdict + 1), std::string::npos) << heard;
    EXPECT_TRUE(heard.ends_with("end\n")) << heard;
    // Each clock is later than the one before, and no packet comes after a clock that has passed it.
    int64_t last = -1;
    std::istringstream lines(heard);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("clock ")) {
            const int64_t at = std::stoll(line.substr(6));
            EXPECT_GT(at, last) << heard;
            last = at;
        } else if (line.starts_with("packet ")) {
            EXPECT_GT(std::stoll(line.substr(9)), last) << heard;
        }
    }
}

TEST(RefereesTest, ARefereeThatStopsOrTalksNonsenseLosesItsMatchAndSaysWhy) {
    struct Case {
        const char* body;
        const char* why;
    };
    for (const Case& test : {
             Case{"read -r line\necho 'trouble' >&2\nexit 3\n", "the referee exited with 3 before its match was set"},
             Case{"read -r line\necho 'lost the tape was cut short'\nexec sleep 600\n",
                  "the referee cannot go on: the tape was cut short"},
             Case{"read -r line\necho 'play {\"play\":1}'\nexec sleep 600\n",
                  "the referee wrote a line that does not read: play {\"play\":1}"},
             Case{"read -r line\necho 'dispute {\"number\":1,\"agrees\":[3]}'\nexec sleep 600\n",
                  "the referee wrote a line that does not read"},
             Case{"read -r line\necho 'ruled {\"number\":1,\"verdict\":1}'\nexec sleep 600\n",
                  "the referee wrote a line that does not read: ruled"},
             Case{"read -r line\necho 'dispute {\"number\":1,\"agrees\":[1]}'\necho 'dispute "
                  "{\"number\":2,\"agrees\":[2]}'\n"
                  "echo 'ruled {\"number\":1,\"verdict\":1}'\necho 'ruled {\"number\":2,\"verdict\":1}'\nexec sleep "
                  "600\n",
                  "the referee wrote a line that does not read: ruled {\"number\":2"},
             Case{"read -r line\necho 'pitch {\"pitch\":1,\"ended\":false}'\nexec sleep 600\n",
                  "the referee wrote a line that does not read"},
             Case{R"(read -r line
again='pitch {"pitch":2,"atBats":0,"top":true,"inning":1,"away":0,"home":0,"outs":0,"balls":1,"strikes":0,"bases":[0,0,0],"batting":1,"atBatPitches":2,"ended":false}'
echo "$again"; echo "$again"
exec sleep 600
)",
                  "the referee told of pitch 2 after pitch 2"},
             Case{"read -r line\necho 'wait {\"waiting\":[0]}'\nexec sleep 600\n",
                  "the referee wrote a line that does not read"},
             Case{"read -r line\nhead -c 70000 /dev/zero | tr '\\0' a\nexec sleep 600\n",
                  "the referee wrote a line longer than 65536 bytes"},
             Case{"read -r line\nexec sleep 600 > /dev/null 2>&1\n",
                  "the referee fell silent without exiting and was stopped before its match was set"},
         }) {
        const FakeReferee fake(test.body);
        Referees referees(fake.Program(), "/the/content");
        referees.Begin(StartOf(kRoom));
        referees.Carried(kRoom, Packet(1, 0));
        const RefereedMatch match = referees.WaitFor(kRoom, [](const RefereedMatch&) { return false; }, kLong);
        EXPECT_TRUE(match.lost) << test.body;
        EXPECT_FALSE(match.running) << test.body;
        EXPECT_TRUE(match.why.starts_with(test.why)) << match.why;
        EXPECT_TRUE(match.plays.empty());
        // Stopped with its match: gone, not left a zombie.
        EXPECT_TRUE(Gone(fake.Pid())) << test.body;
    }
}

/// Tells a play and a dispute at each of the host's packets, and the verdict's ruling; with DEPART=1 the first play
/// of each process has as many runs for the visitors as processes ran before it (counted in "runs").
constexpr const char* kPlayer = R"(runs=$(cat runs 2>/dev/null || echo 0)
echo $((runs + 1)) > runs
plays=0
while IFS= read -r line; do
  echo "$line" >> heard
  case "$line" in
    "packet 1 "*)
      plays=$((plays + 1))
      away=0; [ $plays = 1 ] && away=$((runs * ${DEPART:-0}))
      echo "play {\"play\":$plays,\"pitches\":$plays,\"atBats\":$plays,\"top\":true,\"inning\":1,\"away\":$away,\"home\":0,\"outs\":0,\"balls\":0,\"strikes\":0,\"bases\":[0,0,0],\"last\":null}"
      echo "dispute {\"number\":$plays,\"agrees\":[1]}" ;;
    "verdict "*) echo "ruled {\"number\":1,\"verdict\":1}" ;;
    end) exit 0 ;;
  esac
done
)";

TEST(RefereesTest, ARefereeKilledMidMatchIsStartedAgainOnItsRoomAndItsMatchOnlyGoesOn) {
    // Killed after its first play and verdict, the referee is started again and told the room again from its start:
    // it tells the first play again, which is taken as the one told before, and the match goes on with the next one.
    // The calls that wait for it meanwhile see it running.
    const FakeReferee fake(kPlayer);
    std::vector<std::string> log;
    std::mutex logLock;
    Referees referees(fake.Program(), "/the/content", 256, [&](const std::string& line) {
        const std::scoped_lock held(logLock);
        log.push_back(line);
    });
    referees.Begin(StartOf(kRoom));
    referees.Carried(kRoom, Packet(1, 0));
    referees.Verdict(kRoom, 1, 77, milliseconds(1));
    const RefereedMatch ruled = referees.WaitFor(
        kRoom, [](const RefereedMatch& match) { return !match.disputes.empty() && match.disputes[0].verdict == 1; },
        kLong);
    ASSERT_EQ(ruled.plays.size(), 1U) << ruled.why;
    const pid_t first = fake.Pid();
    ASSERT_TRUE(referees.KillForTest(kRoom));
    ASSERT_TRUE(Gone(first));
    EXPECT_TRUE(referees.Match(kRoom).running) << referees.Match(kRoom).why;
    referees.Carried(kRoom, Packet(1, 500));
    referees.Carried(kRoom, Packet(1, 900));
    const RefereedMatch after =
        referees.WaitFor(kRoom, [](const RefereedMatch& match) { return match.disputes.size() >= 3; }, kLong);
    ASSERT_FALSE(after.lost) << after.why;
    EXPECT_TRUE(after.running);
    EXPECT_FALSE(after.retelling);
    ASSERT_EQ(after.plays.size(), 3U) << "the first play told again is not a second";
    EXPECT_EQ(after.plays[1].play, 2);
    EXPECT_EQ(after.plays[2].play, 3);
    ASSERT_EQ(after.disputes.size(), 3U);
    EXPECT_EQ(after.disputes[0].verdict, 1);
    EXPECT_EQ(Contents(fake.File("runs")), "2\n");
    // The second process heard the room from its start: the start, the first packet and the verdict, then the next.
    const std::string heard = Contents(fake.File("heard"));
    const size_t again = heard.find("start ", 1);
    ASSERT_NE(again, std::string::npos) << heard;
    const std::string retold = heard.substr(again);
    EXPECT_NE(retold.find("packet 1 0 ab01\n"), std::string::npos) << retold;
    EXPECT_LT(retold.find("packet 1 0 ab01\n"), retold.find("verdict 77 1\n")) << retold;
    EXPECT_LT(retold.find("verdict 77 1\n"), retold.find("packet 1 500 ab01\n")) << retold;
    const std::scoped_lock held(logLock);
    EXPECT_TRUE(std::ranges::any_of(log, [](const std::string& line) {
        return line.find("was killed by signal 9 before its match was set") != std::string::npos &&
               line.find("it is started again (1 of 3)") != std::string::npos;
    }));
}

TEST(RefereesTest, ARefereeStartedAgainThatTellsAnotherMatchOrDiesEveryTimeLosesIt) {
    {
        // The second process tells the first play with a run more: it is not the match that the first one told.
        const FakeReferee fake(std::string("DEPART=1\n") + kPlayer);
        Referees referees(fake.Program(), "/the/content");
        referees.Begin(StartOf(kRoom));
        referees.Carried(kRoom, Packet(1, 0));
        ASSERT_EQ(referees.WaitFor(
                              kRoom, [](const RefereedMatch& match) { return !match.plays.empty(); }, kLong)
                      .plays.size(),
                  1U);
        ASSERT_TRUE(referees.KillForTest(kRoom));
        const RefereedMatch lost = referees.WaitFor(kRoom, [](const RefereedMatch&) { return false; }, kLong);
        EXPECT_TRUE(lost.lost);
        EXPECT_EQ(lost.lostBy, 0);
        EXPECT_NE(lost.why.find("the referee started again departs from the one before: it told play 1 leaving 1-0"),
                  std::string::npos)
            << lost.why;
        EXPECT_EQ(lost.plays.size(), 1U);
    }
    {
        // One that dies of its room every time it is told it is started again a few times, and then lost.
        const FakeReferee fake("echo x >> runs\nread -r line\nkill -9 $$\n");
        Referees referees(fake.Program(), "/the/content");
        referees.Begin(StartOf(kRoom));
        referees.Carried(kRoom, Packet(1, 0));
        const RefereedMatch lost = referees.WaitFor(kRoom, [](const RefereedMatch&) { return false; }, kLong);
        EXPECT_TRUE(lost.lost);
        EXPECT_TRUE(lost.why.starts_with("the referee was killed by signal 9 before its match was set")) << lost.why;
        EXPECT_EQ(Contents(fake.File("runs")), "x\nx\nx\nx\n") << "the first and three more";
    }
}

TEST(RefereesTest, ReadsWhomTheMatchWaitsForAtABarrierAndKeepsItWhereTheMatchIsLostThere) {
    const FakeReferee fake(R"(while IFS= read -r line; do
  case "$line" in
    "packet 1 "*) echo 'wait {"waiting":[2]}' ;;
    "packet 2 "*) echo 'wait {"waiting":[]}' ;;
    end) echo 'lost barrier {"waiting":[1]}'; exit 0 ;;
  esac
done
)");
    // The relay's clock stands still until the guest's packet, stamped 40 ms in: however long a busy machine takes to
    // answer the first, no clock that the referee is told has passed the second.
    std::atomic<std::chrono::steady_clock::time_point> relayNow{std::chrono::steady_clock::now()};
    Referees referees(fake.Program(), "/the/content", 256, {}, [&relayNow] { return relayNow.load(); });
    referees.Begin(StartOf(kRoom));
    referees.Carried(kRoom, Packet(1, 0));
    const RefereedMatch guest =
        referees.WaitFor(kRoom, [](const RefereedMatch& match) { return !match.waiting.empty(); }, kLong);
    EXPECT_FALSE(guest.lost) << guest.why;
    EXPECT_EQ(guest.waiting, std::vector<uint8_t>{2});
    relayNow = relayNow.load() + milliseconds(40);
    referees.Carried(kRoom, Packet(2, 40));
    const RefereedMatch nobody =
        referees.WaitFor(kRoom, [](const RefereedMatch& match) { return match.waiting.empty(); }, kLong);
    EXPECT_FALSE(nobody.lost) << nobody.why;
    EXPECT_TRUE(nobody.waiting.empty());
    referees.End(kRoom);
    const RefereedMatch lost = referees.WaitFor(kRoom, [](const RefereedMatch&) { return false; }, kLong);
    EXPECT_TRUE(lost.lost);
    EXPECT_TRUE(lost.why.starts_with("the referee cannot go on: barrier")) << lost.why;
    EXPECT_EQ(lost.waiting, std::vector<uint8_t>{1});
    EXPECT_EQ(lost.lostBy, 1) << "lost at a barrier for the host alone, by his silence";
}

TEST(RefereesTest, AMatchLostByOneMembersConductNamesHimAndOneLostOtherwiseNobody) {
    struct Case {
        const char* lost;  // the referee's last line, or none where the server loses it
        uint8_t by;        // whom the server names, where it loses it
        uint8_t lostBy;
        const char* why = nullptr;  // how the reason that the server keeps begins, where that is said
    };
    for (const Case& test :
         {Case{R"(lost barrier {"waiting":[2]})", 0, 2, "the referee cannot go on: barrier {"},
          Case{R"(lost barrier {"waiting":[1]} the host never told his view of the play)", 0, 1,
               "the referee cannot go on: the host never told his view of the play"},
          Case{R"(lost barrier {"waiting":[1,2]})", 0, 0}, Case{"lost the match stalls at the end of the tape", 0, 0},
          Case{nullptr, 1, 1}, Case{nullptr, 0, 0}}) {
        SCOPED_TRACE(test.lost ? test.lost : "lost by the server, naming " + std::to_string(test.by));
        const FakeReferee fake(test.lost ? std::string("read -r start\nread -r packet\necho '") + test.lost + "'\n"
                                         : std::string("exec sleep 600\n"));
        Referees referees(fake.Program(), "/c");
        referees.Begin(StartOf(kRoom));
        referees.Carried(kRoom, Packet(1, 0));
        if (!test.lost) referees.Lose(kRoom, "the relay cut a flood", test.by);
        const RefereedMatch lost = referees.WaitFor(kRoom, [](const RefereedMatch&) { return false; }, kLong);
        EXPECT_TRUE(lost.lost);
        EXPECT_EQ(lost.lostBy, test.lostBy) << lost.why;
        if (test.why) EXPECT_TRUE(lost.why.starts_with(test.why)) << lost.why;
    }
}

TEST(RefereesTest, EndTellsTheRefereeAndReapsItAndTheServerStopsTheRestAsItGoes) {
    const FakeReferee fake(kEcho);
    pid_t stubborn = 0;
    {
        const FakeReferee deaf("exec sleep 600\n");
        Referees referees(fake.Program(), "/c");
        referees.Begin(StartOf(kRoom));
        referees.End(kRoom);  // its members have not met yet: it may still be played
        referees.Carried(kRoom, Packet(1, 0));
        ASSERT_TRUE(referees.WaitFor(kRoom, [](const RefereedMatch& match) { return match.running; }, kLong).running);
        const pid_t pid = fake.Pid();
        referees.End(kRoom);
        const RefereedMatch ended = referees.WaitFor(kRoom, [](const RefereedMatch&) { return false; }, kLong);
        EXPECT_FALSE(ended.running);
        EXPECT_TRUE(ended.lost);
        EXPECT_EQ(ended.why, "the referee exited with 0 before its match was set");
        EXPECT_TRUE(Contents(fake.File("heard")).ends_with("packet 1 0 ab01\nend\n"));
        EXPECT_TRUE(Gone(pid));

        Referees others(deaf.Program(), "/c");
        others.Begin(StartOf(kOtherRoom));
        others.Carried(kOtherRoom, Packet(1, 0));
        stubborn = deaf.Pid();
        ASSERT_GT(stubborn, 0);
        EXPECT_EQ(kill(stubborn, 0), 0);
    }
    EXPECT_TRUE(Gone(stubborn)) << "a referee outlived the server";
}

/// The lines that the fake has heard, once they hold `text`; waits a while for them.
std::string HeardUntil(const FakeReferee& fake, const std::string& text) {
    std::string heard;
    for (int tries = 0; tries < 6'000 && (heard = Contents(fake.File("heard"))).find(text) == std::string::npos;
         ++tries) {
        std::this_thread::sleep_for(milliseconds(10));
    }
    return heard;
}

TEST(RefereesTest, ALeaveWhileTheOtherStaysWaitsForTheReturnAndTheSecondEndsTheRoom) {
    const FakeReferee fake(kEcho);
    Referees referees(fake.Program(), "/c");
    referees.Begin(StartOf(kRoom));
    referees.Carried(kRoom, Packet(1, 0));
    ASSERT_TRUE(referees.WaitFor(kRoom, [](const RefereedMatch& match) { return match.running; }, kLong).running);
    // The guest leaves: the referee hears it, and knows nothing of the match until he is back.
    referees.Left(kRoom, 2);
    EXPECT_NE(HeardUntil(fake, "\nleft 2 ").find("\nleft 2 "), std::string::npos);
    RefereedMatch away = referees.Match(kRoom);
    EXPECT_FALSE(away.running);
    EXPECT_FALSE(away.lost);
    EXPECT_EQ(away.absent, 2);
    // He is back only once the relay has carried his notice that he waits to take part and the other's answer to
    // it: one who loads the match to play it alone is not. Another member's return, or one whose situation would
    // break the line, is none.
    TapedPacket notice = Packet(2, 40);
    notice.type = static_cast<uint8_t>(Network::PacketType::REALTIME_BATTLE_PARTICIPANT);
    TapedPacket accepted = Packet(1, 50);
    accepted.type = notice.type;
    referees.Back(kRoom, 2, 3, R"({"isHome":false})", {0, 0, 3});
    referees.Carried(kRoom, notice);
    referees.Back(kRoom, 2, 3, R"({"isHome":false})", {0, 0, 3});
    EXPECT_EQ(referees.Match(kRoom).absent, 2);
    referees.Carried(kRoom, accepted);
    referees.Back(kRoom, 1, 3, R"({"isHome":false})", {0, 0, 3});
    referees.Back(kRoom, 2, 3, "{\n}", {0, 0, 3});
    EXPECT_EQ(referees.Match(kRoom).absent, 2);
    referees.Back(kRoom, 2, 3, R"({"isHome":false,"judgeCount":0})", {0, 0, 3});
    const std::string back = HeardUntil(fake, " 3 {\"isHome\":false,\"judgeCount\":0}\n");
    EXPECT_TRUE(back.ends_with(" 3 {\"isHome\":false,\"judgeCount\":0}\n")) << back;
    EXPECT_NE(back.rfind("\nback 2 "), std::string::npos) << back;
    EXPECT_EQ(back.find("\nback 2 "), back.rfind("\nback 2 ")) << "one return";
    const RefereedMatch returned = referees.Match(kRoom);
    EXPECT_TRUE(returned.running);
    EXPECT_EQ(returned.absent, 0);
    EXPECT_EQ(returned.pitchShift, (std::array<int, 3>{0, 0, 3}));
    // A leave and then the other's: both have gone, and the room has ended.
    referees.Left(kRoom, 1);
    referees.Left(kRoom, 2);
    EXPECT_TRUE(HeardUntil(fake, "\nend\n").ends_with("\nend\n"));
}

TEST(RefereesTest, ALeaveAndAReturnOutliveTheServerAndTheRefereeThatPlaysOnHearsThemInTheirPlaces) {
    // The guest leaves and comes back: the keeper hears both, and a referee that plays the room on from its tape after
    // a restart hears each where the one before did, between the same packets; where the tape ends in a leave it waits
    // for the return, knowing nothing of the match. The referees here only listen: one that told of the same pitch at
    // each of the guest's packets would be lost at his second, and stopped before it had heard the rest.
    const auto played = [](const std::string& heard) {
        std::string lines;
        for (const std::string& line : Engine::Text::Split(heard, '\n')) {
            if (!line.empty() && !line.starts_with("clock ")) lines += line + '\n';
        }
        return lines;
    };
    TapedPacket notice = Packet(2, 4000, {0xC3});
    notice.type = static_cast<uint8_t>(Network::PacketType::REALTIME_BATTLE_PARTICIPANT);
    TapedPacket accepted = Packet(1, 4010, {0xC4});
    accepted.type = notice.type;
    std::vector<TapedPacket> tape{Packet(1, 0, {0xC1}), Packet(2, 1, {0xC2}), notice, accepted,
                                  Packet(2, 4020, {0xC5})};
    std::vector<Referees::Away> kept;
    std::string before;
    const auto resumedAt = std::chrono::steady_clock::now() - milliseconds(100);
    {
        const FakeReferee fake(kListener);
        Referees referees(fake.Program(), "/c");
        referees.SetKeeper(
            {.away = [&kept](const std::vector<uint8_t>&, const Referees::Away& away) { kept.push_back(away); }});
        referees.Begin(StartOf(kRoom));
        referees.Carried(kRoom, tape[0]);
        referees.Carried(kRoom, tape[1]);
        ASSERT_TRUE(referees.WaitFor(kRoom, [](const RefereedMatch& match) { return match.running; }, kLong).running);
        referees.Left(kRoom, 2);
        referees.Carried(kRoom, tape[2]);
        referees.Carried(kRoom, tape[3]);
        referees.Back(kRoom, 2, 3, R"({"isHome":false})", {0, 0, 3});
        referees.Carried(kRoom, tape[4]);
        before = played(HeardUntil(fake, Engine::Text::ToHex(tape[4].packet)));
    }
    ASSERT_EQ(kept.size(), 2U);
    // As the stored tape has them: after the packets that came before each.
    kept[0].packetsBefore = 2;
    kept[1].packetsBefore = 4;
    EXPECT_FALSE(kept[0].back);
    EXPECT_TRUE(kept[1].back);
    EXPECT_EQ(kept[1].situationJson, R"({"isHome":false})");
    EXPECT_EQ(kept[1].pitchShift, (std::array<int, 3>{0, 0, 3}));
    ASSERT_NE(before.find("\nleft 2 "), std::string::npos) << before;
    ASSERT_NE(before.find("\nback 2 "), std::string::npos) << before;
    for (const bool returned : {true, false}) {
        SCOPED_TRACE(returned ? "the tape holds the return" : "the tape ends in the leave");
        const FakeReferee fake(kListener);
        Referees referees(fake.Program(), "/c");
        std::vector<Referees::Away> aways = kept;
        std::vector<TapedPacket> packets = tape;
        if (!returned) {
            aways.pop_back();
            packets.resize(2);
        }
        referees.Resume(StartOf(kRoom), {.first = resumedAt, .packets = packets, .aways = aways});
        const std::string last = returned ? Engine::Text::ToHex(tape[4].packet) : std::string("left 2 ");
        const std::string heard = played(HeardUntil(fake, last));
        if (returned) {
            EXPECT_EQ(heard, before);
            EXPECT_EQ(referees.Match(kRoom).absent, 0);
            EXPECT_EQ(referees.Match(kRoom).pitchShift, (std::array<int, 3>{0, 0, 3}));
        } else {
            EXPECT_TRUE(heard.ends_with("\nleft 2 " + std::to_string(kept[0].at.count()) + "\n")) << heard;
            EXPECT_EQ(referees.Match(kRoom).absent, 2);
            EXPECT_FALSE(referees.Match(kRoom).running);
        }
    }
}

TEST(RefereesTest, ARoomHoldsItsPlaceFromItsFormingAndNoRoomFormedPastThePlacesHasAReferee) {
    const FakeReferee fake(kListener);
    Referees referees(fake.Program(), "/c", 1);
    EXPECT_TRUE(referees.HasPlace());
    referees.Begin(StartOf(kRoom));
    // Its place is held before the relay has carried anything of it, and only its own.
    EXPECT_FALSE(referees.HasPlace());
    EXPECT_EQ(referees.PlacesHeld(), 1U);
    referees.Begin(StartOf(kOtherRoom));
    const RefereedMatch past = referees.Match(kOtherRoom);
    EXPECT_TRUE(past.lost);
    EXPECT_EQ(past.why, "no place was free among the 1 referees that the server may run");
    referees.Carried(kOtherRoom, Packet(1, 0));
    referees.Carried(kRoom, Packet(1, 0));
    ASSERT_GT(fake.Pid(), 0);
    EXPECT_TRUE(referees.Match(kRoom).running);
    EXPECT_EQ(referees.PlacesHeld(), 1U);
    // The place is free once the room's referee has ended.
    const pid_t pid = fake.Pid();
    referees.End(kRoom);
    EXPECT_TRUE(Gone(pid));
    for (int tries = 0; tries < 500 && !referees.HasPlace(); ++tries) std::this_thread::sleep_for(milliseconds(10));
    EXPECT_TRUE(referees.HasPlace());
    referees.Begin(StartOf(kOtherRoom));
    EXPECT_EQ(referees.Match(kOtherRoom).why, "the relay has carried nothing of the room's match yet");
    EXPECT_FALSE(referees.HasPlace());
}

TEST(RefereesTest, ARoomWhoseMatchThrowsNoPitchInTimeIsLostByItsMembersAndFreesItsPlace) {
    // The referee plays everything that comes, and its match never throws a pitch: it says how far it has played.
    const FakeReferee fake(R"(while IFS= read -r line; do
  case "$line" in
    "clock "*) echo "caught ${line#clock }" ;;
    "packet 2 50 "*)
      echo 'pitch {"pitch":1,"atBats":0,"top":true,"inning":1,"away":0,"home":0,"outs":0,"balls":1,"strikes":0,"bases":[0,0,0],"batting":1,"atBatPitches":1,"ended":false}' ;;
    end) exit 0 ;;
  esac
done
)");
    const auto lostWithin = [](Referees& referees, const std::vector<uint8_t>& room) {
        RefereedMatch match;
        for (int tries = 0; tries < 1'000 && (match = referees.Match(room)).why.find("pitch") == std::string::npos;
             ++tries) {
            std::this_thread::sleep_for(milliseconds(10));
        }
        return match;
    };
    struct Case {
        const char* what;
        std::vector<TapedPacket> packets;
        std::optional<uint8_t> by;  // none: its match plays on
        std::string why = "no pitch of its match was thrown within 400 ms of the room's forming";
    };
    TapedPacket pitched = Packet(2, 30);
    pitched.type = static_cast<uint8_t>(Network::PacketType::PITCH);
    for (const Case& played : std::initializer_list<Case>{
             {"nothing carried: nobody's", {}, 0},
             {"only the host sent anything: the guest's", {Packet(1, 0), Packet(1, 30)}, 2},
             {"both sent, and no pitch: both members'", {Packet(1, 0), Packet(2, 30)}, 3},
             {"a pitch thrown in time: it plays on", {Packet(1, 0), Packet(2, 50)}, std::nullopt},
             {"a pitch carried that the referee never told: nobody's",
              {Packet(1, 0), pitched},
              0,
              "it told no pitch of its match within 400 ms of the room's forming, though the relay carried one"}}) {
        SCOPED_TRACE(played.what);
        auto said = std::make_shared<std::vector<std::string>>();
        auto saying = std::make_shared<std::mutex>();
        Referees referees(
            fake.Program(), "/c", 1,
            [said, saying](const std::string& line) {
                const std::scoped_lock held(*saying);
                said->push_back(line);
            },
            {}, false, milliseconds(400));
        referees.Begin(StartOf(kRoom));
        for (const TapedPacket& packet : played.packets) referees.Carried(kRoom, packet);
        const auto begun = std::chrono::steady_clock::now();
        if (!played.by) {
            std::this_thread::sleep_for(milliseconds(1'000));
            EXPECT_FALSE(referees.Match(kRoom).lost) << referees.Match(kRoom).why;
            EXPECT_FALSE(referees.HasPlace());
            continue;
        }
        const RefereedMatch lost = lostWithin(referees, kRoom);
        EXPECT_GE(std::chrono::steady_clock::now() - begun, milliseconds(350));
        EXPECT_TRUE(lost.lost);
        EXPECT_EQ(lost.why, played.why);
        EXPECT_EQ(lost.lostBy, played.by);
        // Its log line names whose conduct lost it.
        constexpr const char* kConduct[] = {"", " (by the host's conduct)", " (by the guest's conduct)",
                                            " (by both members' conduct)"};
        {
            const std::scoped_lock held(*saying);
            EXPECT_NE(std::ranges::find(*said, "a referee lost its match: " + played.why + kConduct[*played.by]),
                      said->end());
        }
        for (int tries = 0; tries < 500 && !referees.HasPlace(); ++tries) {
            std::this_thread::sleep_for(milliseconds(10));
        }
        EXPECT_TRUE(referees.HasPlace());
    }
}

/// A referee whose match throws its first pitch at the host's first packet, lands a play at a packet of the guest's
/// of 1,100 to 1,199 ms, waits for the guest at a barrier at the host's packet of 1,007 ms and goes on at the guest's
/// of 1,008 ms; it says how far it has played at each clock, until the host's packet of 1,009 ms.
constexpr const char* kStaller = R"(mute=
while IFS= read -r line; do
  case "$line" in
    "clock "*) [ -z "$mute" ] && echo "caught ${line#clock }" ;;
    "packet 1 0 "*)
      echo 'pitch {"pitch":1,"atBats":0,"top":true,"inning":1,"away":0,"home":0,"outs":0,"balls":1,"strikes":0,"bases":[0,0,0],"batting":1,"atBatPitches":1,"ended":false}' ;;
    "packet 1 1007 "*) echo 'wait {"waiting":[2]}' ;;
    "packet 2 1008 "*) echo 'wait {"waiting":[]}' ;;
    "packet 1 1009 "*) mute=1 ;;
    "packet 2 11"[0-9][0-9]" "*)
      echo 'play {"play":1,"pitches":1,"atBats":1,"top":true,"inning":1,"away":0,"home":0,"outs":1,"balls":0,"strikes":0,"bases":[0,0,0],"last":null}' ;;
    end) exit 0 ;;
  esac
done
)";

TEST(RefereesTest, ARoomThatNoLongerPlaysIsLostAndFreesItsPlace) {
    // The relay's time is the test's. A room that waits for one member alone as long as a client waits at a barrier
    // before it gives the match up is his loss; one whose next play does not come in time both members', once its
    // referee has played everything until then, and nobody's where it has not as long again after.
    const FakeReferee fake(kStaller);
    struct Case {
        const char* what;
        std::vector<int64_t> packets;  // from the host at an odd ms, the guest at an even one, after the first pitch
        milliseconds quiet;            // the relay's time that then passes with nothing carried
        std::optional<uint8_t> by;     // none: its match plays on
        std::string why;
        bool guestLeaves = false;  // the relay loses the guest after the packets, the host staying
    };
    const std::string waitedOut =
        "its match still waited for the guest alone 30 s after its referee named him, "
        "longer than a client waits for the other before it gives the match up";
    for (const Case& test : std::initializer_list<Case>{
             {"the guest's silence at a barrier, 30 s past the referee's word",
              {1007},
              milliseconds(30'500),
              2,
              waitedOut},
             {"the same, short of it: it plays on", {1007}, milliseconds(29'000), std::nullopt},
             {"the guest goes on at the barrier: it plays on", {1007, 1008}, milliseconds(30'500), std::nullopt},
             {"only keep-alives after the first pitch",
              {1001, 1002},
              milliseconds(40'500),
              3,
              "no play of its match came within 40 s of the one before"},
             {"a play in time: its next is due as from it", {1100}, milliseconds(39'000), std::nullopt},
             {"a referee that did not play what came",
              {1009},
              milliseconds(81'000),
              0,
              "it had not played what the relay carried within 40 s of its match's last play, to tell whether "
              "another came, as long again after it"},
             {"the guest away while the host plays on alone",
              {},
              milliseconds(40'500),
              2,
              "the guest was away from its match for 40 s, as long as its next play may take, while the other played "
              "on alone",
              true},
             {"the same, short of it: it waits for him", {}, milliseconds(39'000), std::nullopt, "", true}}) {
        SCOPED_TRACE(test.what);
        const auto begun = std::chrono::steady_clock::now();
        std::atomic<std::chrono::steady_clock::time_point> relayNow{begun};
        Referees referees(
            fake.Program(), "/c", 1, {}, [&relayNow] { return relayNow.load(); }, false, kLong, milliseconds(40'000));
        referees.Begin(StartOf(kRoom));
        referees.Carried(kRoom, Packet(1, 0));
        ASSERT_TRUE(
            referees.WaitFor(kRoom, [](const RefereedMatch& match) { return match.pitch.has_value(); }, kLong).pitch);
        relayNow = begun + milliseconds(1'000);
        for (const int64_t at : test.packets) {
            referees.Carried(kRoom, Packet(at % 2 == 1 ? 1 : 2, at));
            // Each is played before the next comes.
            std::this_thread::sleep_for(milliseconds(200));
        }
        if (test.guestLeaves) referees.Left(kRoom, 2);
        ASSERT_FALSE(referees.Match(kRoom).lost) << referees.Match(kRoom).why;
        // The time passes in steps, each of which the referee hears.
        for (milliseconds passed{0}; passed < test.quiet;) {
            const milliseconds step = std::min(milliseconds(2'000), test.quiet - passed);
            passed += step;
            relayNow = relayNow.load() + step;
            std::this_thread::sleep_for(milliseconds(100));
        }
        RefereedMatch match;
        for (int tries = 0; tries < (test.by ? 300 : 50) && !(match = referees.Match(kRoom)).lost; ++tries) {
            std::this_thread::sleep_for(milliseconds(10));
        }
        if (!test.by) {
            EXPECT_FALSE(match.lost) << match.why;
            EXPECT_FALSE(referees.HasPlace());
            continue;
        }
        EXPECT_TRUE(match.lost);
        EXPECT_EQ(match.why, test.why);
        EXPECT_EQ(match.lostBy, *test.by);
        for (int tries = 0; tries < 500 && !referees.HasPlace(); ++tries) std::this_thread::sleep_for(milliseconds(10));
        EXPECT_TRUE(referees.HasPlace());
    }
}

TEST(RefereesTest, AFloodForARefereeThatDoesNotReadNeverHoldsTheRelayBack) {
    const FakeReferee fake("exec sleep 600\n");
    Referees referees(fake.Program(), "/c");
    referees.Begin(StartOf(kRoom));
    referees.Carried(kRoom, Packet(1, 0));
    const pid_t pid = fake.Pid();
    ASSERT_GT(pid, 0);
    // Far more than a pipe holds: each call only queues it. The packets are timed well ahead of the relay's clock, so
    // that however long the loop takes on a busy machine, none of them comes after the clock has passed it.
    const std::vector<uint8_t> bytes(64 << 10, 0x5A);
    for (int packet = 0; packet < 200; ++packet) referees.Carried(kRoom, Packet(1, 600'000 + packet, bytes));
    const RefereedMatch match = referees.WaitFor(kRoom, [](const RefereedMatch&) { return false; }, kLong);
    EXPECT_TRUE(match.lost);
    EXPECT_EQ(match.why, "the referee fell too far behind the relay");
    EXPECT_TRUE(Gone(pid)) << "a lost referee went on running";
}

TEST(RefereesTest, APacketThatComesAfterTheClockPassedItLosesTheMatch) {
    const FakeReferee fake("exec sleep 600\n");
    Referees referees(fake.Program(), "/c");
    referees.Begin(StartOf(kRoom));
    referees.Carried(kRoom, Packet(1, 500));
    referees.Carried(kRoom, Packet(2, 400));
    EXPECT_TRUE(referees.Match(kRoom).lost);
    EXPECT_EQ(referees.Match(kRoom).why, "a packet came after the relay's clock had passed it");
}

/// Set on a thread whose every reading of the relay's clock is held up after it, as a busy machine holds up a thread.
thread_local bool t_HeldUp = false;

TEST(RefereesTest, APacketStampedAndHandedOverInOneOrderNeverComesAfterTheClockHoweverLongItsThreadIsHeldUp) {
    const FakeReferee fake("exec sleep 600\n");
    const RoomTapes::Clock clock = [] {
        const auto now = std::chrono::steady_clock::now();
        if (t_HeldUp) std::this_thread::sleep_for(milliseconds(120));  // longer than two of the referees' clocks
        return now;
    };
    RoomTapes tapes({}, clock);
    Referees referees(fake.Program(), "/c", 256, {}, clock);
    referees.Begin(StartOf(kRoom));
    // This thread is the relay's, stamping each packet and handing it over as the server does; held up from the
    // second packet on, once the referee's time counts from the first.
    for (uint32_t sequence = 1; sequence <= 6; ++sequence) {
        t_HeldUp = sequence > 1;
        const RelayCarried carried{.from = static_cast<uint8_t>(sequence % 2 + 1),
                                   .connection = 1,
                                   .sequence = sequence,
                                   .type = 40,
                                   .packet = {0xAB, static_cast<uint8_t>(sequence)}};
        referees.Carried(kRoom,
                         [&](std::chrono::steady_clock::time_point now) { return tapes.Carried(kRoom, carried, now); });
    }
    t_HeldUp = false;
    const RefereedMatch match = referees.Match(kRoom);
    EXPECT_FALSE(match.lost) << match.why;
    EXPECT_TRUE(match.running);
    ASSERT_TRUE(tapes.Tape(kRoom));
    EXPECT_EQ(tapes.Tape(kRoom)->Packets().size(), 6U);
    // The relay's time that the calls are told has every packet stamped before it behind it.
    EXPECT_GE(referees.RelayTime(kRoom), tapes.Tape(kRoom)->Packets().back().at);
}

}  // namespace
}  // namespace Korvex::Server
