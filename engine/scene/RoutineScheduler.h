#pragma once

#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

class Component;

/// Keeps the started routines and resumes them in the order in which they were started.
namespace RoutineScheduler {

enum class Pass { FixedStep, Frame, EndOfFrame };

RoutineHandle Start(Component& owner, Routine routine);
void Stop(Ref<Referable> running);
void StopAll(const Component& owner);
void Resume(Pass pass);
/// Frees the routines that have ended. Must not be called from inside one.
void Sweep();

/// One line for each routine: its owner and what it waits for.
std::vector<std::string> DescribeWaits();

}  // namespace RoutineScheduler
}  // namespace Engine
