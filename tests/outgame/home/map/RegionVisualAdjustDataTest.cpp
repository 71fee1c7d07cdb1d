/*
 * Checks the table of display adjustments kept for the map's regions. GetData is asked for a
 * sample of regions and its scale and offsets are compared, then for ids at the edges of the
 * table, where it returns null or throws.
 */
#include <gtest/gtest.h>

#include "src/outgame/home/map/RegionVisualAdjustData.h"

namespace Korvex {
namespace {

TEST(RegionVisualAdjustDataTest, GivesEachRegionItsScaleAndHeaderPlace) {
    const RegionVisualAdjustData table;
    struct Case {
        RegionId id;
        float scale;
        float headerLeague;
    };
    // In this sample the scale and the header's league offset vary, the latter between 278 and
    // 237. The other offsets are the same for all eight regions.
    for (const Case& c :
         {Case{RegionId::Kanagawa, 1.0f, 278}, Case{RegionId::Okinawa, 0.8f, 237}, Case{RegionId::Tutorial, 0.18f, 278},
          Case{RegionId::Hokkaido, 0.18f, 278}, Case{RegionId::Shimane, 0.3f, 237}, Case{RegionId::Kumamoto, 0.6f, 237},
          Case{RegionId::Kagoshima, 0.4f, 278}, Case{RegionId::Saga, 1.0f, 237}}) {
        const RegionVisualAdjustData::Data* data = table.GetData(c.id);
        ASSERT_NE(data, nullptr) << Engine::EnumName(c.id);
        EXPECT_FLOAT_EQ(data->regionPartScaleCoef, c.scale) << Engine::EnumName(c.id);
        EXPECT_EQ(data->regionPartOffsetParam, Engine::Vector3()) << Engine::EnumName(c.id);
        EXPECT_FLOAT_EQ(data->homeMainRegionAdjInfo->regionOffsetX, 0);
        EXPECT_FLOAT_EQ(data->homeMainRegionAdjInfo->leagueOffsetX, 294);
        EXPECT_FLOAT_EQ(data->headerRegionAdjInfo->regionOffsetX, -95);
        EXPECT_FLOAT_EQ(data->headerRegionAdjInfo->leagueOffsetX, c.headerLeague) << Engine::EnumName(c.id);
    }
}

// A lookup has three outcomes: a record, null for ids past Okinawa, and std::out_of_range for
// None. A caller has to test the pointer and keep None out.
TEST(RegionVisualAdjustDataTest, HasNoRecordPastOkinawaAndKeepsOneRecordPerRegion) {
    const RegionVisualAdjustData table;
    EXPECT_EQ(table.GetData(RegionId::OkinawaTopModelId), nullptr);
    EXPECT_EQ(table.GetData(RegionId::Tutorial2), nullptr);
    // These compare addresses, not contents. Asking twice gives the same record, and two regions
    // do not share their header info, so a change to one would leave the other alone.
    EXPECT_EQ(table.GetData(RegionId::Aichi), table.GetData(RegionId::Aichi));
    EXPECT_NE(table.GetData(RegionId::Aichi)->headerRegionAdjInfo, table.GetData(RegionId::Mie)->headerRegionAdjInfo);
    EXPECT_THROW(table.GetData(RegionId::None), std::out_of_range);
}

}  // namespace
}  // namespace Korvex
