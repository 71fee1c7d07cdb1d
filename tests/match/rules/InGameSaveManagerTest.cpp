#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "src/data/records/UserRecords.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/data/storage/SaveData.h"
#include "src/match/rules/InGameSaveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

/// A match scene with its save manager over the local records.
class InGameSaveManagerTest : public Testing::RulesFixture {
protected:
    void SetUp() override { StartScene(); }

    void StartScene() {
        m_Local = SceneObject::Create("LocalData")->AddComponent<LocalDataManager>();
        RunFrames();
        RulesFixture::SetUp();
        // The two sides that a record of the match keeps, as a match against an opponent has them.
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        auto target = std::make_shared<TargetUserModel>();
        target->id = 8;
        global->SetTargetUser(target);
        global->SetMyDeck(Testing::MakeDeck(1));
        global->SetTargetDeck(Testing::MakeDeck(101));
        m_Save = SceneObject::Create("Save")->AddComponent<InGameSaveManager>();
    }

    /// Quits the app with the record written, and starts it again.
    void RestartApp() {
        SaveData::Save();
        RestartEngine();
        StartScene();
    }

    /// The top of the second inning, one out, two balls and a strike, the away side's second batter at bat.
    void PlayIntoTheMatch() {
        m_Book->SetInningParamters(1, true);  // innings count from 0
        m_Book->SetBallCountParameters(1, 2, 1);
        m_Umpire->SetupBattingIndex(8, 8);
        m_Umpire->NextBattingIndex();
        m_Umpire->NextBattingIndex();
    }

    static Ref<InGameQuestManager> QuestManager() {
        if (const Ref<InGameQuestManager> quest = InGameQuestManager::UncachedI()) return quest;
        return SceneObject::Create("Quest")->AddComponent<InGameQuestManager>();
    }

    Ref<LocalDataManager> m_Local;
    Ref<InGameSaveManager> m_Save;
};

TEST_F(InGameSaveManagerTest, AMatchSavedAndQuitResumesWhereItStood) {
    PlayIntoTheMatch();
    m_Save->Checkpoint();
    m_Save->Save();
    m_Save->Close();
    m_Local->SaveInGameBackup();
    RestartApp();

    ASSERT_NE(m_Local->inGameData()->Common, std::nullopt);
    EXPECT_EQ(m_Local->inGameData()->Type(), ContinueDataType::InGameMatch);
    ASSERT_NE(m_Save->LoadInGameMatch(), nullptr);
    EXPECT_EQ(m_Book->CurrentTurn(), 2);
    EXPECT_TRUE(m_Book->IsCurrentTop());
    EXPECT_EQ(m_Book->Ball(), 2);
    EXPECT_EQ(m_Book->Strike(), 1);
    EXPECT_EQ(m_Book->Out(), 1);
    // The batter at bat comes up again; the other side's next batter is still the first.
    EXPECT_EQ(m_Umpire->NextBattingIndex(), 1);
    EXPECT_EQ(m_Umpire->HomeBattingCurrentIndex(), 8);

    // A match part is taken up once; only a forced load reads it again.
    m_Book->SetInningParamters(0, true);
    m_Save->LoadInGameMatch();
    EXPECT_EQ(m_Book->CurrentTurn(), 0);
    m_Save->LoadMatchData(true);
    EXPECT_EQ(m_Book->CurrentTurn(), 2);
}

TEST_F(InGameSaveManagerTest, LeavingTheMatchWithoutSavingDropsTheRecord) {
    PlayIntoTheMatch();
    m_Save->Checkpoint();
    ASSERT_TRUE(m_Local->inGameData()->IsValid());
    m_Save->Close();
    m_Local->SaveInGameBackup();
    RestartApp();
    EXPECT_FALSE(m_Local->inGameData()->IsValid());
    EXPECT_FALSE(m_Local->inGameData()->Verify());
}

TEST_F(InGameSaveManagerTest, ADamagedRecordIsReportedAndTheNextCheckpointReplacesIt) {
    SaveData::SetString(SaveData::Key::InGameBackup, R"({"Match": {"IsValid": true, "Scoreboad": {"Turn": "x")");
    RestartApp();
    EXPECT_TRUE(std::ranges::any_of(LogLines(), [](const Engine::LogLine& line) {
        return line.text.find("InGameBackup is damaged") != std::string::npos;
    }));
    EXPECT_FALSE(m_Local->inGameData()->IsValid());

    PlayIntoTheMatch();
    m_Save->Checkpoint();
    m_Save->Save();
    m_Local->SaveInGameBackup();
    RestartApp();
    ASSERT_NE(m_Save->LoadInGameMatch(), nullptr);
    EXPECT_EQ(m_Book->CurrentTurn(), 2);
    EXPECT_EQ(m_Book->Out(), 1);
}

/// A quest checkpoint keeps the stage and map point, and the part of the four mini-games that have one.
TEST_F(InGameSaveManagerTest, AQuestCheckpointKeepsTheStageAndItsMiniGamesPart) {
    struct Case {
        QuestModeType mode;
        ContinueDataType type;  // NoData: only the quest part is written
    };
    // The mode without a part of its own comes first: the parts that the later ones write are kept by a reset.
    for (const Case& c :
         {Case{QuestModeType::Sniper, ContinueDataType::NoData}, Case{QuestModeType::Meet, ContinueDataType::QuestMeet},
          Case{QuestModeType::Struck, ContinueDataType::QuestStruck}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        m_Save->Delete();
        InGameManager::GameSettings()->InGameMode = InGameMode::Quest;
        auto stage = std::make_shared<QuestStageModel>();
        stage->id = 4021;
        stage->mission = std::make_shared<QuestMissionModel>();
        stage->mission->modeType = c.mode;
        auto position = std::make_shared<QuestPositionModel>();
        position->id = 402;
        GlobalDataManager::I()->SetSelectedQuestStage(stage);
        GlobalDataManager::I()->SetSelectedQuestPosition(position);
        const Ref<InGameQuestManager> quest = QuestManager();
        quest->SetIsEnabledQuest(true);
        quest->SetCurrentMissionInfo(std::make_shared<QuestMissionInfo>(stage, nullptr));

        m_Save->Checkpoint();
        const SaveDataInGameBackup& record = *m_Local->inGameData();
        ASSERT_TRUE(record.QuestCommon && record.QuestCommon->Verify());
        EXPECT_EQ(record.Type(), c.type);
        const bool meet = record.QuestMeet && record.QuestMeet->IsValid;
        const bool struck = record.QuestStruck && record.QuestStruck->IsValid;
        if (c.type == ContinueDataType::NoData) EXPECT_FALSE(meet || struck);
        if (c.type == ContinueDataType::QuestMeet) EXPECT_TRUE(meet);
        if (c.type == ContinueDataType::QuestStruck) EXPECT_TRUE(struck);
        EXPECT_FALSE(record.Match && record.Match->IsValid);  // a quest keeps no match part

        m_Save->Save();
        m_Local->SaveInGameBackup();
        RestartApp();
        QuestManager();
        ASSERT_NE(m_Save->LoadQuestCommon(), nullptr);
        ASSERT_NE(GlobalDataManager::I()->SelectedQuestStage(), nullptr);
        EXPECT_EQ(GlobalDataManager::I()->SelectedQuestStage()->id, 4021U);
        EXPECT_EQ(GlobalDataManager::I()->SelectedQuestStage()->mission->modeType, c.mode);
        ASSERT_NE(GlobalDataManager::I()->SelectedQuestPosition(), nullptr);
        EXPECT_EQ(GlobalDataManager::I()->SelectedQuestPosition()->id, 402U);

        // The quest part is taken up once.
        GlobalDataManager::I()->SetSelectedQuestStage(nullptr);
        m_Save->LoadQuestCommon();
        EXPECT_EQ(GlobalDataManager::I()->SelectedQuestStage(), nullptr);
    }
}

}  // namespace
}  // namespace Korvex
