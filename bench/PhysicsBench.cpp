/*
 * Times short casts against a ground and a fence, with player capsules present that the layer mask
 * leaves out. The same body runs with radius 0 and with a small radius, over the same rays, since
 * the seed is fixed.
 */
#include <benchmark/benchmark.h>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int kStageLayer = 13;

void AddSurface(std::shared_ptr<Mesh> mesh) {
    const Ref<SceneObject> object = SceneObject::Create("surface");
    object->SetLayer(kStageLayer);
    object->AddComponent<MeshCollider>()->SetMesh(mesh);
}

/// A ground, a round fence of 64 panels, and the players' capsules on another layer.
void BuildPark() {
    const auto ground = std::make_shared<Mesh>();
    ground->AddQuad({Vertex{{-200, 0, -200}}, Vertex{{-200, 0, 200}}, Vertex{{200, 0, 200}}, Vertex{{200, 0, -200}}});
    AddSurface(ground);

    constexpr int kPanels = 64;
    const auto post = [](int index, float y) {
        return Vertex{Quaternion::Euler(0, 360.0f * index / kPanels, 0) * Vector3(0, y, 100)};
    };
    const auto fence = std::make_shared<Mesh>();
    for (int i = 0; i < kPanels; ++i) {
        // The last panel ends at post 64, a full 360 degrees, and so meets post 0.
        fence->AddQuad({post(i, 0), post(i, 4), post(i + 1, 4), post(i + 1, 0)});
    }
    AddSurface(fence);
    for (int i = 0; i < 26; ++i) {
        // These get no SetLayer call, unlike the surfaces, so the cast has to pass them over.
        SceneObject::Create("player")->AddComponent<CapsuleCollider>();
    }
}

void CastInAPark(benchmark::State& state, float radius) {
    World::Reset();
    BuildPark();
    RandomStream random(1);
    std::vector<Ray> rays;
    // Drawn before the loop to keep the random numbers out of the timing.
    for (int i = 0; i < 1024; ++i) {
        const Vector2 place = random.InsideUnitCircle() * 100;
        const float height = random.Range(0.1f, 3.0f);
        rays.emplace_back(Vector3(place.x, height, place.y), random.OnUnitSphere());
    }
    size_t next = 0;
    for (auto _ : state) {
        const Ray& ray = rays[next++ % rays.size()];
        // The mask has only bit 13 set. A cast reaches 1.5, so a ray straight down hits the ground
        // from height 1 but not from height 3.
        benchmark::DoNotOptimize(Physics::SphereCast(ray.origin, radius, ray.direction, 1.5f, 1 << kStageLayer));
    }
    World::Reset();
}
BENCHMARK_CAPTURE(CastInAPark, Ray, 0.0f);
BENCHMARK_CAPTURE(CastInAPark, Ball, 0.0365f);

}  // namespace
}  // namespace Engine
