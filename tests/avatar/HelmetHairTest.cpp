#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// The triangles of a part's meshes, in the head's attach-root space, where hair and helmets are modelled alike.
struct Surface {
    std::vector<std::array<Vector3, 3>> triangles;
    Vector3 min{1e9f, 1e9f, 1e9f};
    Vector3 max{-1e9f, -1e9f, -1e9f};

    void Add(const Engine::Mesh& mesh) {
        for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
            const Engine::Mesh::Indices& indices = mesh.Triangles(sub);
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                std::array<Vector3, 3> t;
                for (size_t k = 0; k < 3; ++k) {
                    t[k] = mesh.Vertices()[indices[i + k]].position;
                    min = Vector3::Min(min, t[k]);
                    max = Vector3::Max(max, t[k]);
                }
                triangles.push_back(t);
            }
        }
    }
    Vector3 Centre() const { return (min + max) * 0.5f; }

    /// How far along the ray from `from` through `to` the surface lies at its farthest, as a share of the distance
    /// between them; none when the ray meets none of it.
    std::optional<float> FarthestAlong(const Vector3& from, const Vector3& to) const {
        const Vector3 direction = to - from;
        std::optional<float> farthest;
        for (const auto& t : triangles) {
            const Vector3 e1 = t[1] - t[0];
            const Vector3 e2 = t[2] - t[0];
            const Vector3 p = Vector3::Cross(direction, e2);
            const float det = Vector3::Dot(e1, p);
            if (std::abs(det) < 1e-12f) continue;
            const Vector3 s = from - t[0];
            const float u = Vector3::Dot(s, p) / det;
            if (u < 0 || u > 1) continue;
            const Vector3 q = Vector3::Cross(s, e1);
            const float v = Vector3::Dot(direction, q) / det;
            if (v < 0 || u + v > 1) continue;
            const float along = Vector3::Dot(e2, q) / det;
            if (along > 0 && (!farthest || along > *farthest)) farthest = along;
        }
        return farthest;
    }
};

class HelmetHairTest : public ::Testing::EngineTest {
protected:
    static constexpr const char* kParts = "Avatar/Prefabs/AvatarParts/";

    Surface PartSurface(const std::string& bundle, const std::string& prefab, const std::string& child = "") {
        Surface surface;
        EXPECT_TRUE(m_Content.Load({std::string(kParts) + bundle})) << bundle;
        const Ref<SceneObject> part = m_Content.Resources()->Instantiate(IO::Category::AvatarParts, prefab);
        if (!part) {
            ADD_FAILURE() << "no part " << prefab;
            return surface;
        }
        const Ref<SceneObject> holder = child.empty() ? part : part->Find(child);
        if (!holder) {
            ADD_FAILURE() << prefab << " has no " << child;
            return surface;
        }
        const Ref<Engine::MeshRenderer> renderer = holder->GetComponent<Engine::MeshRenderer>();
        if (renderer && renderer->SharedMesh()) surface.Add(*renderer->SharedMesh());
        EXPECT_FALSE(surface.triangles.empty()) << prefab << " " << child;
        return surface;
    }

    ::Testing::PackedBundles m_Content;
};

// Seen from inside the helmet or cap, every bit of every hairstyle lies under the shell, or below its rim where
// nothing of it is: so no hair shows through a helmet or a cap from any side.
TEST_F(HelmetHairTest, EveryHairstyleStaysUnderTheHelmetsAndCaps) {
    std::vector<std::pair<std::string, Surface>> hair;
    for (int style = 1; style <= 2; ++style) {
        const std::string name = Engine::Format("avt_fronthair_00_{0:D3}", style);
        hair.emplace_back(name, PartSurface("hair/" + name, "hair/" + name + ".prefab"));
    }
    for (int style = 1; style <= 4; ++style) {
        const std::string name = Engine::Format("avt_backhair_00_{0:D3}", style);
        hair.emplace_back(name, PartSurface("hair/" + name, "hair/" + name + ".prefab"));
    }
    for (const char* helmet : {"head_met_L", "head_met_R", "head_met_Catcher", "head_cap", "head_capB"}) {
        const Surface shell = PartSurface("met/itm_met", "met/itm_met.prefab", helmet);
        const Vector3 centre = shell.Centre();
        for (const auto& [name, surface] : hair) {
            int through = 0;
            Vector3 worst;
            float deepest = 1;
            for (const auto& triangle : surface.triangles) {
                for (const Vector3& point : triangle) {
                    const std::optional<float> along = shell.FarthestAlong(centre, point);
                    // Points at the shell itself are under it: the hair meets the helmet's edge there.
                    if (along && *along < 0.995f) {
                        ++through;
                        if (*along < deepest) deepest = *along, worst = point;
                    }
                }
            }
            EXPECT_EQ(through, 0) << name << " shows through " << helmet << ", most at (" << worst.x << ", " << worst.y
                                  << ", " << worst.z << "), the shell at " << deepest << " of its distance";
        }
    }
}

// A cap's peak juts out well in front of every fringe, where it shades the eyes, instead of lying inside the crown.
TEST_F(HelmetHairTest, EveryCapsPeakStandsOutInFrontOfTheHair) {
    float hairFront = -1;
    for (int style = 1; style <= 2; ++style) {
        const std::string name = Engine::Format("avt_fronthair_00_{0:D3}", style);
        hairFront = std::max(hairFront, PartSurface("hair/" + name, "hair/" + name + ".prefab").max.z);
    }
    for (const char* cap : {"head_cap", "head_capB"}) {
        const Surface surface = PartSurface("met/itm_met", "met/itm_met.prefab", cap);
        EXPECT_GE(surface.max.z - hairFront, 0.06f)
            << cap << "'s peak ends at " << surface.max.z << " m, the hair's front at " << hairFront << " m";
    }
}

}  // namespace
}  // namespace Korvex
