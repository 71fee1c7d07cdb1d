/*
 * Checks how a fielder's aptitudes turn into delays, throwing force, catch chances, error rates
 * and running speed. The tests write a configuration row, set the player's ability and read the
 * result from the fielder, with no frame run in between. Most rows describe a line, with two
 * abilities followed by the values at those abilities. Some results are held at the ends of that
 * line and some are not, which is the difference to keep in mind when changing a formula.
 */
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Param = ConfigInfo::ConfigParameter;

class FielderAbilityTest : public ::Testing::EngineTest {
protected:
    // Defence starts at 50, the middle of the 0 to 100 rows used here, so an expected value is
    // simply the mean of the row's two results.
    void SetUp() override {
        data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
        fielder = SceneObject::Create("Fielder")->AddComponent<DefenseControllerSkelton>();
        player = std::make_shared<PlayerInfo>(Testing::MakeCard(11, Baseball::Position::SHORT));
        player->SetDefense(50);
        fielder->Setup(player, RoleType::Short, HomeAway::HOME);
    }
    // Changes the role while keeping the same player, so abilities set earlier stay in force.
    void As(RoleType role) { fielder->Setup(player, role, HomeAway::HOME); }

    Ref<GlobalDataManager> data;
    Ref<DefenseControllerSkelton> fielder;
    std::shared_ptr<PlayerInfo> player;
};

TEST_F(FielderAbilityTest, ReactionsAreWholeFixedStepsRoundedUpAndABuntWaitsForTheRolesLeastDelay) {
    // The curve gives param3 at param1 and param4 at param2: at aptitude 50 it is halfway.
    for (const auto& [slow, fast, frames] :
         std::vector<std::tuple<float, float, int>>{{0.3f, 0.2f, 15}, {0.32f, 0.2f, 16}}) {
        // Halfway between 0.3 and 0.2 is 0.25 s, which is 15 steps at 60 a second. The second pair
        // gives 0.26 s, or 15.6 steps, and so 16.
        data->SetConfig(Param::Infielder_ReactionRate, {0, 100, slow, fast});
        EXPECT_EQ(fielder->ReactionRate(), frames) << slow;
    }
    data->SetConfig(Param::Infielder_ReactionRate, {0, 100, 0.3f, 0.2f});   // 15 frames
    data->SetConfig(Param::Outfielder_ReactionRate, {0, 100, 1.0f, 0.6f});  // 48 frames
    // True asks for the delay on a bunt. The shortstop has no least delay there and gets 0, while
    // the pitcher gets 20 in both cases instead of the shortstop's 15.
    EXPECT_EQ(fielder->GetReactionRate(true), 0);
    EXPECT_EQ(fielder->GetReactionRate(false), 15);
    As(RoleType::Pitcher);
    EXPECT_EQ(fielder->GetReactionRate(true), 20);
    EXPECT_EQ(fielder->GetReactionRate(false), 20);
    As(RoleType::Catcher);
    EXPECT_EQ(fielder->GetReactionRate(true), 44);
    As(RoleType::Center);
    EXPECT_EQ(fielder->ReactionRate(), 48);
    // Outside the record's ends the delay holds at the nearer end.
    player->SetDefense(200);
    // Held at ability 100: 0.6 s * 60 = 36.
    EXPECT_EQ(fielder->ReactionRate(), 36);

    player->SetDefense(50);
    data->SetConfig(Param::Outfielder_ThrowReactionRate, {0, 100, -0.48f, -1.0f});  // -0.74 s
    // Rounding up moves a negative number toward zero: -0.74 * 60 = -44.4 becomes -44, not -45.
    // The getter below then gives 0 rather than a negative wait.
    EXPECT_EQ(fielder->ThrowReactionRate(), -44);
    EXPECT_EQ(fielder->GetThrowReactionRate(), 0);
}

TEST_F(FielderAbilityTest, TheArmAddsTheRecordsOffsetToThePlayersThrowing) {
    // The fifth value, 10, is added to the ability first: 50 becomes 60, and 20 + 0.6 * 20 = 32.
    // An ability of 95 becomes 105 and is held at 40.
    data->SetConfig(Param::Defense_ThrowForce, {0, 100, 20, 40, 10});
    player->SetThrowing(50);
    EXPECT_FLOAT_EQ(fielder->Throwing(), 32);  // evaluated at 60
    player->SetThrowing(95);
    EXPECT_FLOAT_EQ(fielder->Throwing(), 40);
}

TEST_F(FielderAbilityTest, DivingAndJumpingTriesHoldOnlyInsideTheirRanges) {
    data->SetConfig(Param::Defense_DivingCatchExecRateBase, {0, 100, 0.2f, 0.6f});  // 0.4 at aptitude 50
    data->SetConfig(Param::Defense_DivingCatchExecRate, {0.05f});
    const float divingMin = CharacterDefine::CatchableHorizontalDistanceByDivingMin();
    const float divingMax = CharacterDefine::CatchableHorizontalDistanceByDivingMax();
    EXPECT_FLOAT_EQ(divingMin, 1.5f);
    EXPECT_FLOAT_EQ(divingMax, 2.5f);
    EXPECT_EQ(fielder->GetDivingCatchExecRate(divingMin - 0.01f), 0);
    // Base 0.4 plus the flat 0.05. Both ends of the range belong to it, and a hundredth beyond
    // either end gives 0.
    EXPECT_FLOAT_EQ(fielder->GetDivingCatchExecRate(divingMin), 0.45f);
    EXPECT_FLOAT_EQ(fielder->GetDivingCatchExecRate(divingMax), 0.45f);
    EXPECT_EQ(fielder->GetDivingCatchExecRate(divingMax + 0.01f), 0);
    // Jumps use the same two rows as dives, with height in place of distance.
    EXPECT_FLOAT_EQ(fielder->GetJumpingCatchExecRate(CharacterDefine::CatchableHeight()), 0.45f);
    EXPECT_FLOAT_EQ(fielder->GetJumpingCatchExecRate(CharacterDefine::CatchableHeightByJump()), 0.45f);
    EXPECT_EQ(fielder->GetJumpingCatchExecRate(CharacterDefine::CatchableHeightByJump() + 0.01f), 0);
    EXPECT_EQ(fielder->GetJumpingCatchExecRate(CharacterDefine::CatchableHeight() - 0.01f), 0);
}

TEST_F(FielderAbilityTest, ErrorRatesFollowTheAptitudeLineAndTheDivesScaleByDistance) {
    data->SetConfig(Param::Defense_StopCatchErrorRateBase, {0, 100, 0.1f, 0.0f});
    data->SetConfig(Param::Defense_RunningCatchErrorRateBase, {0, 100, 0.3f, 0.1f});
    data->SetConfig(Param::Defense_DivingCatchErrorRateBase, {0, 100, 0.4f, 0.2f});  // 0.3 at aptitude 50
    data->SetConfig(Param::Defense_DivingCatchErrorRate, {1.0f, 2.0f});
    EXPECT_FLOAT_EQ(fielder->GetStopCatchErrorRate(), 0.05f);
    EXPECT_FLOAT_EQ(fielder->GetRunningCatchErrorRate(), 0.2f);
    // The line is not held inside its ends.
    player->SetDefense(150);
    // At 150 the line runs on: 0.1 - 1.5 * 0.1 = -0.05, so callers can receive a negative rate.
    EXPECT_FLOAT_EQ(fielder->GetStopCatchErrorRate(), -0.05f);
    // Back to the middle, since the dives below count on a base of 0.3.
    player->SetDefense(50);

    const float divingMin = CharacterDefine::CatchableHorizontalDistanceByDivingMin();
    EXPECT_FLOAT_EQ(fielder->GetDivingCatchErrorRate(divingMin), 0.3f);
    // The scale runs from 1 at the shortest dive to 2 at the longest. Half of the 1.0 between them
    // gives 1.5, and 0.3 * 1.5 = 0.45.
    EXPECT_FLOAT_EQ(fielder->GetDivingCatchErrorRate(divingMin + 0.5f), 0.45f);
    EXPECT_FLOAT_EQ(fielder->GetDivingCatchErrorRate(CharacterDefine::CatchableHorizontalDistanceByDivingMax()), 0.6f);
    // Every height a jump reaches uses the first scale alone.
    for (const float height : {CharacterDefine::CatchableHeight(), CharacterDefine::CatchableHeightByJump()}) {
        EXPECT_FLOAT_EQ(fielder->GetJumpingCatchErrorRate(height), 0.3f) << height;
    }
    // Only above the jump's reach does the scale grow; 0.25 higher it stands at 1.5.
    EXPECT_FLOAT_EQ(fielder->GetJumpingCatchErrorRate(CharacterDefine::CatchableHeightByJump() + 0.25f), 0.45f);
}

TEST_F(FielderAbilityTest, AFielderRunsSlowerThanHisRunnersSpeed) {
    data->SetConfig(Param::Runner_RunningSpeed, {0, 100, 5, 9});
    player->SetRunning(50);
    // The line gives 7 at ability 50, and a fielder runs at 0.7 of that, 4.9.
    EXPECT_FLOAT_EQ(fielder->RunningSpeed(), 7 * 0.7f);
}

}  // namespace
}  // namespace Korvex
