#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "src/core/base/Pack.h"
#include "src/data/baseball/BattingResultType.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/CardRecords.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/rules/InGameSettings.h"

namespace Korvex {
class DefenseControllerSkelton;
class RunnerControllerSkelton;
}  // namespace Korvex

namespace KorvexDebug::Ingame {

/// One fielder of a recorded situation: his fielding parameters and his body's scale.
struct ReproDataDefense : Korvex::Network::IPackMap {
    using Fielder = Korvex::UserCharaParamModel::UserCharaFielder;
    using Pitcher = Korvex::UserCharaParamModel::UserCharaPitcher;

    int defense = 0;
    int throwing = 0;
    Korvex::Baseball::Hand pitchingHands = Korvex::Baseball::Hand::RIGHT;
    Engine::Vector3 scale;
    int running = 0;
    /// The player's aptitude lists as his card's parameters hold them; none until captured.
    std::optional<std::vector<Fielder>> fielders;
    std::optional<std::vector<Pitcher>> pitchers;

    /// Copies the fielder into this entry; an absent fielder changes nothing.
    void GetDataFrom(const Engine::Ref<Korvex::DefenseControllerSkelton>& target);
    /// Puts this entry back onto the fielder. A pitcher keeps his throwing hand.
    void SetDataTo(const Engine::Ref<Korvex::DefenseControllerSkelton>& target) const;

    REFLECT_RECORD(ReproDataDefense, void, defense, throwing, pitchingHands, scale, running, fielders, pitchers)
};

/// The batter or one runner of a recorded situation.
struct ReproDataOffense : Korvex::Network::IPackMap {
    bool isExist = false;
    int running = 0;
    Korvex::Baseball::Hand battingHands = Korvex::Baseball::Hand::RIGHT;
    Engine::Vector3 scale;
    int runnerStateHash = 0;
    float runnerNormalizedTime = 0;

    /// Copies the body into this entry; with none, only notes that there was none.
    void GetDataFrom(const Engine::Ref<Korvex::RunnerControllerSkelton>& target);
    /// Puts the running parameter and the scale back. Batting side and pose stay as they are.
    void SetDataTo(const Engine::Ref<Korvex::RunnerControllerSkelton>& target) const;

    REFLECT_RECORD(ReproDataOffense, void, isExist, running, battingHands, scale, runnerStateHash, runnerNormalizedTime)
};

/// A batting situation, recorded so that it can be played again: the seeded randomness, the contact, the count and
/// score, and every body on the field.
struct ReproData : Korvex::Network::IPackMap {
    static constexpr size_t kDefenses = 9;
    static constexpr size_t kOffenses = 4;

    uint32_t targetUserId = 0;
    int randomSeed = 0;
    std::array<uint32_t, 4> randomCount{};
    Engine::Vector3 impactPoint;
    Engine::Vector3 impactForce;
    bool isBunt = false;
    bool isPowerful = false;
    Korvex::ImpactRangeType impactRangeType = Korvex::ImpactRangeType::Perfect;
    int homeScore = 0;
    int awayScore = 0;
    int strike = 0;
    int ball = 0;
    int out = 0;
    bool isTop = false;
    int inning = 0;
    uint64_t playerId = 0;
    Korvex::ShiftType shift = Korvex::ShiftType::Normal;
    Korvex::FieldType field = Korvex::FieldType::Unknown;
    int batterStateHash = 0;
    float batterNormalizedTime = 0;
    Engine::Vector2 swingParameter;
    std::vector<ReproDataDefense> reproDataDefenses = std::vector<ReproDataDefense>(kDefenses);
    std::vector<ReproDataOffense> reproDataOffenses = std::vector<ReproDataOffense>(kOffenses);
    bool isSteal = false;
    bool isAttemptSteal = false;
    int stealDelayFrame = 0;
    float timeScale = 0;

    REFLECT_RECORD(ReproData, void, targetUserId, randomSeed, randomCount, impactPoint, impactForce, isBunt, isPowerful,
                   impactRangeType, homeScore, awayScore, strike, ball, out, isTop, inning, playerId, shift, field,
                   batterStateHash, batterNormalizedTime, swingParameter, reproDataDefenses, reproDataOffenses, isSteal,
                   isAttemptSteal, stealDelayFrame, timeScale)
};

/// Notes of a batted ball's flight, kept beside a record. Nothing fills it yet.
struct MiscData {
    Engine::Vector3 LastFallPoint;
    Korvex::BattedBallProperty LastBBP{};
    float Phi = 0;
    float Theta = 0;
};

}  // namespace KorvexDebug::Ingame
