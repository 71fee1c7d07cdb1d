#pragma once

#include "src/match/rules/MatchEnums.h"

namespace Korvex {

/// The director of the tutorial match.
class TutorialGameDirector {
public:
    /// The stadium of the tutorial match: the home of the user's favourite team.
    static FieldType GetTutorialStadium();
};

}  // namespace Korvex
