/*
 * Drives the map's camera rig over a small world model and checks where it ends up. The tests
 * place fingers through Engine::Input or call the rig's jump and glide methods, then advance it
 * with Step, whose result tells whether the camera is moving. Positions are compared on the rig
 * itself, or as the ground point that LookAt finds. The fixture builds model, rig and camera in
 * that order, because the rig's Setup takes the finished model. Touch tests enable input first.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "src/outgame/home/map/MapCameraManager.h"
#include "src/outgame/home/map/MapModelHelper.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

constexpr float kLow = MapCameraManager::PinchInOutMin;
constexpr float kHigh = MapCameraManager::PinchInOutMax;

/// A rig over a bare world model with one region, its camera tilted down as the map's is.
class MapCameraManagerTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        ::Testing::EngineTest::SetUp();
        const Ref<SceneObject> model = SceneObject::Create("map_worldmap_01");
        const Ref<SceneObject> part = SceneObject::Create("map_regionparts_15", model);
        part->SetPosition({40, 0, 20});
        // The part at (40, 0, 20) plus this local offset puts the locator at (40, 12, 11) in the
        // world, which is the position the region jumps and glides must reach.
        SceneObject::Create("locator_15", part)->SetLocalPosition({0, 12, -9});
        m_Model = model->AddComponent<MapModelHelper>();
        m_Model->Setup();

        const Ref<SceneObject> rig = SceneObject::Create("MapCameraManager");
        rig->SetPosition({0, 14, -11});
        const Ref<SceneObject> eye = SceneObject::Create("Camera", rig);
        eye->SetLocalEulerAngles({52, 0, 0});
        m_Camera = eye->AddComponent<Engine::Camera>();
        m_Camera->SetFieldOfView(40);
        m_Rig = rig->AddComponent<MapCameraManager>();
        // The rig is assembled in code, so its camera field is filled by name. This is done before
        // Setup, so that the rig already has its camera there.
        Testing::SetField(*m_Rig, "m_mapCamera", Engine::Required<Engine::Camera>(m_Camera));
        m_Rig->Setup(m_Model);
    }

    /// Where the camera looks on the ground.
    Vector3 LookAt() const {
        // Follows the view ray down to the plane y = 0. From a height of 14 and a tilt of 52
        // degrees that is 14 / 0.788, about 17.8 units along the ray. The camera must look
        // downwards: a level one would divide by zero.
        const Vector3 from = m_Camera->Object().Position();
        const Vector3 ahead = m_Camera->Object().Forward();
        return from + ahead * (-from.y / ahead.y);
    }

    // The frame runs before the update, so a finger placed ahead of a Step is taken in by that
    // same Step. The result is true while the rig moves, be it by drag, coasting or glide.
    bool Step() {
        RunFrames(1);
        return m_Rig->UpdateCamera();
    }

    Ref<MapModelHelper> m_Model;
    Ref<Engine::Camera> m_Camera;
    Ref<MapCameraManager> m_Rig;
};

TEST_F(MapCameraManagerTest, TheLookAtRectangleNarrowsWithHeight) {
    // Halfway up, the limits have closed in by half of 250 and 200, so x stops at 260 - 125 = 135
    // and z at 230 - 100 = 130. At the top they are 10 and 30. The height is clamped too: 200
    // becomes kHigh and 1 becomes kLow.
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Limits of ±260 and ±230 close in by 250 and 200 at the top; the lower bound wins where they cross.
    for (const Case& c : {Case{{999, kLow, -999}, {260, kLow, -230}}, Case{{-999, kHigh, 999}, {-10, kHigh, 30}},
                          Case{{999, (kLow + kHigh) / 2, 999}, {135, (kLow + kHigh) / 2, 130}},
                          Case{{5, 200, -5}, {5, kHigh, -5}}, Case{{0, 1, 0}, {0, kLow, 0}}}) {
        Vector3 pos = c.in;
        m_Rig->RoundTargetPosition(pos);
        EXPECT_NEAR(pos.x, c.out.x, 1e-3) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(pos.y, c.out.y, 1e-3) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(pos.z, c.out.z, 1e-3) << c.in.x << "," << c.in.y;
    }
    // The lower bounds of 10 lie above the upper ones of -10, so no value fits both. At kLow
    // nothing is taken off the limits, and 0 ends on the lower bound, 10.
    m_Rig->SetMoveLimit(10, -10, 10, -10);
    Vector3 crossed(0, kLow, 0);
    m_Rig->RoundTargetPosition(crossed);
    EXPECT_NEAR(crossed.x, 10, 1e-3);
    EXPECT_NEAR(crossed.z, 10, 1e-3);
}

TEST_F(MapCameraManagerTest, JumpsToARegionOrToKanagawaAndGlidesCountingAsMovement) {
    m_Rig->TranslateRegionTarget(RegionId::Kanagawa);
    EXPECT_EQ(m_Rig->Object().Position(), Vector3(40, 12, 11));
    EXPECT_FLOAT_EQ(m_Rig->currentYPos(), 12);
    // Moves the rig away again, so that the second jump has to bring it back by itself.
    m_Rig->Object().SetPosition({0, 14, -11});
    m_Rig->TranslateRegionTarget(RegionId::Aomori);  // no parts: Kanagawa stands in
    EXPECT_EQ(m_Rig->Object().Position(), Vector3(40, 12, 11));

    int completions = 0;
    // The callback runs inside the call here, before a frame has passed, so a caller must be ready
    // for it at once.
    m_Rig->TranslateRegionTargetAnimation(RegionId::Aomori, 1, [&] { ++completions; }, true);
    EXPECT_EQ(completions, 1);  // nothing to glide to

    // No finger is down during this glide, so the movement that Step reports comes from the glide
    // alone. It ends with the callback, after which Step is false again.
    m_Rig->Object().SetPosition({0, 20, -11});
    m_Rig->TranslateRegionTargetAnimation(RegionId::Kanagawa, 0.5f, [&] { ++completions; }, true);
    EXPECT_TRUE(Step());
    EXPECT_TRUE(Step());
    ASSERT_TRUE(RunUntil([&] { return completions == 2; }, 1));
    EXPECT_EQ(m_Rig->Object().Position(), Vector3(40, 12, 11));
    EXPECT_FLOAT_EQ(m_Rig->currentYPos(), 12);
    EXPECT_FALSE(Step());
}

TEST_F(MapCameraManagerTest, ADragPansAgainstTheFingerAndCoastsToAStop) {
    m_Rig->SetInputEunabled(true);
    Step();
    const Vector3 before = LookAt();
    Engine::Input::Press({360, 640});
    Step();
    Engine::Input::Move({60, 640});  // a quick flick to the left
    EXPECT_TRUE(Step());
    Engine::Input::Release({60, 640});
    Step();
    const Vector3 released = LookAt();
    EXPECT_GT(released.x, before.x + 0.5f);  // the finger went left, the view goes right
    EXPECT_NEAR(released.z, before.z, 0.05f);
    // The cap of 200 keeps the loop finite if the camera never settles. Reaching it fails the
    // EXPECT_LT below, while the lower bound of 10 shows that the view does not stop dead on
    // release.
    int coasting = 0;
    while (Step() && coasting < 200) ++coasting;
    EXPECT_GT(coasting, 10);
    EXPECT_LT(coasting, 200);
    EXPECT_GT(LookAt().x, released.x);
    EXPECT_FALSE(Step());
}

TEST_F(MapCameraManagerTest, APinchZoomsWithinTheHeightLimits) {
    m_Rig->SetInputEunabled(true);
    Step();
    // Fingers spreading apart bring the camera down; it stops on the lowest plane however far they go.
    Engine::Input::Press({300, 640}, 1);
    Engine::Input::Press({420, 640}, 2);
    Step();
    // The gap starts at 120 pixels and grows by 60 a step, to 1320 at i = 20. That is far more
    // than the zoom needs, so the later steps press against the lower limit.
    for (int i = 1; i <= 20; ++i) {
        Engine::Input::Move({300.0f - i * 30, 640}, 1);
        Engine::Input::Move({420.0f + i * 30, 640}, 2);
        Step();
        EXPECT_GE(m_Rig->Object().Position().y, kLow - 1e-3);
    }
    Engine::Input::Release({0, 640}, 1);
    Engine::Input::Release({720, 640}, 2);
    // Gives any movement left over from the pinch time to die down before the resting height is
    // read.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_NEAR(m_Rig->Object().Position().y, kLow, 1e-3);

    // Pinching back raises it again, never past the highest.
    for (int round = 0; round < 6; ++round) {
        Engine::Input::Press({0, 640}, 1);
        Engine::Input::Press({720, 640}, 2);
        Step();
        // One round closes the gap from 720 pixels to 720 - 2 * 340 = 40. The fingers are lifted
        // where the last move left them, at 340 and 380, so the release adds no motion of its own.
        for (int i = 1; i <= 10; ++i) {
            Engine::Input::Move({i * 34.0f, 640}, 1);
            Engine::Input::Move({720 - i * 34.0f, 640}, 2);
            Step();
            EXPECT_LE(m_Rig->Object().Position().y, kHigh + 1e-3);
        }
        Engine::Input::Release({340, 640}, 1);
        Engine::Input::Release({380, 640}, 2);
        Step();
    }
    // The upper limit alone would also hold for a rig that never rose, so the final height must
    // clear 30 as well.
    EXPECT_GT(m_Rig->Object().Position().y, 30);
}

TEST_F(MapCameraManagerTest, ASecondFingerStopsThePanAndDisablingStopsEverything) {
    m_Rig->SetInputEunabled(true);
    Step();
    Engine::Input::Press({360, 640});
    Step();
    Engine::Input::Move({300, 700});
    EXPECT_TRUE(Step());
    Engine::Input::Press({500, 500}, 1);
    // Taken after the second press but before a Step, so a pan or coasting still running would
    // show as a difference.
    const Vector3 held = m_Rig->Object().Position();
    Step();
    Step();
    EXPECT_EQ(m_Rig->Object().Position(), held);  // no jump, no coasting

    // Both fingers move, which sets the rig going again. Disabling input must then clear the
    // movement at once, without waiting for a Step, and leave currentYPos equal to the height
    // where the rig stopped.
    Engine::Input::Move({200, 640});
    Engine::Input::Move({600, 500}, 1);
    EXPECT_TRUE(Step());
    m_Rig->SetInputEunabled(false);
    EXPECT_FALSE(m_Rig->isMoved());
    const Vector3 stopped = m_Rig->Object().Position();
    EXPECT_FALSE(Step());
    EXPECT_EQ(m_Rig->Object().Position(), stopped);
    EXPECT_FLOAT_EQ(m_Rig->currentYPos(), stopped.y);
}

}  // namespace
}  // namespace Korvex
