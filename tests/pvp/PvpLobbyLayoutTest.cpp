#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::Ref;
using Engine::SceneObject;

class PvpLobbyLayoutTest : public ::Testing::EngineTest {};

// The lobby's cameras draw the two figures over the board in their parts of the screen, so that any of the board
// there lies hidden behind them.
TEST_F(PvpLobbyLayoutTest, TheChangeOfStadiumStandsClearOfTheFigures) {
    const Ref<SceneObject> scene = Engine::Resources::Load<SceneObject>("Scenes/Pvp");
    ASSERT_TRUE(scene);
    const Ref<SceneObject> board = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIPvpMain"));
    ASSERT_TRUE(board);
    const Ref<SceneObject> plate = board->Find("ChangeStadium/Root/Plate");
    ASSERT_TRUE(plate);
    const Ref<Engine::Widget> widget = plate->GetComponent<Engine::Widget>();
    ASSERT_TRUE(widget);
    // The board stands at the middle of the reference screen of 720 by 1280 units.
    const Engine::Vector3 centre = plate->Position();
    const float width = static_cast<float>(widget->Width());
    const float height = static_cast<float>(widget->Height());
    const Engine::Rect notice((centre.x - width / 2 + 360) / 720, (centre.y - height / 2 + 640) / 1280, width / 720,
                              height / 1280);
    for (const char* side : {"PvpCharas/Left/Camera", "PvpCharas/Right/Camera"}) {
        SCOPED_TRACE(side);
        const Ref<SceneObject> camera = scene->Find(side);
        ASSERT_TRUE(camera && camera->GetComponent<Engine::Camera>());
        EXPECT_FALSE(camera->GetComponent<Engine::Camera>()->Viewport().Overlaps(notice));
    }
}

}  // namespace
}  // namespace Korvex
