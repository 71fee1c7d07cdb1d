#pragma once

namespace Korvex {

/// Runs the challenge scene. Not built yet.
class ChallengeDirector {
public:
    enum class State { ChallengeAcceptIncentivePopup = 3 };
};

}  // namespace Korvex
