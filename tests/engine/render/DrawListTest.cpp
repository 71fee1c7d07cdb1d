#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// The items that a camera is left to draw once its list is sorted and its neighbours joined.
class DrawListTest : public Testing::EngineTest {
protected:
    DrawListTest() {
        m_Camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        m_Mesh->SetTriangles({0, 1, 2}, 0);
        m_Mesh->SetTriangles({0, 2, 3}, 1);
        m_Mesh->SetTriangles({1, 2, 3}, 2);
        m_Material->SetFloat("_RimMin", 0.5f);
    }

    std::vector<DrawItem> Drawn(const std::vector<DrawItem>& added) const {
        DrawList list(*m_Camera);
        for (const DrawItem& item : added) list.Add(item);
        const std::span<const DrawItem> sorted = list.Sorted();
        return {sorted.begin(), sorted.end()};
    }

    DrawItem Part(int subMesh, const Material* material) const {
        return {.mesh = m_Mesh.get(), .subMesh = subMesh, .material = material, .skin = m_Skin, .distance = 5};
    }

    Ref<Camera> m_Camera;
    std::shared_ptr<Mesh> m_Mesh = std::make_shared<Mesh>();
    std::shared_ptr<Material> m_Material = std::make_shared<Material>("Toon/KORVEX_chr");
    std::vector<Matrix4> m_Skin{Matrix4::Identity(), Matrix4::Translate({0, 1, 0})};
};

TEST_F(DrawListTest, ConsecutiveSubMeshesDrawnAlikeBecomeOneCall) {
    // A copy of a material with the same values draws alike, as the shadow's own materials do.
    const std::shared_ptr<Material> copy = m_Material->Clone();
    const std::vector<DrawItem> drawn = Drawn({Part(0, m_Material.get()), Part(1, copy.get()), Part(2, copy.get())});
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_EQ(drawn[0].subMesh, 0);
    EXPECT_EQ(drawn[0].subMeshCount, 3);
}

TEST_F(DrawListTest, AnyDifferenceKeepsTheCallsApart) {
    const std::shared_ptr<Material> other = m_Material->Clone();
    other->SetFloat("_RimMin", 0.6f);
    const std::vector<Matrix4> moved{Matrix4::Identity(), Matrix4::Translate({0, 2, 0})};
    const auto second = [&](auto change) {
        DrawItem item = Part(1, m_Material.get());
        change(item);
        return item;
    };
    const auto texture = std::make_shared<Texture>(4, 4);
    const std::vector<std::pair<const char*, DrawItem>> cases = {
        {"material value", second([&](DrawItem& item) { item.material = other.get(); })},
        {"skin", second([&](DrawItem& item) { item.skin = moved; })},
        {"not the next sub-mesh", second([&](DrawItem& item) { item.subMesh = 2; })},
        {"the same sub-mesh again", second([&](DrawItem& item) { item.subMesh = 0; })},
        {"tint", second([&](DrawItem& item) { item.tint = Color(1, 0, 0, 1); })},
        {"texture", second([&](DrawItem& item) { item.texture = texture.get(); })},
        {"layer", second([&](DrawItem& item) { item.layer = 3; })},
        {"clip", second([&](DrawItem& item) { item.clip = SoftClip{}; })},
        {"order", second([&](DrawItem& item) { item.order = 1; })},
        {"rigid, moved",
         [&] {
             DrawItem item = Part(1, m_Material.get());
             item.skin = {};
             item.toWorld = Matrix4::Translate({1, 0, 0});
             return item;
         }()},
    };
    for (const auto& [what, item] : cases) {
        DrawItem first = Part(0, m_Material.get());
        if (item.skin.empty()) first.skin = {};
        EXPECT_EQ(Drawn({first, item}).size(), 2U) << what;
    }
}

TEST_F(DrawListTest, RigidSubMeshesJoinOnlyInOnePlace) {
    DrawItem first = Part(0, m_Material.get());
    DrawItem second = Part(1, m_Material.get());
    first.skin = second.skin = {};
    first.toWorld = second.toWorld = Matrix4::Translate({1, 0, 0});
    const std::vector<DrawItem> drawn = Drawn({first, second});
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_EQ(drawn[0].subMeshCount, 2);
}

TEST_F(DrawListTest, MaterialsDrawAlikeOnlyWithEqualValues) {
    const std::shared_ptr<Material> copy = m_Material->Clone();
    EXPECT_TRUE(copy->DrawsLike(*m_Material));
    const std::vector<std::pair<const char*, std::function<void(Material&)>>> changes = {
        {"colour", [](Material& m) { m.SetColor(Color(0, 0, 1, 1)); }},
        {"texture", [](Material& m) { m.SetMainTexture(std::make_shared<Texture>(2, 2)); }},
        {"offset", [](Material& m) { m.SetMainTextureOffset({0.5f, 0}); }},
        {"queue", [](Material& m) { m.SetRenderQueue(2500); }},
        {"shader", [](Material& m) { m.SetShader("Unlit/Texture"); }},
        {"two-sided", [](Material& m) { m.twoSided = true; }},
        {"a property", [](Material& m) { m.SetFloat("_RimMin", 0.25f); }},
        {"a matrix", [](Material& m) { m.SetMatrix("_MatrixProjectionShadow", Matrix4::Translate({0, 1, 0})); }},
    };
    for (const auto& [what, change] : changes) {
        const std::shared_ptr<Material> changed = m_Material->Clone();
        change(*changed);
        EXPECT_FALSE(changed->DrawsLike(*m_Material)) << what;
    }
}

}  // namespace
}  // namespace Engine
