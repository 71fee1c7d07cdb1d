#pragma once

#include <string>
#include <vector>

#include "src/data/records/CardRecords.h"

/// Letter ranks of player parameters.
namespace Korvex::Baseball::Logic::Param {

inline constexpr int MAX_PARAM = 100;

/// The rank of a parameter under the configured thresholds. Only 0 is DISABLE.
Rank ToRank(int param);
/// The parameter as a share of MAX_PARAM, clamped to 0..1.
float ToRankRate(int param);
/// How well a card with these aptitudes suits a deck position.
Rank CalcRank(Position position, const std::vector<UserCharaParamModel::UserCharaFielder>& fielders,
              const std::vector<UserCharaParamModel::UserCharaPitcher>& pitchers);

}  // namespace Korvex::Baseball::Logic::Param

/// Statistics as the screens print them.
namespace Korvex::Baseball::Logic::Format {

/// A batting average: ".300", and "1.00" for exactly one.
std::string ToRateString(float rate);
std::string ToEraString(float era);
/// Innings whose tenths count outs: 5.2 is "5 2/3".
std::string ToInningString(float inning);
int GetAge(const Engine::DateTime& birthDay);
/// A season number (two-digit year * 100 + part of the year): 1703 is "2017 SEASON.3".
std::string GetYearSeason(int season);

}  // namespace Korvex::Baseball::Logic::Format
