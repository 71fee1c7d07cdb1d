/*
 * Checks how the two teams' orders become characters on the field, and how substitutions and
 * changes of sides move players between slots. Most tests build a match in a fixture that loads
 * the shared parts, sets the coaches and decks, and lets coroutines create the characters over
 * several frames. The character manager then gives access to the builder, the locker and the
 * current controllers. The away side bats first, so a freshly built match has away batters and
 * home fielders. Many checks run a frame after a change before they read its result.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "src/avatar/AvatarConstants.h"
#include "src/core/util/TimeSlice.h"
#include "src/data/baseball/GameSpec.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/match/characters/builders/CharacterUtil.h"
#include "src/match/characters/builders/UmpireLoader.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilder.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/platform/PackedBundles.h"

namespace Korvex::Testing {
namespace {

using TeamBuilderTest = TeamTest;

TEST_F(TeamBuilderTest, CoachesWearTheirClubsConfiguredNumbers) {
    // The configured numbers are floats and lose their fraction rather than being rounded: 21.9
    // becomes "21", where rounding would give "22".
    m_Data->SetConfig(ConfigInfo::ConfigParameter::CoacherNumber05, {21.9f, 35.2f});
    using Numbers = std::pair<std::string, std::string>;
    EXPECT_EQ(TeamBuilder::GetCoacherNumbers(5), Numbers("21", "35"));
    // Nothing is configured here for club 13, which is expected to get 87 and 88.
    EXPECT_EQ(TeamBuilder::GetCoacherNumbers(13), Numbers("87", "88"));
}

TEST_F(TeamBuilderTest, APlayerBelongsToTheFieldingSideBeforeTheBattingSide) {
    // The argument is the first player id of a deck, so away players count up from 100 and home
    // players from 200. Other tests rely on these ranges when they name players by number.
    SetupMatch(MakeDeck(100), MakeDeck(200));
    // No character manager is needed for these lookups: they are answered from the two teams
    // passed to SetTeams, the batting side first. No character is created either, which is why
    // ExistInstance is false for a player who is in the deck.
    TeamBuilder builder(nullptr);
    builder.SetTeams(m_Data->GetAwayTeamInfo(), m_Data->GetHomeTeamInfo());
    EXPECT_EQ(builder.GetTeamPhase(*m_Data->GetAwayTeamInfo()->GetOrder(1)), OffenseOrDefense::Offense);
    EXPECT_EQ(builder.GetTeamPhase(*m_Data->GetHomeTeamInfo()->GetOrder(1)), OffenseOrDefense::Defense);
    EXPECT_EQ(builder.GetTeamBelong(200), m_Data->GetHomeTeamInfo());
    // Id 999 lies in neither deck, so the lookups answer Neither and a null team; callers have to
    // expect both.
    OrderInfo stranger(MakeCard(999, Baseball::Position::LEFT, 1));
    EXPECT_EQ(builder.GetTeamPhase(stranger), OffenseOrDefense::Neither);
    EXPECT_EQ(builder.GetTeamBelong(999), nullptr);
    EXPECT_FALSE(builder.ExistInstance(*m_Data->GetPlayerData(100)));
}

}  // namespace
}  // namespace Korvex::Testing

namespace Korvex::Testing {
namespace {

/// Both teams built into characters under the character manager.
class TeamBuildTest : public TeamTest {
protected:
    /// The test players have no heads of their own: their bodies are built from the shared parts, in the uniforms
    /// of the two clubs.
    bool LoadSharedParts() {
        return m_Content.Load({"Avatar/Prefabs/AvatarParts/body/avt_body", "Avatar/Prefabs/AvatarParts/met/itm_met",
                               "Avatar/Prefabs/AvatarParts/Umpire/umpire_body",
                               "Avatar/Prefabs/AvatarParts/protector/itm_catcher_protect",
                               "Avatar/Prefabs/AvatarParts/protector/itm_batter_protect",
                               "Avatar/Materials/face/avt_face_common", "Avatar/Materials/uni/chr_00_uni_01_visitor",
                               "Avatar/Materials/uni/chr_00_uni_02", "Avatar/Materials/met/chr_met_01_visitor",
                               "Avatar/Materials/met/chr_met_02", "Avatar/Materials/protector/chr_prt_01",
                               "Avatar/Materials/protector/chr_prt_02", "Avatar/Materials/protector/chr_bmprt_01",
                               "Avatar/Materials/protector/chr_bmprt_02", "Avatar/Cubemap/met/cbmp_met_mat",
                               "AvatarNpc/mic/Prefabs/body/mic_00"});
    }

    // Drives the builder step by step instead of going through the manager's Load, so no umpires
    // are requested and the locker is stocked by hand. Parts, coaches and decks are in place
    // before the routine starts.
    void Build() {
        ASSERT_TRUE(LoadSharedParts());
        m_Data->SetCoachers({MakeCard(901, Baseball::Position::LEFT), MakeCard(902, Baseball::Position::LEFT)});
        SetupMatch(MakeDeck(100), MakeDeck(200));
        m_Manager = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
        m_Manager->CreateBuilder(true);
        // Fills the locker up to its limit before any fielder is created. A rental from an empty
        // protector shelf logs an error, as the locker's own test shows.
        for (int i = 0; i < ShareLocker::Catcher_Protector_Max; ++i) {
            m_Manager->Locker()->AddShareCatcherProtector(
                SceneObject::Create("Protector")->AddComponent<CatcherProtectorControllerSkelton>());
        }
        TeamBuilder& builder = *m_Manager->Builder();
        const std::shared_ptr<TeamInfo> away = m_Data->GetAwayTeamInfo();
        const std::shared_ptr<TeamInfo> home = m_Data->GetHomeTeamInfo();
        // The routine runs on the manager in time slices and may need many frames, so RunUntil
        // keeps stepping until m_Built turns true. A routine that never finishes fails the
        // assertion instead of letting the test go on with half a team.
        m_Manager->StartRoutine(Tovasi::TimeSlice::Routine(Build(builder, away, home), 1.0f / 60));
        ASSERT_TRUE(RunUntil([&] { return m_Built; }));
    }

    /// Both teams, the coaches and the umpires loaded as the match scene loads them.
    void LoadMatch() {
        // Same parts, coaches and decks as in Build, but creation is left to the manager, which
        // also brings in the umpires. The stadium is set before Load starts.
        ASSERT_TRUE(LoadSharedParts());
        m_Data->SetCoachers({MakeCard(901, Baseball::Position::LEFT), MakeCard(902, Baseball::Position::LEFT)});
        SetupMatch(MakeDeck(100), MakeDeck(200));
        m_Manager = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
        m_Manager->SetStadium(1);
        m_Manager->Load();
        ASSERT_TRUE(RunUntil([&] { return m_Manager->IsLoaded(); }));
    }

    // The teams are taken by value because a coroutine keeps its parameters across suspensions,
    // and the copies hold the teams alive. The builder is only a reference: it belongs to the
    // manager that runs the routine. Creation goes one step after another, and the dictionary and
    // the setup calls come last because they work on the finished characters.
    Engine::Routine Build(TeamBuilder& builder, std::shared_ptr<TeamInfo> away, std::shared_ptr<TeamInfo> home) {
        co_await builder.CreateBatters(away, away->HomeOrAway(), 1);
        co_await builder.CreateDefenses(home, home->HomeOrAway(), 1);
        co_await builder.CreateCoacher(away, away->HomeOrAway(), 1);
        co_await builder.CreateCoacher(home, home->HomeOrAway(), 1);
        m_Manager->CreateDictionaryPlayerToController();
        m_Manager->SetupDefenseAll();
        m_Manager->SetupCoacher();
        m_Built = true;
    }

    /// Each slot's player, by id.
    template <class T>
    static std::vector<uint64_t> Ids(const std::vector<Ref<T>>& line) {
        std::vector<uint64_t> ids;
        // An empty slot, or a character without a player, yields 0 instead of being skipped. Index
        // i therefore stays slot i, and a missing character shows up as a 0 in the comparison.
        for (const Ref<T>& c : line) ids.push_back(c && c->MyData() ? c->MyData()->Id() : 0);
        return ids;
    }

    ::Testing::PackedBundles m_Content;
    Ref<InGameCharacterManager> m_Manager;
    // Set as the last step of the Build routine, so true means that the setup calls have run too.
    // LoadMatch does not use it and waits for the manager's IsLoaded instead.
    bool m_Built = false;
};

TEST_F(TeamBuildTest, BothSidesAreBuiltInBattingOrderWithThePitcherInTheDesignatedHittersSlot) {
    Build();
    const TeamBuilder& builder = *m_Manager->Builder();
    const std::shared_ptr<TeamInfo> away = m_Data->GetAwayTeamInfo();
    const std::shared_ptr<TeamInfo> home = m_Data->GetHomeTeamInfo();
    ASSERT_EQ(builder.CurrentBatters().size(), 9U);
    ASSERT_EQ(builder.CurrentDefenses().size(), 9U);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(builder.CurrentBatters()[i]->MyData(), away->GetBatter(i)) << i;
        // The defense array follows the batting order, not the field positions. Eight of the nine
        // batters also field; the designated hitter does not, so his index holds the starting
        // pitcher, who does not bat. Code that looks for a fielder must search by role and not by
        // index.
        const std::shared_ptr<PlayerInfo> expected =
            home->GetBatter(i)->Order()->IsDH() ? home->GetStarterPitcher() : home->GetBatter(i);
        EXPECT_EQ(builder.CurrentDefenses()[i]->MyData(), expected) << i;
    }
    EXPECT_EQ(m_Manager->CurrentPitcherController()->MyData(), home->GetStarterPitcher());
    EXPECT_EQ(m_Manager->CurrentCatcherController()->MyData(), home->GetStartingMember(RoleType::Catcher));
    // Each side has ten characters for nine slots. The one left over, the pitcher while his team
    // bats and the designated hitter while it fields, is built all the same but kept inactive at
    // the off-display position, ready for the next change of sides.
    for (const Ref<GameCharacterController> waiting :
         {Ref<GameCharacterController>(builder.OffencePitcher()), Ref<GameCharacterController>(builder.DefenseDH())}) {
        ASSERT_TRUE(waiting);
        EXPECT_FALSE(waiting->Object().ActiveSelf());
        EXPECT_EQ(waiting->Object().Position(), GameSpec::OUTDISPLAY3D_POSITION);
    }
    EXPECT_EQ(builder.OffencePitcher()->MyData(), away->GetStarterPitcher());
    EXPECT_EQ(builder.DefenseDH()->MyData(), home->GetDH());
    // The away side bats first, so its coaches stand on the field.
    EXPECT_EQ(m_Manager->FirstCoacherController(), builder.FirstCoacher()[0]);
    EXPECT_EQ(m_Manager->ThirdCoacherController(), builder.ThirdCoacher()[0]);
    EXPECT_TRUE(builder.ExistInstance(*away->GetBatter(0)));
}

TEST_F(TeamBuildTest, APinchHitterForABatterWhoHasReachedBaseChangesNobody) {
    // The pinch hitter was chosen while slot 0 batted; the change is carried out only after he reached first and
    // slot 1 came up.
    Build();
    // The batters' animations are not loaded here; the batters' protectors are the locker's.
    AllowError("AC is null");
    // Build stocks only catcher protectors, so the shelf for batters is filled here before the
    // runner and the batter are made.
    for (int i = 0; i < ShareLocker::Batter_Protector_Max; ++i) {
        m_Manager->Locker()->AddShareBatterProtector(
            SceneObject::Create("BatterProtector")->AddComponent<BatterProtectorControllerSkelton>());
    }
    const Ref<InGameOrderManager> orders = SceneObject::Create("Orders")->AddComponent<InGameOrderManager>();
    const std::shared_ptr<TeamInfo> away = m_Data->GetAwayTeamInfo();
    const std::shared_ptr<PlayerInfo> bench = away->BenchMember().front();
    const std::shared_ptr<PlayerInfo> runner = away->GetBatter(0);
    const std::shared_ptr<PlayerInfo> batter = away->GetBatter(1);
    // Both positions are copied now because a successful change exchanges them between the two
    // players; read afterwards, they could no longer prove the exchange.
    const Baseball::Position benchPosition = bench->Position().value();
    const Baseball::Position batterPosition = batter->Position().value();
    // Slot 0 becomes the runner on first and slot 1 the batter at the plate, the situation in
    // which a change chosen earlier names the wrong man.
    const Ref<BatterControllerSkelton> onFirst = m_Manager->MakeRunnerAt(BaseType::First, 0, false);
    const Ref<BatterControllerSkelton> atBat = m_Manager->SpawnBatter(1, BatterControllerType::Basic, true);
    RunFrames(1);
    ASSERT_EQ(onFirst->MyData(), runner);
    ASSERT_EQ(m_Manager->CurrentBatterController(), atBat);

    // Player and base must agree. The runner is named at home and the batter at first, so each
    // request fails although both men are on the field.
    EXPECT_FALSE(orders->IsOutgoingOnField(OrderChangeType::PinchHitter, runner->Id(), BaseType::Home));
    EXPECT_FALSE(orders->IsOutgoingOnField(OrderChangeType::PinchRunner, batter->Id(), BaseType::First));
    orders->ExecChangePlayer(OrderChangeType::PinchHitter, away, bench->Id(), runner->Id(), BaseType::Home);
    orders->ExecChangePlayer(OrderChangeType::PinchRunner, away, bench->Id(), batter->Id(), BaseType::First);
    // Null shows that neither request created a character. The checks after it make sure that the
    // lineup, the runner and the bench player's position were left alone as well.
    EXPECT_EQ(orders->LastCreatePlayer(), nullptr);
    EXPECT_EQ(m_Manager->CurrentBatterController(), atBat);
    EXPECT_EQ(m_Manager->GetRunnerOccupyBase(BaseType::First), onFirst);
    EXPECT_FALSE(InGameExtension::IsBench(runner->Position()));
    EXPECT_EQ(bench->Position(), benchPosition);

    // Named rightly, the batter at the plate is replaced and his place goes to the pinch hitter.
    ASSERT_TRUE(orders->IsOutgoingOnField(OrderChangeType::PinchHitter, batter->Id(), BaseType::Home));
    orders->ExecChangePlayer(OrderChangeType::PinchHitter, away, bench->Id(), batter->Id(), BaseType::Home);
    ASSERT_TRUE(orders->LastCreatePlayer());
    EXPECT_EQ(m_Manager->CurrentBatterController(), orders->LastCreatePlayer());
    // The two positions trade places: the pinch hitter gets the one the batter had, and the batter
    // takes over the bench position.
    EXPECT_EQ(bench->Position(), batterPosition);
    EXPECT_EQ(batter->Position(), benchPosition);
    EXPECT_EQ(m_Manager->GetRunnerOccupyBase(BaseType::First), onFirst);
}

TEST_F(TeamBuildTest, TwoChangesOfSidesRestoreBothLineups) {
    Build();
    TeamBuilder& builder = *m_Manager->Builder();
    // Player ids are recorded rather than controllers, so the comparison is about who fills each
    // slot, whichever controller object stands there.
    const std::vector<uint64_t> batters = Ids(builder.CurrentBatters());
    const std::vector<uint64_t> fielders = Ids(builder.CurrentDefenses());
    const std::shared_ptr<TeamInfo> home = m_Data->GetHomeTeamInfo();

    m_Manager->SwapOffenseAndDefense();
    RunFrames(1);
    std::vector<uint64_t> homeBatters;
    for (int i = 0; i < 9; ++i) homeBatters.push_back(home->GetBatter(i)->Id());
    EXPECT_EQ(Ids(builder.CurrentBatters()), homeBatters);
    EXPECT_EQ(builder.OffenseTeam(), home);
    EXPECT_EQ(m_Manager->CurrentPitcherController()->MyData(), m_Data->GetAwayTeamInfo()->GetStarterPitcher());
    // Index 0 holds the away side's coaches and index 1 the home side's, in the order Build
    // created them. The coaches on the field belong to the batting team, so the index moves to 1
    // when the home side bats.
    EXPECT_EQ(m_Manager->FirstCoacherController(), builder.FirstCoacher()[1]);

    m_Manager->SwapOffenseAndDefense();
    RunFrames(1);
    EXPECT_EQ(Ids(builder.CurrentBatters()), batters);
    EXPECT_EQ(Ids(builder.CurrentDefenses()), fielders);
    // Roles are exchanged twice, so the two left-over characters must be hidden again and not stay
    // active from the half in between.
    EXPECT_FALSE(builder.OffencePitcher()->Object().ActiveSelf());
    EXPECT_FALSE(builder.DefenseDH()->Object().ActiveSelf());
}

}  // namespace
}  // namespace Korvex::Testing

namespace Korvex::Testing {
namespace {

TEST_F(TeamBuildTest, TheLoadBuildsEighteenPlayersTheCoachesAndFourUmpires) {
    ASSERT_TRUE(LoadSharedParts());
    m_Data->SetCoachers({MakeCard(901, Baseball::Position::LEFT), MakeCard(902, Baseball::Position::LEFT)});
    SetupMatch(MakeDeck(100), MakeDeck(200));
    m_Manager = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
    m_Manager->SetStadium(1);
    m_Manager->Load();
    ASSERT_TRUE(RunUntil([&] { return m_Manager->IsLoaded(); }));
    const TeamBuilder& builder = *m_Manager->Builder();
    EXPECT_EQ(Ids(builder.CurrentBatters()).size(), 9U);
    // Ids reports an empty slot as 0, so a count of zero means that each defense slot has a
    // character with a player.
    EXPECT_EQ(std::ranges::count(Ids(builder.CurrentDefenses()), 0U), 0);
    EXPECT_EQ(builder.CurrentBatters()[0]->MyData(), m_Data->GetAwayTeamInfo()->GetBatter(0));
    ASSERT_TRUE(m_Manager->UmpireController());
    const std::vector<Ref<GameCharacterController>> bases = m_Manager->BaseUmpireControllers();
    ASSERT_EQ(bases.size(), 4U);
    // The array is indexed by base and has four entries, but only 1 to 3 are filled. The plate
    // umpire is reached through UmpireController, so code that walks this array must expect an
    // empty slot 0.
    EXPECT_FALSE(bases[0]);
    for (size_t slot = 1; slot < 4; ++slot) {
        ASSERT_TRUE(bases[slot]) << slot;
        EXPECT_TRUE(bases[slot]->Object().Parent() == &m_Manager->Object());
    }
    EXPECT_TRUE(m_Manager->FirstCoacherController());
    EXPECT_TRUE(m_Manager->ThirdCoacherController());
}

TEST_F(TeamBuildTest, ABenchPlayerTakesTheSlotOfThePlayerHeReplacesOnTheSideOfHisOrder) {
    // A failed assertion inside LoadMatch returns from LoadMatch alone; the wrapper ends the test
    // as well, before it touches a manager that may not be loaded.
    ASSERT_NO_FATAL_FAILURE(LoadMatch());
    TeamBuilder& builder = *m_Manager->Builder();
    const std::shared_ptr<TeamInfo> away = m_Data->GetAwayTeamInfo();
    const std::shared_ptr<TeamInfo> home = m_Data->GetHomeTeamInfo();
    CharacterRoleSwitcher switcher;

    // A pinch hitter for the away side's third batter, with his helmet on.
    std::vector<Ref<BatterControllerSkelton>> batters = builder.CurrentBatters();
    const Ref<BatterControllerSkelton> outgoing = batters[2];
    const Ref<BatterControllerSkelton> pinch =
        switcher.SwitchBenchToBatter(batters, *away->GetBench(0)->Order(), *away->GetBatter(2)->Order(), false);
    ASSERT_TRUE(pinch);
    EXPECT_EQ(batters[2], pinch);
    EXPECT_EQ(pinch->MyData(), away->GetBench(0));
    EXPECT_EQ(pinch->homeAway(), HomeAway::AWAY);
    EXPECT_TRUE(pinch->CapAndHelmetController());
    // Read before the next frame runs, because the outgoing character is gone after it.
    EXPECT_TRUE(pinch->Object().Parent() == outgoing->Object().Parent());
    RunFrames(1);
    // Nothing assigns to this reference; it turns empty because its object has been destroyed.
    // Anyone holding the old controller after a substitution has to test it before use.
    EXPECT_FALSE(outgoing);

    // A defensive substitution on the home side takes the outgoing fielder's slot.
    std::vector<Ref<DefenseControllerSkelton>> defenses = builder.CurrentDefenses();
    // The array is in batting order, so the left fielder's index has to be searched for. If nobody
    // has the role, the result equals the array's size and the assertion below stops the test
    // before it indexes past the end.
    const auto slot = static_cast<size_t>(
        std::ranges::find_if(defenses,
                             [](const Ref<DefenseControllerSkelton>& def) { return def->MyRole() == RoleType::Left; }) -
        defenses.begin());
    ASSERT_LT(slot, defenses.size());
    const Ref<DefenseControllerSkelton> sub =
        switcher.SwitchBenchToDefense(defenses, *home->GetBench(0)->Order(), *defenses[slot]->MyData()->Order(), false);
    ASSERT_TRUE(sub);
    EXPECT_EQ(defenses[slot], sub);
    EXPECT_EQ(sub->homeAway(), HomeAway::HOME);

    // Nobody in the array plays the outgoing player: nothing changes.
    const std::vector<Ref<BatterControllerSkelton>> before = batters;
    // The outgoing player is a home batter while the array holds away batters, so no slot matches.
    // The call returns an empty reference and must not create a bench character or overwrite a
    // slot.
    EXPECT_FALSE(
        switcher.SwitchBenchToBatter(batters, *away->GetBench(1)->Order(), *home->GetBatter(0)->Order(), false));
    EXPECT_EQ(batters, before);
}

// At every change of sides the new battery stands on its own controllers, and each of them can turn into a fielder
// when the ball is put in play: the pitcher out of his delivery, the catcher up from his crouch.
TEST_F(TeamBuildTest, AfterEachChangeOfSidesTheBatteryPitchesCatchesAndFieldsOnTheRightControllers) {
    ASSERT_NO_FATAL_FAILURE(LoadMatch());
    // Round 0 checks the sides as loaded, round 1 the swapped sides, and round 2 the first sides
    // again. The last round uses a battery that has already pitched, fielded and sat out, which
    // would reveal state left over from its first turn.
    for (int change = 0; change < 3; ++change) {
        SCOPED_TRACE(change);
        if (change > 0) m_Manager->SwapOffenseAndDefense();
        RunFrames(1);
        const Ref<PitcherControllerSkelton> pitcher =
            m_Manager->CurrentPitcherController().As<PitcherControllerSkelton>();
        const Ref<CatcherControllerSkelton> catcher =
            m_Manager->CurrentCatcherController().As<CatcherControllerSkelton>();
        ASSERT_TRUE(pitcher && catcher);
        const Ref<Engine::Animator> pitcherAnimator = pitcher->MyAvatar()->MyAnimator();
        const Ref<Engine::Animator> catcherAnimator = catcher->MyAvatar()->MyAnimator();
        EXPECT_TRUE(catcherAnimator->Controller() == m_Manager->CatcherAC() ||
                    catcherAnimator->Controller() == m_Manager->CatcherAC_L());
        // Also holds at the start of later rounds because the end of each round sends the catcher
        // back to his idle.
        EXPECT_TRUE(catcherAnimator->CurrentState().IsName("Catcher.Idle")) << catcherAnimator->CurrentState().path;

        // Before the pitch the pitcher gets his own controller back, and stands in his idle.
        m_Manager->EndEventAllAnimator(nullptr);
        pitcher->MyAvatar()->ForcePlayIdle();
        RunFrames(1);
        // The expected controller is looked up by the name the player's data gives plus
        // ".controller", so it depends on the pitcher and changes with the sides.
        EXPECT_EQ(pitcherAnimator->Controller(),
                  m_Manager->GetAnimatorController(pitcher->MyData()->AnimationName(true) + ".controller"));
        EXPECT_TRUE(pitcherAnimator->CurrentState().IsName("Pitcher.IdleBefore"))
            << pitcherAnimator->CurrentState().path;

        // The ball is in play: the play's supervisor takes the pitcher over, and here lets his body run on.
        pitcher->OnStartSupervised();
        pitcher->MyAvatar()->ResumeAnimator();
        // The defense controller goes in before the transition is requested, since the state
        // checked below has to exist in the controller that is playing.
        catcher->SetDefenseAC();
        catcher->MyAvatarDefense()->TransToDefense(RoleType::Catcher);
        RunFrames(2);
        EXPECT_TRUE(pitcherAnimator->Controller() == m_Manager->DefAC() ||
                    pitcherAnimator->Controller() == m_Manager->DefAC_L());
        // Two frames after the takeover the animator may still be blending, with the transition
        // listed as the next state and not yet the current one, so either counts.
        EXPECT_TRUE(pitcherAnimator->CurrentState().IsName("Transition.Pitcher") ||
                    pitcherAnimator->NextState().IsName("Transition.Pitcher"))
            << pitcherAnimator->CurrentState().path;
        EXPECT_TRUE(catcherAnimator->CurrentState().IsName("Transition.Catcher"))
            << catcherAnimator->CurrentState().path;
        // Gives the transitions time to play out. Both men must settle into the fielding idle by
        // themselves, with no further call from the test.
        RunFrames(60);
        EXPECT_TRUE(pitcher->MyAvatarDefense()->IsPlayingIdle()) << pitcherAnimator->CurrentState().path;
        EXPECT_TRUE(catcher->MyAvatarDefense()->IsPlayingIdle()) << catcherAnimator->CurrentState().path;

        // The next pitch: both go back to their own controllers.
        m_Manager->EndEventAllAnimator(nullptr);
        catcher->MyAvatar()->ForcePlayIdle();
        RunFrames(1);
        EXPECT_TRUE(catcherAnimator->CurrentState().IsName("Catcher.Idle")) << catcherAnimator->CurrentState().path;
    }
}

TEST_F(TeamBuildTest, UmpiresWearTheirBodyWithShadowAndAnimatorAndOnlyThePlateUmpireTheMask) {
    ASSERT_TRUE(LoadSharedParts());
    m_Data->SetCoachers({MakeCard(901, Baseball::Position::LEFT), MakeCard(902, Baseball::Position::LEFT)});
    SetupMatch(MakeDeck(100), MakeDeck(200));
    m_Manager = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
    m_Manager->SetStadium(1);
    m_Manager->Load();
    ASSERT_TRUE(RunUntil([&] { return m_Manager->IsLoaded(); }));
    std::vector<Ref<GameCharacterController>> umpires = m_Manager->BaseUmpireControllers();
    // Slot 0 is empty in the array of base umpires, so the plate umpire is put there. One loop can
    // then check all four, and slot 0 means the plate. The vector is a local copy, so the
    // manager's own array is not changed.
    umpires[0] = m_Manager->UmpireController();
    for (size_t slot = 0; slot < umpires.size(); ++slot) {
        ASSERT_TRUE(umpires[slot]) << slot;
        const SceneObject& umpire = umpires[slot]->Object();
        EXPECT_TRUE(umpire.ActiveSelf()) << slot;
        const Ref<SceneObject> body = umpire.Find("umpire_body.prefab");
        ASSERT_TRUE(body) << slot;
        EXPECT_EQ(body->Layer(), CharacterUtil::CharacterLayer) << slot;
        const Ref<Engine::Animator> animator = body->GetComponent<Engine::Animator>();
        ASSERT_TRUE(animator) << slot;
        EXPECT_TRUE(animator->Controller()) << slot;
        // The avatar must hold the very animator that sits on the body; with another one, calls
        // made through the avatar would not move the visible umpire.
        EXPECT_EQ(umpires[slot]->MyAvatar()->MyAnimator(), animator) << slot;
        const Ref<SceneObject> shadow = body->Find("shadow_body");
        ASSERT_TRUE(shadow) << slot;
        const Ref<PlaneProjectionShadow> planar = shadow->GetComponent<PlaneProjectionShadow>();
        ASSERT_TRUE(planar) << slot;
        const Ref<SceneObject> mask = body->FindDescendant("mask");
        const Ref<SceneObject> cap = body->FindDescendant("cap");
        ASSERT_TRUE(mask && cap) << slot;
        // The plate umpire wears the mask over his cap; the base umpires wear the cap alone.
        EXPECT_EQ(mask->ActiveSelf(), slot == 0) << slot;
        EXPECT_TRUE(slot == 0 ? !cap->ActiveSelf() : cap->ActiveSelf()) << slot;
        // The plate umpire's microphone, for interviews, hangs hidden on his right hand.
        if (slot == 0) {
            const Ref<SceneObject> mic = umpire.FindDescendant("mic_00.prefab(Clone)");
            ASSERT_TRUE(mic);
            EXPECT_TRUE(mic->Parent() == body->Find(AvatarBonePath::RightBat));
            EXPECT_FALSE(mic->ActiveSelf());
        }
    }

    // A loader for an umpire that is already there, or for a base when every base slot is taken, builds nothing,
    // still counts down and stays.
    const Ref<GameCharacterController> plate = m_Manager->UmpireController();
    // The child count is taken before the extra loaders run; comparing it afterwards reveals an
    // umpire created by mistake, even one that no slot refers to.
    const size_t children = m_Manager->Object().Children().size();
    // Home is refused because the plate umpire exists, Second because slots 1 to 3 are full. The
    // two cases are separate checks, so both are tried.
    for (const BaseType base : {BaseType::Home, BaseType::Second}) {
        const Ref<UmpireLoader> loader = SceneObject::Create("UmpireLoader")->AddComponent<UmpireLoader>();
        loader->Base = base;
        loader->IsLoadStart = true;
        RunFrames(2);
        EXPECT_TRUE(loader) << static_cast<int>(base);
        // Completion reads false although the umpires are standing, so an extra loader disturbs
        // the count. It must not be started after a finished load by code that still asks for
        // completion.
        EXPECT_FALSE(m_Manager->IsLoadCompleteUmpires()) << static_cast<int>(base);
    }
    EXPECT_EQ(m_Manager->UmpireController(), plate);
    EXPECT_EQ(m_Manager->Object().Children().size(), children);
}

}  // namespace
}  // namespace Korvex::Testing

namespace Korvex::Testing {
namespace {

TEST_F(TeamBuildTest, EachPlayerWithAProfileBringsHisFaceBatGlovesAndBattingGloves) {
    SetupMatch(MakeDeck(100), MakeDeck(200));
    const std::vector<std::shared_ptr<OrderInfo>> orders = m_Data->GetAwayTeamInfo()->GetOrderList();
    const std::shared_ptr<PlayerInfo> first = orders.at(0)->Player();
    // A profile id other than 0 is what makes a player's files count. The first player gets one
    // and the second gets 0, so a single call covers both cases.
    first->Data()->c->profileId = 12345;
    orders.at(1)->Player()->Data()->c->profileId = 0;
    const std::vector<std::string> files = InGameCharacterManager::CreateOrderAssetFiles({orders.at(0), orders.at(1)});
    // All six entries come from the first player: the last one, index 5, is still his batting
    // gloves, which leaves no room for a file of the second player.
    ASSERT_EQ(files.size(), 6U);
    EXPECT_EQ(files[0], "Prefabs/AvatarParts/face/" + first->AssetName() + ".prefab");
    EXPECT_EQ(files[1], "Textures/face/" + first->AssetName() + ".png");
    // D2 pads the number to two digits, so bat 7 would be asked for as itm_bat_07.mat; an unpadded
    // name would not match.
    EXPECT_EQ(files[2], Format("Materials/bat/itm_bat_{0:D2}.mat", first->Bat()));
    EXPECT_EQ(files[5], Format("Materials/batting_gloves/chr_00_grb_{0:D2}.mat", first->BattingGlove()));
    EXPECT_TRUE(InGameCharacterManager::CreateOrderAssetFiles({}).empty());
}

}  // namespace
}  // namespace Korvex::Testing

namespace Korvex::Testing {
namespace {

TEST_F(TeamBuildTest, AFielderMakesWayForABenchPlayerButTwoOnTheFieldCannotSwap) {
    Build();
    const TeamBuilder& builder = *m_Manager->Builder();
    const std::shared_ptr<TeamInfo> home = m_Data->GetHomeTeamInfo();
    const std::vector<uint64_t> before = Ids(builder.CurrentDefenses());
    // Player 206 starts in left field for the home side. His index is looked up because the
    // defenses stand in batting order; if he were missing, the index would equal the size and the
    // next assertion would stop the test.
    const size_t slot = static_cast<size_t>(std::ranges::find(before, 206U) - before.begin());
    ASSERT_LT(slot, before.size());

    // The bench player may come first: the one on the field always makes way.
    EXPECT_FALSE(m_Manager->SwapOrder(*home->GetOrderFromPlayerId(209), *home->GetOrderFromPlayerId(206)));
    RunFrames(1);
    std::vector<uint64_t> after = before;
    // One slot is changed in the expected line, so the comparison also proves that the other eight
    // fielders kept their places.
    after[slot] = 209;
    EXPECT_EQ(Ids(builder.CurrentDefenses()), after);
    EXPECT_EQ(home->GetStartingMember(RoleType::Left)->Id(), 209U);
    EXPECT_TRUE(std::ranges::any_of(home->BenchMember(), [](const auto& p) { return p->Id() == 206U; }));

    // Players 200 and 201 both have a character on the field, so neither can make way for the
    // other. The request is logged with both ids, source first, and the line of fielders stays as
    // the earlier swap left it.
    ExpectError("SwapOrder Error -> not allow swap while exists instance src:200 dst:201");
    m_Manager->SwapOrder(*home->GetOrderFromPlayerId(200), *home->GetOrderFromPlayerId(201));
    RunFrames(1);
    EXPECT_EQ(Ids(builder.CurrentDefenses()), after);
}

}  // namespace
}  // namespace Korvex::Testing
