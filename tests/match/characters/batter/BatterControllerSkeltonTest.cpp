#include <cmath>
#include <set>

#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/ShareLocker.h"
#include "tests/match/characters/batter/BattingFixture.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

/// A batter at the plate with a bat from the match's locker, and the plate umpire.
class BatterControllerSkeltonTest : public BattingTest {
protected:
    BatterControllerSkeltonTest() {
        const Ref<InGameCharacterManager> characters =
            SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
        m_Umpire = SceneObject::Create("Umpire")->AddComponent<InGameUmpire>();
        m_Bat = SceneObject::Create("Bat")->AddComponent<DepthBat>();
        m_Batter = SceneObject::Create("Batter")->AddComponent<BatterControllerSkelton>();
        RunFrames(1);
        characters->ReplaceBatterForReplay(m_Batter);
        // The computer plays both sides: no state of the match director is asked for.
        InGameManager::SetPhase(InGamePhaseType::Watch);
        characters->Locker()->AddShareBat(SceneObject::Create("Spare")->AddComponent<DepthBat>());
        characters->Locker()->AddShareBat(m_Bat);
        characters->Locker()->AddShareBatterProtector(
            SceneObject::Create("Guards")->AddComponent<BatterProtectorControllerSkelton>());
        m_Batter->ResetBatting();
    }

    /// The computer batter's swing: the contact is asked for at once, with its place and timing chosen.
    void Swing(float depth, float timing) {
        m_Bat->depth = depth;
        m_Batter->ForceHitSetup(0.0f, 0.4f, timing);
        m_Batter->ExecSwing(true);
        m_Batter->OnBallTouchFromEventFromLogic(Vector2());
    }

    Ref<InGameUmpire> m_Umpire;
    Ref<DepthBat> m_Bat;
    Ref<BatterControllerSkelton> m_Batter;
};

TEST_F(BatterControllerSkeltonTest, ASwingOnTimeIsJudgedAFrameLaterAsAHit) {
    ASSERT_EQ(m_Batter->BatController(), m_Bat);
    EXPECT_TRUE(m_Batter->IsSetupSwing());
    EXPECT_EQ(m_Batter->LastSwingTiming(), 0);
    Swing(0.03f, 0.0f);
    RunFrames(1);
    EXPECT_FALSE(m_Batter->DoneHit());
    RunFrames(1);
    ASSERT_TRUE(m_Batter->DoneHit());
    EXPECT_EQ(m_Batter->LastHitResult(), BatHitResult::Hit);
    EXPECT_TRUE(m_Batter->IsPlayingHit());
    EXPECT_FALSE(m_Batter->IsSetupSwing());
    // A power of 0 reads rank G from its start: 4.2 x 6.9 m/s straight to centre field, less 15 % for a perfect pitch.
    EXPECT_FLOAT_EQ(m_Bat->HitPower(), 4.2f * 6.9f * 0.85f);
    EXPECT_GT(m_Batter->Force().z, 0.0f);
    EXPECT_NEAR(m_Batter->Force().x, 0.0f, 1e-4f);

    // A second request on the same pitch is ignored.
    m_Bat->depth = -0.55f;
    m_Batter->OnBallTouchFromEventFromLogic(Vector2());
    RunFrames(2);
    EXPECT_EQ(m_Batter->LastHitResult(), BatHitResult::Hit);
}

TEST_F(BatterControllerSkeltonTest, ASwingTooLateIsAStrike) {
    Swing(-0.55f, 0.0f);
    RunFrames(2);
    EXPECT_FALSE(m_Batter->DoneHit());
    EXPECT_EQ(m_Batter->LastHitResult(), BatHitResult::Miss);
    EXPECT_FALSE(m_Batter->LastJudgeSwingTimingSuccessForTutorial());
    EXPECT_EQ(m_Batter->Force(), Vector3());
    // The umpire counts the swing, so the pitch is a strike whatever its place; the user cannot swing again.
    EXPECT_TRUE(m_Umpire->IsBatterSwing());
    EXPECT_EQ(m_Umpire->GetLocalStrikeOrBall(), UmpireJudgeType::Strike);
    EXPECT_FALSE(m_Batter->IsSetupSwing());
    EXPECT_FALSE(m_Bat->IsHomingMode());
}

TEST_F(BatterControllerSkeltonTest, ASwingAfterTheCatchOrAfterTheCallIsNoHit) {
    // Caught before the judgement runs: a miss, and no swing is counted by this request.
    m_Bat->depth = 0.0f;
    m_Batter->OnBallTouchFromEventFromLogic(Vector2());
    m_Batter->OnEndPitching();
    RunFrames(2);
    EXPECT_FALSE(m_Batter->DoneHit());
    EXPECT_FALSE(m_Umpire->IsBatterSwing());
    EXPECT_EQ(m_Batter->LastSwingTiming(), 40);
    EXPECT_EQ(m_Batter->LastSwingTimingRawValue(), -1.0f);

    // Once the umpire has judged the pitch, the request is dropped.
    m_Batter->ResetBatting();
    m_Umpire->FinishJudge();
    m_Batter->OnBallTouchFromEventFromLogic(Vector2());
    RunFrames(2);
    EXPECT_TRUE(m_Batter->IsSetupSwing());
    EXPECT_FALSE(m_Umpire->IsBatterSwing());
}

TEST_F(BatterControllerSkeltonTest, ABuntGoesWhereItIsAimedAndAPowerfulOneHarder) {
    Settings().BuntMode = true;
    Settings().BuntDirection = 30.0f;
    m_Batter->BeginBunt();
    m_Bat->depth = 0.0f;
    m_Batter->ForceHitSetup(0.0f, 0.5f, 0.0f);
    m_Batter->OnBallTouchFromEventFromLogic(Vector2());
    RunFrames(2);
    ASSERT_TRUE(m_Batter->DoneHit());
    // 30 degrees off the line to centre field, toward first base: 90 - 30.
    const Vector3 force = m_Batter->Force();
    EXPECT_NEAR(std::atan2(force.z, force.x) * 57.29578f, 60.0f, 1e-3f);
    // The bunt's own power, 30 degrees off the ideal for the middle of the zone (12 % lost), and scaled by the
    // pitcher's perfect timing (0.9) alone.
    const float length = std::sqrt(force.x * force.x + force.y * force.y + force.z * force.z);
    EXPECT_NEAR(length, 1.2f * 6.9f * 0.75f * 0.88f * 0.9f, 1e-3f);
    EXPECT_FLOAT_EQ(m_Batter->PowerRate(), 1.0f);

    // A powerful bunt is 1.6 times harder. Without a body the first bat stays lent: the batter takes the spare.
    m_Batter->ResetBatting();
    ASSERT_TRUE(m_Batter->BatController());
    m_Umpire->StartToJudgeBatting();
    // The first one went foul: the next pitch's view takes him back off the runners, so he can run again.
    InGameCharacterManager::I()->RevertRunner();
    Settings().PowerfulMode = true;
    m_Batter->BeginBunt();
    m_Batter->ForceHitSetup(0.0f, 0.5f, 0.0f);
    m_Batter->OnBallTouchFromEventFromLogic(Vector2());
    RunFrames(2);
    EXPECT_FLOAT_EQ(m_Batter->PowerRate(), 1.6f);
}

TEST_F(BatterControllerSkeltonTest, ALeftHandedBatterPullsToRightFieldAndASwitchHitterFacesTheOtherHand) {
    const auto player = std::make_shared<PlayerInfo>(MakeCard(1, Baseball::Position::FIRST));
    player->SetBattingHands(Baseball::Hand::LEFT);
    m_Batter->Setup(player, RoleType::Batter, HomeAway::AWAY);
    // Without a body a bat stays lent after each pitch: one more for the second.
    InGameCharacterManager::I()->Locker()->AddShareBat(SceneObject::Create("Third")->AddComponent<DepthBat>());
    RunFrames(1);
    m_Batter->ResetBatting();
    ASSERT_TRUE(m_Batter->IsCurrentLeftHandBatting());

    Swing(0.4f, 0.6f);
    RunFrames(2);
    ASSERT_TRUE(m_Batter->DoneHit());
    const Vector3 early = m_Batter->Force();
    m_Batter->ResetBatting();
    m_Umpire->StartToJudgeBatting();
    InGameCharacterManager::I()->RevertRunner();
    Swing(-0.3f, -0.6f);
    RunFrames(2);
    ASSERT_TRUE(m_Batter->DoneHit());
    const Vector3 late = m_Batter->Force();
    // The right-handed directions mirrored: early 69 degrees, toward right field; late 111, toward left field.
    EXPECT_NEAR(std::atan2(early.z, early.x) * 57.29578f, 69.0f, 1e-3f);
    EXPECT_NEAR(std::atan2(late.z, late.x) * 57.29578f, 111.0f, 1e-3f);

    // With no left-handed pitcher on the mound a switch hitter bats left.
    player->SetBattingHands(Baseball::Hand::BOTH);
    m_Batter->ResetBatting();
    EXPECT_EQ(m_Batter->CurrentBattingHands(), Baseball::Hand::LEFT);
}

TEST_F(BatterControllerSkeltonTest, ALeftHandedBatterBuntsTowardTheSideHeAimsAt) {
    const auto player = std::make_shared<PlayerInfo>(MakeCard(1, Baseball::Position::FIRST));
    player->SetBattingHands(Baseball::Hand::LEFT);
    m_Batter->Setup(player, RoleType::Batter, HomeAway::AWAY);
    // Without a body a bat stays lent after each pitch: one more for the second.
    InGameCharacterManager::I()->Locker()->AddShareBat(SceneObject::Create("Third")->AddComponent<DepthBat>());
    RunFrames(1);
    m_Batter->ResetBatting();
    ASSERT_TRUE(m_Batter->IsCurrentLeftHandBatting());
    Settings().BuntMode = true;
    m_Bat->depth = 0.0f;
    // The aim is the field's, as the drag shows it, for either hand: toward third base (left field, at negative x)
    // for a negative direction, toward first for a positive one.
    for (const float aim : {-30.0f, 30.0f}) {
        if (aim > 0) {
            m_Batter->ResetBatting();
            m_Umpire->StartToJudgeBatting();
            InGameCharacterManager::I()->RevertRunner();
        }
        Settings().BuntDirection = aim;
        m_Batter->BeginBunt();
        m_Batter->ForceHitSetup(0.0f, 0.5f, 0.0f);
        m_Batter->OnBallTouchFromEventFromLogic(Vector2());
        RunFrames(2);
        ASSERT_TRUE(m_Batter->DoneHit()) << aim;
        const Vector3 force = m_Batter->Force();
        EXPECT_NEAR(std::atan2(force.z, force.x) * 57.29578f, 90.0f - aim, 1e-3f) << aim;
    }
}

TEST(BatterAddScoreCameraTest, TheCameraFollowsTheCelebrationAndThePitchersPlace) {
    EXPECT_EQ(BatterControllerSkelton::ChooseAddScoreCamera(3, false), 7);
    EXPECT_EQ(BatterControllerSkelton::ChooseAddScoreCamera(2, true), 6);
    struct Case {
        int staging;
        bool near;
        int highest;
    };
    for (const Case& c : {Case{1, false, 5}, Case{1, true, 3}, Case{0, false, 3}}) {
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw)
            seen.insert(BatterControllerSkelton::ChooseAddScoreCamera(c.staging, c.near));
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.staging << c.near;
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest);
    }
}

}  // namespace
}  // namespace Korvex::Testing
