#include "engine/scene/RoutineScheduler.h"

#include "engine/base/Guarded.h"
#include "engine/base/Reset.h"
#include "engine/scene/Component.h"

namespace Engine::RoutineScheduler {
namespace {

struct Running final : Referable {
    Routine routine;
    Ref<Component> owner;
    bool isStopped = false;
    bool isExecuting = false;

    void Stop() {
        isStopped = true;
        ExpireReferences();
    }
};

Resettable<std::vector<std::unique_ptr<Running>>> g_Routines;

bool IsDue(const Wait& wait, Pass pass) {
    switch (pass) {
        case Pass::FixedStep: return wait.GetKind() == Wait::Kind::FixedStep;
        case Pass::EndOfFrame: return wait.GetKind() == Wait::Kind::EndOfFrame;
        case Pass::Frame: break;
    }
    return wait.IsOver();
}

/// Steps the routine if `isDue` says so. An exception out of either ends it.
template <class F>
void StepIf(Running& running, F isDue) {
    bool goesOn = false;
    running.isExecuting = true;
    try {
        goesOn = !isDue() || running.isStopped || running.routine.Step(running.isStopped);
    } catch (...) {
        LogCurrentException(running.owner ? ("a routine of " + running.owner->Describe()).c_str() : "a routine");
    }
    running.isExecuting = false;
    if (!goesOn) {
        running.Stop();
    }
}

}  // namespace

RoutineHandle Start(Component& owner, Routine routine) {
    Running& running = *g_Routines->emplace_back(std::make_unique<Running>());
    running.routine = std::move(routine);
    running.owner = owner;
    StepIf(running, [] { return true; });
    return RoutineHandle(running);
}

void Stop(Ref<Referable> running) {
    if (running) {
        static_cast<Running&>(*running).Stop();
    }
}

void StopAll(const Component& owner) {
    for (const auto& running : *g_Routines) {
        if (running->owner.Life() == owner.Life()) {
            running->Stop();
        }
    }
}

void Resume(Pass pass) {
    // Routines started by this pass have just had their step.
    const size_t count = g_Routines->size();
    for (size_t i = 0; i < count; ++i) {
        Running& running = *(*g_Routines)[i];
        if (!running.isStopped && !running.isExecuting) {
            StepIf(running, [&] { return IsDue(running.routine.Waiting(), pass); });
        }
    }
}

void Sweep() {
    // Destroyed only once the list is whole again: the destructors of a routine's locals may start or stop others.
    std::vector<std::unique_ptr<Running>> ended;
    for (auto& running : *g_Routines) {
        if (running->isStopped) {
            ended.push_back(std::move(running));
        }
    }
    if (!ended.empty()) {
        std::erase(*g_Routines, nullptr);
    }
}

std::vector<std::string> DescribeWaits() {
    std::vector<std::string> lines;
    for (const auto& running : *g_Routines) {
        if (!running->isStopped) {
            lines.push_back(running->owner->Describe() + " waits for " + running->routine.Waiting().Describe());
        }
    }
    return lines;
}

}  // namespace Engine::RoutineScheduler
