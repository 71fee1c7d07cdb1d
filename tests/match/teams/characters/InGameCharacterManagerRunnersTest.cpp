#include <array>

#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

/// The character manager with a batting order of nine bodies, and the match's random streams.
class RunnersTest : public TeamTest {
protected:
    RunnersTest() {
        m_Controls = SceneObject::Create("Controls")->AddComponent<InGameControlManager>();
        m_Characters = SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
        m_Characters->CreateBuilder(true);
        AddNineBatters(*m_Characters);
    }

    Ref<BatterControllerSkelton> Batter(int slot) const {
        return m_Characters->Builder()->CurrentBatters()[static_cast<size_t>(slot)];
    }

    /// The batter of the slot steps in, as the next batter does.
    Ref<BatterControllerSkelton> StepIn(int slot) {
        m_Characters->ReplaceBatterForReplay(Batter(slot));
        return Batter(slot);
    }

    uint32_t StealDraws() const {
        return m_Controls->randomCount()[static_cast<size_t>(InGameControlManager::RandomType::Steal)];
    }

    Ref<InGameControlManager> m_Controls;
    Ref<InGameCharacterManager> m_Characters;
};

TEST_F(RunnersTest, RunnersStandFrontFirstAndTheBatterRunnerJoinsLast) {
    const Ref<BatterControllerSkelton> third = m_Characters->MakeRunnerAt(BaseType::Third, 2, false);
    const Ref<BatterControllerSkelton> first = m_Characters->MakeRunnerAt(BaseType::First, 0, false);
    const Ref<BatterControllerSkelton> second = m_Characters->MakeRunnerAt(BaseType::Second, 1, false);
    const Ref<BatterControllerSkelton> batter = StepIn(3);
    m_Characters->SpawnRunner(batter, true);

    const std::vector<Ref<RunnerControllerSkelton>> expected = {third, second, first, batter};
    EXPECT_EQ(m_Characters->CurrentRunners(), expected);
    EXPECT_EQ(m_Characters->GetRunnerIndex(batter.Get()), 3);
    EXPECT_EQ(m_Characters->GetTopRunner(), third);
    EXPECT_EQ(m_Characters->LastRunner(), batter);
    EXPECT_EQ(m_Characters->GetNumberOfRunners(), 4);
    EXPECT_EQ(m_Characters->CountAliveStealRunnersNum(), 3);
    EXPECT_TRUE(first->IsAIControl());
    EXPECT_EQ(m_Characters->GetRunner(4), nullptr);
    EXPECT_EQ(m_Characters->GetRunner(-1), nullptr);
    EXPECT_EQ(m_Characters->AliveRunnersReverse().front(), batter);
    EXPECT_EQ(m_Characters->GetAliveNextRunner(first), second);
    EXPECT_EQ(m_Characters->GetAlivePrevRunner(first), batter);
    // The character ids follow the list: the runner on first is the third runner.
    EXPECT_EQ(InGameCharacterManager::GetCharacterId(first),
              static_cast<int>(InGameCharacterManager::UniqueCharacterId::Runner2));
    EXPECT_EQ(m_Characters->GetCharacter(static_cast<int>(InGameCharacterManager::UniqueCharacterId::Runner3)), batter);

    m_Characters->RemoveRunnerAt(BaseType::Second);
    EXPECT_EQ(m_Characters->CurrentRunnerNum(), 3);
    EXPECT_FALSE(second->Object().ActiveSelf());
    m_Characters->ClearRunner();
    EXPECT_EQ(m_Characters->CurrentRunnerNum(), 0);
    EXPECT_EQ(m_Characters->LastRunner(), nullptr);
    EXPECT_EQ(m_Characters->GetCharacter(static_cast<int>(InGameCharacterManager::UniqueCharacterId::Runner0)),
              nullptr);
}

TEST_F(RunnersTest, AFoulTakesTheBatterOffTheRunnersSoThatHeCanHitAgain) {
    const Ref<BatterControllerSkelton> onFirst = m_Characters->MakeRunnerAt(BaseType::First, 0, false);
    const Ref<BatterControllerSkelton> batter = StepIn(1);
    m_Characters->SpawnRunner(batter, false);
    // During the play the runner from first reached second and the batter was put out.
    onFirst->SetCurrentLinkBase(BaseType::Second);
    batter->OnOut();

    m_Characters->RevertRunner();
    EXPECT_EQ(m_Characters->CurrentRunners(), std::vector<Ref<RunnerControllerSkelton>>{onFirst});
    EXPECT_EQ(m_Characters->LastRunner(), onFirst);
    EXPECT_EQ(onFirst->CurrentOccupation(), BaseType::First);
    EXPECT_TRUE(onFirst->IsAlive());
    EXPECT_FALSE(batter->IsAlive());
    EXPECT_EQ(batter->CurrentOccupation(), BaseType::Home);

    // The next pitch is hit again, without a duplicate; the reset of the following play keeps both.
    m_Characters->SpawnRunner(batter, false);
    m_Characters->ResetRunnerOnePlay();
    EXPECT_EQ(m_Characters->CurrentRunnerNum(), 2);

    // A revert when the last runner is not the current batter takes nobody off but stands everybody on his base.
    StepIn(2);
    onFirst->SetCurrentLinkBase(BaseType::Third);
    m_Characters->RegisterRunnerToDeadList(onFirst);
    m_Characters->RevertRunner();
    EXPECT_EQ(m_Characters->CurrentRunnerNum(), 2);
    EXPECT_EQ(onFirst->CurrentOccupation(), BaseType::First);
    m_Characters->ResetRunnerOnePlay();
    EXPECT_EQ(m_Characters->CurrentRunnerNum(), 2);
}

TEST_F(RunnersTest, APlayerLeftOnBaseStepsInToBatFromHome) {
    // He was left on third when his side went out; his next time up a foul tip makes him no runner, and he must not
    // count as standing on third.
    const Ref<BatterControllerSkelton> left = m_Characters->MakeRunnerAt(BaseType::Third, 4, false);
    m_Characters->ClearRunner();
    ASSERT_EQ(left->CurrentOccupation(), BaseType::Third);
    AllowError("m_ListBatterProtector");  // these bodies have no batter's protector to put on
    left->Spawn(Baseball::Hand::RIGHT);
    EXPECT_EQ(left->CurrentOccupation(), BaseType::Home);
    EXPECT_EQ(left->BeginningOccupation(), BaseType::Home);
    EXPECT_TRUE(left->IsStandby());
}

TEST_F(RunnersTest, TheNextPlayRemovesTheRunnersOutOrHome) {
    const Ref<BatterControllerSkelton> onFirst = m_Characters->MakeRunnerAt(BaseType::First, 0, false);
    const Ref<BatterControllerSkelton> onThird = m_Characters->MakeRunnerAt(BaseType::Third, 2, false);
    const Ref<BatterControllerSkelton> batter = StepIn(3);
    m_Characters->SpawnRunner(batter, false);
    // A double play while the runner from third scores.
    onThird->OnHomein();
    onFirst->OnOut();
    batter->OnOut();
    EXPECT_EQ(m_Characters->LastHomeinRunner(), onThird);
    EXPECT_EQ(m_Characters->ListOutRunner().size(), 2U);
    // Until the next play the scored runner's base still counts.
    EXPECT_EQ(m_Characters->GetNumberOfRunners(), 3);
    EXPECT_EQ(m_Characters->CountAliveRunnersNum(), 0);

    m_Characters->ResetRunnerOnePlay();
    EXPECT_EQ(m_Characters->CurrentRunnerNum(), 0);
    EXPECT_TRUE(m_Characters->ListOutRunner().empty());
    EXPECT_EQ(m_Characters->GetNumberOfRunners(), 0);
}

TEST_F(RunnersTest, TheStealRunnerIsTheFurthestAlongBelowThird) {
    struct Case {
        std::vector<BaseType> bases;
        std::optional<BaseType> stealer;
    };
    using enum BaseType;
    for (const Case& c : {Case{{First, Second}, Second}, Case{{First, Third}, First}, Case{{Third}, std::nullopt},
                          Case{{}, std::nullopt}}) {
        m_Characters->ClearRunner();
        int slot = 0;
        for (const BaseType base : c.bases) m_Characters->MakeRunnerAt(base, slot++, false);
        const Ref<GameCharacterController> stealer = m_Characters->GetStealRunner();
        if (!c.stealer) {
            EXPECT_EQ(stealer, nullptr);
            continue;
        }
        ASSERT_TRUE(stealer);
        EXPECT_EQ(stealer.As<RunnerControllerSkelton>()->BeginningOccupation(), *c.stealer);
    }
}

TEST_F(RunnersTest, TheAttemptRateGrowsWithEachPitchAndOnlyARunnerDraws) {
    EXPECT_EQ(InGameCharacterManager::GetAttemptStealRate(-1), 25);
    EXPECT_EQ(InGameCharacterManager::GetAttemptStealRate(0), 50);
    EXPECT_EQ(InGameCharacterManager::GetAttemptStealRate(1), 75);
    EXPECT_EQ(InGameCharacterManager::GetAttemptStealRate(2), 100);
    EXPECT_EQ(InGameCharacterManager::GetAttemptStealRate(3), 100);

    EXPECT_FALSE(m_Characters->IsRunnerAttemptSteal(nullptr, 5));
    EXPECT_FALSE(m_Characters->IsRunnerStealSuccess(nullptr));
    EXPECT_EQ(m_Characters->GetRunnerStealDelayFrame(nullptr, false), 0);
    EXPECT_EQ(StealDraws(), 0U);

    const Ref<BatterControllerSkelton> runner = m_Characters->MakeRunnerAt(BaseType::First, 0, false);
    EXPECT_TRUE(m_Characters->IsRunnerAttemptSteal(runner, 2));
    EXPECT_EQ(StealDraws(), 1U);
    // Without a catcher the rate is 0, and the draw is still made, so that the streams stay in step.
    EXPECT_FALSE(m_Characters->IsRunnerStealSuccess(runner));
    EXPECT_EQ(StealDraws(), 2U);
    EXPECT_EQ(m_Characters->GetRunnerStealDelayFrame(runner, false), 0);
}

TEST_F(RunnersTest, TheSuccessRateWeighsRunningAgainstTheCatchersArmAndThePitchSpeed) {
    // Ranks G to SS from these thresholds: a runner of 75 is rank A, a thrower of 50 rank C.
    const std::array<float, 9> thresholds = {1, 20, 30, 40, 50, 60, 70, 95, 99};
    for (size_t i = 0; i < thresholds.size(); ++i) {
        m_Data->SetConfig(static_cast<ConfigParameter>(static_cast<int>(ConfigParameter::Rank_G) + static_cast<int>(i)),
                          {thresholds[i], 0});
    }
    m_Data->SetConfig(ConfigParameter::StealParam, {60, 40, 5});
    m_Data->UpdateConfigData();
    auto runnerCard = MakeCard(1, Baseball::Position::CENTER);
    runnerCard->p->running = 75;
    Batter(0)->Setup(std::make_shared<PlayerInfo>(runnerCard), RoleType::Batter, HomeAway::AWAY);
    const Ref<BatterControllerSkelton> runner = m_Characters->MakeRunnerAt(BaseType::First, 0, false);
    auto catcherCard = MakeCard(2, Baseball::Position::CATCHER);
    catcherCard->p->throwing = 50;
    const Ref<CatcherControllerSkelton> catcher =
        SceneObject::Create("Catcher")->AddComponent<CatcherControllerSkelton>();
    RunFrames(1);
    catcher->Setup(std::make_shared<PlayerInfo>(catcherCard), RoleType::Catcher, HomeAway::HOME);
    m_Characters->SetupDefense(catcher);
    ASSERT_EQ(runner->MyData()->RunningRank(), Baseball::Rank::A);
    ASSERT_EQ(catcher->MyData()->ThrowingRank(), Baseball::Rank::C);
    // No row of the table lies above the pitch: 60 + 2 ranks x 5, scaled by 0.7.
    ExpectError("no steal table row");
    EXPECT_EQ(m_Characters->GetSuccessStealRate(runner), 49);

    // A runner from second starts from the second base value; the table is read once, on first use.
    m_Data->SetConfig(ConfigParameter::StealCheckParam1, {200, 1.0F});
    m_Characters->ClearRunner();
    const Ref<BatterControllerSkelton> fromSecond = m_Characters->MakeRunnerAt(BaseType::Second, 0, false);
    EXPECT_EQ(m_Characters->GetSuccessStealRate(fromSecond), 35);
}

}  // namespace
}  // namespace Korvex::Testing
