/*
 * Checks the strike area's coordinate conversion, the limits of the aim, the swipe trail and the
 * result mark on a small object tree built in code. MakeArea creates the sprites, keeps them in
 * the fixture and hands them to the area, so that a test can call the area and then read the
 * sprites directly. The expected numbers follow from the 200 x 250 frame, whose half extents are
 * 100 and 125.
 */
#include <algorithm>

#include "engine/widgets/Sprite.h"
#include "src/match/input/pitching/UIOPitchingStrikeArea.h"
#include "tests/match/characters/batter/BattingFixture.h"

namespace Korvex {
namespace {

using Testing::SetDeclaredField;

class UIOPitchingStrikeAreaTest : public Testing::BattingTest {
protected:
    /// A strike area whose zone frame is 200 x 250 units, with an aim icon and three trail icons on the frame.
    Ref<UIOPitchingStrikeArea> MakeArea() {
        const Ref<SceneObject> root = SceneObject::Create("StrikeArea");
        // The root stays inactive until the fields below are filled in, so that activation finds
        // the frame and the icons in place.
        root->SetActive(false);
        frame = SceneObject::Create("Frame", root)->AddComponent<Engine::Sprite>();
        frame->SetSize(200, 250);
        icon = SceneObject::Create("Ball", frame->Object())->AddComponent<Engine::Sprite>();
        for (int i = 0; i < 3; ++i) {
            // The icons are appended to the fixture's list, so a second MakeArea in the same test
            // would leave six in it.
            trail.push_back(SceneObject::Create("Trail", frame->Object())->AddComponent<Engine::Sprite>());
        }
        const Ref<UIOPitchingStrikeArea> area = root->AddComponent<UIOPitchingStrikeArea>();
        // The fields are set by their declared names, so renaming a member of the area means
        // changing the string here.
        SetDeclaredField(*area, "m_PitcherStrikeArea", frame);
        SetDeclaredField(*area, "m_PitchingBallIcon", icon);
        SetDeclaredField(*area, "m_SwipeCursorIcons", trail);
        root->SetActive(true);
        return area;
    }

    Ref<Engine::Sprite> frame;
    Ref<Engine::Sprite> icon;
    std::vector<Ref<Engine::Sprite>> trail;
};

TEST_F(UIOPitchingStrikeAreaTest, RatesMirrorXInThePitchersFrameAndComeBackWhole) {
    const Ref<UIOPitchingStrikeArea> area = MakeArea();
    EXPECT_EQ(area->ConvertMitPositionRateToPos({1, 0}), Vector3(-100, 0, 0)) << "a rate of +1 sits at the left edge";
    for (const Vector3& local : {Vector3(30, -50, 0), Vector3(-100, 125, 0), Vector3(0, 0, 0)}) {
        EXPECT_EQ(area->ConvertMitPositionRateToPos(area->ConvertMitPisitonToRate(local, true)), local);
    }
    // The flag selects the mirrored frame: 50 / 100 gives 0.5 without it and -0.5 with it, while y
    // is 125 / 125 = 1 either way.
    EXPECT_EQ(area->ConvertMitPisitonToRate({50, 125, 0}, false), Vector2(0.5F, 1));
    EXPECT_EQ(area->ConvertMitPisitonToRate({50, 125, 0}, true), Vector2(-0.5F, 1));
}

TEST_F(UIOPitchingStrikeAreaTest, TheAimMayLeaveTheZoneByHalfOfItExceptInTheLesson) {
    const Ref<UIOPitchingStrikeArea> area = MakeArea();
    frame->Object().SetPosition({10, 20, 0});
    // The limits are 1.5 times the frame, 300 x 375, which lets the aim go 50 units past each
    // side. In the lesson they shrink to 0.8 of it, 160 x 200, and the aim stays inside the zone.
    Rect r = area->GetClippingRect();
    EXPECT_FLOAT_EQ(r.width, 300);
    EXPECT_FLOAT_EQ(r.height, 375);
    EXPECT_EQ(r.Center(), Vector2(10, 20));
    area->SetIsTutorialMode(true);
    r = area->GetClippingRect();
    EXPECT_FLOAT_EQ(r.width, 160);
    EXPECT_FLOAT_EQ(r.height, 200);
}

TEST_F(UIOPitchingStrikeAreaTest, TheTrailKeepsTheNewestPositionsAndDrawsTheNewestMostOpaque) {
    const Ref<UIOPitchingStrikeArea> area = MakeArea();
    area->ResetSwipeCursorPosition();  // one zero entry
    for (float x : {1.0F, 2.0F, 3.0F}) area->SetSwipeCursorPosition({x, 0, 0});
    // The first zero entry was overwritten: the slots hold 3, 1, 2 with the oldest (1) in slot 1.
    EXPECT_EQ(trail[1]->Object().LocalPosition().x, 1);
    // The oldest entry has the lowest depth and alpha and the newest the highest, whatever slot
    // each is in, so the order follows age and not the index.
    EXPECT_EQ(trail[1]->Depth(), 100);
    EXPECT_FLOAT_EQ(trail[1]->Alpha(), 0.4F);
    EXPECT_EQ(trail[0]->Object().LocalPosition().x, 3);
    EXPECT_EQ(trail[0]->Depth(), 102);
    EXPECT_FLOAT_EQ(trail[0]->Alpha(), 0.7F);
    area->SetDisplaySwipeCursor(false);
    for (const Ref<Engine::Sprite>& t : trail) EXPECT_FALSE(t->Object().ActiveSelf());
}

TEST_F(UIOPitchingStrikeAreaTest, ASwipeAnimationDrawsTheTrailTowardsItsTargetAndThenTakesItAway) {
    const Ref<UIOPitchingStrikeArea> area = MakeArea();
    area->ResetSwipeCursorPosition();
    area->PlaySwipeActionAnimation({1, 0, 0});
    RunSeconds(0.1F);
    float newest = 0;
    for (const Ref<Engine::Sprite>& t : trail) {
        EXPECT_TRUE(t->Object().ActiveSelf());
        // The newest position may be in any slot, so the furthest x among the icons is taken.
        newest = std::max(newest, t->Object().LocalPosition().x);
    }
    EXPECT_GT(newest, 0) << "the trail runs from the aim icon towards the target";
    EXPECT_LE(newest, 80);
    RunSeconds(0.2F);
    for (const Ref<Engine::Sprite>& t : trail) EXPECT_TRUE(t->Object().ActiveSelf()) << "it stands a moment";
    // Half a second after the start the trail is gone; at 0.3 s it was still standing.
    RunSeconds(0.2F);
    for (const Ref<Engine::Sprite>& t : trail) EXPECT_FALSE(t->Object().ActiveSelf());
}

TEST_F(UIOPitchingStrikeAreaTest, TheResultMarkIsPlacedOncePerPitch) {
    const Ref<UIOPitchingStrikeArea> area = MakeArea();
    const Ref<Engine::Sprite> mark = SceneObject::Create("Mark", frame->Object())->AddComponent<Engine::Sprite>();
    SetDeclaredField(*area, "m_PitchingCourseHitResultBallIcon", mark);
    area->DecideBallHitResultPosition({5, 6, 0});
    area->DecideBallHitResultPosition({50, 60, 0});
    // The mark stands one unit further in x than the position given, 5 to 6, and the second call
    // changed nothing. After ResetOnePlay a new position is accepted, and 50 becomes 51.
    EXPECT_EQ(area->PitchingCourseHitResultPosition(), Vector3(6, 6, 0));
    area->ResetOnePlay();
    area->DecideBallHitResultPosition({50, 60, 0});
    EXPECT_EQ(area->PitchingCourseHitResultPosition(), Vector3(51, 60, 0));
}

}  // namespace
}  // namespace Korvex
