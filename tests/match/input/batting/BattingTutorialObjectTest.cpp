/*
 * Checks the lesson object's drag measure, which adds up the path through the points given between
 * its begin and end calls and compares the sum with two thresholds.
 */
#include "engine/widgets/Sprite.h"
#include "src/match/input/batting/UIOBattingTutorialObject.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {
namespace {

class BattingTutorialObjectTest : public ::Testing::EngineTest {};

TEST_F(BattingTutorialObjectTest, TheDragMeasureAddsThePathOnlyWhileItRuns) {
    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    const Ref<Engine::Sprite> area = SceneObject::Create("Area", panel)->AddComponent<Engine::Sprite>();
    const Ref<UIOBattingTutorialObject> lesson =
        SceneObject::Create("Lesson")->AddComponent<UIOBattingTutorialObject>();
    // An offset to start with, so that the zero expected below can only come from Setup.
    lesson->Object().SetLocalPosition({5, 5, 0});
    lesson->Setup(area);
    EXPECT_EQ(lesson->Object().Parent(), Ref<SceneObject>(panel)) << "it hangs beside the strike area";
    EXPECT_EQ(lesson->Object().LocalPosition(), Vector3(0, 0, 0));

    lesson->UpdateCalcPosition({100, 0, 0});  // not measuring yet
    EXPECT_FLOAT_EQ(lesson->CalcedLength(), 0);
    // The start's z of 7 takes no part: from (0, 0) to (30, 40) is exactly 50.
    lesson->BeginCalcLength({0, 0, 7});
    lesson->UpdateCalcPosition({30, 40, 0});
    EXPECT_FLOAT_EQ(lesson->CalcedLength(), 50);
    EXPECT_FALSE(lesson->IsMinMoved()) << "more than 50 is needed";
    lesson->UpdateCalcPosition({30, 0, 0});  // back down: the path counts, not the distance from the start
    EXPECT_FLOAT_EQ(lesson->CalcedLength(), 90);
    EXPECT_TRUE(lesson->IsMinMoved());
    EXPECT_FALSE(lesson->IsEnoughLength());
    // Here reaching the length is enough, 90 against 90, whereas a path of exactly 50 did not pass
    // the minimum move.
    lesson->SetNeedMoveLength(90);
    EXPECT_TRUE(lesson->IsEnoughLength());
    lesson->EndCalcLength();
    lesson->UpdateCalcPosition({1000, 0, 0});
    EXPECT_FLOAT_EQ(lesson->CalcedLength(), 90) << "the length stays readable once the measure ends";
}

}  // namespace
}  // namespace Korvex::Testing
