#include "engine/animation/Animator.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/ShareLocker.h"
#include "tests/match/characters/batter/BattingFixture.h"
#include "tests/pack/GeneratedControllers.h"

namespace Korvex::Testing {
namespace {

using Anim = GameCharacterAvatar::CommonAnimationType;

/// A batter with his body on the players' generated animation controller, and the plate umpire.
class BatterAvatarSkeltonTest : public BattingTest {
protected:
    BatterAvatarSkeltonTest() {
        const Ref<InGameCharacterManager> characters =
            SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
        characters->Locker()->AddShareBat(SceneObject::Create("Bat")->AddComponent<DepthBat>());
        characters->Locker()->AddShareBatterProtector(
            SceneObject::Create("Guards")->AddComponent<BatterProtectorControllerSkelton>());
        m_Umpire = SceneObject::Create("Umpire")->AddComponent<InGameUmpire>();
        const Ref<SceneObject> body = SceneObject::Create("Batter");
        m_Animator = body->AddComponent<Engine::Animator>();
        m_Animator->SetController(::Testing::GeneratedController("player"));
        m_Avatar = body->AddComponent<BatterAvatarSkelton>();
        m_Batter = body->AddComponent<BatterControllerSkelton>();
        RunFrames(1);
        InGameManager::SetPhase(InGamePhaseType::Watch);
        m_Batter->ResetBatting();
        RunFrames(1);
    }

    Ref<InGameUmpire> m_Umpire;
    Ref<Engine::Animator> m_Animator;
    Ref<BatterAvatarSkelton> m_Avatar;
    Ref<BatterControllerSkelton> m_Batter;
};

TEST_F(BatterAvatarSkeltonTest, TheSwingPlaysFromThePoseAndClosesItselfWithItsEvent) {
    ASSERT_TRUE(m_Animator->Controller());
    EXPECT_TRUE(m_Avatar->IsPlaying(Anim::BatterIdle));
    EXPECT_TRUE(m_Batter->IsSwingable());
    EXPECT_FALSE(m_Avatar->IsPlaying(Anim::Look));

    m_Avatar->PlayAnimation(Anim::Step);
    EXPECT_TRUE(RunUntil([&] { return m_Avatar->IsPlaying(Anim::Step); }, 0.5f));

    m_Batter->ReqSwing();
    EXPECT_TRUE(m_Umpire->IsBatterSwing());
    EXPECT_TRUE(RunUntil([&] { return m_Batter->IsSwinging(); }, 1.0f));
    EXPECT_TRUE(m_Batter->IsSwingable());
    // Its end event gives the batter back his readiness and takes the swing trigger away.
    EXPECT_TRUE(RunUntil([&] { return !m_Batter->IsSwinging(); }, 2.0f));
    EXPECT_TRUE(m_Batter->IsSetupBatting());
    EXPECT_TRUE(m_Avatar->IsPlaying(Anim::BatterIdle));

    // A second swing after the umpire has counted one is refused.
    m_Batter->ReqSwing();
    RunFrames(10);
    EXPECT_FALSE(m_Batter->IsSwinging());
}

TEST_F(BatterAvatarSkeltonTest, TheSwingBlendIsMirroredForABatterNotRegisteredRight) {
    // Without a registered hand the batter counts as not right-handed: the across value is mirrored.
    m_Avatar->SetSwingParameter(0.4f, -0.2f);
    EXPECT_FLOAT_EQ(m_Animator->GetFloat(BatterAvatarSkelton::ParamFlt_SwingX), -0.4f);
    EXPECT_FLOAT_EQ(m_Animator->GetFloat(BatterAvatarSkelton::ParamFlt_SwingY), -0.2f);
    // While the user pitches the mirror turns the other way.
    InGameManager::SetPhase(InGamePhaseType::Pitching);
    m_Avatar->SetSwingParameter(0.4f, -0.2f);
    EXPECT_FLOAT_EQ(m_Animator->GetFloat(BatterAvatarSkelton::ParamFlt_SwingX), 0.4f);
}

TEST_F(BatterAvatarSkeltonTest, ATakeIsChosenOnceFromTheCall) {
    // The batter swung, so the call is a strike; two strikes while the ball still flies would make it the third.
    m_Umpire->JdBatterSwing();
    m_Avatar->SetLookMotion();
    EXPECT_EQ(m_Animator->GetInt(BatterAvatarSkelton::ParamInt_LookType), 1);
    m_Avatar->SetAnimParamInt(BatterAvatarSkelton::ParamInt_LookType, 2);
    m_Avatar->SetLookMotion();
    EXPECT_EQ(m_Animator->GetInt(BatterAvatarSkelton::ParamInt_LookType), 2);
    EXPECT_TRUE(m_Avatar->CheckSwingEvents(0));
    EXPECT_FALSE(m_Avatar->CheckSwingEvents(0));
    m_Avatar->OnResetSwingFlag_Wrapper();
    EXPECT_TRUE(m_Avatar->CheckSwingEvents(0));
}

}  // namespace
}  // namespace Korvex::Testing
