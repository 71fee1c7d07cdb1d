#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/Reflect.h"
#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/match/rules/InGameSettings.h"

namespace Korvex {

/// The random streams at the start of a pitch: their seed origin and the draws taken from each since seeding.
struct ReplayDataRandom {
    int32_t RandomSeed = 0;
    std::array<uint32_t, 4> RandomCount{};

    void Clear() {
        RandomSeed = 0;
        RandomCount = {};
    }
    /// A copy of the first four counts, so that later draws leave the record as it is.
    template <class Counts>
    void Set(int32_t seed, const Counts& counts) {
        RandomSeed = seed;
        RandomCount = {};
        for (std::size_t i = 0; i < RandomCount.size() && i < std::size(counts); ++i) RandomCount[i] = counts[i];
    }

    REFLECT_RECORD(ReplayDataRandom, void, RandomSeed, RandomCount)
};

/// The inning, count and scores of a recorded pitch, and the scores after its play.
struct ReplayDataSituation {
    int32_t Inning = 0;
    bool IsTop = false;
    bool IsInningFirst = false;
    int32_t Strike = 0;
    int32_t Ball = 0;
    int32_t OutCount = 0;
    InGamePhaseType Phase{};
    int32_t HomeScore = 0;
    int32_t AwayScore = 0;
    int32_t ResultHomeScore = 0;
    int32_t ResultAwayScore = 0;

    /// The scores after the play start as the scores before it. The seed and counts are not kept here.
    template <class Counts>
    void SetSituation(int32_t inning, bool isTop, bool isInningFirst, int32_t strike, int32_t ball, int32_t outCount,
                      InGamePhaseType phase, int32_t homeScore, int32_t awayScore, int32_t /*seed*/,
                      const Counts& /*counts*/) {
        Inning = inning;
        IsTop = isTop;
        IsInningFirst = isInningFirst;
        Strike = strike;
        Ball = ball;
        OutCount = outCount;
        Phase = phase;
        HomeScore = homeScore;
        AwayScore = awayScore;
        SetResultScore(homeScore, awayScore);
    }
    void SetResultScore(int32_t home, int32_t away) {
        ResultHomeScore = home;
        ResultAwayScore = away;
    }
    void Clear() {
        Strike = Ball = OutCount = 0;
        HomeScore = AwayScore = ResultHomeScore = ResultAwayScore = 0;
        Inning = 0;
        Phase = static_cast<InGamePhaseType>(0);
        IsInningFirst = false;
    }

    REFLECT_RECORD(ReplayDataSituation, void, Inning, IsTop, IsInningFirst, Strike, Ball, OutCount, Phase, HomeScore,
                   AwayScore, ResultHomeScore, ResultAwayScore)
};

/// The pitcher's side of a recorded pitch, so that a replay throws the same ball.
struct ReplayDataPitching {
    uint64_t PlayerId = 0;
    int32_t TeamId = 0;
    Korvex::PitchType PitchType = PitchType::Straight;
    float PitchingSpeed = 0.0f;
    Korvex::ShiftType ShiftType = ShiftType::Normal;
    Vector3 StrikePosition;
    Vector2 AreaCursorRate;
    PitchingTimingResult TimingResult = PitchingTimingResult::Nice;
    int32_t PitchLevel = 0;
    float KnuckleRot = 0.0f;
    bool IsMiss = false;
    bool IsHaveKireSkill = false;
    /// A new record starts from zero; only `Clear` gives the full stamina.
    int32_t CurrentStamina = 0;

    void Clear() {
        *this = {};
        CurrentStamina = 990;
    }

    REFLECT_RECORD(ReplayDataPitching, void, PlayerId, TeamId, PitchType, PitchingSpeed, ShiftType, StrikePosition,
                   AreaCursorRate, TimingResult, PitchLevel, KnuckleRot, IsMiss, IsHaveKireSkill, CurrentStamina)
};

}  // namespace Korvex
