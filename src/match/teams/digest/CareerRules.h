#pragma once

#include <string>

#include "src/data/baseball/BattingResultType.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/CareerEnums.h"

namespace Korvex {

/// The career mode's fixed judgements that its matches and story share with its screens: the points and captions of
/// at-bats, runs, instructions and results, the sprites and text of a condition, and the games played by hand. Each
/// is a lookup on its arguments; `CareerHelper` adds the career screens' own.
class CareerRules {
public:
    static int GetBatterRecordEval(BattingResultType record);
    static int GetPitcherRecordEval(BattingResultType record);
    static std::string GetRecordEvalString(BattingResultType record);
    static int GetBatterRbiEval(int rbi);
    static int GetPitcherRbiEval(int rbi) { return -GetBatterRbiEval(rbi); }
    static std::string GetBatterRbiEvalString(int rbi);
    static std::string GetPitcherRbiEvalString(int rbi);
    static int GetInstructionEval(Career::InstructionResult result);
    static int GetBattleResultEval(BattleResult result);
    static std::string GetBattleResultText(BattleResult result);
    static std::string ConditionIconString(Career::Condition condition);
    static std::string ConditionTextSpriteString(Career::Condition condition);
    /// The condition's text from the text table.
    static std::string GetConditionText(Career::Condition condition);
    /// How many games of a career the player plays by hand: one on the easy level, else two.
    static int GetManualGameNum(Career::Difficulty difficulty) {
        return difficulty == Career::Difficulty::Easy ? 1 : 2;
    }
};

}  // namespace Korvex
