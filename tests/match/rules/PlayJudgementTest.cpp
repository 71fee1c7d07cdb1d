/*
 * Checks how a batted ball is classified and when the umpire lets a play go on or ends it. Launch
 * and FallPoint turn angles into the vectors that the game code reads, and Aggregate feeds both to
 * the umpire from one angle, so flight and landing point agree. The property tests call
 * CharacterDefine directly and need no scene. The others run on the managers that RulesFixture
 * sets up, and PutBallInPlay adds a ball for the tests that need one on the field.
 */
#include <cmath>

#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/rules/InGameFieldManager.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Property = BattedBallProperty;

constexpr float RadiansPerDegree = 3.14159265f / 180.0f;

/// A launch velocity `speed` along the ground at `theta` degrees off the centre line (first-base side positive),
/// rising at `phi` degrees.
Vector3 Launch(float theta, float phi, float hSpeed) {
    // The speed given is the horizontal part alone and the rise comes on top of it: hSpeed 5 at
    // phi 60 gives a vertical speed of 5 * tan 60, about 8.66, and a full speed of 10.
    return {hSpeed * std::sin(theta * RadiansPerDegree), hSpeed * std::tan(phi * RadiansPerDegree),
            hSpeed * std::cos(theta * RadiansPerDegree)};
}

/// The point `distance` metres from home at `theta` degrees.
Vector3 FallPoint(float theta, float distance) {
    // Beyond 90 degrees the cosine turns negative and the point lies behind home: theta 120 at 3
    // metres gives x 2.6 and z -1.5.
    return {distance * std::sin(theta * RadiansPerDegree), 0, distance * std::cos(theta * RadiansPerDegree)};
}

struct PropertyCase {
    const char* name;
    // One theta serves both the launch and the landing point, and theta and phi are also the
    // values expected back from the calculation.
    float theta, phi, hSpeed, distance, maxHeight;
    bool rightHanded, bunt;
    Property expected;
};

TEST(BattedBallPropertyTest, ABattedBallIsNamedByTheFirstRowItPasses) {
    const PropertyCase cases[] = {
        {"slow ball back to the pitcher", 0, 5, 25, 30, 1, true, false, Property::ComeBacker},
        {"fast ball back to the pitcher, tested before the centre", 0, 5, 35, 30, 1, true, false, Property::ComeBacker},
        {"pop-up in front of the plate", 0, 60, 5, 3, 4, true, false, Property::FlyInfield},
        {"right-handed batter to the left side", -30, 5, 25, 30, 1, true, false, Property::Pull},
        {"left-handed batter to the left side", -30, 5, 25, 30, 1, false, false, Property::Push},
        {"bunt popped up", 0, 50, 3, 5, 3, true, true, Property::None},
        {"bunt rolling up the first-base line", 35, 5, 3, 8, 0.5f, true, true, Property::BuntGoodRight},
        {"pop-up behind the first-base side", 120, 60, 5, 3, 4, true, false, Property::FoulRightBack},
        {"high fly behind the catcher", 170, 60, 2, 3, 10, true, false, Property::FoulRightBack},
        {"deep drive over centre", 2, 30, 40, 140, 30, true, false, Property::CenterHomerun},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        float theta = 0;
        float phi = 0;
        const Property property =
            CharacterDefine::CalcBattedBallProperty(Launch(c.theta, c.phi, c.hSpeed), FallPoint(c.theta, c.distance),
                                                    c.maxHeight, c.rightHanded, c.bunt, theta, phi);
        EXPECT_EQ(property, c.expected);
        // The angles are worked back from the velocity in float arithmetic, so they are compared
        // within a hundredth of a degree and not for equality.
        EXPECT_NEAR(theta, c.theta, 0.01f);
        EXPECT_NEAR(phi, c.phi, 0.01f);
    }
}

TEST(BattedBallPropertyTest, TheCatchersFoulFlyRangeRunsThroughTheBack) {
    // No earlier row takes a ball hit backwards, so the wrapped range names it.
    const CharacterDefine::BattedBallPropertyConditions& catcher =
        CharacterDefine::BattedBallPropertyConditionsTable()[static_cast<int>(Property::FoulFlyCatcher)];
    // A plain range from low to high that held both -60 and 179 would hold 0 too, so these three
    // answers together need a range that passes through 180.
    EXPECT_TRUE(catcher.Test(179, 3, 60, 1, 5, false));
    EXPECT_TRUE(catcher.Test(-60, 3, 60, 1, 5, false));
    EXPECT_FALSE(catcher.Test(0, 3, 60, 1, 5, false));
}

class PlayJudgementTest : public Testing::RulesFixture {
protected:
    void Aggregate(float theta, float phi, float hSpeed, float distance, float maxHeight) {
        // Each ball is judged as a new play, so that flags raised by the ball before it do not
        // decide the next check.
        m_Umpire->ResetOnePlay();
        m_Umpire->AggregateBattedBallProperty(Launch(theta, phi, hSpeed), FallPoint(theta, distance), maxHeight);
    }

    Ref<BattingBallBehaviour> PutBallInPlay() {
        const Ref<InGameFieldManager> field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
        const Ref<BattingBallBehaviour> ball = SceneObject::Create("BattingBall")->AddComponent<BattingBallBehaviour>();
        // The ball is handed to the field manager only; the tests never pass it to the umpire.
        field->SetBall(ball);
        return ball;
    }
};

TEST_F(PlayJudgementTest, TheUmpireReadsTheBattedBallFromItsLaunch) {
    // More than 47 degrees off the centre line is foul-like, whichever side.
    Aggregate(50, 20, 25, 40, 10);
    EXPECT_TRUE(m_Umpire->IsFoulLike);
    Aggregate(-50, 20, 25, 40, 10);
    EXPECT_TRUE(m_Umpire->IsFoulLike);
    Aggregate(45, 20, 25, 40, 10);
    EXPECT_FALSE(m_Umpire->IsFoulLike);

    // A hard, flat ball is a liner and a nice shot; a slower one is neither.
    Aggregate(10, 5, 35, 60, 3);
    EXPECT_TRUE(m_Umpire->IsLiner);
    EXPECT_TRUE(m_Umpire->IsNiceShot);
    EXPECT_FALSE(m_Umpire->IsFly);
    EXPECT_TRUE(m_Umpire->IsBreakInfield());
    // Only the horizontal speed differs from the ball above, 21 against 35, so speed alone turns
    // both flags off.
    Aggregate(10, 5, 21, 60, 3);
    EXPECT_FALSE(m_Umpire->IsLiner);
    EXPECT_FALSE(m_Umpire->IsNiceShot);

    // Hit downward: a grounder, and a short one when it lands within five metres.
    Aggregate(20, -10, 10, 4, 0);
    EXPECT_TRUE(m_Umpire->IsGrounder());
    EXPECT_TRUE(m_Umpire->IsLastHitIsGoro());
    Aggregate(20, -10, 10, 6, 0);
    EXPECT_TRUE(m_Umpire->IsGrounder());
    EXPECT_FALSE(m_Umpire->IsLastHitIsGoro());

    // A home run straight over the back screen.
    Aggregate(1, 35, 35, 140, 40);
    EXPECT_EQ(m_Umpire->BattedBallProperty(), Property::CenterHomerun);
    EXPECT_TRUE(m_Umpire->IsFly);
    EXPECT_TRUE(m_Umpire->IsBackScreen);
    Aggregate(10, 35, 35, 140, 40);
    EXPECT_FALSE(m_Umpire->IsBackScreen);
}

TEST_F(PlayJudgementTest, TheFairWatchStartsOnlyForABallLandingNearALine) {
    const Ref<BattingBallBehaviour> ball = PutBallInPlay();
    struct Case {
        float theta;
        bool watched;
    } cases[] = {{0, false}, {39, false}, {41, true}, {-41, true}, {60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theta);
        m_Umpire->ResetOnePlay();
        ball->SetVelocity(Vector3(), Launch(c.theta, 20, 30));
        // Writes the landing point through the const reference, so that the case chooses it and
        // not a flight calculation. This comes after SetVelocity, so nothing that call may store
        // there replaces it before OnImpact.
        const_cast<Vector3&>(ball->PredictionFallPoint()) = FallPoint(c.theta, 60);
        m_Umpire->OnImpact();
        EXPECT_EQ(m_Umpire->IsNeedToJudgeFair, c.watched);
    }
}

TEST_F(PlayJudgementTest, ThePlayGoesOnUntilTheBallIsCaughtUnlessTheGameIsWon) {
    const Ref<BattingBallBehaviour> ball = PutBallInPlay();
    EXPECT_FALSE(m_Umpire->JudgePlayNext());
    EXPECT_FALSE(m_Umpire->ThinkFlyEnd());
    // This answer runs opposite to the two above: true means keep waiting, and it turns false once
    // the play may end.
    EXPECT_TRUE(m_Umpire->ThinkStopNextWaiting());

    // The run that ends the game ends the play with the ball still loose.
    m_Book->SetInningParamters(1, false);
    m_Book->AddTemporaryScore(0);
    m_Umpire->OnWalkOff();
    EXPECT_FALSE(m_Umpire->ThinkStopNextWaiting());

    m_Umpire->ResetOnePlay();
    ball->OnCatch(SceneObject::Create("Fielder"));
    EXPECT_TRUE(m_Umpire->JudgePlayNext());
    EXPECT_TRUE(m_Umpire->ThinkFlyEnd());
    EXPECT_FALSE(m_Umpire->ThinkStopNextWaiting());
}

}  // namespace
}  // namespace Korvex
