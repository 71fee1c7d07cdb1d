/*
 * Checks that a choice among the servers takes effect at the next launch, and that each server
 * keeps its own login and local records. The tests are sequences of launches: Launch restarts the
 * engine on the same data and hands in the server list, Choose picks the index for the launch
 * after, and StartRecords makes a new manager for the records of the running server. A choice must
 * therefore be followed by Launch before anything of the other server can be read.
 */
#include <gtest/gtest.h>

#include "app/Launch.h"
#include "engine/host/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "src/data/records/CardRecords.h"
#include "src/data/storage/FileManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/data/storage/SaveData.h"
#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/platform/host/ServerList.h"
#include "tests/support/EngineTest.h"

namespace Korvex::App {
namespace {

using Network::ServerList;

// One letter fills all three keys at their different lengths, so a key alone tells its server: 'b'
// gives a default key of 32 b's and a default IV of 16.
Engine::ClientSettings Server(const std::string& host, char keyLetter) {
    return {.appUrl = "https://" + host,
            .imageUrl = "https://" + host + "/",
            .publicKey = std::string(8, keyLetter),
            .defaultKey = std::string(32, keyLetter),
            .defaultIv = std::string(16, keyLetter)};
}

class ServerChoiceTest : public Testing::EngineTest {
protected:
    // The installed host and the server list are global and would otherwise reach the next test.
    ~ServerChoiceTest() override {
        Engine::Host::Install(nullptr);
        ServerList::Set({});
    }

    /// As a launch does: a fresh engine on the same data folder, then the servers of the command line.
    void Launch() {
        RestartEngine();
        UseServers(m_Servers);
    }

    /// The run's local records, loaded as a launch loads them.
    static Engine::Ref<LocalDataManager> StartRecords() {
        const auto manager = Engine::SceneObject::Create("LocalData")->AddComponent<LocalDataManager>();
        // Lets the new component start before a test uses its records.
        RunFrames();
        return manager;
    }

    /// A match kept for later, against the deck of the given cards.
    static SaveDataInGameBackup KeptMatch(uint64_t firstCard) {
        SaveDataInGameBackup record;
        record.Common.emplace();
        record.Common->IsValid = true;
        record.Common->Type = ContinueDataType::InGameMatch;
        // Ten cards go into each deck. From 21, the own deck holds ids 21 to 30 and the target
        // deck 121 to 130, so the first id is enough to tell two kept matches apart.
        for (uint64_t id = firstCard; id < firstCard + 10; ++id) {
            record.Common->Game.MyDeck.emplace_back(UserCharaDataModel{.id = id, .level = 3});
            record.Common->Game.TargetDeck.emplace_back(UserCharaDataModel{.id = 100 + id, .level = 5});
        }
        record.Match.emplace().IsValid = true;
        return record;
    }

    static uint64_t FirstCardOfKeptMatch(LocalDataManager& records) {
        // The deck holds cards in their saved form; Load turns one back into the model whose id
        // KeptMatch set.
        return SaveUserCharaDataModel(records.inGameData()->Common->Game.MyDeck.at(0)).Load()->id;
    }

    static std::string Running() { return Engine::Host::Current().Settings().appUrl; }

    const std::vector<Engine::ClientSettings> m_Servers{Server("korvex.localhost", 'a'),
                                                        Server("second.korvex.localhost", 'b')};
};

TEST_F(ServerChoiceTest, AChoiceServesFromTheNextLaunchWithTheServersOwnKeys) {
    Launch();
    EXPECT_EQ(Running(), "https://korvex.localhost");
    EXPECT_EQ(ServerList::ChosenIndex(), 0U);

    ServerList::Choose(1);
    EXPECT_EQ(Running(), "https://korvex.localhost");  // until the next launch
    EXPECT_EQ(ServerList::Name(ServerList::Chosen()), "second.korvex.localhost");

    Launch();
    EXPECT_EQ(Running(), "https://second.korvex.localhost");
    // The address alone would not show a switch that went on using the first server's keys.
    EXPECT_EQ(Engine::Host::Current().Settings().defaultKey, std::string(32, 'b'));
    EXPECT_EQ(Engine::Host::Current().Settings().defaultIv, std::string(16, 'b'));

    ServerList::Choose(2);  // none: ignored
    // A choice shows only after a launch, so a wrongly accepted index would go unnoticed without
    // this one.
    Launch();
    EXPECT_EQ(Running(), "https://second.korvex.localhost");
}

TEST_F(ServerChoiceTest, AChoiceOfAServerNoLongerGivenFallsBackToTheFirst) {
    Launch();
    ServerList::Choose(1);
    // Restarts by hand, because Launch would hand in both servers again.
    RestartEngine();
    UseServers({m_Servers[0]});
    EXPECT_EQ(Running(), "https://korvex.localhost");
    // Given again, it serves again.
    Launch();
    // The fallback must not overwrite the stored choice, or the first server would still run here.
    EXPECT_EQ(Running(), "https://second.korvex.localhost");
}

TEST_F(ServerChoiceTest, EachServerKeepsItsOwnLogin) {
    Launch();
    FileManager::SaveUserDataMeta("first-token", "first-hash");
    ServerList::Choose(1);
    Launch();
    // The second server has no login yet, and the one saved under the first must not pass for it.
    EXPECT_FALSE(FileManager::VerifyUserDataMeta());
    FileManager::SaveUserDataMeta("second-token", "second-hash");
    ServerList::Choose(0);
    Launch();
    EXPECT_TRUE(FileManager::VerifyUserDataMeta());
    // Removes the first server's login while the second's is stored, which must still verify after
    // the switch.
    FileManager::DeleteUserDataMeta();
    ServerList::Choose(1);
    Launch();
    EXPECT_TRUE(FileManager::VerifyUserDataMeta());
}

TEST_F(ServerChoiceTest, EachServerOffersOnlyItsOwnKeptMatchAndRecords) {
    Launch();
    {
        const auto records = StartRecords();
        records->SetInGameData(KeptMatch(1));
        // Unlike the next round, this one makes no explicit save, yet its match and flag are
        // expected back two launches later.
        records->SetCommonNewFlag(CommonNewFlagData::Type::FriendInvitation, "first");
    }
    ServerList::Choose(1);
    Launch();
    {
        const auto records = StartRecords();
        EXPECT_FALSE(records->IsExiestQuestTemporarySaveData());
        // The flag reads true until it has been set for its key. True here means that the first
        // server's mark is not seen, and false in the next round means that it was kept.
        EXPECT_TRUE(records->GetCommonNewFlag(CommonNewFlagData::Type::FriendInvitation, "first"));
        records->SetInGameData(KeptMatch(21));
        records->SaveLocalSaveData();
    }
    ServerList::Choose(0);
    Launch();
    {
        const auto records = StartRecords();
        ASSERT_TRUE(records->IsExiestQuestTemporarySaveData());
        EXPECT_EQ(FirstCardOfKeptMatch(*records), 1U);
        EXPECT_FALSE(records->GetCommonNewFlag(CommonNewFlagData::Type::FriendInvitation, "first"));
        // Given up here, the other server's match stays.
        records->DeleteInGameBackup();
        records->SaveInGameBackup();
    }
    ServerList::Choose(1);
    Launch();
    const auto records = StartRecords();
    ASSERT_TRUE(records->IsExiestQuestTemporarySaveData());
    EXPECT_EQ(FirstCardOfKeptMatch(*records), 21U);
}

TEST_F(ServerChoiceTest, RecordsKeptBeforeEachServerHadItsOwnBelongToTheFirst) {
    // Stored as a version without servers in the records' keys stored them.
    Launch();
    StartRecords()->SetInGameData(KeptMatch(1));
    LocalDataManager::I()->SaveInGameBackup();
    // The current key has the server's address between the prefix and the record's name. Copying
    // the value to the key without the address and deleting this one leaves only the old layout in
    // the store.
    const std::string own = "SaveData/https://korvex.localhost/InGameBackup";
    ASSERT_TRUE(Engine::Preferences::HasKey(own));
    Engine::Preferences::SetString("SaveData/InGameBackup", Engine::Preferences::GetString(own));
    Engine::Preferences::DeleteKey(own);
    Engine::Preferences::Save();

    // The second server runs first on purpose: if the old record went to whichever server came
    // first, it would turn up here.
    ServerList::Choose(1);
    Launch();
    EXPECT_FALSE(StartRecords()->IsExiestQuestTemporarySaveData());
    ServerList::Choose(0);
    Launch();
    {
        const auto records = StartRecords();
        ASSERT_TRUE(records->IsExiestQuestTemporarySaveData());
        EXPECT_EQ(FirstCardOfKeptMatch(*records), 1U);
        records->SaveLocalSaveData();
    }
    // Taken over by the first server, it is no longer left in the old place for the second to find.
    EXPECT_FALSE(Engine::Preferences::HasKey("SaveData/InGameBackup"));
    ServerList::Choose(1);
    Launch();
    EXPECT_FALSE(StartRecords()->IsExiestQuestTemporarySaveData());
}

TEST_F(ServerChoiceTest, TwoServersOfOneAddressAreRefused) {
    // Only the keys differ. Records are stored under the address, so two servers with the same one
    // would share them.
    EXPECT_THROW(UseServers({m_Servers[0], Server("korvex.localhost", 'c')}), std::runtime_error);
}

}  // namespace
}  // namespace Korvex::App
