/*
 * Times two workloads of physics casts: a batted ball flown over a field of boxes, and a thrown
 * ball swept against a board of nine boxes and a bar. Each benchmark resets the shared world,
 * builds its scene once before the timed loop, and resets the world again when done, so one never
 * meets the other's colliders. The inputs are constants or come from a fixed seed, so that two
 * runs do the same work.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/modes/quest/objects/QuestStruckBall.h"
#include "src/modes/quest/objects/QuestStruckObject.h"

namespace Korvex {
namespace {

/// A level ground and a field of 24 pinball panels, each a scaled box on the stage layer, 15 to 70 m out.
void BuildPinballField() {
    const auto ground = std::make_shared<Engine::Mesh>();
    ground->AddQuad({Engine::Vertex{{-300, 0, -300}}, Engine::Vertex{{-300, 0, 300}}, Engine::Vertex{{300, 0, 300}},
                     Engine::Vertex{{300, 0, -300}}});
    const Ref<SceneObject> floor = SceneObject::Create("collision");
    floor->SetLayer(Ball::STAGE_LAYER);
    floor->AddComponent<Engine::MeshCollider>()->SetMesh(ground);
    for (int i = 0; i < 24; ++i) {
        // The column i % 8 spreads the panels over -40 to 40 degrees, and the integer division i /
        // 8 picks a row at 15, 42.5 or 70 m. Panel 10 is column 2 of row 1: about -17.1 degrees,
        // 42.5 m out.
        const float angle = -40.0f + 80.0f * static_cast<float>(i % 8) / 7.0f;
        const float reach = 15.0f + 27.5f * static_cast<float>(i / 8);
        const Ref<SceneObject> panel = SceneObject::Create("PinballScore_01(Clone)");
        panel->SetLayer(Ball::STAGE_LAYER);
        panel->SetPosition(Quaternion::Euler(0, angle, 0) * Vector3(0, 2.5f, reach));
        // The yaw that placed the panel also turns it, so its thin z axis lies along the line from
        // the origin and its broad face crosses that line. Scaled, the box is 4.5 m high, and its
        // centre at 2.5 m leaves 0.25 m free above the ground.
        panel->SetRotation(Quaternion::Euler(0, angle, 0));
        panel->SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
        panel->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(3, 3, 0.3f));
    }
}

/// The batted flights of the pinball game, with every cast against the field and its panels; `step_time` is the
/// share of one fixed step of the flight.
void PinballShotCasts(benchmark::State& state) {
    Engine::World::Reset();
    BuildPinballField();
    const Ref<SceneObject> object = SceneObject::Create("ball");
    object->SetLocalScale(Vector3(0.073f, 0.073f, 0.073f));
    object->SetLayer(Ball::BALL_LAYER);
    const Ref<Ball> ball = object->AddComponent<Ball>();
    ball->SetTimeScale(0.5f);

    Engine::RandomStream random(5);
    // The launches are drawn before the loop, which keeps the random numbers and rotations out of
    // the measured time.
    std::vector<Vector3> launches;
    for (int i = 0; i < 256; ++i) {
        const float speed = random.Range(20.0f, 45.0f);
        const float elevation = random.Range(-5.0f, 35.0f);
        const float bearing = random.Range(-45.0f, 45.0f);
        launches.push_back(Quaternion::Euler(-elevation, bearing, 0) * Vector3(0, 0, speed));
    }
    size_t next = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        ball->Simulate(Vector3(0, 1, 0.5f), launches[next++ % launches.size()], Vector3(-25, 0, 0), true, false);
        frames += ball->GetTotalFrame();
        benchmark::DoNotOptimize(ball->hitFirstFrame());
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // A rate divides the frames by the elapsed time and the inversion turns that into seconds per
    // frame: 400,000 frames in 2 s show as 5 microseconds.
    state.counters["step_time"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::World::Reset();
}
BENCHMARK(PinballShotCasts)->Unit(benchmark::kMicrosecond);

/// A struck-out pitch's sweeps, all done at the shot, against a board of nine panels and its frame.
void StruckShotCasts(benchmark::State& state) {
    Engine::World::Reset();
    for (int i = 0; i < 9; ++i) {
        const Ref<SceneObject> panel = SceneObject::Create("Panel");
        panel->SetLayer(16);
        // Columns run from -1 to 1 and rows from 0 to 2, so panel 5 sits at x 0.2 and y 0.8. A
        // spacing of 0.2 against a width of 0.19 leaves a gap of 0.01 between neighbours.
        panel->SetPosition(Vector3(static_cast<float>(i % 3 - 1) * 0.2f, 0.6f + static_cast<float>(i / 3) * 0.2f, 1));
        panel->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(0.19f, 0.19f, 0.02f));
        panel->AddComponent<Engine::Body>()->SetKinematic(true);
        panel->AddComponent<QuestStruckObject>();
    }
    const Ref<SceneObject> frame = SceneObject::Create("Frame");
    frame->SetLayer(16);
    frame->SetPosition(Vector3(0, 0.4f, 1));
    frame->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(0.8f, 0.15f, 0.06f));
    const Ref<PitchingBall> path = SceneObject::Create("pitch")->AddComponent<PitchingBall>();
    path->Simulate(Vector3(0, 0.8f, 17.3f), Vector3(0, 0, -40), Vector3::Zero, Vector3(0.2f, 1.0f, 0), Vector2(), 1.0f,
                   2.0f, false);
    for (auto _ : state) {
        // The timed part includes making and destroying the ball. It is destroyed at once because
        // no frame runs inside this loop to finish a deferred destruction.
        const Ref<QuestStruckBall> ball = SceneObject::Create("ball")->AddComponent<QuestStruckBall>();
        ball->OnShotSetup(path, 144.0f);
        benchmark::DoNotOptimize(ball->FrameNum());
        DestroyImmediate(ball->Object());
    }
    Engine::World::Reset();
}
BENCHMARK(StruckShotCasts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korvex
