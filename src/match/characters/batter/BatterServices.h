#pragma once

#include <memory>

#include "src/data/records/TutorialId.h"

/// What the batter's classes ask of the match around them, with the answers they take when it is absent.
namespace Korvex {
class InGameSettings;
}

namespace Korvex::BatterServices {

/// The match's settings, or null outside a match.
std::shared_ptr<InGameSettings> Settings();
bool IsPowerfulMode();
bool IsBuntMode();
/// The tutorial step is cleared; true without tutorial data.
bool IsTutorialEnd(TutorialId id);

}  // namespace Korvex::BatterServices
