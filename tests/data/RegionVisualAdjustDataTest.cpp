/*
 * Loads the master region rows and checks the adjust table against them: a region up to Okinawa
 * must have a record with sane scale and offsets, a later one must have none. A second test pins
 * the lookup itself, separating ids without a record from the id that is refused.
 */
#include <gtest/gtest.h>

#include "engine/base/Text.h"
#include "src/data/records/RegionVisualAdjustData.h"
#include "tests/server/MasterFixture.h"

namespace Korvex {
namespace {

TEST(RegionVisualAdjustDataTest, PlacesEveryRegionOfTheMasterDataWithItsLeagueClearOfItsName) {
    const RegionVisualAdjustData table;
    const Engine::Value tables = Testing::ReadMasterTables();
    int placed = 0;
    for (const Engine::Value& row : tables["regions"].Items()) {
        const auto id = static_cast<RegionId>(row["id"].ToInt().value_or(-1));
        const std::string name = row["name"].ToText();
        const RegionVisualAdjustData::Data* data = table.GetData(id);
        // Skipped rows stay out of the count, so the total at the end covers map regions only.
        if (id > RegionId::Okinawa) {
            EXPECT_EQ(data, nullptr) << name << ": the second practice region stands on no map";
            continue;
        }
        // The fields are read through this pointer below, so a missing record has to end the test
        // here.
        ASSERT_NE(data, nullptr) << name;
        ++placed;
        // The region's model shows at its own size, never above the map's.
        EXPECT_GT(data->regionPartScaleCoef, 0.1f) << name;
        EXPECT_LE(data->regionPartScaleCoef, 1.0f) << name;
        EXPECT_EQ(data->regionPartOffsetParam, Engine::Vector3()) << name;
        EXPECT_FLOAT_EQ(data->homeMainRegionAdjInfo->leagueOffsetX, 294) << name;
        // The header writes the region's name, then the league's picture: further along after a longer name.
        const bool longName = Engine::Text::ToUtf16(name).size() > 2;
        EXPECT_FLOAT_EQ(data->headerRegionAdjInfo->regionOffsetX, -95) << name;
        // Length is counted in UTF-16 units: a name of two kanji takes six bytes in UTF-8 but two
        // units, so it counts as short and gets 237, while three kanji get 278.
        EXPECT_FLOAT_EQ(data->headerRegionAdjInfo->leagueOffsetX, longName ? 278 : 237) << name;
    }
    EXPECT_EQ(placed, static_cast<int>(RegionId::Okinawa) + 1) << "the practice region and the 48 of the map";
}

TEST(RegionVisualAdjustDataTest, HasNoRecordPastOkinawaAndKeepsOneRecordPerRegion) {
    const RegionVisualAdjustData table;
    // The lookup fails in two ways: an id past the last record gives null, whereas None throws.
    EXPECT_EQ(table.GetData(RegionId::OkinawaTopModelId), nullptr);
    EXPECT_EQ(table.GetData(RegionId::Tutorial2), nullptr);
    EXPECT_EQ(table.GetData(RegionId::Aichi), table.GetData(RegionId::Aichi));
    EXPECT_NE(table.GetData(RegionId::Aichi)->headerRegionAdjInfo, table.GetData(RegionId::Mie)->headerRegionAdjInfo);
    EXPECT_THROW(table.GetData(RegionId::None), std::out_of_range);
}

}  // namespace
}  // namespace Korvex
