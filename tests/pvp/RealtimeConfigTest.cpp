/*
 * Checks that the shipped master tables hold a usable row for the settings listed here. The tables
 * are read into a catalog, each id is looked up among its configuration rows, and the first value
 * of the row has to be above 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "src/data/master/MasterCatalog.h"
#include "src/data/state/ConfigInfo.h"
#include "tests/server/MasterFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Parameter = ConfigInfo::ConfigParameter;

class RealtimeConfigTest : public ::Testing::EngineTest {};

TEST_F(RealtimeConfigTest, EveryRowTheRealTimeMatchReadsIsShipped) {
    // A row that is read but not shipped fails quietly: without PVP_Timer the time menu opened at 0 seconds left.
    MasterCatalog catalog;
    ASSERT_TRUE(Engine::FromValue(::Testing::ReadMasterTables(), catalog));
    for (const Parameter id :
         {Parameter::PVP_Timer, Parameter::SyncError_InvalidMatch, Parameter::ChatInterval,
          Parameter::LeagueTeamRecordCount, Parameter::Pitching_OnlineTimeout, Parameter::Live_Settings}) {
        const auto row = std::find_if(catalog.config.begin(), catalog.config.end(),
                                      [id](const MasterCatalog::ConfigRow& r) { return r.id == id; });
        // These two checks stop the test, because the lines after them dereference the row and
        // read its first value. The id in the message tells which setting is lacking.
        ASSERT_NE(row, catalog.config.end()) << Engine::EnumName(id);
        ASSERT_FALSE(row->values.empty()) << Engine::EnumName(id);
        EXPECT_GT(row->values.front(), 0.0f) << Engine::EnumName(id);
    }
}

}  // namespace
}  // namespace Korvex
