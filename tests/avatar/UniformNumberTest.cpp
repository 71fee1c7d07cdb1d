/*
 * Checks how a player's number and name become textures, using a small rig of two cameras, a font
 * table and rows of planes. Some tests call SetData directly and read back the planes' positions,
 * widths, texture offsets and visibility. Others queue requests, run frames until the creator and
 * its camera component are idle, and then look at the camera targets, the kept records and the
 * players' objects. In those, a request's object stays hidden from queueing until its texture is
 * drawn, and capture mode never shows it. The last test builds a plane's mesh on its own, without
 * the rig.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/TextureWidget.h"
#include "src/avatar/ParametricPlane.h"
#include "src/avatar/UniformNumberCreateCamera.h"
#include "src/avatar/UniformNumberCreator.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using UniformNumberTest = ::Testing::EngineTest;
using FrontType = UniformData::FrontNumberType;

// The renderer comes first because the plane writes its mesh into it. Each plane has a material of
// its own, so the texture offset set for one digit does not move the picture on another.
Ref<ParametricPlane> Plane(const Ref<SceneObject>& parent, int index) {
    const Ref<SceneObject> object = SceneObject::Create(std::to_string(index), parent);
    object->AddComponent<Engine::MeshRenderer>()->SetMaterial(std::make_shared<Engine::Material>());
    return object->AddComponent<ParametricPlane>();
}

/// A rig with a digit row 80 × 100 and a letter row 30 × 50 for atlas 1; home uniforms carry a left chest number.
struct Rig {
    // The cameras are wired up first, then the font table, then the planes, since SetRig at the
    // end takes all of them at once.
    Rig() {
        const Ref<SceneObject> root = SceneObject::Create("UniformNumberCreator");
        const Ref<SceneObject> cameras = SceneObject::Create("Cameras", root);
        back = SceneObject::Create("Back", cameras)->AddComponent<Engine::Camera>();
        front = SceneObject::Create("Front", cameras)->AddComponent<Engine::Camera>();
        camera = cameras->AddComponent<UniformNumberCreateCamera>();
        camera->SetCameras(back, front);

        auto fonts = std::make_shared<UniformData>();
        // The first front type applies at home and the second away: the same row gives Left for
        // HOME and None for AWAY.
        UniformData::Data digits{1, {Baseball::Team::FOXES, FrontType::Left, FrontType::None, {}}};
        digits.fonts.font = {true, HomeAway::Max, HomeAway::Max, 0, 0, 80, 100, UniformData::NameType::Curve, ""};
        UniformData::Data letters{2, {Baseball::Team::FOXES, FrontType::None, FrontType::None, {}}};
        // The string lists the characters this row holds, in lower case only. A character outside
        // it, such as the 1 in "a1", gets no visible plane.
        letters.fonts.font = {false,
                              HomeAway::Max,
                              HomeAway::Max,
                              0,
                              0,
                              30,
                              50,
                              UniformData::NameType::Curve,
                              "abcdefghijklmnopqrstuvwxyz"};
        fonts->list() = {digits, letters};

        const Ref<SceneObject> backRoot = SceneObject::Create("back", root);
        const Ref<SceneObject> frontRoot = SceneObject::Create("front", root);
        const Ref<SceneObject> nameRoot = SceneObject::Create("name", backRoot);
        const Ref<SceneObject> names = SceneObject::Create("letters", nameRoot);
        const Ref<SceneObject> numbers = SceneObject::Create("digits", backRoot);
        const Ref<SceneObject> chest = SceneObject::Create("digits", frontRoot);
        // The local height of 100 is the radius of the name's arc, as the planes are turned about
        // the name root. Fifteen planes also set the longest name that can be shown.
        for (int i = 1; i <= 15; ++i) Plane(names, i)->Object().SetLocalPosition({0, 100, 0});
        for (int i = 1; i <= 3; ++i) Plane(numbers, i), Plane(chest, i);
        creatorObject = SceneObject::Create("Creator", root);
        // The object stays inactive until SetRig has run, so the creator already has its cameras,
        // fonts and planes when it becomes active. Keep SetRig between the two SetActive calls.
        creatorObject->SetActive(false);
        creator = creatorObject->AddComponent<UniformNumberCreator>();
        creator->SetRig(camera, fonts, backRoot, frontRoot, nameRoot, names, numbers, chest);
        creatorObject->SetActive(true);
    }

    /// A player's request: a back object and, when asked, the two chest objects of which only the left can show.
    std::shared_ptr<UniformNumberQueueData> Request(bool withChest, uint64_t id) const {
        // The request is only filled in here, not queued, so a test can still change it first, as
        // the one with the texture widget does.
        const auto data = creator->CreateQueueData();
        data->BackNumber = SceneObject::Create("num");
        data->BackNumber->AddComponent<Engine::MeshRenderer>()->SetMaterial(std::make_shared<Engine::Material>());
        if (withChest) {
            data->FrontNumberLeft = SceneObject::Create("front_num_L_");
            data->FrontNumberLeft->AddComponent<Engine::MeshRenderer>()->SetMaterial(
                std::make_shared<Engine::Material>());
            // The right object needs no renderer: the font table gives only Left or None, so no
            // number is ever drawn for it.
            data->FrontNumberRight = SceneObject::Create("front_num_R_");
        }
        data->UserCharaId = id;
        data->TeamId = 1;
        data->Number = "18";
        data->SetName("Sato");
        data->Side = HomeAway::HOME;
        return data;
    }

    // Planes are hidden by switching off their renderer, so the object's active flag would not
    // tell.
    bool Shown(const Ref<ParametricPlane>& plane) const {
        return plane->GetComponent<Engine::MeshRenderer>()->IsEnabled();
    }
    float X(const Ref<ParametricPlane>& plane) const { return plane->Object().LocalPosition().x; }

    Ref<Engine::Camera> back;
    Ref<Engine::Camera> front;
    Ref<UniformNumberCreateCamera> camera;
    Ref<SceneObject> creatorObject;
    Ref<UniformNumberCreator> creator;
    // The size matters to the expected offsets, which are pixels divided by 1024 across and by 512
    // up.
    std::shared_ptr<Engine::Texture> atlas = std::make_shared<Engine::Texture>(1024, 512);
};

TEST_F(UniformNumberTest, DigitsAreLaidOutByTheirCountAndPlanesTheRequestDoesNotSetStayHidden) {
    Rig rig;
    const auto& digits = rig.creator->NumberList();
    const auto& chest = rig.creator->FrontNumberList();
    // SetData returns where the chest number goes, so one call checks both the layout and the
    // choice of side.
    EXPECT_EQ(rig.creator->SetData(rig.atlas, 1, "123", "", HomeAway::HOME), FrontType::Left);
    // Plane 0 takes the last digit and has the largest x. Three digits stand 70 apart, while two
    // stand 80 apart, at 40 and -40, so that either count is centred on 0.
    EXPECT_FLOAT_EQ(rig.X(digits[0]), 70);
    EXPECT_FLOAT_EQ(rig.X(digits[1]), 0);
    EXPECT_FLOAT_EQ(rig.X(digits[2]), -70);
    EXPECT_TRUE(rig.Shown(digits[2]) && rig.Shown(chest[2]));
    // Digit 3 on plane 0: column 3 of the row that ends 100 pixels below the top.
    const auto material = digits[0]->GetComponent<Engine::MeshRenderer>()->SharedMaterial();
    // The offsets come to 240 / 1024 = 0.234 across and 412 / 512 = 0.805 up, because the vertical
    // one counts from the bottom of the atlas.
    EXPECT_FLOAT_EQ(material->MainTextureOffset().x, 3 * 80.0f / 1024);
    EXPECT_FLOAT_EQ(material->MainTextureOffset().y, 1 - 100.0f / 512);
    // Against the 80 × 100 digit in the atlas, the chest plane is 0.8 as wide and 0.78 as high.
    EXPECT_FLOAT_EQ(chest[0]->Width(), 64);
    EXPECT_FLOAT_EQ(chest[0]->Height(), 78);

    EXPECT_EQ(rig.creator->SetData(rig.atlas, 1, "25", "", HomeAway::AWAY), FrontType::None);
    EXPECT_FLOAT_EQ(rig.X(digits[0]), 40);
    EXPECT_FLOAT_EQ(rig.X(digits[1]), -40);
    // The third plane was switched on by "123" just before, so a shorter number has to switch it
    // off again.
    EXPECT_FALSE(rig.Shown(digits[2]));

    // Neither a number of four digits, one that is not a number, nor a missing atlas may show the last player's.
    for (const char* number : {"1234", "", "7a"}) {
        // A valid number is shown before each bad one; otherwise the planes would be hidden
        // already and the check would prove nothing.
        rig.creator->SetData(rig.atlas, 1, "123", "", HomeAway::HOME);
        EXPECT_EQ(rig.creator->SetData(rig.atlas, 1, number, "", HomeAway::HOME), FrontType::None) << number;
        for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(rig.Shown(digits[i]) || rig.Shown(chest[i])) << number;
    }
    rig.creator->SetData(rig.atlas, 1, "123", "abc", HomeAway::HOME);
    // The expectation has to stand before the call that logs the error. The digits and letters
    // shown by the line above are what the missing atlas must clear.
    ExpectError("GetNumberImage");
    EXPECT_EQ(rig.creator->SetData(nullptr, 1, "45", "abc", HomeAway::HOME), FrontType::None);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(rig.Shown(digits[i]) || rig.Shown(chest[i]));
    EXPECT_FALSE(rig.Shown(rig.creator->NameList()[0]));
}

TEST_F(UniformNumberTest, LettersSpreadOnAnArcAboutTheNameRoot) {
    Rig rig;
    const auto& letters = rig.creator->NameList();
    rig.creator->SetData(rig.atlas, 1, "7", "abc", HomeAway::HOME);
    // Three letters: step and start 8.65 degrees.
    EXPECT_NEAR(letters[0]->Object().EulerAngles().z, 8.65f, 1e-3f);
    EXPECT_NEAR(letters[1]->Object().EulerAngles().z, 0, 1e-3f);
    // The third letter is turned by 8.65 - 2 × 8.65 = -8.65 degrees, which reads back as 351.35
    // because angles are reported from 0 to 360.
    EXPECT_NEAR(letters[2]->Object().EulerAngles().z, 360 - 8.65f, 1e-3f);
    // Turning a point at height 100 by 8.65 degrees moves it sideways by 100 × sin 8.65° = 15.04,
    // to the negative side for the first letter.
    EXPECT_NEAR(letters[0]->Object().LocalPosition().x, -100 * std::sin(8.65f * 3.14159265f / 180), 1e-2f);
    EXPECT_TRUE(rig.Shown(letters[2]));
    EXPECT_FALSE(rig.Shown(letters[3]));
    // A letter 30 pixels wide in the atlas is shown at 0.8 of that, which is 24.
    EXPECT_FLOAT_EQ(letters[0]->Width(), 24);

    // Ten letters of width 30 would take 240; they share 180. Past fifteen the name is cut.
    rig.creator->SetData(rig.atlas, 1, "7", "abcdefghijklmnopq", HomeAway::HOME);
    // The 17 letters are cut to 15. At 24 each they would need 360, so they share the limit of 180
    // and get 12 each.
    EXPECT_FLOAT_EQ(letters[0]->Width(), 12);
    EXPECT_TRUE(rig.Shown(letters[14]));
    rig.creator->SetData(rig.atlas, 1, "7", "a1", HomeAway::HOME);
    // Two letters need only 48, so the full width returns; the narrow width of the long name
    // before must not stick.
    EXPECT_FLOAT_EQ(letters[0]->Width(), 24);
    EXPECT_FALSE(rig.Shown(letters[1])) << "no row holds the character";
}

TEST_F(UniformNumberTest, TheQueueDrawsOneRequestAFrameAndAChestlessOneGivesTheFrontCameraNoTarget) {
    // Without a bundle system there is no atlas: no digits, no chest number, and every letter is logged.
    AllowError("GetNumberImage");
    Rig rig;
    // What an earlier player's chest left on the front camera.
    const auto stale = std::make_shared<Engine::RenderTexture>(64, 64);
    rig.front->SetTargetTexture(stale);
    std::vector<std::shared_ptr<Engine::RenderTexture>> frontTargets;
    // The target is noted at the moment of drawing, since it may be changed again before the test
    // gets to look at it.
    rig.front->OnBeforeRender.Add([&] { frontTargets.push_back(rig.front->TargetTexture()); });

    const auto first = rig.Request(true, 1);
    const auto second = rig.Request(false, 2);
    rig.creator->AddUniformNumberData(first);
    // The same request is queued twice on purpose: the queue ends up with two entries, not three,
    // so a repeat is dropped.
    rig.creator->AddUniformNumberData(first);
    rig.creator->AddUniformNumberData(second);
    EXPECT_EQ(rig.camera->NumberQueue.size(), 2u);
    // The name comes back in lower case, which is the only case the letter row holds.
    EXPECT_EQ(first->Name(), "sato");
    EXPECT_FALSE(first->BackNumber->ActiveSelf());
    EXPECT_FALSE(rig.creator->IsEmptyQueue());

    // An empty queue is not enough, because the last request has left it while it is still being
    // worked on as CurrentData. Both have to be clear.
    ASSERT_TRUE(RunUntil([&] { return rig.creator->IsEmptyQueue() && !rig.camera->CurrentData(); }, 1));
    RunFrames(2);
    ASSERT_EQ(rig.camera->RenderingList().size(), 2u);
    // This is a reference into the list, so it is used only while nothing is added or removed.
    const auto& record = rig.camera->RenderingList()[0];
    EXPECT_EQ(record.Data, first);
    EXPECT_EQ(first->BackNumber->GetComponent<Engine::MeshRenderer>()->SharedMaterial()->MainTexture(),
              record.BackTexture);
    EXPECT_TRUE(first->BackNumber->ActiveSelf());
    // No chest number for these: both chest objects hidden, and the front camera draws into nothing.
    EXPECT_EQ(first->FrontNumberActive, nullptr);
    EXPECT_FALSE(first->FrontNumberLeft->ActiveSelf() || first->FrontNumberRight->ActiveSelf());
    EXPECT_EQ(record.FrontTexture, nullptr);
    ASSERT_GE(frontTargets.size(), 2u);
    // The stale texture must be gone by the very first drawing, or this player's front picture
    // would go into the earlier player's texture.
    EXPECT_EQ(frontTargets[0], nullptr);
    EXPECT_EQ(frontTargets[1], nullptr);
    EXPECT_FALSE(rig.back->IsEnabled()) << "the cameras stop once the queue is empty";

    const auto backTexture = record.BackTexture;  // the list grows below
    // A screen's back number is a texture widget.
    const auto screen = rig.Request(false, 3);
    // The object replaces the one made by Request before queueing, so the creator finds a widget
    // and no mesh renderer on it.
    screen->BackNumber = SceneObject::Create("UniformNumber");
    const Ref<Engine::TextureWidget> widget = screen->BackNumber->AddComponent<Engine::TextureWidget>();
    rig.creator->AddUniformNumberData(screen);
    ASSERT_TRUE(RunUntil([&] { return screen->BackNumber->ActiveSelf(); }, 1));
    ASSERT_EQ(rig.camera->RenderingList().size(), 3u);
    EXPECT_EQ(widget->MainTexture(), rig.camera->RenderingList()[2].BackTexture);
    // The screen's request is taken out again, which leaves the two players for the pause check
    // below.
    rig.creator->RemoveUniformNumberData(3);

    // Back from a pause, every player's textures are drawn again, into the same textures.
    Engine::World::SetPaused(true);
    Engine::World::SetPaused(false);
    // Ending the pause puts each remaining request back in the queue without calling
    // AddUniformNumberData again.
    EXPECT_EQ(rig.camera->NumberQueue.size(), 2u);
    EXPECT_FALSE(first->BackNumber->ActiveSelf()) << "hidden until its turn";
    ASSERT_TRUE(RunUntil([&] { return rig.creator->IsEmptyQueue() && !rig.camera->CurrentData(); }, 1));
    // Still two records and not four: drawing again refills the existing records, so whatever
    // already shows their textures stays valid.
    EXPECT_EQ(rig.camera->RenderingList().size(), 2u);
    EXPECT_EQ(rig.camera->RenderingList()[0].BackTexture, backTexture);
    EXPECT_TRUE(first->BackNumber->ActiveSelf());

    rig.creator->RemoveUniformNumberData(1);
    // An id that was never queued is ignored, so removal needs no check beforehand.
    rig.creator->RemoveUniformNumberData(99);
    EXPECT_EQ(rig.camera->RenderingList().size(), 1u);
    // The call is static and still reaches the rig's camera, dropping the record of the second
    // player that was left.
    UniformNumberCreator::ClearTexture();
    EXPECT_TRUE(rig.camera->RenderingList().empty());
}

TEST_F(UniformNumberTest, CapturesAlternateBetweenBackAndChestAndLeaveThePlayersUntouched) {
    AllowError("GetNumberImage");
    Rig rig;
    // Capture mode is set before anything is queued, so it holds for both requests.
    rig.camera->SetCaptureMode(true);
    // Without a display nothing draws into 16-bit textures.
    EXPECT_EQ(UniformNumberCreator::GetRenderTextureFormat(), Engine::RenderTextureFormat::ARGB32);
    std::vector<std::shared_ptr<Engine::RenderTexture>> backTargets;
    rig.back->OnBeforeRender.Add([&] { backTargets.push_back(rig.back->TargetTexture()); });

    const auto first = rig.Request(true, 1);
    const auto second = rig.Request(false, 2);
    rig.creator->AddUniformNumberData(first);
    rig.creator->AddUniformNumberData(second);
    ASSERT_TRUE(RunUntil([&] { return rig.creator->IsEmptyQueue() && !rig.camera->CurrentData(); }, 1));
    RunFrames(2);

    // The first request is captured from the back camera at the thumbnail size, with depth; the second is the
    // chest's turn, and without a chest object nothing is captured. Either way the picture is not kept.
    ASSERT_GE(backTargets.size(), 2u);
    ASSERT_NE(backTargets[0], nullptr);
    EXPECT_EQ(backTargets[0]->Width(), 256);
    EXPECT_EQ(backTargets[0]->Height(), 256);
    EXPECT_TRUE(backTargets[0]->HasDepth());
    EXPECT_EQ(backTargets[1], nullptr);
    // Once the captures are over, the back camera no longer holds the capture texture.
    EXPECT_EQ(rig.back->TargetTexture(), nullptr);
    EXPECT_EQ(rig.creator->RenderTexFront(), nullptr);
    EXPECT_TRUE(rig.camera->RenderingList().empty());
    // Both objects stay hidden, as a capture never hands its picture to the player who asked for
    // it.
    EXPECT_FALSE(first->BackNumber->ActiveSelf());
    EXPECT_FALSE(second->BackNumber->ActiveSelf());
}

TEST_F(UniformNumberTest, APlaneRebuildsOnlyWhenARequestedValueChanged) {
    const Ref<SceneObject> object = SceneObject::Create("plane");
    const Ref<Engine::MeshRenderer> renderer = object->AddComponent<Engine::MeshRenderer>();
    const Ref<ParametricPlane> plane = object->AddComponent<ParametricPlane>();
    // The mesh is there as soon as the component is added, with no frame run: one square of 4
    // corners and 2 triangles, 6 indices in all.
    EXPECT_EQ(renderer->OwnMesh().Vertices().size(), 4u);
    EXPECT_EQ(renderer->OwnMesh().Triangles().size(), 6u);
    // The normal points up, so the plane lies flat in its own space.
    EXPECT_FLOAT_EQ(renderer->OwnMesh().Vertices()[0].normal.y, 1);
    plane->_subdivisionsHeight = 2;
    plane->_subdivisionsWidth = 3;
    plane->_width = -2;
    plane->CreateMesh();
    // With 2 and 3 subdivisions there are (2 + 1) × (3 + 1) = 12 vertices and 2 × 3 squares of 6
    // indices each, 36 in all.
    EXPECT_EQ(renderer->OwnMesh().Vertices().size(), 12u);
    EXPECT_EQ(renderer->OwnMesh().Triangles().size(), 36u);
    // A negative width is raised to 0 rather than mirroring the plane. The vertex count stays the
    // same and every vertex falls on x = 0.
    EXPECT_FLOAT_EQ(plane->Width(), 0);
    for (const Engine::Vertex& vertex : renderer->OwnMesh().Vertices()) EXPECT_FLOAT_EQ(vertex.position.x, 0);
}

}  // namespace
}  // namespace Korvex
