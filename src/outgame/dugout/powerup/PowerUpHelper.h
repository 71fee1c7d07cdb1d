#pragma once

#include <optional>
#include <vector>

#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"

namespace Korvex {

/// The evolve progress of a card over the master evolve table, as the power-up screens preview it; the server decides
/// and stores the result. Each row of the table gives the running total of evolve experience at which a card of its
/// rarity reaches its evolve level; the first row of a pair is the one read, and a pair without a row reads 0.
///
/// Nothing here changes its arguments. Rates are single-precision and unclamped: data that does not fit the table
/// gives values outside 0 to 1, and a level of no span divides by zero, which the gauges survive.
class PowerUpHelper {
public:
    /// The total at which `evolveLevel` begins for the rarity.
    static int GetPreEvolveExp(int rarity, int evolveLevel);
    /// The total at which the level after `evolveLevel` begins.
    static int GetMaxEvolveExp(int rarity, int evolveLevel);
    /// The row of the card's next evolve level, if there is one.
    static std::optional<CharaEvolveModel> GetEvolveModel(const UserCharaDataModel& baseChara);
    /// The material counts as the same player: the same person, at the target's rarity or above.
    static bool SameChara(const UserCharaDataModel& baseChara, const UserCharaDataModel& useChara);
    /// The experience one material gives: its evolve value, and for the same player at least the total at which
    /// evolve level 1 begins for the target's rarity.
    static int GetAddEvolveExp(const UserCharaDataModel& baseChara, const UserCharaDataModel& useChara);
    /// The sum over the materials, skipping absent ones; 0 for an absent target.
    static int GetAddEvolveExp(const CardPtr& baseChara, const CardList& useCharas);
    /// The evolve level after spending the materials; exactly enough to finish a level finishes it.
    static int GetAddEvolveLevel(const UserCharaDataModel& baseChara, const CardList& useCharas);
    /// The progress through the current evolve level.
    static float GetCurrentEvolveRate(const UserCharaDataModel& baseChara);
    /// Levels gained plus the progress through the level reached; reaching the top gives a whole number.
    static float GetAddEvolveRate(const UserCharaDataModel& baseChara, const CardList& useCharas);

private:
    static int AddedExperience(const UserCharaDataModel& baseChara, const CardList& useCharas);
    static int Span(int rarity, int evolveLevel);
};

}  // namespace Korvex
