#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The career manager's instruction for each step-in of a digest game and the log of its at-bats. It acts only in
/// the career mode; every other match leaves it idle.
class InGameInstructionManager final : public SingletonComponent<InGameInstructionManager> {
public:
    /// The match is a career match.
    static bool IsEnable();

    /// Notes the bases and both sides' runs as a batter comes up.
    void CheckBattingBefore();

    REFLECT(InGameInstructionManager, Component)
};

}  // namespace Korvex
