/*
 * Times three basic costs of the scene system: a frame over many mostly idle objects, the copying
 * of a template tree, and a test and read through a Ref.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct BenchIdler : Component {
    Ref<SceneObject> m_Target;
    float m_Speed = 1;

    REFLECT(BenchIdler, Component, m_Target, m_Speed)
};

REGISTER(BenchIdler)

struct Ticker : Component {
    int ticks = 0;

    void OnFrame() override { ++ticks; }
};

void FrameOf10000ObjectsWith200Hooks(benchmark::State& state) {
    World::Reset();
    for (int i = 0; i < 10'000; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("object");
        object->AddComponent<BenchIdler>();
        // Holds for 0, 50 and so on to 9950, which makes 200 hooks.
        if (i % 50 == 0) {
            object->AddComponent<Ticker>();
        }
    }
    for (auto _ : state) {
        World::RunFrame();
    }
    World::Reset();
}
BENCHMARK(FrameOf10000ObjectsWith200Hooks)->Unit(benchmark::kMicrosecond);

void InstantiateTemplateOf100Objects(benchmark::State& state) {
    World::Reset();
    const Ref<SceneObject> original = SceneObject::CreateInert("root");
    for (int i = 1; i < 100; ++i) {
        // Parts 1 to 9 hang from the root, and the other 90 are spread over those nine, ten to
        // each.
        const Ref<SceneObject> parent = i < 10 ? original : original->Child(i % 9);
        SceneObject::Create("part", parent)->AddComponent<BenchIdler>()->m_Target = parent;
    }
    for (auto _ : state) {
        const Ref<SceneObject> copy = Instantiate(original);
        // Cleanup is untimed, and the frame lets the deferred destruction finish so that copies do
        // not pile up.
        state.PauseTiming();
        Destroy(copy);
        World::RunFrame();
        state.ResumeTiming();
    }
    World::Reset();
}
BENCHMARK(InstantiateTemplateOf100Objects)->Unit(benchmark::kMicrosecond);

void TestAndDereferenceRef(benchmark::State& state) {
    Ref<SceneObject> ref = SceneObject::Create("object");
    for (auto _ : state) {
        // Makes the compiler assume that the reference may have changed, so the test is repeated
        // in each pass.
        benchmark::DoNotOptimize(ref);
        benchmark::DoNotOptimize(ref ? ref->Layer() : 0);
    }
    World::Reset();
}
BENCHMARK(TestAndDereferenceRef);

}  // namespace
}  // namespace Engine
