/*
 * Times one fixed step of 26 animated figures, once with the steps alone and once with a bone's
 * position read after each step. The figures share one controller but have their own bones and
 * Animator, and the difference between the two results is what the read adds.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int kFigures = 26;
constexpr int kBones = 20;

/// A running figure with foot events, and as many ways out of its state as a fielder has.
std::shared_ptr<AnimatorController> MakeController() {
    ClipDefinition run{.length = 0.6f, .loop = true};
    // Each bone turns from 0 to 40 degrees and is back at 0 at 0.6, the clip's length, so the loop
    // closes without a jump.
    for (int bone = 0; bone < kBones; ++bone) {
        run.Track("Bone" + std::to_string(bone), "rotation", KeyBlend::Smooth)
            .Key(0, Vector3::Zero)
            .Key(0.3f, {40, 0, 0})
            .Key(0.6f, Vector3::Zero);
    }
    run.Event(0.1f, "OnFootTouch");
    run.Event(0.4f, "OnFootTouch");

    ControllerDefinition definition;
    definition.State("Run", run);
    // Nothing here sets these 50 triggers, so the transitions are there to be weighed, not taken.
    for (int i = 0; i < 50; ++i) {
        const std::string name = "Action" + std::to_string(i);
        definition.Parameters(ParameterType::Trigger, {name});
        definition.State(name, {.length = 1});
        definition.Transition({.to = name, .when = {name}, .fade = 0.1f});
    }
    return std::make_shared<AnimatorController>(definition);
}

void StepAnimators(benchmark::State& state, bool readPose) {
    World::Reset();
    const std::shared_ptr<AnimatorController> controller = MakeController();
    std::vector<std::pair<Ref<Animator>, Ref<SceneObject>>> figures;
    for (int i = 0; i < kFigures; ++i) {
        const Ref<SceneObject> root = SceneObject::Create("figure");
        Ref<SceneObject> bone = root;
        for (int index = 0; index < kBones; ++index) {
            // Bones 0, 5, 10 and 15 hang from the root and the others from the bone before, which
            // makes four chains of five. The variable ends on Bone19, five levels below the root.
            bone = SceneObject::Create("Bone" + std::to_string(index), index % 5 == 0 ? root : bone);
        }
        figures.emplace_back(root->AddComponent<Animator>(), bone);
        figures.back().first->SetController(controller);
    }
    for (auto _ : state) {
        for (const auto& [animator, hand] : figures) {
            animator->Step(Time::kFixedDelta);
            if (readPose) {
                benchmark::DoNotOptimize(hand->Position());
            }
        }
    }
    World::Reset();
}
// One iteration steps all the figures, so the time reported is for 26 steps, not one.
BENCHMARK_CAPTURE(StepAnimators, 26WithNoPoseRead, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepAnimators, 26WithEveryPoseRead, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
