/*
 * Checks how a point is flattened onto the ground and when the shadow component writes its
 * material. A changed setting raises the update flag; a frame with an open display writes the
 * material and clears the flag, while without a display the flag stays up. The light cache and the
 * defaults for light, type and alpha are static and outlive a test, so the fixture resets the
 * cache for each of its tests.
 */
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/display/Display.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using PlaneProjectionShadowTest = ::Testing::EngineTest;

Vector3 Flatten(const Vector3& light, const Vector3& point) {
    return PlaneProjectionShadow::MatrixShadow(light, Vector4(0, 1, 0, 0)).ProjectPoint(point);
}

TEST_F(PlaneProjectionShadowTest, TheMatrixMovesAPointAlongTheLightOntoTheGround) {
    EXPECT_EQ(Flatten({0, 1, 0}, {1.5F, 2, -3}), Vector3(1.5F, 0, -3));
    // A point 2 above the ground goes back 2 x (1, 1, 0) along the light and lands at (-2, 0, 0).
    EXPECT_EQ(Flatten({1, 1, 0}, {0, 2, 0}), Vector3(-2, 0, 0));
    EXPECT_EQ(Flatten({0, 516631.8125F, 0}, {4, 7, 1}), Vector3(4, 0, 1)) << "a far point acts as a direction";
}

/// A shadow on a display, where it writes its materials.
class ShadowFixture : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        try {
            Engine::Display::Open(Engine::DisplayKind::Offscreen);
        } catch (const Engine::DisplayError& error) {
            GTEST_SKIP() << error.what();
        }
    }
    // Also runs after a skip, so Close is called even when no display could be opened.
    void TearDown() override { Engine::Display::Close(); }

    // Runs before SetUp, so the shadow is built before the display opens. The renderer has its
    // material before the shadow is added, and m_Material is the renderer's own one, where the
    // tests read what the shadow wrote.
    ShadowFixture() {
        PlaneProjectionShadow::ResetLightCache();
        const Ref<SceneObject> object = SceneObject::Create("Shadow");
        object->AddComponent<Engine::MeshRenderer>()->SetMaterial(
            std::make_shared<Engine::Material>("Custom/PlaneProjectionShadow"));
        m_Shadow = object->AddComponent<PlaneProjectionShadow>();
        m_Material = object->GetComponent<Engine::MeshRenderer>()->OwnMaterial();
    }

    Ref<PlaneProjectionShadow> m_Shadow;
    std::shared_ptr<Engine::Material> m_Material;
};

TEST_F(ShadowFixture, ChangesAreWrittenOnceAndOnlyWhenSomethingChanged) {
    EXPECT_TRUE(m_Shadow->IsUpdateFlag());
    RunFrames(1);
    EXPECT_FALSE(m_Shadow->IsUpdateFlag());
    EXPECT_EQ(m_Material->GetRenderQueue(), 2001);
    EXPECT_EQ(m_Material->GetVector("_MoundCalcCoeff"), Vector4(-6.0e-7F, 0.28F, 0.24F, 0.4F));
    EXPECT_EQ(m_Material->GetFloat("_MoundPosZ"), 18.44F);

    m_Shadow->SetShadowAlpha(0.4F);
    EXPECT_FALSE(m_Shadow->IsUpdateFlag()) << "the alpha it already has";
    m_Shadow->SetType(PlaneProjectionShadow::Type::Multiple);
    EXPECT_TRUE(m_Shadow->IsUpdateFlag());
    RunFrames(1);
    // Multiple needs more than one projection matrix; this one would still equal a fresh Matrix4
    // if it had not been written.
    EXPECT_NE(m_Material->GetMatrix("_MatrixProjectionShadow4"), Matrix4());
    EXPECT_EQ(m_Material->GetShader()->name, "Custom/MultiPlaneProjectionShadow");
}

TEST_F(ShadowFixture, WithoutADisplayNothingIsWrittenUntilOneOpens) {
    Engine::Display::Close();
    const Ref<SceneObject> target = SceneObject::Create("Target");
    m_Shadow->SetTarget(target->AddComponent<Engine::MeshRenderer>());
    // The target moves after SetTarget, while nothing can be written, so the check at the end
    // shows that its position is read at the time of writing.
    target->SetPosition({1, 0, 2});
    RunFrames(2);
    EXPECT_TRUE(m_Shadow->IsUpdateFlag());
    EXPECT_EQ(m_Material->GetFloat("_MoundPosZ"), 0.0F);

    Engine::Display::Open(Engine::DisplayKind::Offscreen);
    RunFrames(1);
    EXPECT_FALSE(m_Shadow->IsUpdateFlag());
    EXPECT_EQ(m_Material->GetFloat("_MoundPosZ"), 18.44F);
    EXPECT_EQ(m_Material->GetVector("_RootWorldPos"), Vector4(1, 0, 2, 0)) << "where the target went meanwhile";
}

TEST_F(ShadowFixture, WithoutADefaultLightTheSharedDirectionStaysAsItWas) {
    PlaneProjectionShadow::defaultLight = nullptr;
    PlaneProjectionShadow::defaultShadowType = PlaneProjectionShadow::Type::Single;
    PlaneProjectionShadow::defaultShadowAlpha = 0.75F;
    m_Shadow->SetDefaultSetting();
    EXPECT_EQ(m_Shadow->shadowAlpha(), 0.75F);
    m_Shadow->Refresh();
    // With no light, the matrix comes from the direction (1, 1, 1) that is in place after the
    // cache reset.
    EXPECT_EQ(m_Shadow->ShadowMatrix(0), PlaneProjectionShadow::MatrixShadow({1, 1, 1}, {0, 1, 0, 0}));

    const Ref<SceneObject> sun = SceneObject::Create("DirectionalLight_Sun");
    sun->SetEulerAngles({90, 0, 0});  // shining straight down
    const Ref<Engine::Light> light = sun->AddComponent<Engine::Light>();
    m_Shadow->SetLight(light);
    // The light's position lies opposite to where it shines, about 100000 away: a light shining
    // down sits straight up.
    EXPECT_EQ(PlaneProjectionShadow::GetLightPos(light).Normalized(), Vector3(0, 1, 0));
    EXPECT_NEAR(PlaneProjectionShadow::GetLightPos(light).y, 100000, 1);
    PlaneProjectionShadow::RefreshDefaultLight();
    EXPECT_EQ(PlaneProjectionShadow::defaultLight, light);
    PlaneProjectionShadow::defaultLight = nullptr;
    PlaneProjectionShadow::defaultShadowAlpha = 0.6F;
}

TEST_F(PlaneProjectionShadowTest, ShadowAngleFollowsTheLightFromItsThirdFrame) {
    const Ref<SceneObject> sun = SceneObject::Create("Sun");
    sun->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Engine::Light>();
    const Ref<SceneObject> object = SceneObject::Create("Blob");
    object->AddComponent<ShadowAngle>();
    // Two frames leave the object unturned; the third turns it by the light, which the test never
    // hands to the component.
    RunFrames(2);
    EXPECT_EQ(object->Rotation(), Quaternion::Identity);
    RunFrames(1);
    EXPECT_EQ(object->Rotation(), Quaternion::Euler(90, 120, 180));
}

}  // namespace
}  // namespace Korvex
