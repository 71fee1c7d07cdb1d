#pragma once

#include "src/Prelude.h"

namespace Korvex {

class UIEffectPlayer;

namespace PitchingEffects {

/// The match's Bad effect made under `root`, one unit above it, with an effect player on `owner` that plays its
/// particles; none without the match's effects.
Ref<UIEffectPlayer> MakeBadEffect(const Ref<SceneObject>& root, SceneObject& owner);

}  // namespace PitchingEffects
}  // namespace Korvex
