#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/PackedContent.h"

namespace Korvex::Server {
namespace {

namespace fs = std::filesystem;

/// The referee program's lines for a room fed to it whole from a file; with `log`, what it wrote of itself goes there.
std::vector<std::string> Referee(const fs::path& feed, const fs::path& log = "/dev/null") {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "korvex-referee";
    const std::string command = "'" + program.string() + "' --content '" + Engine::PackedContent::Directory().string() +
                                "' < '" + feed.string() + "' 2>'" + log.string() + "'";
    std::vector<std::string> lines;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return lines;
    std::string line;
    for (int c = fgetc(out); c != EOF; c = fgetc(out)) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    pclose(out);
    return lines;
}

// A match played beside a burst of chat toward a host who read the relay slowly, the guest lying of its first two
// pitches: at the second the batter doubled, ran on past second once the play's views were told, and both clients,
// at their verdict, stood him on second, where he was held at third by the next at-bat's fly out. The referee waited
// for their discussion at the next barrier with him still running: he must not score there.
TEST(RefereeRecordedFeedTest, ARunnerStillRunningAtADisputeStandsWhereTheMembersStoodHim) {
    const fs::path feed = fs::path(KORVEX_RECORDED_MATCHES) / "runner-past-dispute.feed";
    ASSERT_TRUE(fs::is_regular_file(feed));
    const std::vector<std::string> lines = Referee(feed);
    std::vector<std::string> disputes;
    std::vector<std::string> plays;
    std::string set;
    for (const std::string& line : lines) {
        EXPECT_NE(line.rfind("lost", 0), 0u) << line;
        if (line.rfind("dispute ", 0) == 0) disputes.push_back(line.substr(8));
        if (line.rfind("play ", 0) == 0) plays.push_back(line.substr(5));
        if (line.rfind("set ", 0) == 0) set = line.substr(4);
    }
    EXPECT_EQ(disputes, (std::vector<std::string>{R"({"number":1,"agrees":[1]})", R"({"number":2,"agrees":[1]})"}));
    ASSERT_EQ(plays.size(), 10u);
    // The at-bat after the dispute, as both members told it: no run, one out, the runner on third.
    const nlohmann::json second = nlohmann::json::parse(plays[1]);
    EXPECT_EQ(second["away"], 0);
    EXPECT_EQ(second["outs"], 1);
    EXPECT_EQ(second["bases"], nlohmann::json::parse("[0,0,4294970023]"));
    EXPECT_EQ(set, R"({"away":1,"home":2,"plays":10})");
}

// The game's two clients: the host, at bat, calls time and sends a pinch hitter up for his first batter, chats, and
// gives the match up on the second pitch, which the guest accepts. The referee plays the host's side from his packets
// as his client played it: his substitution and his give-up are taken as his own, not dropped as a peer's, so that it
// comes to every barrier that both passed and ends the match where they ended it.
TEST(RefereeRecordedFeedTest, ThePinchHitterAndTheGiveUpOfTheHostAreFollowed) {
    const fs::path feed = fs::path(KORVEX_RECORDED_MATCHES) / "pinch-hitter-give-up.feed";
    ASSERT_TRUE(fs::is_regular_file(feed));
    const fs::path log = fs::temp_directory_path() / ("pinch-hitter-" + std::to_string(getpid()) + ".log");
    const std::vector<std::string> lines = Referee(feed, log);
    std::string said;
    {
        std::ifstream in(log);
        said.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::remove(log);
    EXPECT_EQ(said.find("is dropped"), std::string::npos) << said;
    std::vector<std::string> pitches;
    for (const std::string& line : lines) {
        EXPECT_NE(line.rfind("lost", 0), 0u) << line;
        if (line.rfind("pitch ", 0) == 0) pitches.push_back(line.substr(6));
    }
    // The first pitch to the pinch hitter; the second was under way as the host gave up.
    ASSERT_EQ(pitches.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(pitches[0])["batting"], 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), R"(set {"away":0,"home":0,"plays":0})");
}

}  // namespace
}  // namespace Korvex::Server
