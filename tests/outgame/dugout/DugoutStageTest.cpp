/*
 * Runs the dugout's camera manager on a small hand-built stage and checks where the camera goes
 * and whether it turns. The fixture wires the markers and the camera into the manager, then each
 * test asks for a placement or a marker's position. Turning is judged by comparing angles before
 * and after engine time has passed.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "src/outgame/dugout/ui/DugoutStage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/ui/UiKit.h"

namespace Testing {
namespace {

using Korvex::DugoutCameraManager;

/// The camera manager over three markers: the top view, the batting nine and the bench (no pitcher's marker).
class DugoutStageTest : public EngineTest {
protected:
    DugoutStageTest() {
        const Engine::Ref<Engine::SceneObject> root = Engine::SceneObject::Create("Stage");
        const Engine::Ref<Engine::SceneObject> markers = Engine::SceneObject::Create("Markers", root);
        // The markers differ only in x (0, 10, 20), so a camera position tells which child was
        // used. Their order matters, as the manager finds them by index.
        for (int i = 0; i < 3; ++i) {
            const auto marker = Engine::SceneObject::Create("Marker", markers);
            marker->SetPosition({static_cast<float>(i * 10), 5, -20});
        }
        m_Camera = Engine::SceneObject::Create("Camera", root);
        const auto camera = m_Camera->AddComponent<Engine::Camera>();
        // The root sleeps until both fields are set, so that the manager first becomes active with
        // its markers and camera in place.
        root->SetActive(false);
        m_Manager = root->AddComponent<DugoutCameraManager>();
        Korvex::Testing::SetField(*m_Manager, "m_CameraPosition", markers);
        Korvex::Testing::SetField(*m_Manager, "m_StageCamera", camera);
        root->SetActive(true);
    }

    Engine::Ref<Engine::SceneObject> m_Camera;
    Engine::Ref<DugoutCameraManager> m_Manager;
};

TEST_F(DugoutStageTest, TheTopViewTurnsAndAPlacementAlreadyAppliedStaysPut) {
    m_Manager->UpdateCamera(DugoutCameraManager::CameraType::Top);
    EXPECT_TRUE(Engine::Near(m_Camera->Position(), {0, 5, -20}));
    RunSeconds(15);
    const float turned = m_Camera->EulerAngles().y;
    EXPECT_NEAR(turned, 90, 2) << "a quarter turn in a quarter of a minute";
    m_Manager->UpdateCamera(DugoutCameraManager::CameraType::Top);
    // The angle goes on from about 90 to about 96. A turn begun again from 0 would read about 6
    // and fail.
    RunSeconds(1);
    EXPECT_GT(m_Camera->EulerAngles().y, turned) << "the second call leaves the turn running";

    m_Manager->UpdateCamera(DugoutCameraManager::CameraType::Order);
    EXPECT_TRUE(Engine::Near(m_Camera->Position(), {10, 5, -20})) << "page 0: the batting nine";
    // Read after the switch, so that only drift from here on counts, whatever angle the new
    // placement has.
    const float still = m_Camera->EulerAngles().y;
    RunSeconds(2);
    EXPECT_NEAR(m_Camera->EulerAngles().y, still, 0.01) << "the turn stopped";
}

TEST_F(DugoutStageTest, AMissingMarkerFallsBackToTheFirst) {
    // The expected error is announced before the call that logs it.
    ExpectError("[Dugout:c]OrderPitcher has no position");
    EXPECT_TRUE(Engine::Near(m_Manager->GetPosition(DugoutCameraManager::TransformType::OrderPitcher), {0, 5, -20}));
}

}  // namespace
}  // namespace Testing
