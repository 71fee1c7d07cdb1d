/*
 * Scores and words the events of career mode: at-bats, runs batted in, instructions, match results
 * and the player's condition. It keeps no state; each method maps its argument to a number or a
 * string. At-bat methods share the table in EvalOf, so points and caption come from the same row.
 */
#include "src/match/teams/digest/CareerRules.h"

#include "src/core/text/MessageManager.h"

namespace Korvex {
namespace {

/// The rows of the at-bat table, by the result's value.
struct Eval {
    // Points for the batter; the pitcher's usually have the opposite sign but not the same size.
    int batter;
    int pitcher;
    const char* caption;
};

constexpr Eval kOut{-5, 10, "凡打"};
constexpr Eval kReached{3, -5, "出塁"};
constexpr Eval kSacrificeBunt{7, -1, "犠打"};
constexpr Eval kSacrificeFly{7, -3, "犠飛"};

// Tests the enum's numeric value, so renumbering BattingResultType would shift the scores. The
// ranges cover 0 to 112 without a gap: 30 is still a home run, worth 35 and -25, while 31 is a
// walk. Anything outside counts as an out.
Eval EvalOf(BattingResultType record) {
    const int value = static_cast<int>(record);
    if (value >= 0 && value <= 8) return {10, -7, "ヒット"};
    if (value >= 9 && value <= 17) return {15, -10, "2ベースヒット"};
    if (value >= 18 && value <= 26) return {20, -15, "3ベースヒット"};
    if (value >= 27 && value <= 30) return {35, -25, "ホームラン"};
    if (value == 31 || value == 32) return {5, -3, "四死球"};
    if (value == 33) return kOut;
    if (value == 34) return kSacrificeBunt;
    if (value == 35) return kSacrificeFly;
    if (value == 36 || value == 37) return kReached;
    if (value == 38) return {-7, 15, "空振り三振"};
    if (value == 39) return {-7, 15, "見逃し三振"};
    if (value >= 40 && value <= 83) return kOut;
    if (value >= 84 && value <= 92) return {-10, 20, "併殺打"};
    if (value >= 93 && value <= 101) return kReached;
    if (value == 102) return kOut;
    if (value == 103) return kReached;
    if (value >= 104 && value <= 109) return kSacrificeBunt;
    if (value >= 110 && value <= 112) return kSacrificeFly;
    return kOut;
}

/// The number of a condition's sprites: Best shares Great's, and an unknown one reads as Normal.
int ConditionNumber(Career::Condition condition) {
    switch (condition) {
        case Career::Condition::Worst: return 1;
        case Career::Condition::Bad: return 2;
        case Career::Condition::Normal: return 3;
        case Career::Condition::Good: return 4;
        case Career::Condition::Great:
        case Career::Condition::Best: return 5;
    }
    // Reached only by a value outside the enumerators.
    return 3;
}

}  // namespace

int CareerRules::GetBatterRecordEval(BattingResultType record) {
    return EvalOf(record).batter;
}

int CareerRules::GetPitcherRecordEval(BattingResultType record) {
    return EvalOf(record).pitcher;
}

std::string CareerRules::GetRecordEvalString(BattingResultType record) {
    return EvalOf(record).caption;
}

int CareerRules::GetBatterRbiEval(int rbi) {
    if (rbi <= 0) return 0;
    // Five points a run, with five more from four runs on: 3 gives 15 and 4 gives 25.
    return 5 * rbi + (rbi >= 4 ? 5 : 0);
}

std::string CareerRules::GetBatterRbiEvalString(int rbi) {
    // Only 1 to 4 runs have a caption; other counts give an empty string.
    return rbi >= 1 && rbi <= 4 ? std::to_string(rbi) + "打点" : std::string();
}

std::string CareerRules::GetPitcherRbiEvalString(int rbi) {
    // The same limits, worded as runs given up.
    return rbi >= 1 && rbi <= 4 ? std::to_string(rbi) + "失点" : std::string();
}

int CareerRules::GetInstructionEval(Career::InstructionResult result) {
    switch (result) {
        case Career::InstructionResult::Bad: return -5;
        case Career::InstructionResult::Normal: return 1;
        case Career::InstructionResult::Good: return 5;
        case Career::InstructionResult::Great: return 10;
        case Career::InstructionResult::None: break;
    }
    // None and unlisted values score nothing.
    return 0;
}

int CareerRules::GetBattleResultEval(BattleResult result) {
    switch (result) {
        case BattleResult::Draw: return 3;
        case BattleResult::Win: return 10;
        case BattleResult::Lose: return -5;
    }
    return 0;
}

std::string CareerRules::GetBattleResultText(BattleResult result) {
    switch (result) {
        case BattleResult::Draw: return "引き分け";
        case BattleResult::Win: return "勝利";
        case BattleResult::Lose: return "敗北";
    }
    return {};
}

std::string CareerRules::ConditionIconString(Career::Condition condition) {
    return "condition_" + std::to_string(ConditionNumber(condition));
}

std::string CareerRules::ConditionTextSpriteString(Career::Condition condition) {
    return "condition_text_" + std::to_string(ConditionNumber(condition));
}

std::string CareerRules::GetConditionText(Career::Condition condition) {
    // Great and Best both lead to CAREER_CONDITION_5, since they share a number.
    const std::string key = "CAREER_CONDITION_" + std::to_string(ConditionNumber(condition));
    return MessageOr(key, key);
}

}  // namespace Korvex
