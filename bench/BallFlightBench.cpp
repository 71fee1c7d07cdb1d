/*
 * Times whole calls of Ball::Simulate against a park built from meshes, and reports the frames and
 * heap allocations of an average flight. The global operator new is replaced by one that counts,
 * and the loop takes the difference of that count around each call. The launches are drawn
 * beforehand from a fixed seed, and an untimed pass over them comes before the loop.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "src/match/ball/flight/Ball.h"

namespace {

/// Every allocation of the bench program, so that a benchmark can tell how many its loop made.
std::atomic<int64_t> g_Allocations{0};

}  // namespace

// The replacement holds for the whole program, so allocations on other threads during a flight are
// counted as well. Relaxed order is enough, because the counter guards no other data.
void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like running out of memory, so an empty request
    // asks for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    // Goes through the single-object form, so an array is counted once.
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
// The compiler may call these sized forms in place of the plain ones. They too must end in free,
// since the memory came from malloc.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Korvex {
namespace {

using Engine::Mesh;
using Engine::Vertex;

Ref<Engine::MeshCollider> AddSurface(const char* name, int layer, std::shared_ptr<Mesh> mesh, float bounciness) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetLayer(layer);
    const Ref<Engine::MeshCollider> collider = object->AddComponent<Engine::MeshCollider>();
    collider->SetMesh(std::move(mesh));
    auto material = std::make_shared<Engine::PhysicsMaterial>();
    material->bounciness = bounciness;
    collider->SetMaterial(material);
    return collider;
}

/// A level ground, a fence of 64 panels 100 to 122 m out, and the home-run sheet above it.
void BuildPark() {
    const auto ground = std::make_shared<Mesh>();
    ground->AddQuad({Vertex{{-300, 0, -300}}, Vertex{{-300, 0, 300}}, Vertex{{300, 0, 300}}, Vertex{{300, 0, -300}}});
    AddSurface("collision", Ball::STAGE_LAYER, ground, 0.45f);

    constexpr int kPanels = 64;
    // Reach follows the cosine of the angle: post 0 stands 122 out along +z, post 16 (90 degrees)
    // 100 out, and post 32 (180 degrees) 78 out. Post 64 is at 360 degrees and falls on post 0, up
    // to rounding, which closes the ring.
    const auto post = [](int index, float y) {
        const float angle = 360.0f * static_cast<float>(index) / kPanels;
        const float reach = 100.0f + 22.0f * Math::Cos(angle * Math::Deg2Rad);
        return Vertex{Quaternion::Euler(0, angle, 0) * Vector3(0, y, reach)};
    };
    const auto fence = std::make_shared<Mesh>();
    const auto sheet = std::make_shared<Mesh>();
    for (int i = 0; i < kPanels; ++i) {
        fence->AddQuad({post(i, 0), post(i, 3.5f), post(i + 1, 3.5f), post(i + 1, 0)});
        // The sheet starts at 3.5, the top of the fence, and uses the same posts, so no gap is
        // left between the two.
        sheet->AddQuad({post(i, 3.5f), post(i, 200), post(i + 1, 200), post(i + 1, 3.5f)});
    }
    AddSurface("collision_fence", Ball::STAGE_LAYER, fence, 0.3f);
    AddSurface("homeruncollision", Ball::HOMERUN_LAYER, sheet, 0.0f);
}

/// Whole batted flights with every cast, from a spread of launches: grounders, liners, flies and home runs.
void FullFlightWithCasts(benchmark::State& state) {
    Engine::World::Reset();
    BuildPark();
    const Ref<SceneObject> object = SceneObject::Create("ball");
    object->SetLocalScale(Vector3(0.073f, 0.073f, 0.073f));
    object->SetLayer(Ball::BALL_LAYER);
    const Ref<Ball> ball = object->AddComponent<Ball>();
    ball->SetTimeScale(0.5f);

    Engine::RandomStream random(3);
    std::vector<Vector3> launches;
    for (int i = 0; i < 256; ++i) {
        const float speed = random.Range(20.0f, 50.0f);
        const float elevation = random.Range(-10.0f, 45.0f);
        const float bearing = random.Range(-50.0f, 50.0f);
        // A positive turn about x tips +z downwards, hence the minus sign. Speed 40 at elevation
        // 45 and bearing 0 gives about (0, 28.3, 28.3).
        launches.push_back(Quaternion::Euler(-elevation, bearing, 0) * Vector3(0, 0, speed));
    }
    // One pass over every launch first, so that the flight's buffers have reached their largest size.
    for (const Vector3& launch : launches) ball->Simulate(Vector3(0, 1, 0.5f), launch, Vector3(-25, 0, 0), true, false);

    size_t next = 0;
    int64_t frames = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = g_Allocations.load(std::memory_order_relaxed);
        // The index wraps after 256 launches, so a longer run repeats flights that the first pass
        // has already made.
        ball->Simulate(Vector3(0, 1, 0.5f), launches[next++ % launches.size()], Vector3(-25, 0, 0), true, false);
        allocations += g_Allocations.load(std::memory_order_relaxed) - before;
        frames += ball->GetTotalFrame();
        benchmark::DoNotOptimize(ball->hitFirstFrame());
    }
    // kAvgIterations divides the total by the iterations: 3000 allocations over 1000 flights show
    // as 3.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    Engine::World::Reset();
}
BENCHMARK(FullFlightWithCasts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korvex
