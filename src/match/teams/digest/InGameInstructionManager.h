#pragma once

#include <memory>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

class PlayerInfo;
struct BattleResultModel;

/// The career manager's instruction for each step-in of a digest game and the log of its at-bats. It acts only in
/// the career mode; every other match leaves it idle.
class InGameInstructionManager final : public SingletonComponent<InGameInstructionManager> {
public:
    /// The match is a career match.
    static bool IsEnable();

    /// Builds the manager's figure for a digest game of the career player at `position`.
    void Setup(Baseball::Position position);
    /// Notes the bases and both sides' runs as a batter comes up.
    void CheckBattingBefore();
    /// Appends the evaluation lines of the end of the match for the career player, from his side's `result`.
    void JudgeMatchResultEvaluation(std::shared_ptr<PlayerInfo> pi, Korvex::BattleResult result,
                                    const BattleResultModel& battleResult);

    REFLECT(InGameInstructionManager, Component)
};

}  // namespace Korvex
