/*
 * Checks which hand holds the ball that a pitcher shows before his delivery, and that this ball is
 * lent from a pool and given back. SetUp fills the pools before the shot manager is added, since
 * the manager's balls come from them. Each pitcher gets both arms and a card with his pitching
 * hand, from which the hand for the pitched ball and the one for the presentation ball follow. The
 * test attaches the ball twice, takes it back and removes the pitcher before the next hand's turn.
 */
#include "src/data/teams/PlayerInfo.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "tests/match/characters/PitcherFixture.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

/// A pitcher with both arms, and the pools and shot manager that lend him the presentation ball.
class PitcherPresentationTest : public Testing::PitcherFixture {
protected:
    void SetUp() override {
        PitcherFixture::SetUp();
        const Ref<PoolManager> pools = SceneObject::Create("Pools")->AddComponent<PoolManager>();
        for (const char* name : {"PitchingBall", "BattingBall", "EventBall"}) {
            PoolManager::Pool& pool = pools->PoolList.emplace_back();
            pool.name = name;
            pool.templateName = std::string("Prefabs/InGame/") + name;
            pool.max = 2;
        }
        // Runs after the list is complete, as the pools are set up from its entries; the name
        // EventBall, for one, leads to the template Prefabs/InGame/EventBall.
        pools->Setup();
        m_Shot = m_Managers->AddComponent<InGameBallShotManager>();
        RunFrames(2);
    }

    Ref<PitcherControllerSkelton> MakeArmedPitcher(Baseball::Hand hand) {
        const Ref<SceneObject> object = SceneObject::Create("Pitcher");
        object->SetActive(false);
        const Ref<SceneObject> hips = SceneObject::Create("Hips", object);
        for (const char* side : {"Right", "Left"}) {
            Ref<SceneObject> bone = hips;
            for (const std::string& name :
                 {std::string("Spine"), std::string("Spine1"), std::string("Spine2"), std::string(side) + "Shoulder",
                  std::string(side) + "Arm", std::string(side) + "ForeArm", std::string(side) + "Hand"}) {
                // Both arms hang from one spine. The right side's pass creates Spine to Spine2,
                // and the left side's pass finds them again and adds only its own bones from
                // LeftShoulder on; without the lookup there would be two spines.
                const Ref<SceneObject> child = bone->Find(name);
                bone = child ? child : SceneObject::Create(name, bone);
            }
        }
        object->AddComponent<Engine::Animator>()->SetController(Testing::MakePitchingController(17, 1.2f));
        m_Avatar = object->AddComponent<PitcherAvatarSkelton>();
        const Ref<PitcherControllerSkelton> pitcher = object->AddComponent<PitcherControllerSkelton>();
        object->SetActive(true);
        pitcher->ConnectAvatar(m_Avatar);
        CardPtr card = Testing::MakeCard(9, Baseball::Position::STARTER_1);
        // The hand is written to the card before Setup hands the player to the pitcher.
        card->c->pitchingHand = hand;
        pitcher->Setup(std::make_shared<PlayerInfo>(card), RoleType::Pitcher, HomeAway::HOME);
        RunFrames(1);
        return pitcher;
    }

    Ref<InGameBallShotManager> m_Shot;
};

TEST_F(PitcherPresentationTest, ThePresentationBallGoesToTheFreeHandOnceAndBackToThePool) {
    struct Case {
        Baseball::Hand hand;
        KorvexBodyBones presentation;
        KorvexBodyBones pitched;
    };
    // A switch pitcher throws his pitch from the left hand but shows the ball in his right.
    for (const Case c : {Case{Baseball::Hand::RIGHT, KorvexBodyBones::RightBall, KorvexBodyBones::RightBall},
                         Case{Baseball::Hand::LEFT, KorvexBodyBones::LeftBall, KorvexBodyBones::LeftBall},
                         Case{Baseball::Hand::BOTH, KorvexBodyBones::RightBall, KorvexBodyBones::LeftBall}}) {
        const Ref<PitcherControllerSkelton> pitcher = MakeArmedPitcher(c.hand);
        // The reset already puts the pitched ball into the hand that will throw it, so the two
        // balls can be compared by their parent bones.
        pitcher->ResetPitching();
        ASSERT_TRUE(m_Shot->Ballet()) << EnumName(c.hand);
        EXPECT_EQ(m_Shot->Ballet()->Parent().Get(), m_Avatar->GetBone(c.pitched).Get()) << EnumName(c.hand);

        pitcher->PitcherEventBallAttach_Wrapper();
        const Ref<SceneObject> ball = m_Shot->EventBall();
        ASSERT_TRUE(ball) << EnumName(c.hand);
        EXPECT_EQ(ball->Parent().Get(), m_Avatar->GetBone(c.presentation).Get()) << EnumName(c.hand);
        // A second request while he holds the ball keeps the same one and takes no other from the
        // pool.
        pitcher->PitcherEventBallAttach_Wrapper();
        EXPECT_EQ(m_Shot->EventBall().Get(), ball.Get());

        pitcher->PitcherEventBallRevert();
        EXPECT_FALSE(m_Shot->EventBall());
        // The local reference outlives the manager's own, so the pool can still be asked about
        // this very ball.
        EXPECT_FALSE(PoolManager::I()->IsSpawned(ball));
        // The next round builds another pitcher, so this one goes first, with a frame for the
        // removal to take effect.
        Destroy(Ref<SceneObject>(pitcher->Object()));
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Korvex
