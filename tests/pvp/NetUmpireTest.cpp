#include "src/pvp/NetUmpire.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using NetUmpireTest = ::Testing::EngineTest;
using Reserve = NetUmpire::ActionReserveType;

TEST_F(NetUmpireTest, TheTimeOutWindowClosesOnlyWhenNoTimeOutIsReserved) {
    NetUmpire::StartReserveAction(Reserve::CALL_TIME);
    EXPECT_FALSE(NetUmpire::SendUnableTimeSignal());
    EXPECT_FALSE(NetUmpire::IsUnableTime()) << "left as it was";
    NetUmpire::EndReserveAction(Reserve::CALL_TIME);
    EXPECT_TRUE(NetUmpire::SendUnableTimeSignal());
    EXPECT_TRUE(NetUmpire::IsUnableTime());
}

}  // namespace
}  // namespace Korvex
