/*
 * Loads meshes from JSON text and checks what their shapes become: vertices bound to bones, equal
 * copies, or an exception. Each test starts from Load, which decodes the text, fills the mesh and
 * then calls OnLoaded, so whatever is wrong with a shape comes out of that one call.
 */
#include <stdexcept>

#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using MeshShapeTest = Testing::EngineTest;

/// A mesh as content writes one: bones at their rest positions (the bind poses are their inverses) and shapes.
std::shared_ptr<Mesh> Load(const char* json) {
    auto mesh = std::make_shared<Mesh>();
    FromValue(DecodeJson(json), *mesh, Style::Content);
    mesh->OnLoaded();
    return mesh;
}

// The last row of each matrix undoes the bone's rest position: 0, -1, 0 puts Arm at (0, 1, 0) and
// -1, -1, 0 puts ForeArm at (1, 1, 0), the two ends of the capsule. With its radii the capsule
// reaches from x = -0.2 to 1.1 and the sphere from 1.9 to 2.1; the limits in the first test rest
// on this.
constexpr const char* kArm = R"({
    "bones": [["Arm", [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,-1,0,1]], ["ForeArm", [1,0,0,0, 0,1,0,0, 0,0,1,0, -1,-1,0,1]]],
    "shapes": [
        {"shape": "Capsule", "points": [[0, 1, 0], [1, 1, 0]], "radius": 0.2, "endRadius": 0.1, "bone": "Arm",
         "bone2": "ForeArm"},
        {"shape": "Sphere", "radius": 0.1, "pos": [2, 1, 0], "bone": "ForeArm"}]})";

TEST_F(MeshShapeTest, ShapesBindToTheirBonesAndACapsuleHandsOverAlongItsLength) {
    const std::shared_ptr<Mesh> mesh = Load(kArm);
    ASSERT_EQ(mesh->Bones().size(), 2U);
    EXPECT_EQ(mesh->Bones()[1].name, "ForeArm");
    bool sawShoulder = false;
    bool sawElbow = false;
    bool sawHand = false;
    for (const Vertex& v : mesh->Vertices()) {
        // The forearm is bone 1 and may stand in either slot of a vertex, so both are looked at; a
        // vertex that names it in neither has no share of it.
        const float toForeArm = v.bones.second == 1 ? v.bones.secondWeight : v.bones.first == 1 ? 1.0f : 0.0f;
        if (v.position.x < -0.05f) {
            sawShoulder = true;
            EXPECT_LT(toForeArm, 0.05f) << v.position.x;  // behind the first end: the arm's alone
        } else if (v.position.x > 1.85f) {
            sawHand = true;
            EXPECT_EQ(v.bones.first, 1);  // the sphere at the hand: the forearm's alone
            EXPECT_EQ(v.bones.secondWeight, 0.0f);
        } else if (v.position.x > 0.3f && v.position.x < 0.7f) {
            sawElbow = true;
            EXPECT_GT(toForeArm, 0.2f) << v.position.x;  // along the way: shared
            EXPECT_LT(toForeArm, 0.8f) << v.position.x;
        }
    }
    // A stretch without vertices would pass the loop unchecked, so each must have held at least
    // one.
    EXPECT_TRUE(sawShoulder && sawElbow && sawHand);
}

TEST_F(MeshShapeTest, ACopyMadeBeforeTheShapesAreFirstReadBuildsTheSameMesh) {
    // With no display the shapes are built when first read, each copy on its own.
    const std::shared_ptr<Mesh> mesh = Load(kArm);
    const std::shared_ptr<Mesh> copy = mesh->Clone();
    const auto bytes = [](const std::vector<Vertex>& vertices) {
        const auto* first = reinterpret_cast<const char*>(vertices.data());
        return std::string(first, first + vertices.size() * sizeof(Vertex));
    };
    ASSERT_FALSE(mesh->Vertices().empty());
    EXPECT_EQ(bytes(copy->Vertices()), bytes(mesh->Vertices()));
    EXPECT_EQ(copy->Triangles(), mesh->Triangles());
    EXPECT_EQ(copy->GetBounds().center, mesh->GetBounds().center);
    copy->Clear();
    EXPECT_TRUE(copy->Vertices().empty());
    EXPECT_FALSE(mesh->Vertices().empty());
}

// The three cases are a bone missing from the list, two bones on a sphere, which has no ends to
// hand over between, and a bone2 without a bone in a mesh that lists none.
TEST_F(MeshShapeTest, AShapeThatNamesAnUnknownBoneOrTwoBonesWithoutEndsDoesNotLoad) {
    EXPECT_THROW(Load(R"({"bones": [["Arm", [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]]],
                          "shapes": [{"shape": "Box", "bone": "Leg"}]})"),
                 std::invalid_argument);
    EXPECT_THROW(
        Load(R"({"bones": [["A", [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]], ["B", [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]]],
                          "shapes": [{"shape": "Sphere", "bone": "A", "bone2": "B"}]})"),
        std::invalid_argument);
    EXPECT_THROW(Load(R"({"shapes": [{"shape": "Box", "bone2": "A"}]})"), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
