#pragma once

#include "engine/reflect/Reflect.h"

namespace Korvex {

/// Balls, strikes and outs, now and at the start of the current pitch.
struct BallCountData {
    int ball = 0;
    int strike = 0;
    int outCount = 0;
    int old_ball = 0;
    int old_strike = 0;
    int old_out = 0;

    /// An out was added during this pitch.
    bool IsOut() const { return old_out < outCount; }
    bool Is4Ball() const { return old_ball == 3 && ball > 3; }
    bool IsStrikeOut() const { return old_strike == 2 && strike > 2; }
    /// Three outs: the sides change.
    bool IsChange() const { return outCount > 2; }
    bool IsNoCount() const { return strike == 0 && ball == 0 && outCount == 0; }
    bool IsFullCount() const { return strike == 2 && ball == 3; }
    bool IsFirst() const { return strike == 0 && ball == 0; }
    /// Clamps each value and writes it to the current and the starting count alike.
    void SetCount(int strikes, int balls, int outs);

    REFLECT_RECORD(BallCountData, void, ball, strike, outCount, old_ball, old_strike, old_out)
};

/// Which bases are occupied.
struct DiamondCountData {
    bool first = false;
    bool second = false;
    bool third = false;

    bool IsRunner() const { return first || second || third; }

    REFLECT_RECORD(DiamondCountData, void, first, second, third)
};

/// The runs of one inning or of the whole match. `LastScore` is the value before the latest addition.
struct ScoreCountData {
    ScoreCountData() = default;
    ScoreCountData(int away, int home)
        : away_Score(away), home_Score(home), away_LastScore(away), home_LastScore(home) {}

    int away_Score = 0;
    int home_Score = 0;
    int away_LastScore = 0;
    int home_LastScore = 0;
    int away_TemporaryScore = 0;
    int home_TemporaryScore = 0;

    REFLECT_RECORD(ScoreCountData, void, away_Score, home_Score, away_LastScore, home_LastScore, away_TemporaryScore,
                   home_TemporaryScore)
};

}  // namespace Korvex
