/*
 * Weighs the batter's soul against the pitcher's and lowers the ratings of the weaker one.
 * InitInGamePlayerInfoWithSoul first resets the values, so repeated calls do not compound, then
 * passes the ratio of the souls to RunBatter or RunPitcher. Skill bonuses have to come after it,
 * because the reset would wipe them.
 */
#include "src/match/teams/skills/SoulHelper.h"

#include <algorithm>
#include <cmath>

#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/teams/skills/UserCharaParamHelper.h"

namespace Korvex {

namespace {

constexpr float kCoeff = 0.5f;
constexpr float kSpeedCoeff = 0.25f;
constexpr int kLowestLoweredSpeed = 120;

}  // namespace

int SoulHelper::GetValueWithSoul(int value, float correctionValue, float correctionCoeff) {
    if (correctionValue == 1.0f) return value;
    const float v = static_cast<float>(value);
    if (correctionValue > 1.0f) return static_cast<int>(std::ceil(v * correctionValue));
    // A correction of 0.5 with a coefficient of 0.5 gives 1 - 0.5 * 0.5 = 0.75, so 81 becomes
    // 60.75 and is floored to 60.
    const float factor = std::max(1.0f - (1.0f - correctionValue) * correctionCoeff, MinCorrectionCoeff);
    return static_cast<int>(std::floor(v * factor));
}

void SoulHelper::InitInGamePlayerInfoWithSoul(PlayerInfo& batter, PlayerInfo& pitcher) {
    batter.ResetBatting();
    pitcher.ResetPitching();
    pitcher.ResetBreakingBall();
    if (batter.Data()) BatterCharaParamHelper::I()->param.SetParam(*batter.Data()->p);
    if (pitcher.Data()) PitcherCharaParamHelper::I()->param.SetParam(*pitcher.Data()->p);
    const int batterSoul = batter.Soul();
    const int pitcherSoul = pitcher.Soul();
    // Leaving on equal souls also keeps two zeros from being divided. Otherwise the larger soul is
    // the divisor: 60 against 80 gives 0.75.
    if (batterSoul == pitcherSoul) return;
    if (batterSoul < pitcherSoul) {
        RunBatter(batter, static_cast<float>(batterSoul) / static_cast<float>(pitcherSoul));
    } else {
        RunPitcher(pitcher, static_cast<float>(pitcherSoul) / static_cast<float>(batterSoul));
    }
}

void SoulHelper::RunBatter(PlayerInfo& playerInfo, float correctionValue) {
    playerInfo.SetMeet(GetValueWithSoul(playerInfo.Meet(), correctionValue, kCoeff));
    playerInfo.SetPower(GetValueWithSoul(playerInfo.Power(), correctionValue, kCoeff));
    BatterCharaParamHelper::I()->param.SetParamWithSoul(playerInfo);
}

void SoulHelper::RunPitcher(PlayerInfo& playerInfo, float correctionValue) {
    const int speed = playerInfo.Speed();
    // The inner min keeps a slow pitcher from being raised to the floor. At a correction of 0.5, a
    // speed of 150 drops to 131, 130 stops at 120 and 110 stays 110.
    playerInfo.SetSpeed(
        std::max(GetValueWithSoul(speed, correctionValue, kSpeedCoeff), std::min(speed, kLowestLoweredSpeed)));
    playerInfo.SetControl(GetValueWithSoul(playerInfo.Control(), correctionValue, kCoeff));
    // The slots are changed in place through the reference. Flooring bites hard on small levels:
    // at 0.5, level 3 becomes 2 and level 1 becomes 0.
    for (PlayerInfo::Breaking& slot : playerInfo.UserCharaBraking()) {
        slot.level = static_cast<int16_t>(GetValueWithSoul(slot.level, correctionValue, kCoeff));
    }
    PitcherCharaParamHelper::I()->param.SetParamWithSoul(playerInfo);
}

}  // namespace Korvex
