/*
 * Checks how the manager routes play requests, classifies phases, saves and resumes a match, and
 * numbers the linked controllers. Routing turns a request and the current phase into the number of
 * the next director state. A resume goes through a record filled by SaveDeck and SaveSettings,
 * which Load writes back into the shared settings and the global data. Controllers get their index
 * from the manager once a frame has run, so those tests advance a frame before reading it.
 */
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "src/data/records/UserRecords.h"
#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex {
namespace {

using Request = InGameManager::InGameCommonState;

class InGameManagerTest : public Testing::TeamTest {
protected:
    InGameManagerTest() : m_Manager(SceneObject::Create("InGameManagers")->AddComponent<InGameManager>()) {}

    Ref<InGameManager> m_Manager;
};

TEST_F(InGameManagerTest, PlayRequestsPickTheDirectorStateOfThePhase) {
    // Request, batting phase, pitching phase.
    const std::vector<std::tuple<Request, int, int>> cases = {
        {Request::Idle, 4, 5},           {Request::Control, 1, 2},
        {Request::Play, 6, 6},           {Request::Fly, 7, 8},
        {Request::Result, 9, 9},         {Request::NextPlay, 100000, 100000},
        {Request::Homerun, 19, 19},      {Request::Pause, 21, 21},
        {Request::Open, 100000, 100000}, {Request::Close, 100001, 100001},
        {Request::PlayerChange, 1, 2},
    };
    // Both phases are tried for each request, since Idle, Control, Fly and PlayerChange lead to
    // different states while the others share one. PlayerChange goes where Control goes, 1 or 2.
    for (const auto& [request, batting, pitching] : cases) {
        SCOPED_TRACE(EnumName(request));
        InGameManager::SetPhase(InGamePhaseType::Batting);
        EXPECT_EQ(m_Manager->GetNextSingleMode(request), batting);
        InGameManager::SetPhase(InGamePhaseType::Pitching);
        EXPECT_EQ(m_Manager->GetNextSingleMode(request), pitching);
    }
}

TEST_F(InGameManagerTest, TheQuestMiniGameRoutesOnlyTheEndOfAPlay) {
    EXPECT_EQ(InGameManager::GetNextQuestBattingMode(Request::Fly), 24);
    EXPECT_EQ(InGameManager::GetNextQuestBattingMode(Request::Result), 25);
    EXPECT_EQ(InGameManager::GetNextQuestBattingMode(Request::NextPlay), 25);
    EXPECT_EQ(InGameManager::GetNextQuestBattingMode(Request::Homerun), 17);
    for (const Request request : {Request::Idle, Request::Control, Request::Play, Request::Pause, Request::Open,
                                  Request::Close, Request::PlayerChange}) {
        // -1 means that the mini game has no state of its own for the request, so a caller has to
        // test for it before using the number.
        EXPECT_EQ(InGameManager::GetNextQuestBattingMode(request), -1) << EnumName(request);
    }
}

TEST_F(InGameManagerTest, PhasesAreBattingOrPitchingWhateverTheUserControls) {
    InGameManager::SetPhase(InGamePhaseType::TutorialBatting);
    EXPECT_TRUE(InGameManager::IsBattingPhase());
    EXPECT_FALSE(InGameManager::IsPitchingPhase());
    InGameManager::SetPhase(InGamePhaseType::QuestMinigamePitching);
    EXPECT_TRUE(InGameManager::IsPitchingPhase());
    // Watching is neither batting nor pitching, so the two questions are not opposites and a false
    // from one does not imply the other.
    InGameManager::SetPhase(InGamePhaseType::Watch);
    EXPECT_FALSE(InGameManager::IsBattingPhase());
    EXPECT_FALSE(InGameManager::IsPitchingPhase());

    // A user who bats first controls the pitching too.
    InGameManager::SetPhase(InGamePhaseType::Batting);
    EXPECT_TRUE(m_Manager->IsUserControlPitching());
    // The phase is still Batting, so the false below comes from the control type alone.
    m_Manager->SetUserControlType(UserControlType::None);
    EXPECT_FALSE(m_Manager->IsUserControlBatting());
}

TEST_F(InGameManagerTest, AResumedMatchKeepsItsInningsInTheSettingsEverybodyHolds) {
    // The score book takes the settings when it is created, before the resume.
    const std::shared_ptr<InGameSettings> held = InGameManager::GameSettings();
    held->SetInning(9, 10, 12);
    held->SetFixInning(9);
    held->StealNum = 2;
    SaveDataInGame record;
    record.Settings = m_Manager->SaveSettings();
    *held = InGameSettings();
    // The reset settings are back to two innings, which proves that the nine found after Load come
    // from the record.
    ASSERT_EQ(held->InningMax(), 2);

    m_Manager->Load(record);

    // Load has to fill the existing object. A new one in its place would leave earlier holders of
    // the pointer with the two-inning defaults.
    EXPECT_EQ(InGameManager::GameSettings(), held);
    EXPECT_EQ(held->InningMax(), 9);
    EXPECT_EQ(held->FixInning(), 9);
    EXPECT_EQ(held->TieBreakInningStart(), 10);
    EXPECT_EQ(held->ExtraInningMax(), 12);
    EXPECT_EQ(held->StealNum, 2);
    EXPECT_FALSE(m_Manager->IsDirtyForSave());
    // The mark of a resumed match outlives Load, so the setup steps can see it; FinishSetup takes
    // it away.
    EXPECT_TRUE(m_Manager->IsContinueFirstSetup());
    m_Manager->FinishSetup();
    EXPECT_FALSE(m_Manager->IsContinueFirstSetup());
}

TEST_F(InGameManagerTest, AResumeRestoresBothDecksAndTheOpponent) {
    SetupMatch(Testing::MakeDeck(1), Testing::MakeDeck(101));
    // SaveDeck starts the record and the settings are added afterwards; assigning in the other
    // order would overwrite them.
    SaveDataInGame record = m_Manager->SaveDeck();
    record.Settings = m_Manager->SaveSettings();
    EXPECT_FALSE(m_Manager->IsDirtyForSave());
    // Both decks and the opponent are wiped, so what the checks find below was rebuilt from the
    // record.
    m_Data->SetMyDeck({});
    m_Data->SetTargetDeck({});
    m_Data->SetTargetUser(nullptr);

    m_Manager->Load(record);

    ASSERT_EQ(m_Data->MyDeck().size(), 26U);
    ASSERT_EQ(m_Data->TargetDeck().size(), 26U);
    EXPECT_EQ(m_Data->MyDeck().front()->id, 1U);
    // A deck has 26 cards with ids counting up from its start, so the one from 101 ends at 101 +
    // 25 = 126.
    EXPECT_EQ(m_Data->TargetDeck().back()->id, 126U);
    ASSERT_TRUE(m_Data->TargetUser());
    EXPECT_EQ(m_Data->TargetUser()->id, 8U);
}

TEST_F(InGameManagerTest, SavingDecksWithoutAnOpponentGivesAnEmptyRecordAndClearsTheFlag) {
    // A new manager starts out with something to save. SaveDeck clears the flag even when it has
    // no opponent to record.
    EXPECT_TRUE(m_Manager->IsDirtyForSave());
    const SaveDataInGame record = m_Manager->SaveDeck();
    EXPECT_TRUE(record.MyDeck.empty());
    EXPECT_FALSE(record.TargetUser.HasSaveData());
    EXPECT_FALSE(m_Manager->IsDirtyForSave());
}

TEST_F(InGameManagerTest, ControllersKeepTheirIndexAndIndicesAreNotReused) {
    std::vector<Ref<RootLinkedController>> controllers;
    for (int i = 0; i < 3; ++i) {
        controllers.push_back(SceneObject::Create("Character")->AddComponent<RootLinkedController>());
    }
    RunFrames(1);
    EXPECT_EQ(controllers[0]->ControllerIndex(), 1);
    EXPECT_EQ(controllers[2]->ControllerIndex(), 3);
    // Registering a controller again returns the index it already has and does not hand out a
    // fourth.
    EXPECT_EQ(m_Manager->RegisterLinkedController(controllers[1]), 2);

    Destroy(controllers[1]->Object());
    RunFrames(1);
    // The index of a destroyed controller throws instead of giving an empty reference. The next
    // controller gets 4, so an index kept from before cannot come to mean another character.
    EXPECT_THROW(m_Manager->GetLinkedController(2), std::out_of_range);
    const Ref<RootLinkedController> late = SceneObject::Create("Character")->AddComponent<RootLinkedController>();
    RunFrames(1);
    EXPECT_EQ(late->ControllerIndex(), 4);
    // Without an index the lookup answers with the newest controller, although 1 and 3 are still
    // registered.
    EXPECT_EQ(m_Manager->GetLinkedController<RootLinkedController>(), late);
    EXPECT_EQ(m_Manager->GetLinkedController<RootLinkedController>(3), controllers[2]);
}

TEST_F(InGameManagerTest, AnExitStepPutOffRunsOnce) {
    int runs = 0;
    m_Manager->SetGameResultOnExitAction([&runs] { ++runs; });
    m_Manager->ExecuteGameResultOnExit();
    // The second call finds nothing left to do, so leaving twice is harmless.
    m_Manager->ExecuteGameResultOnExit();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Korvex
