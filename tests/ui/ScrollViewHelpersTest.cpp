#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/ui/widgets/ScrollViewHelpers.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using ScrollViewHelpersTest = Testing::EngineTest;

TEST_F(ScrollViewHelpersTest, APanelIsStillOnlyWhileItsListMoves) {
    const Ref<SceneObject> list = SceneObject::Create("List");
    const Ref<Engine::Panel> panel = list->AddComponent<Engine::Panel>();
    const Ref<Engine::ScrollView> scroll = list->AddComponent<Engine::ScrollView>();
    list->AddComponent<UIStaticWhileScrolling>();
    scroll->DragStarted.Raise();
    EXPECT_TRUE(panel->WidgetsAreStatic());
    scroll->StoppedMoving.Raise();
    EXPECT_FALSE(panel->WidgetsAreStatic());
}

TEST_F(ScrollViewHelpersTest, ArrowStripsMoveBySpeedEveryFrameAndKeepTheirPlaceAtTheEnd) {
    const Ref<SceneObject> object = SceneObject::Create("Arrows");
    const Ref<Engine::TextureWidget> strip = object->AddComponent<Engine::TextureWidget>();
    object->SetActive(false);
    const Ref<UIScrollStitchline> line = object->AddComponent<UIScrollStitchline>();
    line->Reflect().FindField("arrows").As<std::vector<Ref<Engine::TextureWidget>>>()->push_back(strip);
    *line->Reflect().FindField("arrowScrollSpeed").As<float>() = 0.1f;
    object->SetActive(true);
    line->StartAnim();
    RunFrames(3);
    EXPECT_NEAR(strip->UvRect().x, -0.3F, 1e-5F);
    line->EndAnim();
    RunFrames(3);
    EXPECT_NEAR(strip->UvRect().x, -0.3F, 1e-5F);
}

}  // namespace
}  // namespace Korvex
