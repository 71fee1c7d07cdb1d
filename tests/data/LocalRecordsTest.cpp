/*
 * Checks that the player's local records survive a restart, and that damage to one of them leaves
 * the others intact. A typical test plays several runs: StartManager loads what is stored, the
 * test changes and saves it, RestartEngine ends the run, and a new manager shows what was kept.
 * Some tests go below the manager, writing a record through SaveData or changing the preferences
 * file itself, to imitate old or broken data.
 */
#include <fstream>

#include "engine/scene/SceneObject.h"
#include "engine/storage/Directories.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "src/data/records/CardRecords.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/data/storage/SaveData.h"
#include "src/data/storage/SaveDataInGameBackup.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Key = SaveData::Key;

// What is stored outlives RestartEngine, but a manager does not, so each run needs its own
// StartManager call.
class LocalRecordsTest : public Testing::EngineTest {
protected:
    /// A new run's manager, which loads the stored records.
    static Engine::Ref<LocalDataManager> StartManager() {
        const auto manager = Engine::SceneObject::Create("LocalData")->AddComponent<LocalDataManager>();
        // The manager loads its records once frames run, so it must not be handed out earlier.
        RunFrames();
        return manager;
    }

    /// A match of a user's deck of ten cards, saved after some at-bats.
    static SaveDataInGameBackup MatchInProgress() {
        SaveDataInGameBackup record;
        // The parts of a record are optional and start empty; each has to be created before its
        // members are filled.
        record.Common.emplace();
        record.Common->IsValid = true;
        record.Common->Type = ContinueDataType::InGameMatch;
        // The two decks get ids from separate ranges, 1 to 10 and 101 to 110, so a mix-up of the
        // decks would show.
        for (uint64_t id = 1; id <= 10; ++id) {
            record.Common->Game.MyDeck.emplace_back(UserCharaDataModel{.id = id, .level = 3});
            record.Common->Game.TargetDeck.emplace_back(UserCharaDataModel{.id = 100 + id, .level = 5});
        }
        record.Match.emplace();
        record.Match->IsValid = true;
        SaveDataScoreboard& book = record.Match->Scoreboad.emplace();
        book.Turn = 5;
        // The five pitchers of record have different ids, so that two members swapped in storage
        // cannot go unnoticed.
        book.WinPitcherId = 101;
        book.LosePitcherId = 202;
        book.ResponsibilityPitcherId = 203;
        book.SaveablePitcherId = 104;
        book.HoldablePitcherId = 105;
        // An entry without a pitcher must keep its place in the list, so one is included.
        book.HoldPitcherIdList = {106, std::nullopt};
        BattingRecord& atBat = book.ListHomeBattingRecord.emplace_back();
        atBat.Id = 1;
        atBat.PlayerId = 7;
        atBat.Order = 3;
        atBat.Inning = 2;
        atBat.Result = BattingResultType::LeftHit;
        atBat.Rbi = 2;
        atBat.PitcherId = 203;
        atBat.AddedOut = 1;
        atBat.AddedOutWithoutBatting = 1;
        record.Match->Umpire.emplace();
        record.Match->Runner.emplace();
        PlayerStats runner;
        runner.SetResponsibilityPitcherId(203);
        record.Match->PlayerVisitor.emplace().Players = {runner};
        record.Match->PlayerHome.emplace();
        return record;
    }
};

TEST_F(LocalRecordsTest, AMatchSavedInAnEarlierRunCanBeResumed) {
    // SetInGameData only hands the record to the manager; SaveInGameBackup stores it for the next
    // run.
    StartManager()->SetInGameData(MatchInProgress());
    LocalDataManager::I()->SaveInGameBackup();
    RestartEngine();

    const auto manager = StartManager();
    EXPECT_TRUE(manager->IsExiestQuestTemporarySaveData());
    // A save before the resume logic reads the record must not lose it.
    manager->SaveLocalSaveData();
    RestartEngine();
    const auto later = StartManager();
    ASSERT_TRUE(later->IsExiestQuestTemporarySaveData());
    const SaveDataInGameBackup& record = *later->inGameData();
    ASSERT_EQ(record.Common->Game.MyDeck.size(), 10U);
    // A deck entry holds its character in stored form, and Load turns it back into a model. Ids
    // start at 1, so index 9 holds id 10.
    EXPECT_EQ(SaveUserCharaDataModel(record.Common->Game.MyDeck[9]).Load()->id, 10U);
}

TEST_F(LocalRecordsTest, TheScoreBookKeepsEveryAtBatAndThePitchersOfRecord) {
    // Goes straight through SaveData, without a manager, so that only writing and reading the
    // record is tested.
    SaveData::SetData(Key::InGameBackup, MatchInProgress());
    const auto stored = SaveData::FindData<SaveDataInGameBackup>(Key::InGameBackup);
    // Each level may be absent and is checked from the outside in, since the next line
    // dereferences them all.
    ASSERT_TRUE(stored && stored->Match && stored->Match->Scoreboad);
    const SaveDataScoreboard& book = *stored->Match->Scoreboad;
    EXPECT_EQ(book.WinPitcherId, 101U);
    EXPECT_EQ(book.LosePitcherId, 202U);
    EXPECT_EQ(book.ResponsibilityPitcherId, 203U);
    EXPECT_EQ(book.SaveablePitcherId, 104U);
    EXPECT_EQ(book.HoldablePitcherId, 105U);
    EXPECT_EQ(book.HoldPitcherIdList, (std::vector<std::optional<uint64_t>>{106, std::nullopt}));
    ASSERT_EQ(book.ListHomeBattingRecord.size(), 1U);
    const BattingRecord& atBat = book.ListHomeBattingRecord.front();
    EXPECT_EQ(atBat.Inning, 2);
    EXPECT_EQ(atBat.Result, BattingResultType::LeftHit);
    EXPECT_EQ(atBat.Rbi, 2);
    EXPECT_EQ(atBat.AddedOut, 1);
    EXPECT_EQ(atBat.AddedOutWithoutBatting, 1);
    ASSERT_EQ(stored->Match->PlayerVisitor->Players.size(), 1U);
    EXPECT_EQ(stored->Match->PlayerVisitor->Players.front().ResponsibilityPitcherId(), 203U);
}

TEST_F(LocalRecordsTest, ARecordOfAnEarlierVersionReadsItsMissingMembersAsDefaults) {
    // Written before the book kept the pitchers of record and the at-bats' innings and results.
    SaveData::SetString(Key::InGameBackup, R"({"Match": {"IsValid": true, "Scoreboad": {"Turn": 3,
        "ListHomeBattingRecord": [{"m_Id": 1, "m_PlayerId": 7, "m_Order": 2}]},
        "PlayerHome": {"Players": [{"m_IsUsed": true, "m_Lineup": 4}]}}})");
    const auto stored = SaveData::FindData<SaveDataInGameBackup>(Key::InGameBackup);
    ASSERT_TRUE(stored && stored->Match && stored->Match->Scoreboad);
    EXPECT_EQ(stored->Match->Scoreboad->Turn, 3);
    // A missing optional member stays empty, while a missing number reads as 0.
    EXPECT_FALSE(stored->Match->Scoreboad->WinPitcherId);
    const BattingRecord& atBat = stored->Match->Scoreboad->ListHomeBattingRecord.at(0);
    EXPECT_EQ(atBat.Order, 2);
    EXPECT_EQ(atBat.Inning, 0);
    EXPECT_EQ(atBat.Rbi, 0);
    EXPECT_FALSE(stored->Match->PlayerHome->Players.at(0).ResponsibilityPitcherId());
    EXPECT_EQ(stored->Match->PlayerHome->Players.at(0).Lineup(), 4);
}

TEST_F(LocalRecordsTest, ADamagedRecordStartsAfreshAndTheOthersAreKept) {
    // Three kinds of damage: text that breaks off, a list where an object belongs, and an object
    // whose member has the wrong type.
    for (const char* damage :
         {"{\"m_newFlagDataList\": [{\"type\": 1, \"key\"", "[1, 2]", "{\"m_newFlagDataList\": \"not a list\"}"}) {
        SCOPED_TRACE(damage);
        {
            const auto manager = StartManager();
            // These two records are not touched by the damage and serve as witnesses that loading
            // goes on after the broken one.
            manager->SetAndSaveNewsVersion("2026.12");
            manager->ResetNewUserCharaList({5, 6});
        }
        // Overwritten after the manager has stored its own data, and saved at once so that the
        // next run finds the damage.
        SaveData::SetString(Key::CommonNewFlags, damage);
        SaveData::Save();
        RestartEngine();

        const auto manager = StartManager();
        EXPECT_TRUE(std::ranges::any_of(LogLines(), [](const Engine::LogLine& line) {
            return line.text.find("CommonNewFlags is damaged") != std::string::npos;
        }));
        // The fresh record knows nothing of this key, so it counts as new.
        EXPECT_TRUE(manager->GetCommonNewFlag(CommonNewFlagData::Type::FriendInvitation, "12"));
        EXPECT_EQ(manager->NewsVersion().latestNewsVersion, "2026.12");
        // 5 and 6 were stored as known, so only 7 is new; had this list been lost too, they would
        // be reported as well.
        EXPECT_EQ(manager->GetNewUserCharaList({5, 6, 7}), (std::vector<uint64_t>{7}));
        Engine::Destroy(manager->Object());
        RestartEngine();
    }
}

TEST_F(LocalRecordsTest, ADamagedPreferencesFileCostsOnlyTheDamagedEntries) {
    {
        const auto manager = StartManager();
        manager->SetAndSaveNewsVersion("2026.12");
        manager->ResetNewUserCharaList({5, 6});
    }
    RestartEngine();
    // Here the file that holds all the entries is damaged, not the text of one record.
    const auto file = Engine::Directories::Data() / "preferences";
    std::string content = *Engine::Files::ReadText(file);
    const size_t news = content.find("2026.12");
    // Checked before the write below, because npos used as an index would lie outside the string.
    ASSERT_NE(news, std::string::npos);
    // The length stays the same and the text still looks like a version, so the change can be
    // noticed only by a check on the entry's content.
    content[news] = '3';  // a flipped byte in the news version's entry
    // Binary mode keeps all other bytes as they were. The temporary stream closes at the end of
    // the statement, so the file is complete before the manager reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;

    const auto manager = StartManager();
    EXPECT_TRUE(std::ranges::any_of(
        LogLines(), [](const Engine::LogLine& line) { return line.text.find("damaged") != std::string::npos; }));
    // The damaged entry falls back to its default; the altered text \"3026.12\" must not get
    // through.
    EXPECT_EQ(manager->NewsVersion().latestNewsVersion, "");
    EXPECT_EQ(manager->GetNewUserCharaList({5, 6, 7}), (std::vector<uint64_t>{7}));
}

TEST_F(LocalRecordsTest, AMatchRecordWithoutBothDecksIsDiscardedAtTheNextLaunch) {
    // Starts from a complete record and takes one thing away, so the missing part is the sole
    // reason for the refusal.
    const auto without = [](auto strip) {
        SaveDataInGameBackup record = MatchInProgress();
        strip(record.Common->Game);
        return record;
    };
    // Besides an empty deck on either side, a deck that is there but incomplete is refused too:
    // nine entries instead of ten, or ten with one that holds no data.
    const SaveDataInGameBackup cases[] = {
        without([](SaveDataInGame& game) { game.TargetDeck.clear(); }),
        without([](SaveDataInGame& game) { game.MyDeck.clear(); }),
        without([](SaveDataInGame& game) { game.TargetDeck.resize(9); }),
        without([](SaveDataInGame& game) { game.TargetDeck[4].SaveData.clear(); }),
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        StartManager()->SetInGameData(cases[i]);
        // The record is refused in the run that sets it, and again after it has been stored and
        // loaded by the next run.
        EXPECT_FALSE(LocalDataManager::I()->IsExiestQuestTemporarySaveData()) << i;
        LocalDataManager::I()->SaveInGameBackup();
        RestartEngine();
        EXPECT_FALSE(StartManager()->IsExiestQuestTemporarySaveData()) << i;
        // A third run is needed: the second discards the record while loading, and this one reads
        // what that left on disk.
        RestartEngine();
        // Discarded on disk, not only passed over.
        EXPECT_EQ(StartManager()->inGameData()->Type(), ContinueDataType::NoData) << i;
        RestartEngine();
    }
}

TEST_F(LocalRecordsTest, AnUnreadablePreferencesFileGivesDefaults) {
    const auto file = Engine::Directories::Data() / "preferences";
    // No run has stored anything yet, so the folder may not exist, and opening the file would then
    // fail.
    std::filesystem::create_directories(file.parent_path());
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end and leave the file empty.
    std::ofstream(file, std::ios::binary) << std::string("\x00\xff garbage \n\n\x01", 14);
    const auto manager = StartManager();
    EXPECT_EQ(manager->NewsVersion().latestNewsVersion, "");
    EXPECT_FALSE(manager->IsExiestQuestTemporarySaveData());
    // Storing has to work again after the unreadable file, so a new value is written and read back
    // in the next run.
    manager->SetAndSaveNewsVersion("2027.01");
    RestartEngine();
    EXPECT_EQ(StartManager()->NewsVersion().latestNewsVersion, "2027.01");
}

}  // namespace
}  // namespace Korvex
