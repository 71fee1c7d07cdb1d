#pragma once

#include <memory>

#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"

namespace Korvex {

class BallBalletSimulater;

/// The bounds of a practice ball's launch: its angles in degrees and its power.
struct Training {
    static constexpr int MaxTheta = 60;
    static constexpr int MinTheta = -60;
    static constexpr int MaxPhi = 80;
    static constexpr int MinPhi = -43;
    static constexpr int MaxPower = 15;
    static constexpr int MinPower = 0;
    static constexpr float PowerCoefficient = 2.0f;
};

/// The fielding practice's batter: he swings without the swing's sound or side effects, and looks about as he does.
class TrainingBatterController final : public BatterControllerSkelton {
public:
    void Initialize() override;
    void Setup(std::shared_ptr<PlayerInfo> data, RoleType role, HomeAway homeAway) override;
    void OnSwingFromEvent() {}
    void OnSwingFromEvent_Wrapper() override;
    void SetSimulater(std::shared_ptr<BallBalletSimulater> simulater) { m_Simulater = std::move(simulater); }

private:
    std::shared_ptr<BallBalletSimulater> m_Simulater;

    REFLECT(TrainingBatterController, BatterControllerSkelton, OnSwingFromEvent, OnSwingFromEvent_Wrapper)
};

/// The practice batter's bat: every swing touches the ball with a good timing.
class TrainingBatController final : public BatControllerSkelton {
public:
    bool JudgeOverlapBat() override { return true; }
    bool JudgeSwingTimingSuccess() override { return true; }

    REFLECT(TrainingBatController, BatControllerSkelton)
};

}  // namespace Korvex
