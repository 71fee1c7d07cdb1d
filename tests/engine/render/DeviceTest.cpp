/*
 * Tests the OpenGL device by drawing small quads into an 8 by 8 target and comparing single pixels
 * after reading them back. The device skips bindings and uniforms that it believes are in place,
 * so most tests draw once, change a texture, material, mesh or target, and draw again to see
 * whether a stale value shows. Mistaken compares that belief with the driver directly. The fixture
 * opens an offscreen display before each test and closes it afterwards, and the target must be
 * gone before the display is.
 */
#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/reflect/Codec.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/display/Display.h"
#include "engine/render/gl/Bindings.h"
#include "engine/render/gl/Device.h"
#include "tests/support/DriverLeaks.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// The pixels are compared with these exactly, so the tests use full or empty channels wherever
// they can.
constexpr Color32 kRed(255, 0, 0, 255);
constexpr Color32 kGreen(0, 255, 0, 255);
constexpr Color32 kBlue(0, 0, 255, 255);
constexpr Color32 kBlack(0, 0, 0, 255);

/// Draws straight through the device of an offscreen display, into a small target that is read back. The device
/// leaves bindings and uniforms in place between draws; these tests change what lies under them in between.
class DeviceTest : public Testing::EngineTest {
protected:
    static constexpr int kSize = 8;

    void SetUp() override {
        try {
            Display::Open(DisplayKind::Offscreen);
        } catch (const DisplayError& error) {
            // A machine that cannot open a display skips these tests. The flag below is set only
            // after a successful opening, because TearDown runs after a skip as well.
            GTEST_SKIP() << error.what();
        }
        m_Open = true;
    }

    void TearDown() override {
        // The target goes while the context that holds its driver objects still exists.
        m_Target.reset();
        if (m_Open) {
            Display::Close();  // later tests run with no display
        }
    }

    static std::shared_ptr<Texture> Plain(Color32 colour) { return std::make_shared<Texture>(Image(2, 2, colour)); }

    /// The band of the view between two x in clip space, where x runs from -1 to 1, at a depth from -1 (near) to 1.
    static std::shared_ptr<Mesh> Quad(float left, float right, float z = 0) {
        auto mesh = std::make_shared<Mesh>();
        // The corners run from bottom left up and round to bottom right, and become vertices 0 to
        // 3. Tests that join two quads rely on there being four.
        mesh->AddQuad({Vertex{{left, -1, z}, {0, 0}}, Vertex{{left, 1, z}, {0, 1}}, Vertex{{right, 1, z}, {1, 1}},
                       Vertex{{right, -1, z}, {1, 0}}});
        return mesh;
    }

    /// Clears the target to black and draws the items into it, with the identity for every matrix.
    Image Draw(const std::vector<DrawItem>& items) {
        // The device is looked up for each draw and not kept, because one test replaces it by
        // reopening the display.
        Gl::Device& device = *Gl::Device::Current();
        device.Draw({.target = m_Target.get(), .clearColor = Color::Black, .clearDepth = true}, items);
        return device.Read(*m_Target);
    }

    // The sampled pixels lie one in from the left and right borders at half height, so each is
    // well inside its half of the view.
    static Color32 Left(const Image& image) { return image.At(1, kSize / 2); }
    static Color32 Right(const Image& image) { return image.At(kSize - 2, kSize / 2); }

    // Members are destroyed in reverse order, so this one outlives the target and the mesh below
    // it.
    Testing::DriverLeaks m_DriverLeaks;
    bool m_Open = false;
    // The fixture is constructed before SetUp opens the display, so creating a RenderTexture must
    // not need a context.
    std::unique_ptr<RenderTexture> m_Target = std::make_unique<RenderTexture>(kSize, kSize, 24);
    std::shared_ptr<Mesh> m_Whole = Quad(-1, 1);
};

TEST_F(DeviceTest, AnItemDrawsTheSameAfterAnotherTexturesFirstUpload) {
    const auto red = Plain(kRed);
    const auto halfMask = Plain(Color32(255, 255, 255, 128));
    const DrawItem masked{.mesh = m_Whole.get(), .texture = red.get(), .mask = halfMask.get()};
    const Color32 first = Left(Draw({masked}));
    // An alpha of 128 over black leaves about half of the red. The wide range allows for rounding
    // and blending.
    EXPECT_GT(first.r, 100);
    EXPECT_LT(first.r, 160);

    // The green texture is sent while the mask's unit is active, then drawn on the first unit.
    const auto green = Plain(kGreen);
    EXPECT_EQ(Left(Draw({{.mesh = m_Whole.get(), .texture = green.get()}})), kGreen);
    // If the mask's unit were wrongly taken to hold the mask still, the green texture would act as
    // the mask. Its alpha is 255, so the red would come out at full strength and not at half.
    EXPECT_EQ(Left(Draw({masked})), first);

    // A texture given new pixels is sent again, bound wherever it is sent.
    halfMask->SetPixels(Image(2, 2, Color32(255, 255, 255, 255)));
    // Both items cover the whole view, so the second decides the pixel: with the mask now opaque,
    // plain red.
    EXPECT_EQ(Left(Draw({{.mesh = m_Whole.get(), .texture = green.get()}, masked})), kRed);
}

TEST_F(DeviceTest, ATargetDrawnIntoAndReadIsBoundAfresh) {
    // Drawing into a target and reading it bind textures along the way, and so does a target that is made again.
    auto picture = std::make_unique<RenderTexture>(4, 4);
    const auto red = Plain(kRed);
    const auto green = Plain(kGreen);
    Gl::Device& device = *Gl::Device::Current();
    const auto paint = [&](const Texture& texture) {
        device.Draw({.target = picture.get(), .clearColor = Color::Black},
                    std::vector<DrawItem>{{.mesh = m_Whole.get(), .texture = &texture}});
    };
    paint(*red);
    const DrawItem shown{.mesh = m_Whole.get(), .texture = picture.get()};
    EXPECT_EQ(Left(Draw({{.mesh = m_Whole.get(), .texture = green.get()}, shown})), kRed);
    // The new driver texture may well get the same number as the released one, so remembering the
    // number alone is not enough to know what is bound.
    picture->Release();
    paint(*green);
    EXPECT_EQ(Left(Draw({shown})), kGreen);
    EXPECT_EQ(Left(Draw({{.mesh = m_Whole.get(), .texture = red.get()}})), kRed);
}

TEST_F(DeviceTest, ItemsThatShareAProgramDrawWithTheirOwnValues) {
    const auto white = Plain(Color32(255, 255, 255, 255));
    Material red("Unlit/Texture");
    red.SetMainTexture(white);
    red.SetColor(Material::kMainColor, Color(1, 0, 0, 1));
    // The copy shares the white texture but has its own colour. The two materials therefore differ
    // in one uniform of the same program.
    Material green = red;
    green.SetColor(Material::kMainColor, Color(0, 1, 0, 1));
    const auto half = Quad(-0.5f, 0.5f);
    const Matrix4 toLeft = Matrix4::Translate({-0.5f, 0, 0});
    const Matrix4 toRight = Matrix4::Translate({0.5f, 0, 0});
    // Both items go into one pass, so the second is drawn with whatever the first left in the
    // program. The result is always in the order left, right, whichever item was drawn first.
    const auto both = [&](DrawItem left, DrawItem right) {
        const Image image = Draw({left, right});
        return std::pair(Left(image), Right(image));
    };
    EXPECT_EQ(both({.mesh = half.get(), .material = &red, .toWorld = toLeft},
                   {.mesh = half.get(), .material = &green, .toWorld = toRight}),
              std::pair(kRed, kGreen));
    // The material named red is blue from here on. The sides are swapped as well, so a kept matrix
    // and a kept colour would each show.
    red.SetColor(Material::kMainColor, Color(0, 0, 1, 1));
    EXPECT_EQ(both({.mesh = half.get(), .material = &red, .toWorld = toRight},
                   {.mesh = half.get(), .material = &green, .toWorld = toLeft}),
              std::pair(kGreen, kBlue));
    // Blue times green is black. The second item has no tint and must return to plain green, not
    // inherit the first one's.
    EXPECT_EQ(both({.mesh = half.get(), .material = &green, .toWorld = toLeft, .tint = Color(0, 0, 1, 1)},
                   {.mesh = half.get(), .material = &green, .toWorld = toRight}),
              std::pair(kBlack, kGreen));

    // Bones, in a figure that has more of them than the next one.
    const std::vector<Matrix4> threeBones{toRight, toLeft, toLeft};
    const std::vector<Matrix4> oneBone{toLeft};
    EXPECT_EQ(both({.mesh = half.get(), .material = &green, .skin = threeBones},
                   {.mesh = half.get(), .material = &red, .skin = oneBone}),
              std::pair(kBlue, kGreen));
    EXPECT_EQ(both({.mesh = half.get(), .material = &green, .skin = oneBone},
                   {.mesh = half.get(), .material = &green, .skin = threeBones}),
              std::pair(kGreen, kGreen));
    // Here the number of bones is the same and only the matrix differs, so comparing the counts
    // would not reveal the change.
    const std::vector<Matrix4> otherBone{toRight};
    EXPECT_EQ(both({.mesh = half.get(), .material = &green, .skin = oneBone},
                   {.mesh = half.get(), .material = &red, .skin = otherBone}),
              std::pair(kGreen, kBlue));
}

TEST_F(DeviceTest, AMaterialDrawnAgainAfterAChangeDrawsWithItsNewValues) {
    // Nothing else is drawn in between, so the program still holds the material's old values.
    const auto white = Plain(Color32(255, 255, 255, 255));
    const auto blue = Plain(kBlue);
    // Each entry turns the red material blue by another route. A route that fails to mark the
    // material as changed would leave it red.
    const std::vector<std::pair<std::string, std::function<void(Material&)>>> changes{
        {"colour by name", [](Material& m) { m.SetColor(Material::kMainColor, Color(0, 0, 1, 1)); }},
        {"colour", [](Material& m) { m.SetColor(Color(0, 0, 1, 1)); }},
        {"vector", [](Material& m) { m.SetVector(Material::kMainColor, Vector4(0, 0, 1, 1)); }},
        {"main texture",
         [&](Material& m) {
             // Colour and texture are multiplied, so the red has to go first: red times the blue
             // texture would be black.
             m.SetColor(Color::White);
             m.SetMainTexture(blue);
         }},
        {"texture by name",
         [&](Material& m) {
             m.SetColor(Color::White);
             m.SetTexture(Material::kMainTexture, blue);
         }},
        {"read by reflection",
         [](Material& m) {
             // No setter runs on this route. The colour arrives through the reflected properties,
             // and OnLoaded follows before the next draw.
             ReadContext context(Style::Content);
             m.Reflect().Read(Value::Map({{"properties", Value::Map({{"_Color", ToValue(Color(0, 0, 1, 1))}})}}),
                              context);
             m.OnLoaded();
         }},
        {"copied over",
         [](Material& m) {
             // Assignment replaces the contents while the material keeps its address, so the
             // address alone cannot tell the device that the values are old.
             Material other = m;
             other.SetColor(Color(0, 0, 1, 1));
             m = other;
         }},
    };
    for (const auto& [what, change] : changes) {
        // The new material may sit at the address of the previous one, which ended up blue. The
        // first check therefore also shows that a new material is not mistaken for the old.
        Material material("Unlit/Texture");
        material.SetMainTexture(white);
        material.SetColor(Color(1, 0, 0, 1));
        const DrawItem item{.mesh = m_Whole.get(), .material = &material};
        EXPECT_EQ(Left(Draw({item})), kRed) << what;
        change(material);
        EXPECT_EQ(Left(Draw({item})), kBlue) << what;
    }
}

TEST_F(DeviceTest, OnlySubMeshesWithTrianglesDrawAndTheyFollowChangesToTheMesh) {
    // Sub-mesh 0 is the left half, 1 is empty and 2 is the right half.
    const auto mesh = Quad(-1, 0);
    const auto right = Quad(0, 1);
    // The second quad becomes vertices 4 to 7, so its indices, which count from 0, are raised by 4
    // before they are added.
    mesh->EditVertices().insert(mesh->EditVertices().end(), right->Vertices().begin(), right->Vertices().end());
    Mesh::Indices rightHalf = right->Triangles();
    for (uint32_t& index : rightHalf) {
        index += 4;
    }
    // Setting sub-mesh 2 on a mesh that has only sub-mesh 0 creates an empty one between them.
    mesh->SetTriangles(rightHalf, 2);
    const auto red = Plain(kRed);
    Gl::Device& device = *Gl::Device::Current();
    const auto drawn = [&](int subMesh, int count) {
        // The counter of draw calls starts again here, so the number returned belongs to this draw
        // alone.
        device.BeginFrame();
        const Image image =
            Draw({{.mesh = mesh.get(), .subMesh = subMesh, .subMeshCount = count, .texture = red.get()}});
        return std::tuple(Left(image), Right(image), device.DrawCalls());
    };
    // The two halves take one call, not two: the empty sub-mesh between them does not break the
    // run of indices.
    EXPECT_EQ(drawn(0, 3), std::tuple(kRed, kRed, 1));
    EXPECT_EQ(drawn(1, 1), std::tuple(kBlack, kBlack, 0));
    EXPECT_EQ(drawn(1, 2), std::tuple(kBlack, kRed, 1));
    // A sub-mesh past the end draws nothing and makes no call; it is not an error.
    EXPECT_EQ(drawn(3, 1), std::tuple(kBlack, kBlack, 0));

    // The indices are copied before sub-mesh 0 is emptied, so that they can be put back under
    // another number.
    const Mesh::Indices leftHalf = mesh->Triangles(0);
    mesh->SetTriangles({}, 0);
    mesh->SetTriangles({}, 2);
    EXPECT_EQ(drawn(0, 3), std::tuple(kBlack, kBlack, 0));
    mesh->SetTriangles(leftHalf, 1);
    EXPECT_EQ(drawn(0, 3), std::tuple(kRed, kBlack, 1));

    // A mesh that grows more sub-meshes than most have.
    mesh->SetTriangles(rightHalf, 9);
    EXPECT_EQ(drawn(9, 1), std::tuple(kBlack, kRed, 1));
    // Sub-meshes 2 to 8 are all empty: 2 was cleared and the others only exist to reach 9.
    EXPECT_EQ(drawn(2, 7), std::tuple(kBlack, kBlack, 0));
    // The left half now sits in sub-mesh 1 and the right in 9, and both still go out in a single
    // call.
    EXPECT_EQ(drawn(1, 9), std::tuple(kRed, kRed, 1));
}

TEST_F(DeviceTest, AMeshThatCannotBeUploadedIsLoggedAndTheOthersDraw) {
    const auto broken = Quad(-1, 0);
    // A quad has vertices 0 to 3, so index 9 points at nothing.
    broken->SetTriangles({0, 1, 9});
    const auto right = Quad(0, 1);
    const auto red = Plain(kRed);
    ExpectError("names a vertex that it lacks");
    // The broken mesh comes between two others and must not stop the list. The last item asks for
    // a sub-mesh that m_Whole does not have; if it were drawn, the left side would be red.
    const Image image = Draw({{.mesh = right.get(), .texture = red.get()},
                              {.mesh = broken.get(), .texture = red.get()},
                              {.mesh = m_Whole.get(), .subMesh = 1, .texture = red.get()}});
    EXPECT_EQ(std::pair(Left(image), Right(image)), std::pair(kBlack, kRed));
}

/// Where the device's belief about a binding or mask differs from what the driver says is in place.
std::vector<std::string> Mistaken() {
    // A value the device does not claim to know is empty and is never a mistake. Only a wrong
    // belief is, since it makes the device skip a call that is needed.
    const Gl::Bindings::Known& known = Gl::Bindings::Believed();
    const auto query = [](GLenum what) {
        GLint value = 0;
        glGetIntegerv(what, &value);
        return static_cast<GLuint>(value);
    };
    std::vector<std::string> wrong;
    const GLuint active = query(GL_ACTIVE_TEXTURE);
    if (known.unit && GL_TEXTURE0 + static_cast<GLuint>(*known.unit) != active) {
        wrong.push_back("active unit");
    }
    for (int unit = 0; unit < Gl::Bindings::kUnits; ++unit) {
        // The driver reports the texture of the active unit only, so each unit is made active in
        // turn.
        glActiveTexture(GL_TEXTURE0 + unit);
        if (known.textures[unit] && *known.textures[unit] != query(GL_TEXTURE_BINDING_2D)) {
            wrong.push_back("texture of unit " + std::to_string(unit));
        }
    }
    // The unit found at the start is put back. Otherwise the check itself would make the device's
    // belief wrong for the next step.
    glActiveTexture(active);
    if (known.vertexArray && *known.vertexArray != query(GL_VERTEX_ARRAY_BINDING)) {
        wrong.push_back("vertex array");
    }
    if (known.depthMask && *known.depthMask != (query(GL_DEPTH_WRITEMASK) != 0)) {
        wrong.push_back("depth mask");
    }
    // A driver may report the untouched mask with all its bits set, so only the lowest eight are
    // compared.
    if (known.stencilMask && *known.stencilMask != (query(GL_STENCIL_WRITEMASK) & 0xFF)) {
        wrong.push_back("stencil mask");
    }
    return wrong;
}

TEST_F(DeviceTest, WhatTheDeviceTakesToBeBoundIsWhatIsBound) {
    auto red = Plain(kRed);
    auto mask = Plain(Color32(255, 255, 255, 128));
    auto left = Quad(-1, 0);
    auto picture = std::make_unique<RenderTexture>(4, 4);
    Material shadow("Custom/MultiPlaneProjectionShadow");
    Gl::Device& device = *Gl::Device::Current();
    // The steps share their objects and run in this order, each starting from the bindings the
    // previous one left. Those deleted in the fourth step are not used again.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a masked draw", [&] { Draw({{.mesh = left.get(), .texture = red.get(), .mask = mask.get()}}); }},
        {"a shadow in four passes", [&] { Draw({{.mesh = left.get(), .material = &shadow}}); }},
        {"a texture sent again",
         [&] {
             red->SetPixels(Image(2, 2, kGreen));
             Draw({{.mesh = m_Whole.get(), .texture = red.get()}});
         }},
        {"a texture and mesh deleted right after their draw",
         [&] {
             Draw({{.mesh = left.get(), .texture = red.get()}});
             // Deleting a texture or vertex array that is bound makes the driver bind 0 in its
             // place, with no call from the device to do so. The belief has to follow the
             // deletion.
             red.reset();
             left.reset();
         }},
        {"a target drawn into and drawn",
         [&] {
             device.Draw({.target = picture.get(), .clearColor = Color::Black},
                         std::vector<DrawItem>{{.mesh = m_Whole.get(), .texture = mask.get()}});
             Draw({{.mesh = m_Whole.get(), .texture = picture.get()}});
         }},
        {"the target released and made again",
         [&] {
             // The release removes the driver's objects, and the read that follows needs them
             // again and so has them made anew.
             picture->Release();
             device.Read(*picture);
         }},
        {"a target read", [&] { device.Read(*m_Target); }},
        {"a blit", [&] { device.Blit(*mask, m_Target.get(), nullptr, std::nullopt); }},
        {"the context made again",
         [&] {
             // The old target is replaced while its own context is still open. The mask and
             // m_Whole live on into the new context, where the last step has to send them again.
             // The device reference taken above belongs to the old display, so that step goes
             // through Draw, which asks for the current one.
             m_Target = std::make_unique<RenderTexture>(kSize, kSize, 24);
             Display::Close();
             Display::Open(DisplayKind::Offscreen);
         }},
        {"a draw in the new context", [&] { Draw({{.mesh = m_Whole.get(), .texture = mask.get()}}); }},
    };
    for (const auto& [step, run] : steps) {
        run();
        // The check follows every step, so a failure names the first one after which belief and
        // driver part.
        EXPECT_THAT(Mistaken(), ::testing::IsEmpty()) << "after " << step;
    }
}

TEST_F(DeviceTest, ClearingADepthBufferWorksAfterADrawThatDidNotWriteDepth) {
    const auto white = Plain(Color32(255, 255, 255, 255));
    Material opaque("Unlit/Texture");
    opaque.SetMainTexture(white);
    const auto near = Quad(-1, 1, -0.5f);
    const auto far = Quad(-1, 1, 0.5f);
    // The near square writes depth; the widget after it does not.
    Draw({{.mesh = near.get(), .material = &opaque, .tint = Color(1, 0, 0, 1)}, {.mesh = Quad(-1, -0.9f).get()}});
    // OpenGL clears depth only while writing depth is switched on. If the widget's setting were
    // still in place, the near square's depth would survive the clear and hide the far one,
    // leaving the pixel black.
    EXPECT_EQ(Left(Draw({{.mesh = far.get(), .material = &opaque, .tint = Color(0, 1, 0, 1)}})), kGreen);
}

}  // namespace
}  // namespace Engine
