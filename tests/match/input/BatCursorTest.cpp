/*
 * Checks the bat cursor's clamping, its measure of the ball's offset, its core scale and its auto
 * aim on objects built by hand. The fixture sets the configuration rows, makes the strike area,
 * the core with its collider and the ball, assigns the cursor's fields and then calls Setup. Each
 * test drives the cursor and compares the numbers it gives back.
 */
#include "engine/physics/Collider2D.h"
#include "engine/widgets/Sprite.h"
#include "src/match/input/BatCursor.h"
#include "tests/match/characters/batter/BattingFixture.h"

namespace Korvex {
namespace {

using Config = ConfigInfo::ConfigParameter;
using Testing::SetDeclaredField;

/// A bat cursor on a 300 x 200 strike area, with a normal core whose box is 100 x 40 world units, at the origin.
class BatCursorTest : public Testing::BattingTest {
protected:
    BatCursorTest() {
        AllowError("no atlas has the sprite");  // no atlas is loaded here
        // The scale runs from 0.8 at a meet of 20 to 1.3 at a meet of 80.
        SetConfig(Config::MeatLevel2Value, {20, 80, 0.8F, 1.3F});
        // Both ends of the meet range are 20, so there is no span to interpolate over; the scale
        // table expects 0.7 from this row for a meet of 90.
        SetConfig(Config::PowerfulMeatLevel2Value, {20, 20, 0.7F, 1.0F});
        const Ref<SceneObject> area = SceneObject::Create("StrikeArea");
        m_Area = area->AddComponent<Engine::Sprite>();
        m_Area->SetSize(300, 200);
        const Ref<SceneObject> root = SceneObject::Create("BatCursor");
        m_Manual = SceneObject::Create("Manual", root);
        const Ref<SceneObject> core = SceneObject::Create("NormalCore", m_Manual);
        m_CoreSprite = core->AddComponent<Engine::Sprite>();
        m_CoreSprite->SetSize(100, 40);
        m_Core = core->AddComponent<Engine::BoxCollider2D>();
        m_Core->SetSize({100, 40});
        m_Ball = SceneObject::Create("BallIcon");
        m_Cursor = root->AddComponent<BatCursor>();
        // The fields are filled by name, so renaming one in BatCursor breaks the fixture when it
        // runs, not when it compiles.
        SetDeclaredField(*m_Cursor, "m_StrikeArea", m_Area);
        SetDeclaredField(*m_Cursor, "m_ManualTarget", m_Manual);
        SetDeclaredField(*m_Cursor, "m_NormalCore", m_CoreSprite);
        m_Cursor->Setup();
    }

    Ref<Engine::Sprite> m_Area;
    Ref<SceneObject> m_Manual;
    Ref<Engine::Sprite> m_CoreSprite;
    Ref<Engine::BoxCollider2D> m_Core;
    Ref<SceneObject> m_Ball;
    Ref<BatCursor> m_Cursor;
};

TEST_F(BatCursorTest, TheCursorIsClampedToTheStrikeAreaAndMovesItsPart) {
    // Half of 300 x 200 is 150 x 100, so the far point lands on the area's corner.
    m_Cursor->SetCursorPosition(Vector2(1000, -1000));
    EXPECT_EQ(m_Cursor->GetCursorPosition(), Vector2(150, -100));
    EXPECT_EQ(m_Manual->LocalPosition(), Vector3(150, -100, 0));
    // The overload with two floats takes rates of the half size, not units: -0.5 x 150 = -75 and
    // 0.5 x 100 = 50.
    m_Cursor->SetCursorPosition(-0.5F, 0.5F);
    EXPECT_EQ(m_Cursor->GetCursorPosition(), Vector2(-75, 50));
    EXPECT_EQ(m_Cursor->MyBatCoreCollider(), m_Core);
}

TEST_F(BatCursorTest, TheBallsOffsetFromTheCoreIsARateOfItsHalfSizeAndZeroWhenTheCastMeetsNothing) {
    m_Cursor->SetCursorPosition(Vector2(0, 0));
    // The core's half size is 50 x 20, so the offset is 30 / 50 = 0.6 and 10 / 20 = 0.5.
    m_Ball->SetPosition({30, 10, 0});
    EXPECT_EQ(m_Cursor->GetBallIconSubRate(m_Ball), Vector3(0.6F, 0.5F, 0));
    // The raw rates would be 10 and -15; each axis is held within -1 to 1.
    m_Ball->SetPosition({500, -300, 0});
    EXPECT_EQ(m_Cursor->GetBallIconSubRate(m_Ball), Vector3(1, -1, 0));

    // With no collider on the line the offset reads as a perfect hit, however far the ball is.
    m_Core->SetEnabled(false);
    EXPECT_EQ(m_Cursor->GetBallIconSubRate(m_Ball), Vector3(0, 0, 0));
}

struct MeetCase {
    float meet;
    bool powerful;
    float scale;
};

TEST_F(BatCursorTest, TheCoreScaleFollowsTheMeetBetweenTheTablesEnds) {
    // A meet of 50 is halfway from 20 to 80 and gives 0.8 + 0.5 x 0.5 = 1.05. Values of 0 and 120
    // lie outside the table and take its nearer end.
    for (const MeetCase& c : {MeetCase{20, false, 0.8F}, MeetCase{0, false, 0.8F}, MeetCase{50, false, 1.05F},
                              MeetCase{80, false, 1.3F}, MeetCase{120, false, 1.3F}, MeetCase{90, true, 0.7F}}) {
        EXPECT_FLOAT_EQ(m_Cursor->GetMeetSize(c.meet, c.powerful), c.scale) << c.meet << " " << c.powerful;
    }
}

TEST_F(BatCursorTest, AutoAimHalvesTheGapEachFrameOnlyBetweenTheRadiusAndTheReach) {
    SetConfig(Config::Batting_AutoAimSettings, {0.5F, 0.5F});
    // The fixture's Setup ran before this row was set, so it is run again.
    m_Cursor->Setup();
    m_Cursor->SetCursorPosition(Vector2(0, 0));
    m_Cursor->ApplyAutoAim({10, 0}, 16, 0);
    EXPECT_FALSE(m_Cursor->IsValidAutoAim());  // inside the ball's radius
    m_Cursor->ApplyAutoAim({400, 0}, 16, 0);
    EXPECT_FALSE(m_Cursor->IsValidAutoAim());  // beyond the reach
    m_Cursor->ApplyAutoAim({64, 0}, 16, 0);
    ASSERT_TRUE(m_Cursor->IsValidAutoAim());
    // The gap to the ball at 64 shrinks from 64 to 32, 16 and 8, one halving per frame.
    for (const float x : {32.0F, 48.0F, 56.0F}) {
        RunFrames(1);
        EXPECT_FLOAT_EQ(m_Cursor->GetCursorPosition().x, x);
    }
}

}  // namespace
}  // namespace Korvex
