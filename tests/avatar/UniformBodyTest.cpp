#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// Whether a vertex is mapped into a cell of the uniform's palette of 4 x 2 cells: shirt 0, trim 2.
bool InCell(const Engine::Vertex& vertex, int cell) {
    const float x = static_cast<float>(cell % 4) / 4 + 0.125f;
    const float y = static_cast<float>(cell / 4) / 2 + 0.25f;
    return std::abs(vertex.uv.x - x) < 0.03f && std::abs(vertex.uv.y - y) < 0.03f;
}

struct Skinning {
    std::string first;
    std::string second;
    float secondWeight;
};

Skinning SkinningOf(const Engine::Mesh& mesh, const Engine::Vertex& vertex) {
    return {mesh.Bones().at(vertex.bones.first).name, mesh.Bones().at(vertex.bones.second).name,
            vertex.bones.secondWeight};
}

class UniformBodyTest : public ::Testing::EngineTest {
protected:
    ::Testing::PackedBundles m_Content;
};

// The placket down the shirt's front is skinned as the shirt is at its height, for every build: bound to another bone,
// it stood off the shirt wherever the trunk twists, as in a swing.
TEST_F(UniformBodyTest, ThePlacketIsSkinnedAsTheShirtBeneathIt) {
    ASSERT_TRUE(m_Content.Load({"Avatar/Prefabs/AvatarParts/body/avt_body"}));
    const Ref<SceneObject> body = m_Content.Resources()->Instantiate(IO::Category::AvatarParts, "body/avt_body.prefab");
    ASSERT_TRUE(body);
    for (const char build : std::string("ABCDEF")) {
        const std::string path = std::string("body/type") + build + "/body" + build;
        const Ref<SceneObject> part = body->Find(path);
        ASSERT_TRUE(part) << path;
        const Ref<Engine::SkinnedMeshRenderer> renderer = part->GetComponent<Engine::SkinnedMeshRenderer>();
        ASSERT_TRUE(renderer && renderer->SharedMesh()) << path;
        const Engine::Mesh& mesh = *renderer->SharedMesh();
        int placket = 0;
        for (const Engine::Vertex& vertex : mesh.Vertices()) {
            if (!InCell(vertex, 2)) continue;
            ++placket;
            // The shirt's vertex nearest in height down the middle of its front.
            std::optional<Engine::Vertex> shirt;
            for (const Engine::Vertex& other : mesh.Vertices()) {
                if (!InCell(other, 0) || other.position.z <= 0.05f || std::abs(other.position.x) > 0.06f) continue;
                if (!shirt ||
                    std::abs(other.position.y - vertex.position.y) < std::abs(shirt->position.y - vertex.position.y)) {
                    shirt = other;
                }
            }
            ASSERT_TRUE(shirt) << path;
            const Skinning own = SkinningOf(mesh, vertex);
            const Skinning under = SkinningOf(mesh, *shirt);
            EXPECT_EQ(own.first + "/" + own.second, under.first + "/" + under.second)
                << path << " at the height " << vertex.position.y;
            EXPECT_NEAR(own.secondWeight, under.secondWeight, 0.1f) << path << " at the height " << vertex.position.y;
        }
        EXPECT_GT(placket, 0) << path << " has no placket";
    }
}

}  // namespace
}  // namespace Korvex
