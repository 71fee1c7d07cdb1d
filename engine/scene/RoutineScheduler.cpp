#include "engine/scene/RoutineScheduler.h"

#include "engine/base/Guarded.h"
#include "engine/base/Reset.h"
#include "engine/scene/Component.h"

namespace Engine::RoutineScheduler {
namespace {

struct Running final : Referable {
    Routine routine;
    Ref<Component> owner;
    /// What the routine waits for, noted after each of its steps: the wait lies in the frame of the innermost routine
    /// it awaits, which only a step changes, and the passes look at every routine several times a frame.
    const Wait* wait = nullptr;
    Wait::Kind waitKind = Wait::Kind::Frame;
    bool isStopped = false;
    bool isExecuting = false;

    void Stop() {
        isStopped = true;
        ExpireReferences();
    }
};

Resettable<std::vector<std::unique_ptr<Running>>> g_Routines;

/// How many times a frame's routine pass looks again at the routines that wait for a condition.
constexpr int kMostConditionRounds = 8;
/// How far ahead of the routine it looks at a pass fetches the records of routines into the cache, and, in the frame's
/// pass, the waits in their frames, once their records are there.
constexpr size_t kFetchRecordAhead = 8;
constexpr size_t kFetchWaitAhead = 4;

/// Only hints to the processor, which never faults on them.
void FetchAhead(size_t i, size_t count, Pass pass) {
    const std::vector<std::unique_ptr<Running>>& routines = *g_Routines;
    if (i + kFetchRecordAhead < count) {
        __builtin_prefetch(routines[i + kFetchRecordAhead].get());
    }
    if (pass == Pass::Frame && i + kFetchWaitAhead < count) {
        __builtin_prefetch(routines[i + kFetchWaitAhead]->wait);
    }
}

bool IsDue(const Running& running, Pass pass) {
    switch (pass) {
        case Pass::FixedStep: return running.waitKind == Wait::Kind::FixedStep;
        case Pass::EndOfFrame: return running.waitKind == Wait::Kind::EndOfFrame;
        case Pass::Frame: break;
    }
    // Those two never end in the frame's pass.
    return running.waitKind != Wait::Kind::FixedStep && running.waitKind != Wait::Kind::EndOfFrame &&
           running.wait->IsOver();
}

/// Steps the routine if `isDue` says so. An exception out of either ends it.
template <class F>
void StepIf(Running& running, F isDue) {
    bool goesOn = false;
    bool hasStepped = false;
    running.isExecuting = true;
    try {
        if (!isDue() || running.isStopped) {
            goesOn = true;
        } else {
            hasStepped = true;
            goesOn = running.routine.Step(running.isStopped);
        }
    } catch (...) {
        LogCurrentException(running.owner ? ("a routine of " + running.owner->Describe()).c_str() : "a routine");
    }
    running.isExecuting = false;
    if (!goesOn) {
        running.Stop();
    } else if (hasStepped && !running.isStopped) {
        running.wait = &running.routine.Waiting();
        running.waitKind = running.wait->GetKind();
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
    std::vector<bool> stepped(pass == Pass::Frame ? count : 0);
    bool anyStepped = false;
    for (size_t i = 0; i < count; ++i) {
        FetchAhead(i, count, pass);
        Running& running = *(*g_Routines)[i];
        if (!running.isStopped && !running.isExecuting) {
            StepIf(running, [&] {
                const bool due = IsDue(running, pass);
                if (due && pass == Pass::Frame) stepped[i] = anyStepped = true;
                return due;
            });
        }
    }
    // A routine that waits for a condition, and was looked at before the routine whose step made it hold, goes on in
    // this frame: a chain of waits across routines then costs no frame for each link. Each routine still has at most
    // one step a pass, and those started during the pass have had theirs.
    for (int round = 0; anyStepped && round < kMostConditionRounds; ++round) {
        anyStepped = false;
        for (size_t i = 0; i < count; ++i) {
            Running& running = *(*g_Routines)[i];
            if (!stepped[i] && !running.isStopped && !running.isExecuting) {
                StepIf(running, [&] {
                    const bool holds = running.waitKind == Wait::Kind::Condition && running.wait->Holds();
                    if (holds) stepped[i] = anyStepped = true;
                    return holds;
                });
            }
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
