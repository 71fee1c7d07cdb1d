#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "src/data/baseball/BattingResultType.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/QuestRecords.h"

namespace Korvex::Career {

/// The coarse kinds of at-bat result by which the career picks what to show and which effects to play.
NAMED_ENUM(ResultTypeFuzzy, int, None = 0, SingleHit = 1, DoubleHit = 2, TripleHit = 3, HomeRunSolo = 4, FourBall = 5,
           StrileOutMiss = 6, InFieldGrounder = 7, InFieldFly = 8, OutFieldFly = 9, FallFly = 10, DoublePlay = 11,
           Error = 12, BuntSuccess = 13, SacrificeFly = 14, Squeeze = 15, HomeRunDouble = 16, HomeRunTriple = 17,
           HomeRunFull = 18, StrileOutWhiff = 19)

/// One evaluation line of a match the user controlled.
struct MatchEvalRecord {
    MatchEvalRecord() = default;
    MatchEvalRecord(int score, std::string caption, bool isHighLight, bool isInstruction)
        : Score(score), Caption(std::move(caption)), IsHighLight(isHighLight), IsInstruction(isInstruction) {}

    int Score = 0;
    std::string Caption;
    bool IsHighLight = false;
    /// A manager's instruction: its score shows as a label, not an icon.
    bool IsInstruction = false;
};

/// The categories of at-bat results, for the career player as batter and as pitcher.
namespace CareerExtension {

ResultTypeFuzzy ToFuzzyResult(BattingResultType type, int rbi);
bool IsBatterGreat(ResultTypeFuzzy type);
bool IsBatterGood(ResultTypeFuzzy type);
bool IsBatterMiss(ResultTypeFuzzy type);
bool IsPitcherGreat(ResultTypeFuzzy type);
bool IsPitcherGood(ResultTypeFuzzy type);
bool IsPitcherMiss(ResultTypeFuzzy type);
/// The condition that a training match's rank gives: C Worst up to SS Great; any other rank Worst.
Condition ToCondition(QuestScoreRank rank);

}  // namespace CareerExtension
}  // namespace Korvex::Career
