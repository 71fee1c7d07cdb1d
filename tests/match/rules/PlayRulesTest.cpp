/*
 * Runs the rules' event handlers on real managers with real runners and checks what reaches the
 * score book and the umpire. A test puts runners on base, fills an event's arguments and calls the
 * NormalGameEventHelper handler itself; the outs, runs and force counts are then read from m_Book
 * and m_Umpire. Those two keep their state between events, so a test that plays several cases must
 * set the count and the runners again for each. The last tests leave the field aside and check how
 * a difficulty or a play mode becomes the computer's levels in the shared game settings.
 */
#include <array>

#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/tree/State.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/events/NormalGameEventHelper.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/pvp/InGameNet.h"
#include "tests/match/rules/OpenInning.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

constexpr uint64_t kFirstBatterId = 700;

/// The rules' managers in the top of the second inning, with a batting order of nine bodies that can be put on base.
class PlayRulesTest : public TeamTest {
protected:
    // Builds the scene in the order the later steps depend on: the managers, then the character
    // builder, then the batters that are stored in it.
    PlayRulesTest() {
        const Ref<SceneObject> managers = SceneObject::Create("InGameManagers");
        m_Manager = managers->AddComponent<InGameManager>();
        m_Book = managers->AddComponent<InGameScoreManager>();
        m_Bus = managers->AddComponent<InGameEventManager>();
        m_Umpire = managers->AddComponent<InGameUmpire>();
        m_Characters = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
        m_Characters->CreateBuilder(true);
        for (int i = 0; i < 9; ++i) {
            const Ref<BatterControllerSkelton> batter =
                SceneObject::Create("Batter" + std::to_string(i))->AddComponent<BatterControllerSkelton>();
            // The batters belong to the away side because the top of an inning is opened below, so
            // their runs show up in AwayScore. Slot i carries card id 700 + i, and the order of
            // pushing makes i its index in CurrentBatters.
            batter->Setup(std::make_shared<PlayerInfo>(
                              MakeCard(kFirstBatterId + static_cast<uint64_t>(i), Baseball::Position::LEFT, i + 1)),
                          RoleType::Batter, HomeAway::AWAY);
            m_Characters->Builder()->CurrentBatters().push_back(batter);
        }
        // One frame runs before the inning is opened, so that anything the new components do on
        // their first frame cannot overwrite the count set here.
        RunFrames(1);
        ::Testing::OpenTopOfInning(*m_Book, 1);
    }

    /// The batter of a slot stands on a base as a runner.
    Ref<BatterControllerSkelton> RunnerOn(BaseType base, int slot) {
        return m_Characters->MakeRunnerAt(base, slot, false);
    }

    static uint64_t IdOf(int slot) { return kFirstBatterId + static_cast<uint64_t>(slot); }

    /// A fielder of the defense in a role.
    static Ref<DefenseControllerSkelton> Fielder(RoleType role) {
        // The role is all that is set on this fielder; he has no card, so he suits only checks
        // that look at the role.
        const Ref<DefenseControllerSkelton> fielder =
            SceneObject::Create("Fielder")->AddComponent<DefenseControllerSkelton>();
        fielder->SetMyRole(role);
        return fielder;
    }

    Ref<InGameManager> m_Manager;
    Ref<InGameScoreManager> m_Book;
    Ref<InGameEventManager> m_Bus;
    Ref<InGameUmpire> m_Umpire;
    Ref<InGameCharacterManager> m_Characters;
};

TEST_F(PlayRulesTest, TheBookReadsTheBasesAndTheStealsFromTheRunnersOnTheField) {
    const Ref<BatterControllerSkelton> first = RunnerOn(BaseType::First, 0);
    RunnerOn(BaseType::Third, 2);

    // The slots start at non-zero markers, so a slot cleared to 0 can be told from one left alone.
    // With runners on first and third the first call gives 700, 0, 702 and the second gives 700,
    // 2, 702.
    std::array<uint64_t, 3> ids{1, 2, 3};
    InGameScoreManager::CollectRunnerIds(ids);
    EXPECT_EQ(ids, (std::array<uint64_t, 3>{IdOf(0), 0, IdOf(2)}));
    ids = {1, 2, 3};
    InGameScoreManager::CollectRunnerIdsNotInitialize(ids);
    EXPECT_EQ(ids, (std::array<uint64_t, 3>{IdOf(0), 2, IdOf(2)}));  // an empty base keeps its slot

    m_Book->AutoUpdateDiamond();
    EXPECT_TRUE(m_Book->First());
    EXPECT_FALSE(m_Book->Second());
    EXPECT_TRUE(m_Book->Third());

    // The runner on first steals second on a pitch that leaves the at-bat going.
    m_Book->CollectBeforeRunnerIds();
    first->SetCurrentLinkBase(BaseType::Second);
    m_Book->RecordSteal(false);
    // Each base whose runner changed gives a record, the one empty before the pitch with player id 0.
    ASSERT_EQ(m_Book->AwayStealDatalist().size(), 2u);
    // The records follow the order of the bases: the front one is for first base, where 700 stood,
    // and the back one for second base, which was empty.
    const StealDataModel& steal = m_Book->AwayStealDatalist().front();
    EXPECT_TRUE(steal.isSuccess);
    EXPECT_EQ(steal.stealPlayerIds, IdOf(0));
    EXPECT_EQ(steal.battingRecordId, 0);  // the side has no batting record yet
    EXPECT_EQ(steal.inning, 1);
    EXPECT_EQ(steal.addedOut, 0);
    EXPECT_EQ(m_Book->AwayStealDatalist().back().stealPlayerIds, 0u);
    // The base flags are read from the runners again here, which is when the move from first to
    // second shows in them.
    m_Book->AutoUpdateDiamond();
    EXPECT_TRUE(m_Book->Second());
    EXPECT_FALSE(m_Book->First());
}

TEST_F(PlayRulesTest, AForceOutIsCountedOnceAndTheThirdOutEndsEveryRunnersRun) {
    const Ref<BatterControllerSkelton> first = RunnerOn(BaseType::First, 0);
    const Ref<BatterControllerSkelton> second = RunnerOn(BaseType::Second, 1);

    // With first base occupied, the runner on second has to go to third, so a touch of that base
    // puts him out by force.
    auto touch = std::make_shared<InGameEventManager::EventArgsBaseTouchOut>();
    touch->Runner = second;
    touch->BaseType = BaseType::Third;
    NormalGameEventHelper::OnBaseTouchOut(touch);
    EXPECT_EQ(m_Book->Out(), 1);
    EXPECT_EQ(m_Umpire->ForcedOutCount, 1);
    EXPECT_FALSE(second->IsAlive());
    // A runner already out is not put out again.
    NormalGameEventHelper::OnBaseTouchOut(touch);
    EXPECT_EQ(m_Book->Out(), 1);

    // Sets two outs by hand so that the next out is the third. The umpire's force count is
    // untouched by this and goes on from 1 to 2, since no new play has begun.
    m_Book->SetBallCountParameters(0, 0, 2);
    touch->Runner = first;
    touch->BaseType = BaseType::Second;
    NormalGameEventHelper::OnBaseTouchOut(touch);
    EXPECT_EQ(m_Book->Out(), 3);
    EXPECT_EQ(m_Umpire->ForcedOutCount, 2);
}

TEST_F(PlayRulesTest, ASafeCallCountsOncePerRunnerAndPlay) {
    const Ref<BatterControllerSkelton> first = RunnerOn(BaseType::First, 0);
    auto safe = std::make_shared<InGameEventManager::EventArgsSafe>();
    safe->Runner = first;
    safe->BaseType = BaseType::First;
    NormalGameEventHelper::OnSafe(safe);
    EXPECT_TRUE(first->IsAlreadyCalledSafe());
    NormalGameEventHelper::OnSafe(safe);
    EXPECT_TRUE(first->IsAlreadyCalledSafe());

    // The error has to be announced before the call that logs it. Arguments without a runner are
    // reported as an error and do not crash the handler.
    ExpectError("Invalid Runner");
    NormalGameEventHelper::OnSafe(std::make_shared<InGameEventManager::EventArgsSafe>());
}

TEST_F(PlayRulesTest, AFlyCaughtInTheAirPutsTheBatterRunnerOut) {
    RunnerOn(BaseType::Third, 2);
    const Ref<BatterControllerSkelton> batter = m_Characters->Builder()->CurrentBatters()[3];
    // Slot 3 has to become the current batter before he is spawned as a runner; the catch needs a
    // batter-runner on the field whom it can put out.
    m_Characters->ReplaceBatterForReplay(batter);
    m_Characters->SpawnRunner(batter, true);

    auto caught = std::make_shared<InGameEventManager::EventArgsCatch>();
    caught->BallCatcher = Fielder(RoleType::Center);
    caught->IsFlyCatch = true;
    NormalGameEventHelper::OnCatch(caught);
    EXPECT_EQ(m_Book->Out(), 1);
    EXPECT_TRUE(m_Umpire->IsFlyOut);
    EXPECT_EQ(m_Umpire->CatchedRoleType, RoleType::Center);
    EXPECT_FALSE(batter->IsAlive());
}

TEST_F(PlayRulesTest, TheBallComingDownIsToldToEveryLiveRunnerTheBatterRunnerToo) {
    const Ref<BatterControllerSkelton> first = RunnerOn(BaseType::First, 0);
    const Ref<BatterControllerSkelton> batter = m_Characters->Builder()->CurrentBatters()[3];
    m_Characters->ReplaceBatterForReplay(batter);
    m_Characters->SpawnRunner(batter, true);
    // The brains are given plain pointers to these two local states, so the states must stay alive
    // for as long as the test updates the brains.
    AI::StateCommonIdle firstMind;
    AI::StateCommonIdle batterMind;
    const std::pair<Ref<BatterControllerSkelton>, AI::StateCommonIdle*> minds[] = {{first, &firstMind},
                                                                                   {batter, &batterMind}};
    for (const auto& [runner, mind] : minds) {
        // A brain is made active, given its state and updated once before the event, so that the
        // message counts below start from a brain already running.
        runner->Brain().SetIsActive(true);
        runner->Brain().SetState(mind);
        runner->Brain().Update();
    }
    NormalGameEventHelper::OnTouchGround(std::make_shared<InGameEventManager::EventArgs>());
    EXPECT_EQ(first->Brain().QueuedMessageCount(), 1);
    // The batter-runner owes first base anyway: he is told, so that one stopped short of it runs on.
    EXPECT_EQ(batter->Brain().QueuedMessageCount(), 1);
    EXPECT_EQ(batter->Duty(), RunnerDuty::Advance);

    // A batter-runner already put out is told nothing.
    for (const auto& [runner, mind] : minds) runner->Brain().Update();
    batter->EndRunning();
    NormalGameEventHelper::OnTouchGround(std::make_shared<InGameEventManager::EventArgs>());
    EXPECT_EQ(first->Brain().QueuedMessageCount(), 1);
    EXPECT_EQ(batter->Brain().QueuedMessageCount(), 0);
}

TEST_F(PlayRulesTest, ARunHeldByAForceCountsOnlyWhenTheForceEndsBeforeTheThirdOut) {
    // Registers the normal handlers on the bus as well, so that an event sent over the bus while a
    // play is handled reaches its rule, besides the handlers called directly below.
    for (const auto& [type, handler] : NormalGameEventHelper::Handlers()) m_Bus->SetEventCallback(type, handler);
    const struct {
        const char* name;
        int outsBefore;
        bool forced;  // the runner from first is forced, so the run waits for the force to end
        int runs;
    } cases[] = {
        {"the runner from third crosses before a force out for the third out", 2, true, 0},
        {"the same force out is only the second out", 1, true, 1},
        {"a tag out for the third out after the runner crossed", 2, false, 1},
    };
    for (const auto& play : cases) {
        SCOPED_TRACE(play.name);
        // The runners of the case before are cleared first, since the same slots go back on first
        // and third in each case.
        m_Characters->ClearRunner();
        m_Umpire->ResetOnePlay();
        m_Book->SetBallCountParameters(0, 0, play.outsBefore);
        m_Book->ReserveBallCount();
        m_Book->ClearOnePlayWorkData();
        // The score is not set back between cases, so each one is measured as a difference; over
        // the three cases the total grows by 0 + 1 + 1 = 2.
        const int before = m_Book->AwayScore();
        const Ref<BatterControllerSkelton> first = RunnerOn(BaseType::First, 0);
        const Ref<BatterControllerSkelton> third = RunnerOn(BaseType::Third, 2);
        // The duty is set by hand because it decides whether the run is held: Maybe marks the
        // runner from first as forced, None frees him.
        first->UpdateDutyTo(play.forced ? RunnerDuty::Maybe : RunnerDuty::None);

        auto homeIn = std::make_shared<InGameEventManager::EventArgsHomeIn>();
        homeIn->Runner = third;
        // The run is reported before the out on purpose. What the test examines is a run that
        // crossed first and is then kept or lost through the out that follows.
        NormalGameEventHelper::OnHomeIn(homeIn);
        if (play.forced) {
            auto touch = std::make_shared<InGameEventManager::EventArgsBaseTouchOut>();
            touch->Runner = first;
            touch->BaseType = BaseType::Second;
            NormalGameEventHelper::OnBaseTouchOut(touch);
        } else {
            // A tag names only the runner, while the force out above also names the base that was
            // touched.
            auto tag = std::make_shared<InGameEventManager::EventArgsOut>();
            tag->Runner = first;
            NormalGameEventHelper::OnOut(tag);
        }
        // The held run is settled here, so this must follow the out. Forced with two outs before,
        // the force out makes three and the run is dropped; with one out before, it makes only two
        // and the run counts.
        m_Umpire->CheckRunnersForceStatus();  // as the play ends
        EXPECT_EQ(m_Book->Out(), play.outsBefore + 1);
        EXPECT_EQ(m_Book->AwayScore() - before, play.runs);
    }
}

TEST_F(PlayRulesTest, ARunnerWhoScoredIsNotBookedAgainByALaterHomeIn) {
    for (const auto& [type, handler] : NormalGameEventHelper::Handlers()) m_Bus->SetEventCallback(type, handler);
    const Ref<BatterControllerSkelton> third = RunnerOn(BaseType::Third, 2);
    const int before = m_Book->AwayScore();
    // He scores on a pitch that ends no at-bat.
    auto homeIn = std::make_shared<InGameEventManager::EventArgsHomeIn>();
    homeIn->Runner = third;
    NormalGameEventHelper::OnHomeIn(homeIn);
    ASSERT_EQ(m_Book->AwayScore() - before, 1);
    // Puts the run away as one scored outside an at-bat. This has to happen before
    // ClearOnePlayWorkData below, because the run is expected to be still on record after that
    // clearing.
    m_Book->SaveAddedCountWithoutBatting();
    // The next pitch: the runners who scored or were put out leave the list, and with him the last to reach home.
    m_Characters->ResetRunnerOnePlay();
    m_Umpire->ResetOnePlay();
    m_Book->ClearOnePlayWorkData();
    EXPECT_EQ(m_Characters->LastHomeinRunner(), nullptr);

    // A player whom the list does not hold as a runner crosses home in that play: the runner of the earlier run is not
    // booked home again for it.
    const Ref<BatterControllerSkelton> stranger = m_Characters->Builder()->CurrentBatters()[5];
    // He is set on third directly and not through RunnerOn, so the character manager does not
    // count him among its runners although he is alive.
    stranger->SetupOnBase(BaseType::Third);
    ASSERT_TRUE(stranger->IsAlive());
    homeIn->Runner = stranger;
    NormalGameEventHelper::OnHomeIn(homeIn);
    EXPECT_TRUE(m_Book->OnePlayHomeinRunnerList().empty());
    // The single entry is the earlier run by slot 2, id 702: the second home-in has neither added
    // an entry nor changed the score.
    ASSERT_EQ(m_Book->OnePlayHomeinRunnerListWithoutBatting().size(), 1U);
    EXPECT_EQ(m_Book->OnePlayHomeinRunnerListWithoutBatting().front().PlayerId, IdOf(2));
    EXPECT_EQ(m_Book->AwayScore() - before, 1);
}

// One row of the double play check: the four inputs, then whether the situation counts as a double
// play case.
struct DoublePlayCase {
    const char* name;
    bool runnerOnFirst;
    int outsBefore;
    bool bunt;
    RoleType fielder;
    bool isCase;
};

TEST_F(PlayRulesTest, ADoublePlayCaseNeedsARunnerOnFirstFewOutsNoBuntAndAnInfielder) {
    const DoublePlayCase cases[] = {
        {"GrounderToShort", true, 0, false, RoleType::Short, true},
        {"OneOut", true, 1, false, RoleType::Second, true},
        {"TwoOut", true, 2, false, RoleType::Short, false},
        {"NobodyOnFirst", false, 0, false, RoleType::Short, false},
        {"Bunt", true, 0, true, RoleType::Pitcher, false},
        {"Outfielder", true, 0, false, RoleType::Left, false},
    };
    for (const DoublePlayCase& play : cases) {
        SCOPED_TRACE(play.name);
        // Nothing is reset between rows, so every row writes all four inputs itself: outs, first
        // base, bunt and fielder. An input left out would carry over from the row before.
        m_Book->SetBallCountParameters(0, 0, play.outsBefore);
        m_Book->ReserveBallCount();
        DiamondCountData bases;
        bases.first = play.runnerOnFirst;
        m_Book->UpdateDiamondData(bases);
        m_Umpire->SetIsBatterBunt(play.bunt);
        // The role is written straight into the umpire, in place of a catch event that would
        // record who fielded the ball.
        m_Umpire->CatchedRoleType = play.fielder;
        EXPECT_EQ(m_Book->IsOccurDoublePlayCase(), play.isCase);
    }
}

TEST_F(PlayRulesTest, ADifficultySetsOneSidesFourComputerLevels) {
    // This pointer refers to the settings that SetCpuLevel changes, so the new levels can be read
    // through it without fetching them again.
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    InGameUtility::SetCpuLevel(Career::Difficulty::Hard, true);
    // The batting level is named one step above the difficulty: Hard gives VeryHard here, and
    // VeryEasy gives Easy below. The second argument picks the side, true for home and false for
    // away.
    EXPECT_EQ(settings->HomeBattingCpuLevel, BattingCpuLevel::VeryHard);
    EXPECT_EQ(settings->HomePitchingCourseCpuLevel, PitchingCourseCpuLevel::Strongest);
    EXPECT_EQ(settings->HomePitchingTypeCpuLevel, PitchingTypeCpuLevel::Normal);
    EXPECT_EQ(settings->HomePitchingTimingCpuLevel, PitchingTimingCpuLevel::Normal);
    EXPECT_EQ(settings->AwayBattingCpuLevel, BattingCpuLevel::Normal);  // the other side is left

    InGameUtility::SetCpuLevel(Career::Difficulty::VeryEasy, false);
    EXPECT_EQ(settings->AwayBattingCpuLevel, BattingCpuLevel::Easy);
    EXPECT_EQ(settings->AwayPitchingCourseCpuLevel, PitchingCourseCpuLevel::Easy);
    // A value that is no difficulty changes nothing.
    InGameUtility::SetCpuLevel(static_cast<Career::Difficulty>(7), false);
    EXPECT_EQ(settings->AwayBattingCpuLevel, BattingCpuLevel::Easy);
}

TEST_F(PlayRulesTest, TheComputersStrengthFollowsWhoPlaysEachSide) {
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    // The user takes the away side, which makes home the opponent whose levels the next call sets.
    settings->StartMode = StartMode::Away;

    // A computer match that the user plays: only the opponent is set, by default to normal.
    settings->MainGameMode = MainGameMode::Cpu;
    InGameUtility::SetInGamePlayMode(InGamePlayMode::Player);
    EXPECT_EQ(m_Manager->UserControlType(), UserControlType::Both);
    EXPECT_EQ(InGameUtility::GetOpponentStepInStatus(UserControlType::Both), InGameUtility::OpponentStepInStatus::Cpu);
    // The default difficulty Normal becomes batting level Hard. The away level is still Normal
    // because the user's own side was not set.
    EXPECT_EQ(settings->HomeBattingCpuLevel, BattingCpuLevel::Hard);
    EXPECT_EQ(settings->AwayBattingCpuLevel, BattingCpuLevel::Normal);

    // Both sides in the computer's hands; a configured row overrides the defaults.
    m_Data->SetConfig(ConfigParameter::CPU_STRENGTH4, {3.9F, 1.0F});
    InGameUtility::SetInGamePlayMode(InGamePlayMode::Manager);
    EXPECT_EQ(InGameUtility::GetInGamePlayMode(), InGamePlayMode::Manager);
    EXPECT_EQ(settings->AwayBattingCpuLevel, BattingCpuLevel::VeryHard);  // param1 3.9 is Hard
    EXPECT_EQ(settings->HomeBattingCpuLevel, BattingCpuLevel::Normal);    // param2 1 is Easy

    // Against a person who left the match to the computer, and after he disconnected.
    settings->MainGameMode = MainGameMode::Pvp;
    EXPECT_EQ(InGameUtility::GetOpponentStepInStatus(UserControlType::None),
              InGameUtility::OpponentStepInStatus::Manager);
    // The disconnection is reported by calling the net component directly, so the same question as
    // above now gets a different answer.
    SceneObject::Create("Net")->AddComponent<InGameNet>()->OnTargetDisconnected(Network::RealtimeCode::NORMAL);
    EXPECT_EQ(InGameUtility::GetOpponentStepInStatus(UserControlType::None),
              InGameUtility::OpponentStepInStatus::Offline);
    // With the user in control of both, the opponent is still given as a player, although the
    // disconnection has already been reported.
    EXPECT_EQ(InGameUtility::GetOpponentStepInStatus(UserControlType::Both),
              InGameUtility::OpponentStepInStatus::Player);
}

}  // namespace
}  // namespace Korvex::Testing
