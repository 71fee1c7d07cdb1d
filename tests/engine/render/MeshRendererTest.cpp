/*
 * Checks what mesh renderers and skinned mesh renderers put into a DrawList: where an item is
 * drawn, how large, for which camera layers and with which bone matrices. Each test builds a small
 * scene, lets Renderer::SubmitAll fill a new list for a camera, and compares the items with values
 * worked out from the scene objects themselves. Several tests walk a table of named changes over
 * one scene that is never reset, so the entries build on each other and their order matters.
 * Submitting again after each entry shows up anything kept from an earlier list that should have
 * been worked out anew.
 */
#include <algorithm>
#include <functional>
#include <span>
#include <utility>

#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// A ball of 7.3 cm in front of a camera with a 30 degree view, as the followed ball of a match is drawn.
class MeshRendererTest : public Testing::EngineTest {
protected:
    MeshRendererTest() {
        m_Camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        m_Camera->SetFieldOfView(30);
        m_Camera->SetAspect(0.5625f);
        auto mesh = std::make_shared<Mesh>();
        // FromValue fills in the description of the shapes and OnLoaded() follows it, the same
        // order as in the skinned tests below.
        FromValue(DecodeJson(R"({"shapes": [{"shape": "Sphere", "radius": 0.5}]})"), *mesh, Style::Content);
        mesh->OnLoaded();
        m_Ball = SceneObject::Create("Ball");
        // A sphere of radius 0.5 is one unit across, so the scale is the ball's diameter.
        m_Ball->SetLocalScale(Vector3::One * kBall);
        m_Renderer = m_Ball->AddComponent<MeshRenderer>();
        m_Renderer->SetMesh(mesh);
        m_Renderer->SetMaterial(std::make_shared<Material>("Lit/Opaque"));
    }

    /// How much larger than its size the ball is drawn, at that distance straight ahead; 0 when it is not drawn.
    float Growth(float distance) {
        // Moves the shared ball and leaves it there, so a test that needs it elsewhere afterwards
        // has to place it again.
        m_Ball->SetPosition({0, 0, distance});
        DrawList list(*m_Camera);
        Renderer::SubmitAll(list);
        const std::span<const DrawItem> drawn = list.Sorted();
        // Two items would also give 0, so a result of 0 says only that there was not exactly one.
        if (drawn.size() != 1) return 0;
        const Matrix4& toWorld = drawn.front().toWorld;
        // The drawn ball's edge, seen from its centre: its size times the growth.
        const Vector3 centre = toWorld.MultiplyPoint(Vector3::Zero);
        EXPECT_NEAR(centre.z, distance, 1e-3f) << "it grows about its centre";
        // The point (0.5, 0, 0) lies on the sphere's surface. At true size it is kBall / 2 =
        // 0.0365 from the centre, so a measured 0.073 would be a growth of 2.
        return (toWorld.MultiplyPoint({0.5f, 0, 0}) - centre).Length() / (kBall / 2);
    }

    static constexpr float kBall = 0.073f;
    Ref<Camera> m_Camera;
    Ref<SceneObject> m_Ball;
    Ref<MeshRenderer> m_Renderer;
};

TEST_F(MeshRendererTest, AFarBallIsDrawnAtLeastItsLeastShareOfTheView) {
    // Half of the 30 degree view angle, matching the fixture's camera; the height seen at a
    // distance is twice this times the distance.
    const float halfHeight = std::tan(15 * Math::Deg2Rad);
    const auto share = [&](float distance, float growth) { return growth * kBall / (2 * halfHeight * distance); };
    // Measured before a least share is set, as the later calls all run with one.
    EXPECT_NEAR(Growth(100), 1, 1e-4f) << "none asked for: drawn at its size";

    m_Renderer->SetMinViewShare(0.008f);
    // At 5 m the ball fills 2.7 % of the height; at 30 m 0.45 %, and at 120 m a tenth of a percent.
    EXPECT_NEAR(Growth(5), 1, 1e-4f);
    // At 30 m the view is about 16.1 m high and the ball fills 0.0045 of it, so it has to grow
    // about 1.76 times to reach 0.008. At 120 m the growth is about 7.05. Both are above the 1.5
    // asked for here.
    for (const float distance : {30.0f, 120.0f}) {
        const float growth = Growth(distance);
        EXPECT_GT(growth, 1.5f) << distance;
        EXPECT_NEAR(share(distance, growth), 0.008f, 1e-5f) << distance;
    }
    // Behind the camera it is not drawn at all, and grows no larger for it.
    m_Ball->SetPosition({0, 0, -30});
    // The list is looked at directly because Growth() would place the ball again and could not
    // tell no items from several.
    DrawList behind(*m_Camera);
    Renderer::SubmitAll(behind);
    EXPECT_TRUE(behind.Sorted().empty());
}

TEST_F(MeshRendererTest, AnOrthographicViewSharesOutTheSameEverywhere) {
    m_Camera->SetOrthographic(true);
    // This is half the height of the view, which makes the 10 used below.
    m_Camera->SetOrthographicSize(5);
    m_Renderer->SetMinViewShare(0.05f);
    // 10 m of height: 7.3 cm is 0.73 %, drawn at 5 % at any distance.
    EXPECT_NEAR(Growth(3), 0.05f * 10 / kBall, 1e-3f);
    EXPECT_NEAR(Growth(80), 0.05f * 10 / kBall, 1e-3f);
}

TEST_F(MeshRendererTest, TheDrawnPlaceFollowsEveryChangeAboveTheRenderer) {
    m_Camera->Object().SetPosition({0, 0, -100});  // sees every place below
    const Ref<SceneObject> stand = SceneObject::Create("Stand");
    const Ref<SceneObject> arm = SceneObject::Create("Arm");
    const Ref<SceneObject> other = SceneObject::Create("Other");
    // Keep::LocalValues leaves the local position, rotation and scale as they are, so the world
    // place changes with the new parent. The chain is now stand, arm, ball.
    arm->SetParent(stand, Keep::LocalValues);
    m_Ball->SetParent(arm, Keep::LocalValues);
    m_Ball->SetLocalPosition({0, 0, 5});
    other->SetLocalPosition({0.5f, -0.25f, 1});
    // Gives a default matrix when there is not exactly one item, which does not match the scaled
    // ball's place.
    const auto drawn = [&] {
        DrawList list(*m_Camera);
        Renderer::SubmitAll(list);
        const std::span<const DrawItem> items = list.Sorted();
        return items.size() == 1 ? items.front().toWorld : Matrix4();
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"nothing again", [] {}},
        {"the grandparent moves", [&] { stand->SetLocalPosition({1, 2, 3}); }},
        {"the parent turns", [&] { arm->SetLocalRotation(Quaternion::Euler({0, 30, 0})); }},
        {"the grandparent grows", [&] { stand->SetLocalScale({2, 2, 2}); }},
        {"the ball moves", [&] { m_Ball->SetLocalPosition({0, 1, 4}); }},
        {"another parent", [&] { m_Ball->SetParent(other, Keep::LocalValues); }},
        {"the old parent moves", [&] { stand->SetLocalPosition({-4, 0, 0}); }},
        {"the new parent moves", [&] { other->SetLocalPosition({0, 0, 2}); }},
    };
    // The changes add up. After "another parent" the ball hangs from `other`, so moving the stand
    // must no longer move it, while moving `other` must.
    for (const auto& [change, make] : changes) {
        make();
        // Compared exactly: with no least share set, the item's matrix has to be the object's own.
        EXPECT_EQ(drawn(), m_Ball->LocalToWorld()) << change;
    }
}

/// Draws nothing; does something to the others when its turn in a list comes.
class TurnHook final : public Renderer {
public:
    // Runs in the middle of SubmitAll, so it can change the scene while a list is being filled.
    std::function<void()> m_OnTurn;

protected:
    void Submit(DrawList&) override {
        // Calling an empty std::function throws, and the hook has nothing to do in most rounds.
        if (m_OnTurn) m_OnTurn();
    }
};

TEST_F(MeshRendererTest, ACameraDrawsWhatIsOnItsLayersAfterEveryChange) {
    // Puts the fixture's ball out of the lists; its renderer still lends its mesh to the pieces
    // below.
    m_Ball->SetActive(false);
    m_Camera->Object().SetPosition({0, 0, -100});
    // Shows layers 3 and 5 and nothing else: the shifts bind tighter than the |, giving 8 + 32 =
    // 40.
    m_Camera->SetCullingMask(1 << 3 | 1 << 5);
    const Ref<TurnHook> hook = SceneObject::Create("Hook")->AddComponent<TurnHook>();
    // On a shown layer, so that its turn comes.
    hook->Object().SetLayer(3);
    const Ref<SceneObject> group = SceneObject::Create("Group");
    std::vector<Ref<SceneObject>> pieces;
    std::vector<Ref<MeshRenderer>> renderers;
    // Keeps the two vectors in step, so that one index means the same piece in both. An object
    // that is drawn but not added here would be missing from the expected places.
    const auto piece = [&](Ref<SceneObject> object) {
        pieces.push_back(object);
        renderers.push_back(object->GetComponent<MeshRenderer>());
    };
    for (int i = 0; i < 4; ++i) {
        // Pieces 0 and 1 belong to the group, 2 and 3 stand on their own.
        const Ref<SceneObject> object = SceneObject::Create("Piece", i < 2 ? group : nullptr);
        // The places 0, 2, 4 and 6 along x tell the pieces apart, since x is all that is compared.
        object->SetLocalPosition({i * 2.0f, 0, 0});
        const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(m_Renderer->SharedMesh());
        // Blended, so that no two are joined into one item.
        renderer->SetMaterial(std::make_shared<Material>("Unlit/Transparent"));
        piece(object);
    }
    // Where the drawn pieces are, and where the shown ones are, both in order.
    const auto drawnAndShown = [&] {
        DrawList list(*m_Camera);
        // The expected places are gathered after this call, so a layer changed by the hook during
        // the list counts in what should have been drawn.
        Renderer::SubmitAll(list);
        std::vector<float> drawn;
        for (const DrawItem& item : list.Sorted()) drawn.push_back(item.toWorld.Translation().x);
        std::vector<float> shown;
        for (const Ref<MeshRenderer>& renderer : renderers) {
            // Restates the rule from the scene as it stands: active, enabled and on a layer the
            // camera shows.
            if (renderer->IsActiveAndEnabled() && m_Camera->Shows(renderer->Object().Layer())) {
                shown.push_back(renderer->Object().Position().x);
            }
        }
        // The list has an order of its own and only the set of pieces matters here, so both sides
        // are sorted.
        std::ranges::sort(drawn);
        std::ranges::sort(shown);
        return std::pair(drawn, shown);
    };
    // Each entry starts from where the last one left the scene. For example, piece 1 goes to layer
    // 3 with its group, is switched off, moves to layer 5 while off, and must be drawn once
    // switched on again.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing on a shown layer", [] {}},
        {"a piece is put on a shown layer", [&] { pieces[2]->SetLayer(5); }},
        {"nothing again", [] {}},
        {"and on one that is not shown", [&] { pieces[2]->SetLayer(4); }},
        {"a group is put on a shown layer", [&] { group->SetLayerRecursively(3); }},
        {"one of the group goes back", [&] { pieces[0]->SetLayer(0); }},
        {"a shown piece is switched off", [&] { renderers[1]->SetEnabled(false); }},
        {"it moves to a shown layer while off", [&] { pieces[1]->SetLayer(5); }},
        {"and is switched on", [&] { renderers[1]->SetEnabled(true); }},
        {"its group is put away", [&] { group->SetActive(false); }},
        {"it moves away while put away", [&] { pieces[1]->SetLayer(0); }},
        {"and the group comes back", [&] { group->SetActive(true); }},
        {"a copy of a piece on a shown layer",
         [&] {
             // Piece 2 was last on layer 4, which is not shown, so it is put back on a shown one
             // before it is copied.
             pieces[2]->SetLayer(3);
             const Ref<SceneObject> copy = Instantiate(pieces[2]);
             // The copy gets an x that no other piece has, so it cannot be mistaken for the one it
             // was made from.
             copy->SetLocalPosition({10, 0, 0});
             // Now the last of the pieces, which is how the next change reaches it through
             // pieces.back().
             piece(copy);
         }},
        {"the copy moves to a layer that is not shown", [&] { pieces.back()->SetLayer(1); }},
        {"a later piece is put on a shown layer during the list",
         [&] { hook->m_OnTurn = [&] { pieces[3]->SetLayer(5); }; }},
        {"and off again", [&] { hook->m_OnTurn = [&] { pieces[3]->SetLayer(0); }; }},
        {"a camera that shows nothing", [&] { m_Camera->SetCullingMask(0); }},
        {"one that shows everything", [&] { m_Camera->SetCullingMask(Camera::kAllLayers); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const auto [drawn, shown] = drawnAndShown();
        // Cleared after every round, so that an action taken during a list happens in its own
        // round only.
        hook->m_OnTurn = nullptr;
        EXPECT_EQ(drawn, shown) << change;
    }
}

using SkinnedMeshRendererTest = Testing::EngineTest;

// The figure is moved, turned and scaled, and the head is scaled unevenly, so a matrix left out or
// multiplied in the wrong order would show in the result.
TEST_F(SkinnedMeshRendererTest, EachBoneIsPlacedAsItsWorldPoseTimesItsBindPose) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<SceneObject> figure = SceneObject::Create("Figure");
    figure->SetLocalPosition({0.5f, -1, 6});
    figure->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    figure->SetLocalScale(Vector3::One * 1.1f);
    const Ref<SceneObject> hips = SceneObject::Create("Hips", figure);
    hips->SetLocalPosition({0, 1, 0});
    const Ref<SceneObject> spine = SceneObject::Create("Spine", hips);
    spine->SetLocalPosition({0, 0.3f, 0.05f});
    spine->SetLocalRotation(Quaternion::Euler(12, 0, -7));
    const Ref<SceneObject> head = SceneObject::Create("Head", spine);
    head->SetLocalPosition({0, 0.5f, 0});
    head->SetLocalScale({1.2f, 0.9f, 1.2f});
    auto mesh = std::make_shared<Mesh>();
    FromValue(DecodeJson(R"({"shapes": [{"shape": "Sphere", "radius": 0.5}]})"), *mesh, Style::Content);
    mesh->OnLoaded();
    // Deliberately not in the order of the hierarchy: the head comes before its ancestors. Matrix
    // i of the skin has to follow the mesh's list of bones and not the tree.
    const std::vector<Ref<SceneObject>> bones = {head, hips, spine};
    std::vector<Mesh::Bone> rest;
    // A bind pose is the inverse of the bone's world matrix at rest, so world times bind pose
    // comes to about the identity until the bone moves. It has to be taken before the spine is
    // posed below.
    for (const Ref<SceneObject>& bone : bones) rest.push_back({bone->Name(), bone->LocalToWorld().Inverse()});
    mesh->SetBones(rest);
    const Ref<SkinnedMeshRenderer> renderer = figure->AddComponent<SkinnedMeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetMaterial(std::make_shared<Material>("Lit/Opaque"));
    // SetBones is not called on this renderer, so it has the root and the bone names stored in the
    // mesh to go by.
    renderer->SetRootBone(hips);
    spine->SetLocalRotation(Quaternion::Euler(30, 5, 0));  // posed away from rest

    DrawList list(*camera);
    Renderer::SubmitAll(list);
    const std::span<const DrawItem> drawn = list.Sorted();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].skin.size(), bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        // The bind pose applies first, taking a vertex into the bone's space, and then the bone's
        // present world matrix places it.
        const Matrix4 expected = bones[i]->LocalToWorld() * rest[i].bindPose;
        // Element by element and exact, so a failure names the bone and the entry that differ.
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(drawn[0].skin[i].Data()[k], expected.Data()[k]) << bones[i]->Name() << " " << k;
        }
    }
}

/// Turns a bone about x when it is next read, as an animation's pose is applied.
class PutOffTurn final : public PoseSource {
public:
    // Registers its own address with the bone, so this object has to stay where it is for as long
    // as it is the bone's source.
    explicit PutOffTurn(Ref<SceneObject> bone) : m_Bone(std::move(bone)) { m_Bone->SetPoseSource(this); }
    // A copy would not be registered itself, yet its destructor would take the source off the bone
    // while the first object was still in use.
    PutOffTurn(const PutOffTurn&) = delete;
    PutOffTurn& operator=(const PutOffTurn&) = delete;
    ~PutOffTurn() {
        // Detaches, so that the bone is not left with the address of an object that is gone.
        if (m_Bone) m_Bone->SetPoseSource(nullptr);
    }

    // Only notes the angle and marks the pose stale; the bone is not turned until ApplyPose()
    // runs. The angle is set first, so that whoever reads the bone next gets the new one.
    void Turn(float degrees) {
        m_Degrees = degrees;
        MarkPoseStale();
    }

private:
    void ApplyPose() override { m_Bone->SetLocalRotation(Quaternion::Euler(m_Degrees, 0, 0)); }

    Ref<SceneObject> m_Bone;
    float m_Degrees = 0;
};

TEST_F(SkinnedMeshRendererTest, ThePartsOfAFigureFollowEveryChangeToTheBonesTheyShare) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<SceneObject> figure = SceneObject::Create("Figure");
    figure->SetLocalPosition({0, -1, 6});
    const Ref<SceneObject> hips = SceneObject::Create("Hips", figure);
    hips->SetLocalPosition({0, 1, 0});
    const Ref<SceneObject> spine = SceneObject::Create("Spine", hips);
    spine->SetLocalPosition({0, 0.3f, 0});
    const Ref<SceneObject> head = SceneObject::Create("Head", spine);
    head->SetLocalPosition({0, 0.4f, 0});
    const Ref<SceneObject> other = SceneObject::Create("Other", figure);
    other->SetLocalPosition({0.2f, 0.5f, 0});
    // Declared after the spine's reference, so it is destroyed before it and can still detach from
    // the bone.
    PutOffTurn swing(spine);
    // Two parts on bones of one skeleton; their skins differ, so that each is drawn on its own.
    const std::vector<std::vector<Ref<SceneObject>>> bonesOf = {{hips, spine}, {spine, head}};
    std::vector<Ref<SkinnedMeshRenderer>> parts;
    for (const std::vector<Ref<SceneObject>>& bones : bonesOf) {
        // Each part gets a mesh of its own, which is how its item is found again among the drawn
        // ones.
        auto mesh = std::make_shared<Mesh>();
        FromValue(DecodeJson(R"({"shapes": [{"shape": "Sphere", "radius": 0.5}]})"), *mesh, Style::Content);
        mesh->OnLoaded();
        std::vector<Mesh::Bone> rest;
        // The spine is bone 1 of the first part and bone 0 of the second, so a matrix shared
        // between parts has to be matched by bone and not by index.
        for (const Ref<SceneObject>& bone : bones) rest.push_back({bone->Name(), bone->LocalToWorld().Inverse()});
        mesh->SetBones(rest);
        const Ref<SkinnedMeshRenderer> part = SceneObject::Create("Part", figure)->AddComponent<SkinnedMeshRenderer>();
        part->SetMesh(mesh);
        part->SetMaterial(std::make_shared<Material>("Lit/Opaque"));
        part->SetRootBone(hips);
        part->SetBones(bones);
        parts.push_back(part);
    }
    spine->SetLocalRotation(Quaternion::Euler(10, 0, 0));  // posed away from rest, where both skins would be alike

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"nothing again", [] {}},
        {"a shared bone turns", [&] { spine->SetLocalRotation(Quaternion::Euler(0, 20, 0)); }},
        {"the figure moves", [&] { figure->SetLocalPosition({0.5f, -1, 5}); }},
        {"a pose put off, applied by the first read", [&] { swing.Turn(25); }},
        {"another pose put off", [&] { swing.Turn(40); }},
        {"a shared bone is moved elsewhere", [&] { spine->SetParent(other, Keep::LocalValues); }},
        {"its new parent moves", [&] { other->SetLocalPosition({-0.2f, 0.6f, 0}); }},
    };
    // The changes add up. Once the spine hangs from `other`, the head goes along as its child, so
    // moving `other` has to reach both parts.
    for (const auto& [change, make] : changes) {
        make();
        DrawList list(*camera);
        // This comes before the LocalToWorld() calls below, so a pose put off with Turn() is first
        // read while submitting. Were the expected values worked out earlier, they would apply the
        // pose themselves and hide a renderer that failed to.
        Renderer::SubmitAll(list);
        const std::span<const DrawItem> drawn = list.Sorted();
        ASSERT_EQ(drawn.size(), parts.size()) << change;
        for (size_t part = 0; part < parts.size(); ++part) {
            const std::vector<Ref<SceneObject>>& bones = bonesOf[part];
            // Looked up by mesh because the sorted list need not keep the order of the parts.
            const auto item = std::ranges::find(drawn, parts[part]->SharedMesh().get(), &DrawItem::mesh);
            ASSERT_NE(item, drawn.end()) << change;
            ASSERT_EQ(item->skin.size(), bones.size()) << change;
            for (size_t i = 0; i < bones.size(); ++i) {
                EXPECT_EQ(item->skin[i], bones[i]->LocalToWorld() * parts[part]->SharedMesh()->Bones()[i].bindPose)
                    << change << ", part " << part << ", " << bones[i]->Name();
            }
        }
    }
}

TEST_F(SkinnedMeshRendererTest, ASecondCameraSeesTheSkinAsItStandsWhenItsDrawn) {
    const Ref<Camera> near = SceneObject::Create("Near")->AddComponent<Camera>();
    const Ref<Camera> far = SceneObject::Create("Far")->AddComponent<Camera>();
    // Set back by 3, so the two cameras see the figure from different distances while its skin
    // must be the same.
    far->Object().SetLocalPosition({0, 0, -3});
    const Ref<SceneObject> figure = SceneObject::Create("Figure");
    figure->SetLocalPosition({0, -1, 6});
    const Ref<SceneObject> hips = SceneObject::Create("Hips", figure);
    hips->SetLocalPosition({0, 1, 0});
    const Ref<SceneObject> spine = SceneObject::Create("Spine", hips);
    spine->SetLocalPosition({0, 0.3f, 0});
    const Ref<SceneObject> head = SceneObject::Create("Head", spine);
    head->SetLocalPosition({0, 0.4f, 0});
    // Beside the hips and not below them, so it can serve later as another root and another bone
    // with a place of its own.
    const Ref<SceneObject> stand = SceneObject::Create("Stand", figure);
    stand->SetLocalPosition({0.3f, 0.2f, 0});
    auto mesh = std::make_shared<Mesh>();
    FromValue(DecodeJson(R"({"shapes": [{"shape": "Sphere", "radius": 0.5}]})"), *mesh, Style::Content);
    mesh->OnLoaded();
    const std::vector<Ref<SceneObject>> bones = {hips, spine, head};
    std::vector<Mesh::Bone> rest;
    for (const Ref<SceneObject>& bone : bones) rest.push_back({bone->Name(), bone->LocalToWorld().Inverse()});
    mesh->SetBones(rest);
    const Ref<SkinnedMeshRenderer> renderer = figure->AddComponent<SkinnedMeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetMaterial(std::make_shared<Material>("Lit/Opaque"));
    renderer->SetRootBone(hips);
    // The bones are given explicitly, so changing only the root later must leave them as they are.
    renderer->SetBones(bones);
    spine->SetLocalRotation(Quaternion::Euler(15, 0, 0));

    // The skin each camera draws, as one list after the other in a frame.
    const auto skinSeenBy = [](const Camera& camera) {
        // The skin in an item is a view, so the matrices are copied out before the list goes. An
        // empty result stands for anything but exactly one item.
        DrawList list(camera);
        Renderer::SubmitAll(list);
        const std::span<const DrawItem> drawn = list.Sorted();
        return drawn.size() == 1 ? std::vector<Matrix4>(drawn[0].skin.begin(), drawn[0].skin.end())
                                 : std::vector<Matrix4>{};
    };
    // What each bone carries: its world pose, or the root's where it has gone, times its bind pose.
    const auto expected = [&](const std::vector<Ref<SceneObject>>& carriers) {
        std::vector<Matrix4> skin;
        // Slot i keeps the bind pose of the mesh's bone i whichever object carries it. With the
        // stand in slot 0, that is the stand's world matrix times the bind pose of the hips.
        for (size_t i = 0; i < carriers.size(); ++i) skin.push_back(carriers[i]->LocalToWorld() * rest[i].bindPose);
        return skin;
    };
    // Each entry makes its change and returns the objects that should carry the three slots from
    // then on.
    const std::pair<const char*, std::function<std::vector<Ref<SceneObject>>()>> betweenTheCameras[] = {
        {"nothing", [&] { return bones; }},
        {"a bone turns",
         [&] {
             spine->SetLocalRotation(Quaternion::Euler(0, 0, 35));
             return bones;
         }},
        {"the root bone is another",
         [&] {
             renderer->SetRootBone(stand);
             return bones;
         }},
        {"the bones are others",
         [&] {
             // Only slot 0 changes, from the hips to the stand.
             renderer->SetBones({stand, spine, head});
             return std::vector<Ref<SceneObject>>{stand, spine, head};
         }},
        {"a bone is destroyed at once",
         [&] {
             // Slot 2 falls back to the root, which is the stand only because an earlier entry
             // made it so. This entry comes last because the ones before it still use the head.
             DestroyImmediate(Ref<Referable>(head.Get()));
             return std::vector<Ref<SceneObject>>{stand, spine, stand};
         }},
    };
    for (const auto& [change, carriers] : betweenTheCameras) {
        // Draws once before the change, so that a skin has already been worked out when the change
        // comes.
        EXPECT_FALSE(skinSeenBy(*near).empty()) << change;
        const std::vector<Ref<SceneObject>> now = carriers();
        // Only the change lies between this and the first drawing, so a skin kept from the near
        // camera's list would fail here. The near camera then draws again and must agree too.
        EXPECT_EQ(skinSeenBy(*far), expected(now)) << change;
        EXPECT_EQ(skinSeenBy(*near), expected(now)) << change;
    }
}

}  // namespace
}  // namespace Engine
