#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex {

NAMED_ENUM(TutorialEventCommandId, int, None, Trigger, Talk, Wait, CallFunc, Arrow, Halt, Label, Focus, TutorialClear, JumpScene, Audience, CallCustom = 99)

NAMED_ENUM(TutorialEventTriggerId, int, None, SceneStart, CustomStart)

/// The chain that a tutorial belongs to. Those of type NON_USER are remembered for the run only, never by the server.
NAMED_ENUM(TutorialEventTutorialType, int, TUTORIAL_TYPE_NON_USER, TUTORIAL_TYPE_NORMAL, TUTORIAL_TYPE_EVENT, TUTORIAL_TYPE_CAREER_HIGH, TUTORIAL_TYPE_PITCHER_CHANGE, TUTORIAL_TYPE_5, TUTORIAL_TYPE_6, TUTORIAL_TYPE_7, TUTORIAL_TYPE_8, TUTORIAL_TYPE_9, TUTORIAL_TYPE_10, TUTORIAL_TYPE_NONE = 99)

}  // namespace Korvex
