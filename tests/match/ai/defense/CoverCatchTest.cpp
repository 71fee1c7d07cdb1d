#include "engine/physics/Body.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/defense/cover/StateDefenseBaseCoverWaitForPass.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "tests/match/ball/BallFixtures.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using Receiver = StateDefenseBaseCoverWaitForPass;

/// A thrown ball over a flat ground, as the field's ball, and the point where a cover man waits for it.
class CoverCatchTest : public EngineTest {
protected:
    CoverCatchTest() {
        BallFixtures::PlaceGround(0.4f);
        const Ref<SceneObject> object = SceneObject::Create("BattingBall");
        const float d = BallFixtures::kBallDiameter;
        object->SetLocalScale(Vector3(d, d, d));
        object->AddComponent<Engine::Body>();
        m_Ball = object->AddComponent<BattingBallBehaviour>();
        m_Ball->SetBalls(BallFixtures::MakeSimulator("ball"), BallFixtures::MakeSimulator("dryRunBall"));
        SceneObject::Create("Field")->AddComponent<InGameFieldManager>()->SetBall(m_Ball);
        RunFrames(1);
        m_Ball->OnSpawn();
        m_Ball->OnStartSupervised();
        m_Ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 10, 25), false, false);
        m_Ball->OnCatch(nullptr);
    }

    void ThrowFrom(const Vector3& release, const Vector3& velocity) { m_Ball->Throw(release, velocity, false); }

    Ref<BattingBallBehaviour> m_Ball;
    const float m_Reach = CharacterDefine::CatchableHorizontalDistance();
    const float m_Height = CharacterDefine::CatchableHeightByJump();
};

TEST_F(CoverCatchTest, AThrowChestHighIsCaughtWhereItEntersTheReachAroundTheBase) {
    const Vector3 base(0, 0, 20);
    ThrowFrom(Vector3(0, 1.8f, 0), Vector3(0, 1.0f, 30.0f));
    Vector3 point;
    int frame = 0;
    ASSERT_TRUE(Receiver::CheckCanCatch(point, frame, m_Reach, m_Height, base));
    // The crossing lies on the rim of the reach, on the thrower's side, at the ball's height there.
    EXPECT_NEAR(InGameExtension::HorizontalLength(point, base), m_Reach, 1e-3f);
    EXPECT_LT(point.z, base.z);
    EXPECT_LE(point.y, m_Height);
    // The frame is the first whose ball has reached the rim: the ball is there then, and was short of it before.
    EXPECT_GE(m_Ball->GetFuturePosition(frame).z, base.z - m_Reach);
    EXPECT_LT(m_Ball->GetFuturePosition(frame - 1).z, base.z - m_Reach);
}

TEST_F(CoverCatchTest, AThrowThatRisesOverTheReachIsTakenOnItsWayDownOrNotAtAll) {
    // A lob that climbs far above any glove; the base lies where it has come down within reach again.
    ThrowFrom(Vector3(0, 1.8f, 0), Vector3(0, 14.0f, 9.0f));
    int down = 1;
    while (down < 1000 &&
           (m_Ball->GetFutureVelocity(down).y > 0.0f || m_Ball->GetFuturePosition(down).y > m_Height - 0.3f)) {
        ++down;
    }
    const Vector3 near = InGameExtension::Horizontal(m_Ball->GetFuturePosition(down));
    Vector3 point;
    int frame = 0;
    ASSERT_TRUE(Receiver::CheckCanCatch(point, frame, m_Reach, m_Height, near));
    EXPECT_LE(point.y, m_Height);
    EXPECT_LT(m_Ball->GetFutureVelocity(frame).y, 0.0f);

    // A base that the lob passes high on its way up: no catch there.
    const Vector3 passed = InGameExtension::Horizontal(m_Ball->GetFuturePosition(20));
    ASSERT_GT(m_Ball->GetFuturePosition(20).y, m_Height);
    EXPECT_FALSE(Receiver::CheckCanCatch(point, frame, m_Reach, m_Height, passed));
    // Without a height limit the same ball is taken on its way up.
    EXPECT_TRUE(Receiver::CheckCanCatch(point, frame, m_Reach, 1e9f, passed));
    EXPECT_GT(m_Ball->GetFutureVelocity(frame).y, 0.0f);
}

TEST_F(CoverCatchTest, AThrowWideOfTheBaseIsNotCaught) {
    ThrowFrom(Vector3(0, 1.8f, 0), Vector3(3.0f, 1.0f, 30.0f));
    Vector3 point;
    int frame = 0;
    EXPECT_FALSE(Receiver::CheckCanCatch(point, frame, m_Reach, m_Height, Vector3(0, 0, 20)));
    // The wider reach of a force out takes it.
    EXPECT_TRUE(Receiver::CheckCanCatch(point, frame, 3.0f, m_Height, Vector3(0, 0, 20)));
}

}  // namespace
}  // namespace Testing
