/*
 * Checks small decorative animations: sliding list rows, a swinging axis, a collected item's
 * flight, pulsing badges, cursors and frames, and a title belt. Each test places plain objects,
 * lets a set number of frames or seconds pass and reads positions, sizes or tweener settings.
 * Expectations are exact at rest and allow a margin in motion, where the value depends on the
 * frame it is read in. Components that read their fields on starting are configured while their
 * object is inactive.
 */
#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/tween/Tweeners.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

using SmallAnimationHelpersTest = ::Testing::EngineTest;

// A list of rows at x = 0, each 100 below the one before, all registered with one helper in that
// order, which is also the order in which they slide in.
struct Rows {
    std::vector<Ref<SceneObject>> objects;
    UIListAnimationHelper helper{3};

    explicit Rows(int count) {
        for (int i = 0; i < count; ++i) {
            objects.push_back(SceneObject::Create("Row"));
            objects.back()->SetLocalPosition({0, -100.0f * static_cast<float>(i), 0});
            helper.Add(objects.back());
        }
    }
    float X(int i) const { return objects[i]->LocalPosition().x; }
};

TEST_F(SmallAnimationHelpersTest, ListRowsSlideInOneAfterAnother) {
    Rows rows(3);
    EXPECT_FLOAT_EQ(rows.helper.Play(-500, UIListAnimationHelper::SpeedType::Fast), 0.2f);
    // Play moves every row to the starting x at once, even those whose slide begins later, and
    // leaves the height alone.
    EXPECT_EQ(rows.objects[2]->LocalPosition(), Vector3(-500, -200, 0));
    // Half way through the first row's slide; the others have not begun.
    RunSeconds(0.15f);
    EXPECT_NEAR(rows.X(0), -250, 30);
    EXPECT_EQ(rows.X(1), -500);
    EXPECT_EQ(rows.X(2), -500);
    RunSeconds(0.1f);
    EXPECT_EQ(rows.X(0), 0);
    // The last row is about half way 0.1 seconds after the first one was, so the rows overlap: a
    // row sets off before the previous one has arrived.
    EXPECT_NEAR(rows.X(2), -250, 30);
    RunSeconds(0.1f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows.X(i), 0) << i;
}

TEST_F(SmallAnimationHelpersTest, ClearingTheListStopsTheSlidesOnlyWhenAsked) {
    Rows kept(1);
    Rows stopped(1);
    kept.helper.Play(-500, UIListAnimationHelper::SpeedType::Normal);
    stopped.helper.Play(-500, UIListAnimationHelper::SpeedType::Normal);
    RunSeconds(0.3f);
    // Both helpers forget their rows, but only the second also stops the running slides. The first
    // row therefore still reaches 0, while the other stays where it was caught.
    kept.helper.Clear(false);
    stopped.helper.Clear(true);
    const float where = stopped.X(0);
    EXPECT_LT(where, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(kept.X(0), 0);
    EXPECT_EQ(stopped.X(0), where);
    EXPECT_TRUE(stopped.helper.Targets().empty());
}

TEST_F(SmallAnimationHelpersTest, AnAxisSwingsBetweenItsLimits) {
    // One start lies five degrees beyond the lower limit, one in the middle and one just short of
    // the upper limit, where the first turn comes almost at once.
    for (float start : {-20.0f, 0.0f, 14.9f}) {
        const Ref<SceneObject> object = SceneObject::Create("Flag");
        object->SetActive(false);
        const Ref<AxisAnimationHelper> axis = object->AddComponent<AxisAnimationHelper>();
        Testing::SetField(*axis, "angle", start);
        object->SetActive(true);
        // A random start up to five degrees beyond a limit comes back within a hundred frames.
        RunFrames(300);
        float lowest = axis->Angle();
        float highest = axis->Angle();
        // At the largest step of 0.15 the 30 degrees between the limits take 200 frames, so 2000
        // leave room for slower swings to reach both ends.
        for (int frame = 0; frame < 2000; ++frame) {
            RunFrames(1);
            lowest = std::min(lowest, axis->Angle());
            highest = std::max(highest, axis->Angle());
        }
        // It turns on the frame it reaches a limit, so it overshoots by less than one step of at most 0.15.
        EXPECT_GT(highest, 15 - 0.01f) << start;
        EXPECT_LT(highest, 15 + 0.15f + 1e-3f) << start;
        EXPECT_LT(lowest, -15 + 0.01f) << start;
        EXPECT_GT(lowest, -15 - 0.15f - 1e-3f) << start;
        object->SetActive(false);
    }
}

TEST_F(SmallAnimationHelpersTest, ACollectedItemRestsAtTheGoalAndIsThenDestroyed) {
    const Ref<SceneObject> item = SceneObject::Create("Coin");
    item->SetActive(false);
    const Ref<UICollectAnimation> flight = item->AddComponent<UICollectAnimation>();
    // Start and goal are both 100 from the origin, at a right angle, so an arc keeps that
    // distance. A straight line would not: a tenth of the way along, at (90, 10), it would be
    // about 90.6.
    flight->SetStartPos({100, 0, 0});
    flight->SetGoalPos({0, 100, 0});
    item->SetActive(true);
    RunFrames(1);
    EXPECT_GT(flight->Progress(), 0);
    EXPECT_LT(flight->Progress(), 0.1f);
    // On the arc from start to goal, not the straight line.
    EXPECT_NEAR(item->LocalPosition().Length(), 100, 1e-2f);
    // Progress runs on past 1 while the item rests at the goal.
    ASSERT_TRUE(RunUntil([&] { return flight->Progress() > 1; }));
    EXPECT_TRUE(Vector3::Distance(item->LocalPosition(), {0, 100, 0}) < 1e-3f);
    float last = flight->Progress();
    ASSERT_TRUE(RunUntil([&] {
        // Must come first: once the item is destroyed, its flight can no longer be asked for its
        // progress.
        if (!item) return true;
        last = flight->Progress();
        return false;
    }));
    // The last progress seen before the item vanished, so the rest at the goal lasts until 2 at
    // most.
    EXPECT_LE(last, 2);
}

TEST_F(SmallAnimationHelpersTest, BadgeAndCursorSetUpTheirTweeners) {
    const Ref<SceneObject> badge = SceneObject::Create("Badge");
    badge->AddComponent<BadgeAnimationHelper>();
    const Ref<Engine::ScaleTweener> scale = badge->GetComponent<Engine::ScaleTweener>();
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->from, Vector3(0.9f, 0.9f, 0.9f));
    EXPECT_EQ(scale->style, Engine::TweenStyle::PingPong);
    EXPECT_FLOAT_EQ(scale->duration, 0.5f);

    const Ref<SceneObject> cursor = SceneObject::Create("Cursor");
    cursor->AddComponent<Engine::Sprite>();
    cursor->AddComponent<CursorAnimationHelper>();
    const Ref<Engine::AlphaTweener> alpha = cursor->GetComponent<Engine::AlphaTweener>();
    ASSERT_TRUE(alpha);
    EXPECT_FLOAT_EQ(alpha->from, 0.3f);
    EXPECT_FLOAT_EQ(alpha->to, 1.0f);
    EXPECT_EQ(cursor->GetComponents<Engine::AlphaTweener>().size(), 1U);
    // Switching the object off and on must reuse the tweener and not add another.
    cursor->SetActive(false);
    cursor->SetActive(true);
    EXPECT_EQ(cursor->GetComponents<Engine::AlphaTweener>().size(), 1U);
}

TEST_F(SmallAnimationHelpersTest, ASelectionFrameBreathesByTenUnits) {
    const Ref<SceneObject> frame = SceneObject::Create("Frame");
    const Ref<Engine::Sprite> sprite = frame->AddComponent<Engine::Sprite>();
    sprite->SetSize(100, 40);
    frame->AddComponent<SelectFrameAnimationHelper>();
    // Both extremes start outside the possible range, so the first frame replaces them.
    int widest = 0;
    int narrowest = 1000;
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        widest = std::max(widest, sprite->Width());
        narrowest = std::min(narrowest, sprite->Width());
        // Width and height grow by the same number of units in each frame, so the frame does not
        // scale in proportion.
        EXPECT_EQ(sprite->Height() - 40, sprite->Width() - 100);
    }
    EXPECT_EQ(narrowest, 100);
    // One unit of slack, because the peak can fall between two frames.
    EXPECT_GE(widest, 109);
    EXPECT_LE(widest, 110);
}

TEST_F(SmallAnimationHelpersTest, ATitleBeltFliesInCallsItsSoundAndScrollsItsTexture) {
    const Ref<SceneObject> belt = SceneObject::Create("Belt");
    belt->SetActive(false);
    const Ref<Engine::TextureWidget> strip = belt->AddComponent<Engine::TextureWidget>();
    strip->SetMainTexture(std::make_shared<Engine::Texture>(50, 4));
    strip->SetSize(300, 40);
    const Ref<SceneObject> star = SceneObject::Create("Star", belt);
    const Ref<BeltHeaderAnimationHelper> helper = belt->AddComponent<BeltHeaderAnimationHelper>();
    Testing::SetField(*helper, "beltTexture", strip);
    Testing::SetField(*helper, "boundTrans", std::vector<Ref<SceneObject>>{star});
    belt->SetActive(true);

    int calls = 0;
    // The first argument is the height at which the belt flies in. The callback comes once,
    // between 0.1 and 0.2 seconds after the start.
    helper->Play(20, [&] { ++calls; });
    EXPECT_EQ(belt->LocalPosition(), Vector3(-1600, 20, 0));
    EXPECT_EQ(star->LocalScale(), Vector3(0, 0, 0));
    RunSeconds(0.1f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(calls, 1);
    RunSeconds(1.0f);
    // The belt comes to rest at the origin, so the height of 20 is given up as well, and the star
    // has grown from nothing to full size.
    EXPECT_TRUE(Vector3::Distance(belt->LocalPosition(), Vector3::Zero) < 1e-3f);
    EXPECT_TRUE(Vector3::Distance(star->LocalScale(), Vector3::One) < 1e-3f);

    // Twice the texture's width, a hundred units a second, and back once it has gone that far.
    helper->PlayUVAnimation();
    // Half a second takes 50 off the width of 300. After 59 frames about 98 are gone, just short
    // of the 100 at which it starts again, and three frames later the width is back near 300.
    RunFrames(30);
    EXPECT_NEAR(strip->Width(), 250, 1);
    RunFrames(29);
    EXPECT_LT(strip->Width(), 205);
    RunFrames(3);
    EXPECT_GT(strip->Width(), 295);
    // Stopping holds the width of that moment and does not restore the original 300.
    helper->StopUVAnimation();
    const int stopped = strip->Width();
    RunFrames(10);
    EXPECT_EQ(strip->Width(), stopped);
}

}  // namespace
}  // namespace Korvex
