/*
 * Checks the text lines that feed a room to a RefereeTape. One test writes a start line and a
 * packet line and reads them back, then takes clock, verdict and end lines into the same tape; the
 * other gives malformed lines, which must be refused with the tape left as it was. Take and
 * ReadStart tell a refusal by their result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Text.h"
#include "src/data/records/PvpRecords.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/pvp/referee/RefereeFeed.h"
#include "src/pvp/referee/RefereeTape.h"

namespace Korvex {
namespace {

Network::Packet APitch() {
    return Network::Packet(7, 2, 1, true, 9, std::make_shared<Network::Pitch>());
}

TEST(RefereeFeedTest, TheStartAndThePacketsReadAsTheyWereWritten) {
    BattleMatchingDigestResponse digest;
    digest.isHome = true;
    digest.quickRoom = std::make_shared<QuickRoomModel>();
    digest.quickRoom->stadiumId = 4;
    // Differs from the 2 given to StartLine, so the check below shows which of the two ReadStart
    // keeps.
    digest.quickRoom->inning = 9;
    std::string error;
    const std::optional<RefereeFeed::Start> start =
        RefereeFeed::ReadStart(RefereeFeed::StartLine(-12, 2, digest), error);
    ASSERT_TRUE(start) << error;
    EXPECT_EQ(start->seed, -12);
    EXPECT_EQ(start->innings, 2);
    EXPECT_TRUE(start->digest->isHome);
    // The start's innings are the room's.
    ASSERT_TRUE(start->digest->quickRoom);
    EXPECT_EQ(start->digest->quickRoom->stadiumId, 4u);
    EXPECT_EQ(start->digest->quickRoom->inning, 2u);

    RefereeTape tape;
    const Engine::Bytes bytes = APitch().Serialize();
    ASSERT_TRUE(RefereeFeed::Take(RefereeFeed::PacketLine(2, 1500, bytes), tape, error)) << error;
    ASSERT_TRUE(RefereeFeed::Take("clock 1650", tape, error)) << error;
    ASSERT_TRUE(RefereeFeed::Take("verdict -5", tape, error)) << error;
    ASSERT_TRUE(RefereeFeed::Take("verdict 8 1600", tape, error)) << error;
    EXPECT_EQ(tape.Size(), 1u);
    // The packet at 1500 alone brings the clock only to 1499; the clock line takes it on to 1650.
    EXPECT_EQ(tape.Clock(), 1650);
    EXPECT_FALSE(tape.Ended());
    ASSERT_TRUE(RefereeFeed::Take("end", tape, error)) << error;
    EXPECT_TRUE(tape.Ended());
    // A seed is asked for the dispute noted last, so each NoteDispute comes before its
    // NextVerdictSeed; the verdicts go out in the order they came, -5 and then 8.
    tape.NoteDispute({1});
    EXPECT_EQ(tape.NextVerdictSeed(), -5);
    tape.NoteDispute({2});
    EXPECT_EQ(tape.NextVerdictSeed(), 8);
}

TEST(RefereeFeedTest, ALineThatIsNoneOfThemIsRefusedAndChangesNothing) {
    const std::string pitch = Engine::Text::ToHex(APitch().Serialize());
    // Among the faults are a peer other than 1 or 2, a negative or fractional time, bad hex, and a
    // word missing or too many.
    for (const std::string& line :
         std::vector<std::string>{"", "packet 3 10 " + pitch, "packet 1 -1 " + pitch, "packet 1 10 0", "packet 1 10 zz",
                                  "packet 1 10 " + pitch + "00ff00", "packet 1 10", "clock", "clock 1.5", "verdict x",
                                  "verdict 4 -3", "verdict 4 1.5", "verdict 4 5 6", "end now", "start {}", "goodbye"}) {
        SCOPED_TRACE(line);
        RefereeTape tape;
        std::string error;
        const bool taken = RefereeFeed::Take(line, tape, error);
        // Bytes after a packet's body are the packet's own business, as on the relay.
        if (line.ends_with("00ff00")) {
            EXPECT_TRUE(taken);
            continue;
        }
        EXPECT_FALSE(taken);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(tape.Size(), 0u);
        // A new tape's clock is -1, so the refused "packet 3 10" has not moved it.
        EXPECT_EQ(tape.Clock(), -1);
        EXPECT_FALSE(tape.Ended());
    }
    std::string error;
    // A start needs a JSON object with innings above 0 and a digest that is itself an object.
    for (const std::string& line : std::vector<std::string>{
             "packet 1 0 00", "start", "start {\"seed\":1,\"innings\":0,\"digest\":{}}",
             "start {\"seed\":1,\"digest\":{}}", "start {\"seed\":1,\"innings\":1,\"digest\":3}", "start {"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(RefereeFeed::ReadStart(line, error));
    }
}

}  // namespace
}  // namespace Korvex
