#pragma once

#include <memory>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/modes/IMatchQuest.h"

namespace Korvex {

class PlayerInfo;

/// What the digest's and the manager's panels share.
namespace DigestPanelSupport {

/// A new copy of a quest effect under `parent`, or none outside a match with quest effects.
Ref<SceneObject> MakeQuestEffect(IMatchQuest::EffectType type, Ref<SceneObject> parent);
/// The side whose team the player plays for.
HomeAway SideOf(const std::shared_ptr<PlayerInfo>& pi);

}  // namespace DigestPanelSupport

}  // namespace Korvex
