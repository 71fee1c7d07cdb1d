/*
 * Checks the time-out reservation kept by NetUmpire's static functions, both as a lock on the
 * time-out window and as an answer to requests. The state is shared by all calls, so a reservation
 * that is started has to be ended before the next case.
 */
#include "src/pvp/NetUmpire.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using NetUmpireTest = ::Testing::EngineTest;
using Reserve = NetUmpire::ActionReserveType;

TEST_F(NetUmpireTest, TheTimeOutWindowClosesOnlyWhenNoTimeOutIsReserved) {
    NetUmpire::StartReserveAction(Reserve::CALL_TIME);
    // The signal reports failure and leaves the window open while a time-out is reserved. Once the
    // reservation has ended, the same call succeeds and closes the window.
    EXPECT_FALSE(NetUmpire::SendUnableTimeSignal());
    EXPECT_FALSE(NetUmpire::IsUnableTime()) << "left as it was";
    NetUmpire::EndReserveAction(Reserve::CALL_TIME);
    EXPECT_TRUE(NetUmpire::SendUnableTimeSignal());
    EXPECT_TRUE(NetUmpire::IsUnableTime());
}

TEST_F(NetUmpireTest, TheMasterAndAComputerMatchAnswerAReservationAtOnceWithoutTakingIt) {
    Network::ActionReserve reserve;
    reserve.ActionType = Reserve::CALL_TIME;
    for (const auto& [isMaster, isVsCom] : std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}) {
        std::vector<bool> answers;
        const auto answer = [&answers](bool ok) { answers.push_back(ok); };
        NetUmpire::SendActionReserve(reserve, isMaster, isVsCom, answer);
        EXPECT_FALSE(NetUmpire::IsActionReserve(Reserve::CALL_TIME)) << "a local answer reserves nothing";
        // The first request is answered with yes but reserves nothing, so the conflict for the
        // second has to be made by hand. Ending it afterwards keeps it from the next pair, whose
        // first answer would otherwise be no.
        NetUmpire::StartReserveAction(Reserve::CALL_TIME);
        NetUmpire::SendActionReserve(reserve, isMaster, isVsCom, answer);
        NetUmpire::EndReserveAction(Reserve::CALL_TIME);
        EXPECT_EQ(answers, (std::vector<bool>{true, false})) << isMaster << isVsCom;
    }
}

TEST_F(NetUmpireTest, AClientThatAsksTheMasterWaitsForItsAnswer) {
    Network::ActionReserve reserve;
    bool answered = false;
    NetUmpire::SendActionReserve(reserve, false, false, [&answered](bool) { answered = true; });
    EXPECT_FALSE(answered) << "the answer comes from the peer";
}

}  // namespace
}  // namespace Korvex
