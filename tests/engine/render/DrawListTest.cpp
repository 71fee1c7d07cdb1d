/*
 * Checks which items a DrawList hands out after sorting: items that would draw alike are merged
 * into one, and those that differ in what is drawn, where or in what order stay apart. Most tests
 * build items from the fixture's shared mesh, material and skin, pass them through Drawn(), and
 * then count or inspect what comes back. Two tests leave that path: one compares materials
 * directly with DrawsLike, and the last fills a list from scene objects through
 * Renderer::SubmitAll. Items refer to meshes, materials, textures and skins by pointer or view, so
 * whatever a test puts into an item has to outlive the items it gets back.
 */
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// The items that a camera is left to draw once its list is sorted and its neighbours joined.
class DrawListTest : public Testing::EngineTest {
protected:
    // The member initialisers below have already made the mesh and material when this body runs.
    // The three sub-meshes of one triangle each let a test ask for neighbouring ranges (0 and 1)
    // as well as ranges with a gap (0 and 2).
    DrawListTest() {
        m_Camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        m_Mesh->SetTriangles({0, 1, 2}, 0);
        m_Mesh->SetTriangles({0, 2, 3}, 1);
        m_Mesh->SetTriangles({1, 2, 3}, 2);
        // A set value to differ from: later tests change it to 0.6 or 0.25 on a clone.
        m_Material->SetFloat("_RimMin", 0.5f);
    }

    // Runs the items through a list of their own, in the order given. The span from Sorted()
    // belongs to that local list, so the items are copied out before it goes. The mesh pointers in
    // them are copied as they are, so a mesh made by joining has to live on after the list does.
    std::vector<DrawItem> Drawn(const std::vector<DrawItem>& added) const {
        DrawList list(*m_Camera);
        for (const DrawItem& item : added) list.Add(item);
        const std::span<const DrawItem> sorted = list.Sorted();
        return {sorted.begin(), sorted.end()};
    }

    // Skin and distance are the same for each part, so two parts differ in nothing but the
    // sub-mesh and material asked for.
    DrawItem Part(int subMesh, const Material* material) const {
        return {.mesh = m_Mesh.get(), .subMesh = subMesh, .material = material, .skin = m_Skin, .distance = 5};
    }

    Ref<Camera> m_Camera;
    std::shared_ptr<Mesh> m_Mesh = std::make_shared<Mesh>();
    std::shared_ptr<Material> m_Material = std::make_shared<Material>("Toon/KORVEX_chr");
    // The second matrix lifts by 1, while the "skin" case below lifts by 2, so the two skins
    // differ in one matrix.
    std::vector<Matrix4> m_Skin{Matrix4::Identity(), Matrix4::Translate({0, 1, 0})};
};

TEST_F(DrawListTest, ConsecutiveSubMeshesDrawnAlikeBecomeOneCall) {
    // A copy of a material with the same values draws alike, as the shadow's own materials do.
    const std::shared_ptr<Material> copy = m_Material->Clone();
    // The first item points to a different material object than the other two, so joining all
    // three shows that materials are compared by value and not by address.
    const std::vector<DrawItem> drawn = Drawn({Part(0, m_Material.get()), Part(1, copy.get()), Part(2, copy.get())});
    ASSERT_EQ(drawn.size(), 1U);
    // The merged item covers a range: it starts at sub-mesh 0 and counts 3, which is 0, 1 and 2.
    EXPECT_EQ(drawn[0].subMesh, 0);
    EXPECT_EQ(drawn[0].subMeshCount, 3);
}

// Each case is paired with sub-mesh 0 drawn plainly. An unchanged Part(1) would join it, as the
// test above shows, so two items left means that the change alone kept them apart.
TEST_F(DrawListTest, AnyDifferenceKeepsTheCallsApart) {
    const std::shared_ptr<Material> other = m_Material->Clone();
    other->SetFloat("_RimMin", 0.6f);
    const std::vector<Matrix4> moved{Matrix4::Identity(), Matrix4::Translate({0, 2, 0})};
    // Builds sub-mesh 1 and lets the case alter it. The item keeps only a pointer or view to what
    // the case puts in, which is why other, moved and texture are locals of the whole test.
    const auto second = [&](auto change) {
        DrawItem item = Part(1, m_Material.get());
        change(item);
        return item;
    };
    const auto texture = std::make_shared<Texture>(4, 4);
    const std::vector<std::pair<const char*, DrawItem>> cases = {
        {"material value", second([&](DrawItem& item) { item.material = other.get(); })},
        {"skin", second([&](DrawItem& item) { item.skin = moved; })},
        {"rigid, not the next sub-mesh", second([&](DrawItem& item) {
             // Sub-mesh 2 after 0 leaves out 1, and a start with a count cannot express a gap.
             item.skin = {};
             item.subMesh = 2;
         })},
        {"rigid, the same sub-mesh again", second([&](DrawItem& item) {
             // A start of 0 with a count of 2 would mean sub-meshes 0 and 1, not 0 twice.
             item.skin = {};
             item.subMesh = 0;
         })},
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
        // The rigid cases need a rigid partner. If the first item kept its skin, that difference
        // would keep the two apart and the case would prove nothing about sub-meshes or places.
        if (item.skin.empty()) first.skin = {};
        EXPECT_EQ(Drawn({first, item}).size(), 2U) << what;
    }
}

// The counterpart of the "rigid, moved" case: with the same translation on both items, sub-meshes
// 0 and 1 join.
TEST_F(DrawListTest, RigidSubMeshesJoinOnlyInOnePlace) {
    DrawItem first = Part(0, m_Material.get());
    DrawItem second = Part(1, m_Material.get());
    first.skin = second.skin = {};
    first.toWorld = second.toWorld = Matrix4::Translate({1, 0, 0});
    const std::vector<DrawItem> drawn = Drawn({first, second});
    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_EQ(drawn[0].subMeshCount, 2);
}

TEST_F(DrawListTest, PartsOfOneFigureThatDrawAlikeBecomeOneMesh) {
    // One triangle in the plane at the given x, so that a vertex's x tells which part it came from
    // after joining.
    const auto part = [](float x) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{.position = {x, 0, 0}}, {.position = {x, 1, 0}}, {.position = {x, 0, 1}}});
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    };
    const std::shared_ptr<Mesh> body = part(0);
    const std::shared_ptr<Mesh> hands = part(1);
    const std::shared_ptr<Mesh> cap = part(2);
    // This is a material equal to m_Material, used for the cap; the .skin field filled in by
    // item() is the bone matrices.
    const std::shared_ptr<Material> skin = m_Material->Clone();
    const std::shared_ptr<Material> cloth = m_Material->Clone();
    cloth->SetColor(Color(0, 0, 1, 1));
    // Unlike Part(), this takes the queue from the material, so opaque and blended parts enter the
    // list with their own queues.
    const auto item = [&](const std::shared_ptr<Mesh>& mesh, const Material* material) {
        return DrawItem{.mesh = mesh.get(),
                        .material = material,
                        .skin = m_Skin,
                        .queue = material->GetRenderQueue(),
                        .distance = 5};
    };
    // The hands come between the body and the cap, and are drawn after the two that look alike.
    const std::vector<DrawItem> parts = {item(body, m_Material.get()), item(hands, cloth.get()), item(cap, skin.get())};
    std::vector<DrawItem> drawn = Drawn(parts);
    ASSERT_EQ(drawn.size(), 2U);
    EXPECT_EQ(drawn[1].mesh, hands.get());
    const Mesh* joined = drawn[0].mesh;
    ASSERT_EQ(joined->Vertices().size(), 6U);
    // Vertices 0 to 2 are the body's and 3 to 5 the cap's, so number 3 is the cap's first, at x =
    // 2. The cap's indices 0, 1, 2 are raised by the body's three vertices to 3, 4, 5.
    EXPECT_EQ(joined->Vertices()[3].position, Vector3(2, 0, 0));
    EXPECT_EQ(joined->Triangles(), (Mesh::Indices{0, 1, 2, 3, 4, 5}));
    // The joined item still views the fixture's own matrices; they are not copied.
    EXPECT_EQ(drawn[0].skin.data(), m_Skin.data());

    // The next frame draws the same mesh; a change to a part makes a new one.
    EXPECT_EQ(Drawn(parts)[0].mesh, joined);
    // The cap stays the same Mesh object and only its contents change, so a joined mesh found
    // again by the parts' addresses alone would still have x = 2 here.
    cap->EditVertices()[0].position = {7, 0, 0};
    drawn = Drawn(parts);
    EXPECT_EQ(drawn[0].mesh->Vertices()[3].position, Vector3(7, 0, 0));

    // Blended parts keep their order, and parts of other figures or of no figure stay apart.
    const std::shared_ptr<Material> glass = std::make_shared<Material>("Unlit/Transparent");
    const std::shared_ptr<Material> tinted = glass->Clone();
    tinted->SetColor(Color(0, 0, 1, 0.5f));
    // Body and cap share the glass material, but the tinted hands lie between them, and joining
    // the two would change what is blended over what.
    EXPECT_EQ(Drawn({item(body, glass.get()), item(hands, tinted.get()), item(cap, glass.get())}).size(), 3U);
    const std::vector<Matrix4> otherFigure{Matrix4::Identity(), Matrix4::Translate({5, 0, 0})};
    DrawItem elsewhere = item(cap, m_Material.get());
    elsewhere.skin = otherFigure;
    EXPECT_EQ(Drawn({item(body, m_Material.get()), elsewhere}).size(), 2U);

    // Opaque pieces in one place join too, whatever lies between them at other distances, but not across a piece
    // whose order matters.
    const auto piece = [&](const std::shared_ptr<Mesh>& mesh, const Material* material, float distance) {
        // Drops the skin and sets a distance of its own, so that other pieces can sort between two
        // that look alike.
        DrawItem rigid = item(mesh, material);
        rigid.skin = {};
        rigid.distance = distance;
        return rigid;
    };
    EXPECT_EQ(Drawn({piece(body, m_Material.get(), 1), piece(hands, cloth.get(), 2), piece(cap, skin.get(), 3)}).size(),
              2U);
    const std::shared_ptr<Material> decal = cloth->Clone();
    // The hands keep cloth's colour and distance and differ from the case above in this field
    // alone, yet now the body and cap may not join across them.
    decal->decal = 1;
    EXPECT_EQ(Drawn({piece(body, m_Material.get(), 1), piece(hands, decal.get(), 2), piece(cap, skin.get(), 3)}).size(),
              3U);
    DrawItem moved = piece(cap, skin.get(), 3);
    moved.toWorld = Matrix4::Translate({1, 0, 0});
    EXPECT_EQ(Drawn({piece(body, m_Material.get(), 1), moved}).size(), 2U);
}

TEST_F(DrawListTest, MaterialsDrawAlikeOnlyWithEqualValues) {
    const std::shared_ptr<Material> copy = m_Material->Clone();
    // The unchanged copy has to match first; without this, a DrawsLike that always said no would
    // pass the loop below.
    EXPECT_TRUE(copy->DrawsLike(*m_Material));
    const std::vector<std::pair<const char*, std::function<void(Material&)>>> changes = {
        {"colour", [](Material& m) { m.SetColor(Color(0, 0, 1, 1)); }},
        {"texture", [](Material& m) { m.SetMainTexture(std::make_shared<Texture>(2, 2)); }},
        {"offset", [](Material& m) { m.SetMainTextureOffset({0.5f, 0}); }},
        {"queue", [](Material& m) { m.SetRenderQueue(2500); }},
        {"shader", [](Material& m) { m.SetShader("Unlit/Texture"); }},
        {"two-sided", [](Material& m) { m.twoSided = true; }},
        {"back faces only", [](Material& m) { m.backFaces = true; }},
        {"a property", [](Material& m) { m.SetFloat("_RimMin", 0.25f); }},
        {"a matrix", [](Material& m) { m.SetMatrix("_MatrixProjectionShadow", Matrix4::Translate({0, 1, 0})); }},
    };
    for (const auto& [what, change] : changes) {
        // A new clone for each case, so that changes do not add up and each one has to make the
        // difference by itself.
        const std::shared_ptr<Material> changed = m_Material->Clone();
        change(*changed);
        EXPECT_FALSE(changed->DrawsLike(*m_Material)) << what;
    }
}

TEST_F(DrawListTest, PicturesInOnePlaneKeepTheirOrderWhateverWasSwitchedOffSince) {
    // A title: a see-through plate and the words on it, side by side at one distance from the camera.
    const Ref<SceneObject> title = SceneObject::Create("Title");
    title->SetPosition({0, 0, 10});
    const auto sprite = [&](const char* name, const Color& color, const Ref<SceneObject>& parent) {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        object->AddComponent<SpriteRenderer>()->SetColor(color);
        object->GetComponent<SpriteRenderer>()->SetSize({1, 1});
        return object;
    };
    sprite("Plate", Color::Blue, title);
    // Half a unit up with both sprites one unit high, so the word overlaps the upper half of the
    // plate and their order is visible.
    sprite("Word", Color::Yellow, title)->SetLocalPosition({0, 0.5f, 0});
    const Ref<SceneObject> elsewhere = sprite("Elsewhere", Color::Red, nullptr);
    elsewhere->SetPosition({0, 0, 20});
    // Shown again later, then something else is switched off.
    title->SetActive(false);
    title->SetActive(true);
    // Elsewhere is off by the time the list is filled, so just the plate and the word are
    // expected.
    elsewhere->SetActive(false);

    DrawList list(*m_Camera);
    Renderer::SubmitAll(list);
    std::vector<Color> order;
    // The tint carries the sprite's colour and so tells which sprite an item came from.
    for (const DrawItem& item : list.Sorted()) order.push_back(item.tint);
    EXPECT_EQ(order, (std::vector<Color>{Color::Blue, Color::Yellow})) << "the words stay over their plate";
}

}  // namespace
}  // namespace Engine
