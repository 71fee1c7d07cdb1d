#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "server/referee/Referees.h"

namespace Korvex::Server {
namespace {

using std::chrono::milliseconds;

const std::vector<uint8_t> kRoom = {1, 2, 3, 4};

Referees::Start StartOf(const std::vector<uint8_t>& sessionKey) {
    return {.sessionKey = sessionKey, .roomId = 7, .seed = 12, .innings = 1, .digestJson = "{}"};
}

TEST(RefereesTest, WithoutAProgramEveryMatchIsLostAndSaysWhy) {
    Referees referees({}, {});
    referees.Begin(StartOf(kRoom));
    referees.Carried(kRoom, TapedPacket{.from = 1, .packet = {1, 2, 3}});
    for (const RefereedMatch& match :
         {referees.Match(kRoom), referees.Match({9}),
          referees.WaitFor(kRoom, [](const RefereedMatch&) { return false; }, milliseconds(5'000))}) {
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
    EXPECT_EQ(referees.WaitFor(
                          kRoom, [](const RefereedMatch& match) { return !match.plays.empty(); }, milliseconds(0))
                  .plays.front()
                  .pitches,
              3);

    std::thread later([&] {
        std::this_thread::sleep_for(milliseconds(20));
        RefereedMatch set = playing;
        set.plays.push_back({.play = 2});
        set.disputes.push_back({.number = 1, .agrees = {2}});
        set.set = true;
        set.away = 1;
        referees.SetForTest(kRoom, set);
    });
    const RefereedMatch waited = referees.WaitFor(
        kRoom, [](const RefereedMatch& match) { return !match.disputes.empty(); }, milliseconds(60'000));
    later.join();
    EXPECT_TRUE(waited.set);
    ASSERT_EQ(waited.disputes.size(), 1U);
    EXPECT_EQ(waited.disputes.front().agrees, std::vector<uint8_t>{2});
    EXPECT_EQ(waited.away, 1);

    referees.Lose(kRoom, "a reason");  // a set match stays set
    EXPECT_FALSE(referees.Match(kRoom).lost);
}

}  // namespace
}  // namespace Korvex::Server
