/*
 * Checks the tween helpers, the easing curves and the flip-book animation. Tweens are tagged with
 * an owner and a name and can then be ended by both or by owner alone, whatever object they move.
 * The timed tests run engine frames between checks, because tweens and flip books advance with
 * those.
 */
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "src/ui/animation/EaseFunctions.h"
#include "src/ui/animation/WidgetSpriteAnimation.h"
#include "src/ui/tween/TweenUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"

namespace Korvex {
namespace {

using TweenHelpersTest = Testing::EngineTest;

TEST_F(TweenHelpersTest, OwnedTweensEndByNameOrAllTogether) {
    EXPECT_EQ(TweenUtils::GetOwnedId(-1234, "Fade"), "-1234:Fade");
    // The colon stays even without a name.
    EXPECT_EQ(TweenUtils::GetOwnedId(-1234, ""), "-1234:");

    const Ref<SceneObject> a = SceneObject::Create("A");
    const Ref<SceneObject> b = SceneObject::Create("B");
    const Ref<Engine::Sprite> sprite = a->AddComponent<Engine::Sprite>();
    TweenUtils::OwnedBy(TweenUtils::DOAlpha(sprite, 0, 1), a, "In");
    TweenUtils::OwnedBy(TweenUtils::DOWigetWidth(sprite, 300, 1), a, "Out");
    TweenUtils::OwnedBy(TweenUtils::DOWigetHeight(sprite, 300, 1), b, "In");  // another owner, the same name
    RunFrames(2);
    // The count shows that b's tween of the same name is left alone. The last argument asks for
    // completion, which jumps the alpha to its end value.
    EXPECT_EQ(TweenUtils::Kill(*a, "In", true), 1);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0);  // completed: at its end
    // Without a name, whatever a still owns is ended. "In" is gone already, so that is just the
    // width tween, and without completion the width stays where it was.
    EXPECT_EQ(TweenUtils::Kill(a, false), 1);
    const int width = sprite->Width();
    RunFrames(5);
    EXPECT_EQ(sprite->Width(), width);
    EXPECT_GT(sprite->Height(), 100);  // b's tween goes on
}

TEST_F(TweenHelpersTest, FromToTweensStartAtTheirStartAtTheFirstStep) {
    const Ref<SceneObject> object = SceneObject::Create("Box");
    object->SetLocalScale(Vector3(2, 2, 2));
    TweenUtils::DOScaleFrom(object, Vector3::Zero, Vector3::One, 0.3f).SetDelay(0.1f);
    // Creating the tween writes nothing either; the start value waits for the first step.
    EXPECT_TRUE(Engine::Near(object->LocalScale(), Vector3(2, 2, 2)));
    RunSeconds(0.05F);
    EXPECT_TRUE(Engine::Near(object->LocalScale(), Vector3(2, 2, 2)));  // nothing written during the delay
    // 0.55 seconds have now passed, beyond the delay of 0.1 and the duration of 0.3.
    RunSeconds(0.5F);
    EXPECT_TRUE(Engine::Near(object->LocalScale(), Vector3::One));

    TweenUtils::DORotateFrom(object, Vector3(0, 0, 350), Vector3(0, 0, 10), 1.0f).SetEase(Engine::Ease::Linear);
    RunSeconds(0.5F);
    // Halfway from 350 to 10 is 350 - 170 = 180.
    EXPECT_NEAR(object->LocalEulerAngles().z, 180, 1);  // backwards through 340 degrees, not forwards through 20
}

TEST(EaseFunctionsTest, StandardCurves) {
    EXPECT_FLOAT_EQ(EaseFunctions::EaseInOutQuad(0, 10, 0.5F), 5);
    EXPECT_FLOAT_EQ(EaseFunctions::EaseOutCubic(0, 10, 1), 10);
    // The second argument is the end value, not the distance: 2 + (4 - 2) * 0.25 = 2.5, where a
    // distance of 4 would give 3.
    EXPECT_FLOAT_EQ(EaseFunctions::EaseInQuad(2, 4, 0.5F), 2.5F);
    EXPECT_FLOAT_EQ(EaseFunctions::EaseOutQuad(0, 10, 0.5F), 7.5F);
    EXPECT_FLOAT_EQ(EaseFunctions::EaseInCubic(0, 8, 0.5F), 1);
    // Past the middle the curve is mirrored: 1 - 4 * 0.25^3 = 0.9375 of the way.
    EXPECT_FLOAT_EQ(EaseFunctions::EaseInOutCubic(0, 10, 0.75F), 9.375F);
}

TEST_F(TweenHelpersTest, AFlipBookCyclesItsNumberedFrames) {
    AllowError("no atlas has the sprite");  // only the names matter here
    const Ref<SceneObject> object = SceneObject::Create("Ball");
    const Ref<Engine::Sprite> sprite = object->AddComponent<Engine::Sprite>();
    sprite->SetSpriteName("ball_1");
    const Ref<WidgetSpriteAnimation> book = object->AddComponent<WidgetSpriteAnimation>();
    book->SetBaseName("ball");
    book->SetAnimationCount(3);
    book->SetStartIndex(1);
    book->SetInterval(0.1f);
    // Builds the list of names from the base name, count and start index set above: three names
    // counting up from 1.
    book->Reset();
    EXPECT_EQ(book->SpriteNames(), (std::vector<std::string>{"ball_1", "ball_2", "ball_3"}));
    std::vector<std::string> shown;
    // Stops at the fourth change, which is enough to see the wrap back to the first frame. The cap
    // of 60 frames ends the loop if the book stands still.
    for (int frame = 0; frame < 60 && shown.size() < 4; ++frame) {
        RunFrames(1);
        if (shown.empty() || shown.back() != sprite->SpriteName()) shown.push_back(sprite->SpriteName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"ball_1", "ball_2", "ball_3", "ball_1"}));
}

}  // namespace
}  // namespace Korvex
