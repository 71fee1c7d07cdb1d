/*
 * Reduces detailed batting results to coarse kinds and sorts those kinds into great, good and miss
 * for the batter and for the pitcher. ToFuzzyResult comes first in the path: it looks the result
 * up in a table of ranges, and the Is functions then test its answer against fixed lists.
 * ToCondition is separate and turns a training match's rank into a condition. Nothing here keeps
 * state.
 */
#include "src/outgame/career/results/CareerExtension.h"

#include <algorithm>
#include <initializer_list>

namespace Korvex::Career::CareerExtension {
namespace {

using F = ResultTypeFuzzy;

/// The fuzzy result of each range of batting result values, in rising order; values past the last range are taken
/// as strikeouts, as are triple plays and an ended game.
struct Range {
    // Both ends belong to the range.
    int first;
    int last;
    F fuzzy;
};
// The ranges cover 0 to 112 without gaps or overlaps and depend on the numbers of
// BattingResultType, so a value inserted in the middle of that enum shifts the meaning of the rows
// after it.
constexpr Range kRanges[] = {
    {0, 8, F::SingleHit},         {9, 17, F::DoubleHit},       {18, 26, F::TripleHit},     {27, 30, F::HomeRunSolo},
    {31, 32, F::FourBall},        {33, 34, F::BuntSuccess},    {35, 35, F::SacrificeFly},  {36, 36, F::BuntSuccess},
    {37, 37, F::SacrificeFly},    {38, 38, F::StrileOutWhiff}, {39, 39, F::StrileOutMiss}, {40, 40, F::StrileOutWhiff},
    {41, 47, F::InFieldGrounder}, {48, 53, F::InFieldFly},     {54, 56, F::OutFieldFly},   {57, 62, F::InFieldFly},
    {63, 65, F::OutFieldFly},     {66, 83, F::FallFly},        {84, 92, F::DoublePlay},    {93, 103, F::Error},
    {104, 109, F::BuntSuccess},   {110, 112, F::SacrificeFly},
};

bool In(F type, std::initializer_list<F> list) {
    return std::ranges::find(list, type) != list.end();
}

}  // namespace

ResultTypeFuzzy ToFuzzyResult(BattingResultType type, int rbi) {
    const int value = static_cast<int>(type);
    for (const Range& range : kRanges) {
        if (value < range.first || value > range.last) continue;
        // The runs batted in matter for home runs alone: value 28 with rbi 3 gives HomeRunTriple,
        // while value 12 with rbi 3 stays DoubleHit. A home run with any rbi other than 2, 3 or 4
        // counts as solo.
        if (range.fuzzy != F::HomeRunSolo) return range.fuzzy;
        switch (rbi) {
            case 2: return F::HomeRunDouble;
            case 3: return F::HomeRunTriple;
            case 4: return F::HomeRunFull;
            default: return F::HomeRunSolo;
        }
    }
    return F::StrileOutWhiff;
}

// The three batter lists do not overlap. None and Squeeze are in no list, for batter or pitcher,
// and ToFuzzyResult returns neither.
bool IsBatterGreat(ResultTypeFuzzy type) {
    return In(type, {F::HomeRunSolo, F::HomeRunDouble, F::HomeRunTriple, F::HomeRunFull});
}

bool IsBatterGood(ResultTypeFuzzy type) {
    return In(type, {F::SingleHit, F::DoubleHit, F::TripleHit, F::SacrificeFly, F::FourBall, F::BuntSuccess, F::Error});
}

bool IsBatterMiss(ResultTypeFuzzy type) {
    return In(type, {F::InFieldFly, F::InFieldGrounder, F::OutFieldFly, F::StrileOutMiss, F::StrileOutWhiff,
                     F::DoublePlay, F::FallFly});
}

// The pitcher's great and good lists together hold the same seven kinds as IsBatterMiss.
bool IsPitcherGreat(ResultTypeFuzzy type) {
    return In(type, {F::DoublePlay, F::StrileOutMiss, F::StrileOutWhiff});
}

bool IsPitcherGood(ResultTypeFuzzy type) {
    return In(type, {F::FallFly, F::InFieldFly, F::OutFieldFly, F::InFieldGrounder});
}

// Joins the batter's great and good lists, so a kind added to either of those belongs here too.
bool IsPitcherMiss(ResultTypeFuzzy type) {
    return In(type, {F::SingleHit, F::DoubleHit, F::TripleHit, F::SacrificeFly, F::FourBall, F::BuntSuccess, F::Error,
                     F::HomeRunSolo, F::HomeRunDouble, F::HomeRunTriple, F::HomeRunFull});
}

Condition ToCondition(QuestScoreRank rank) {
    const int value = static_cast<int>(rank);
    if (value < static_cast<int>(QuestScoreRank::C) || value > static_cast<int>(QuestScoreRank::SS)) {
        return Condition::Worst;
    }
    // The subtraction needs the ranks from C to SS to be numbered three above their conditions, in
    // the same order. The range check comes first because the cast itself would accept a number
    // that no condition has.
    return static_cast<Condition>(value - 3);
}

}  // namespace Korvex::Career::CareerExtension
