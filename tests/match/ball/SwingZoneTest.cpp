/*
 * Checks how far a swing zone reaches in front of and behind its origin, and how the match
 * settings scale those reaches. ResizeZone sets the depth and centre of the box; the reaches are
 * half the depth plus or minus the centre, and they follow the current modes each time they are
 * read.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/zone/SwingZone.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

using SwingZoneTest = Testing::EngineTest;

TEST_F(SwingZoneTest, TheReachesFollowTheSizeAndShrinkOnlyForAPowerfulSwing) {
    const Ref<SceneObject> object = SceneObject::Create("SwingZone");
    object->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1.2f, 1.4f, 0.8f));
    const Ref<SwingZone> zone = object->AddComponent<SwingZone>();
    // GameSettings is static, so a manager is created and given a frame before the settings are
    // fetched.
    SceneObject::Create("InGameManager")->AddComponent<InGameManager>();
    RunFrames(1);
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();

    // Before any sizing the whole template box lies behind the origin.
    EXPECT_FLOAT_EQ(zone->SwingZoneFore(), 0.0f);
    EXPECT_FLOAT_EQ(zone->SwingZoneBack(), 0.8f);

    // 0.6 m in front and 0.4 m behind.
    zone->ResizeZone(0.6f, (0.6f - 0.4f) / 2, 1.0f);
    // Depth 1.0 about centre 0.1 gives 0.5 + 0.1 = 0.6 in front and 0.5 - 0.1 = 0.4 behind.
    EXPECT_FLOAT_EQ(zone->centerZ(), 0.1f);
    EXPECT_EQ(object->GetComponent<Engine::BoxCollider>()->Size(), Vector3(1.2f, 1.4f, 1.0f));
    struct Case {
        bool powerful;
        bool bunt;
        float fore;
        float back;
    };
    // A powerful swing keeps three quarters of each reach, 0.6 to 0.45 and 0.4 to 0.3, unless bunt
    // mode is on too.
    for (const Case& c : {Case{false, false, 0.6f, 0.4f}, Case{true, false, 0.45f, 0.3f}, Case{true, true, 0.6f, 0.4f},
                          Case{false, true, 0.6f, 0.4f}}) {
        settings->PowerfulMode = c.powerful;
        settings->BuntMode = c.bunt;
        EXPECT_FLOAT_EQ(zone->SwingZoneFore(), c.fore) << c.powerful << c.bunt;
        EXPECT_FLOAT_EQ(zone->SwingZoneBack(), c.back) << c.powerful << c.bunt;
    }
}

TEST_F(SwingZoneTest, ASizeGivenBeforeTheZoneStartsIsKept) {
    const Ref<SceneObject> object = SceneObject::Create("SwingZone");
    object->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1.2f, 1.4f, 0.8f));
    const Ref<SwingZone> zone = object->AddComponent<SwingZone>();
    // The field sizes the zones in its set-up, which may come before their first frame.
    zone->ResizeZone(0.6f, 0.1f, 1.0f);
    // The first frame must not put back the template's reaches of 0 and 0.8.
    RunFrames(1);
    EXPECT_FLOAT_EQ(zone->SwingZoneFore(), 0.6f);
    EXPECT_FLOAT_EQ(zone->SwingZoneBack(), 0.4f);
    EXPECT_FLOAT_EQ(zone->centerZ(), 0.1f);
}

}  // namespace
}  // namespace Korvex
