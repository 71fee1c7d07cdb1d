#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CareerEnums.h"
#include "src/match/rules/BattingResultType.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

/// The career mode's fixed judgements: the points and captions of at-bats, runs, instructions and results, and the
/// sprites, tickets and counts that go with a condition or a difficulty. Each is a lookup on its arguments.
class CareerHelper {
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
    static std::string GetDifficultySpriteName(Career::Difficulty difficulty);
    static std::string GetDifficultyName(Career::Difficulty difficulty);
    /// The ticket item that a career of the difficulty costs; 0 for none.
    static int DifficurtyToItemId(Career::Difficulty difficulty);
    /// How many games of a career the player plays by hand: one on the easy level, else two.
    static int GetManualGameNum(Career::Difficulty difficulty) {
        return difficulty == Career::Difficulty::Easy ? 1 : 2;
    }
    /// Red, green, blue and alpha of an at-bat's result.
    static std::array<uint8_t, 4> GetColorByBattingResult(BattingResultType result);
    static std::string GetPitcherScoreText(Baseball::Pitcher pitcher, bool isTitle);
    static Career::CareerPosition GetCareerPosition(Baseball::Position position);
};

}  // namespace Korvex
