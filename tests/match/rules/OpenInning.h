#pragma once

#include "src/match/rules/score/InGameScoreManager.h"

namespace Testing {

/// Puts the score book at the top of inning `inning` (counted from 0) with no balls, strikes or outs, and a fresh play
/// begun: where a fixture's first pitch is thrown.
inline void OpenTopOfInning(Korvex::InGameScoreManager& book, int inning) {
    book.SetInningParamters(inning, true);
    book.SetBallCountParameters(0, 0, 0);
    book.ClearOnePlayWorkData();
    book.ReserveBallCount();
}

}  // namespace Testing
