#pragma once

#include <functional>

#include "engine/scene/Routine.h"
#include "src/Prelude.h"

namespace Korvex {

class UIExperienceSliderHelper;

/// The owner's level-up on a result screen. The experience slider fills from `oldExperience` to `newExperience`, and
/// runs to its end at once while `skip` holds. When a level was gained, after half a second the level-up jingle and
/// the match screens' level-up effect play, then the reward dialog opens under `owner`; the routine ends when it has
/// closed. Without a slider nothing is gained.
Engine::Routine PlayResultLevelUp(Ref<SceneObject> owner, Ref<UIExperienceSliderHelper> slider,
                                  std::function<bool()> skip, int oldExperience, int newExperience);

}  // namespace Korvex
