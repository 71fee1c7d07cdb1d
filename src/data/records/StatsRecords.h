#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"

// The lines of a box score, as the result screens show them and the result requests send them.
namespace Korvex {

/// One pitcher's line.
struct PitcherStats {
    uint64_t UserCharaId = 0;
    int OutCount = 0;
    int CompetitionBatter = 0;
    int StrikeOut = 0;
    int HitsAllowed = 0;
    int RunsAllowed = 0;
    int Er = 0;
    bool Hold = false;
    bool Save = false;
    bool IsLastAddOut = false;
    int HomerunAllowed = 0;
    int FourballAllowed = 0;

    /// Whole innings plus a tenth for each further out.
    float Inning() const { return static_cast<float>(OutCount / 3) + static_cast<float>(OutCount % 3) * 0.1f; }

    REFLECT_RECORD(PitcherStats, void, UserCharaId, OutCount, CompetitionBatter, StrikeOut, HitsAllowed, RunsAllowed,
                   Er, Hold, Save, IsLastAddOut, HomerunAllowed, FourballAllowed)
};

/// One batter's line.
struct FielderStats {
    uint64_t UserCharaId = 0;
    int AtBats = 0;
    int Hits = 0;
    int Rbi = 0;
    int Runs = 0;
    int DoubleHits = 0;
    int TripleHits = 0;
    int HomeRuns = 0;
    int SacrificeBunt = 0;
    int SacrificeFly = 0;
    int FourBall = 0;
    Baseball::Position Position{};
    std::optional<Korvex::OrderChangeType> OrderChangeType;  ///< how he entered; none for a starter
    int Steal = 0;
    int StrikeOut = 0;
    int DoublePlay = 0;
    int Error = 0;

    /// Plate appearances.
    int BatsCount() const { return AtBats + FourBall + SacrificeBunt + SacrificeFly; }

    REFLECT_RECORD(FielderStats, void, UserCharaId, AtBats, Hits, Rbi, Runs, DoubleHits, TripleHits, HomeRuns,
                   SacrificeBunt, SacrificeFly, FourBall, Position, OrderChangeType, Steal, StrikeOut, DoublePlay,
                   Error)
};

/// One home run. Its inning is counted from 1.
struct HomerunStats {
    int Id = 0;
    uint64_t UserCharaId = 0;
    int Inning = 0;
    int Rbi = 0;

    REFLECT_RECORD(HomerunStats, void, Id, UserCharaId, Inning, Rbi)
};

/// One side's totals of a match.
struct CareerStats {
    uint8_t result = 0;  ///< 0 draw, 1 this side won, 2 this side lost
    int runs = 0;
    int runsAllowed = 0;
    int homeRuns = 0;
    int atBats = 0;
    int hits = 0;
    int doubleHits = 0;
    int tripleHits = 0;
    int sacrificeFly = 0;
    int sacrificeBunt = 0;
    int fourBall = 0;
    int inning = 0;  ///< innings played (the current inning number plus 1)
    int er = 0;
    int out = 0;
    int doublePlay = 0;
    bool isNoHitter = false;
    bool isPerfectGame = false;
    bool isShutout = false;
    bool isComplete = false;
    bool isShutoutRelay = false;          ///< shutout by several pitchers
    std::vector<int> myScoreBoard;        ///< this side's runs per inning
    std::vector<int> opponentScoreboard;  ///< the other side's runs per inning

    int GetMyScore() const;
    int GetOpponentScore() const;

    REFLECT_RECORD(CareerStats, void, result, runs, runsAllowed, homeRuns, atBats, hits, doubleHits, tripleHits,
                   sacrificeFly, sacrificeBunt, fourBall, inning, er, out, doublePlay, isNoHitter, isPerfectGame,
                   isShutout, isComplete, isShutoutRelay, myScoreBoard, opponentScoreboard)
};

/// A higher value ranks above a lower one.
NAMED_ENUM(HighlightType, int, None, LongMatch, ExtraInningDraw, ReversedInning, HighScoreLose, LowScoreLose, ThreeScoreWin, HighScoreWin, CalledGame = 9, Shutout, NoHitNoRun, PerfectGame, WalkOff)

/// The best moment of a league match. A pitching highlight has no batting id or result.
struct PvpHighlight {
    int battingId = 0;
    int battingResultType = 0;
    int Turn = 0;
    int Inning = 0;
    uint64_t PlayerId = 0;
    int Rbi = 0;
    HighlightType Type{};

    REFLECT_RECORD(PvpHighlight, void, battingId, battingResultType, Turn, Inning, PlayerId, Rbi, Type)
};

/// A card's stamina after a league match.
struct PvpUserCharaStamina {
    PvpUserCharaStamina() = default;
    PvpUserCharaStamina(uint64_t id, uint16_t stamina) : UserCharaId(id), Stamina(stamina) {}

    uint64_t UserCharaId = 0;
    uint16_t Stamina = 0;

    REFLECT_RECORD(PvpUserCharaStamina, void, UserCharaId, Stamina)
};

}  // namespace Korvex
