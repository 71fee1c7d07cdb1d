/*
 * Checks that a sliding panel leaves and returns along one axis, switches its object off while
 * closed and answers each request once.
 */
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"

namespace Korvex {
namespace {

using SlideAnimationTest = Testing::EngineTest;

TEST_F(SlideAnimationTest, APanelSlidesInAndOutAlongOneAxis) {
    const Ref<SceneObject> object = SceneObject::Create("Side");
    // The place where the panel stands when open, and to which it must return. Bottom moves only
    // the height, so x stays 30 throughout.
    object->SetLocalPosition(Vector3(30, 200, 0));
    const Ref<UISlideAnimationHelper> slide = object->AddComponent<UISlideAnimationHelper>();
    slide->SetType(UISlideAnimationHelper::Type::Bottom);

    int answers = 0;
    slide->Open([&answers] { ++answers; });  // already on: answers at once
    EXPECT_EQ(answers, 1);

    // With true the close is complete within two frames, leaving the panel inactive at its hidden
    // place.
    slide->Close([&answers] { ++answers; }, true);
    RunFrames(2);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(Engine::Near(object->LocalPosition(), Vector3(30, -1280, 0)));

    slide->OpenFromHidePosition([&answers] { ++answers; });
    EXPECT_TRUE(object->ActiveSelf());
    // The object is active at once, but the answer waits for the slide, which ends between 0.2 and
    // 0.5 seconds.
    RunSeconds(0.2F);
    EXPECT_EQ(answers, 2);
    EXPECT_FLOAT_EQ(object->LocalPosition().x, 30);  // only y moves
    RunSeconds(0.3F);
    EXPECT_EQ(answers, 3);
    EXPECT_TRUE(Engine::Near(object->LocalPosition(), Vector3(30, 200, 0)));
}

}  // namespace
}  // namespace Korvex
