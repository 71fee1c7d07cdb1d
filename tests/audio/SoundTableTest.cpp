/*
 * Checks the data beneath the sound system: how sound ids are derived, how playback rows are
 * clamped and looked up, and how decibels and weighted draws are computed. The tables are reached
 * through I() and stay empty until CreateData is called, so tests look at them both before and
 * after that call.
 */
#include "src/audio/SoundId.h"
#include "src/audio/table/SETable.h"
#include "src/audio/table/SoundUtility.h"
#include "src/core/text/MessageIdFwd.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using SoundTableTest = ::Testing::EngineTest;

// Hashes the kind and the name joined without a separator, as the signed value the enums hold.
int32_t HashOf(std::string_view kindAndName) {
    return static_cast<int32_t>(MessageIdOf(kindAndName));
}

TEST_F(SoundTableTest, IdsAreTheHashOfKindAndNameButForThreeFixedOnes) {
    EXPECT_EQ(static_cast<int32_t>(SoundId::UISE::Button1), -1671624583);
    EXPECT_EQ(static_cast<int32_t>(SoundId::UISE::Button1), HashOf("UISEButton1"));
    EXPECT_EQ(static_cast<int32_t>(SoundId::BGM::Keep), HashOf("BGMKeep"));
    EXPECT_EQ(static_cast<int32_t>(SoundId::Umpire::FoulBall_whistle), HashOf("UmpireFoulBall_whistle"));
    EXPECT_EQ(static_cast<int32_t>(SoundId::Announcer::vo_001_2020071), HashOf("Announcervo_001_2020071"));
    EXPECT_EQ(static_cast<int32_t>(SoundId::InGame::Bat_Hit_Good), -961328682);
    // One of the fixed ids: its value does not follow from its name, so it cannot be recomputed.
    EXPECT_NE(static_cast<int32_t>(SoundId::InGame::Bat_Hit_Good), HashOf("InGameBat_Hit_Good"));
}

TEST_F(SoundTableTest, RowsAreClampedAndTheFirstOfAnIdWins) {
    SETable& table = *SETable::I();
    SETable::Data loud;
    loud.keyIdHash = 5;
    // These three values lie out of range. They come back as 0 dB, a Doppler level of 5 and the
    // culling type NONE.
    loud.volumeOffset = 6;
    loud.dopplerLevel = 9;
    loud.cullingType = 7;
    table.AddData(loud);
    EXPECT_NE(table.GetSeData(5).keyIdHash, 5) << "ignored until the table is created";

    table.CreateData();
    table.AddData(loud);
    SETable::Data quiet = loud;
    quiet.volumeOffset = -100;
    // Id 5 is already taken, so this row is dropped. The same row under id 6 is kept, with -100
    // raised to -80.
    table.AddData(quiet);
    quiet.keyIdHash = 6;
    table.AddData(quiet);

    EXPECT_EQ(table.GetSeData(5).volumeOffset, 0);
    EXPECT_EQ(table.GetSeData(5).volumeScale, 1);
    EXPECT_EQ(table.GetSeData(5).dopplerLevel, 5);
    EXPECT_EQ(table.GetSeData(5).CullingType, AudioCullingTypes::NONE);
    EXPECT_EQ(table.GetSeData(6).volumeOffset, -80);
    EXPECT_NEAR(table.GetSeData(6).volumeScale, 0.0001F, 1e-9F);

    table.ClearData();
    // After clearing, a lookup gives the default row instead of failing.
    EXPECT_EQ(table.GetSeData(6).volumeOffset, 0);
    EXPECT_EQ(table.GetSeData(6).priority, SETable::PRIORITY_LOWEST);
    EXPECT_EQ(table.GetSeData(6).keyIdHash, HashOf("default"));
}

TEST_F(SoundTableTest, DecibelsAndDraws) {
    EXPECT_EQ(SoundUtility::VolumeToDecibel(0), -80);
    EXPECT_NEAR(SoundUtility::VolumeToDecibel(0.5F), -6.0206F, 1e-4F);
    EXPECT_NEAR(SoundUtility::DecibelToVolume(-80), 0.0001F, 1e-9F);
    EXPECT_EQ(SoundUtility::DecibelToVolume(6), 1);

    const int weights[] = {10, 0, 30};
    std::array<int, 4> drawn{};
    // A weight of 10 out of 40 should win about 1000 of 4000 draws. The array's spare fourth slot
    // would catch an index past the weights.
    for (int i = 0; i < 4000; ++i) ++drawn.at(static_cast<size_t>(SoundUtility::LotIndex(weights, 40)));
    EXPECT_EQ(drawn[1], 0);
    EXPECT_EQ(drawn[3], 0);
    EXPECT_NEAR(drawn[0], 1000, 150);
}

TEST_F(SoundTableTest, PresetsAreUnnamedUntilCreated) {
    EXPECT_EQ(AudioSettingTable::I()->GetSnapshotName(3), "");
    AudioSettingTable::I()->CreateData();
    EXPECT_EQ(AudioSettingTable::I()->GetSnapshotName(3), "default");
    EXPECT_EQ(AudioSettingTable::I()->GetData(3).maxDistance, 1000);
}

}  // namespace
}  // namespace Korvex
