#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/events/NormalGameEventHelper.h"
#include "tests/match/ball/BallFixtures.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

/// A batted ball played out over a flat ground, with the umpire's calls raised on the bus at each fixed step and
/// handled by the normal handlers: what the ball's flight decides reaches the count.
class FoulJudgementTest : public Testing::RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        for (const auto& [type, handler] : NormalGameEventHelper::Handlers()) m_Bus->SetEventCallback(type, handler);
        m_Field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
        BallFixtures::PlaceGround(0.4f);
        RunFrames(1);
    }

    /// Hits a ball from `start` at `launch` with the count at `strikes`, plays the whole flight and returns the count.
    std::string PlayOut(const Vector3& start, const Vector3& launch, int strikes) {
        m_Book->SetBallCountParameters(strikes, 0, 0);
        m_Book->ReserveBallCount();
        m_Umpire->ResetOnePlay();
        m_Umpire->StartToJudgeBatting();

        const Ref<SceneObject> object = SceneObject::Create("BattingBall");
        constexpr float kDiameter = BallFixtures::kBallDiameter;
        object->SetLocalScale(Vector3(kDiameter, kDiameter, kDiameter));
        object->AddComponent<Engine::Body>();
        const Ref<BattingBallBehaviour> ball = object->AddComponent<BattingBallBehaviour>();
        ball->SetBalls(BallFixtures::MakeSimulator("ball"), BallFixtures::MakeSimulator("dryRunBall"));
        m_Field->SetBall(ball);
        RunFrames(1);
        ball->OnSpawn();
        ball->OnStartSupervised();  // stepped here as the supervisor steps it: the ball, then the bus
        ball->Hit(start, launch, false, false);
        m_Foul = ball->IsScheduledToFoul();
        const int total = ball->GetBall()->GetTotalFrame();
        for (int frame = 0; frame < total + 2; ++frame) {
            ball->UpdateMe();
            m_Bus->UpdateMe();
        }
        m_Called = ball->IsCallFoul();
        DestroyImmediate(object);
        return Format("{0}-{1}", m_Book->Ball(), m_Book->Strike());
    }

    Ref<InGameFieldManager> m_Field;
    bool m_Foul = false;
    bool m_Called = false;
};

TEST_F(FoulJudgementTest, ABallThatLandsFoulIsCalledFoulAndCountsAStrikeBelowTwo) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 launch;
        int strikes;
        bool foul;
        std::string count;
    };
    const Vector3 plate(0, 1, 0.5f);
    const std::vector<Case> cases = {
        {"fly down the right side, outside the line", plate, {14, 12, 6}, 0, true, "0-1"},
        {"fly down the left side, outside the line", plate, {-14, 12, 6}, 1, true, "0-2"},
        {"a foul with two strikes leaves two", plate, {14, 12, 6}, 2, true, "0-2"},
        {"pop-up behind the plate", plate, {0, 14, -3}, 0, true, "0-1"},
        {"grounder that lands outside the first-base line", plate, {12, -2, 5}, 0, true, "0-1"},
        {"fly to centre", plate, {2, 12, 16}, 0, false, "0-0"},
        {"fly to left-centre, inside the line", plate, {-8, 12, 12}, 1, false, "0-1"},
        {"grounder up the middle", plate, {1, -2, 20}, 2, false, "0-2"},
        {"line drive just inside the third-base line", plate, {-13, 4, 14}, 0, false, "0-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayOut(c.start, c.launch, c.strikes), c.count);
        EXPECT_EQ(m_Foul, c.foul);
        EXPECT_EQ(m_Called, c.foul);
        EXPECT_EQ(m_Umpire->JudgeFoul, c.foul);
    }
}

}  // namespace
}  // namespace Korvex
