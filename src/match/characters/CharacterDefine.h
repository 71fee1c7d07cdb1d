#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "src/data/baseball/BattingResultType.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

/// The fielders' reach, shared by every character of a match.
class CharacterDefine {
public:
    /// The highest point a fielder catches standing, in metres.
    static float CatchableHeight() { return m_CatchableHeight; }
    /// The height at which a fly is best caught.
    static float BestCatchFlyHeight() { return 0.8f * CatchableHeight(); }
    /// How far from a fielder, across the ground, a ball can be caught.
    static float CatchableHorizontalDistance() { return m_CatchableHorizotalDistance; }
    /// A fielder's running speed is his character's running speed times this.
    static float RunningSpeedCoeffInDefense() { return m_RunningSpeedCoeffInDefense; }
    static float CatchableHeightExtensionByJump() { return m_CatchableHeightExtensionByJump; }
    static float CatchableHeightByJump() { return CatchableHeight() + CatchableHeightExtensionByJump(); }
    static float CatchableHorizontalDistanceByDivingMin() { return CatchableHorizontalDistance() + 0.75f; }
    static float CatchableHorizontalDistanceExtensionByDiving() {
        return m_CatchableHorizontalDistanceExtensionByDiving;
    }
    static float CatchableHorizontalDistanceByDivingMax() {
        return CatchableHorizontalDistanceByDivingMin() + CatchableHorizontalDistanceExtensionByDiving();
    }
    /// The slowest throw, in metres per second.
    static float MinThrowingForce() { return m_MinThrowingForce; }
    static constexpr float CatchableHeightByDiving() { return 0.5f; }
    static float CatchableHorizontalDistanceForForceOut() { return 2.0f * CatchableHorizontalDistance(); }
    static float CatchPointSearchOffsetHorizontalDistance() { return m_CatchPointSearchOffsetHorizontalDistance; }
    static float DistanceAimNextBaseBefore() { return m_DistanceAimNextBaseBefore; }
    static float DistanceAimNextBaseAfter() { return m_DistanceAimNextBaseAfter; }
    static float GetDistanceAimTaggingUp(BaseType base) { return m_DistanceAimTaggingUp.at(static_cast<size_t>(base)); }
    static float DistanceThreshouldRateForOutfielderDecideTarget() {
        return m_DistanceThreshouldRateForOutfielderDecideTarget;
    }
    static float DistanceThreshouldForRelay() { return m_DistanceThreshouldForRelay; }
    static float DistanceThreshouldForRelayLaserBeam() { return m_DistanceThreshouldForRelayLaserBeam; }

    static constexpr float DISTANCE_BASE_TOUCH = 0.5f;
    static constexpr float DEFAULT_ACCELERATION = 10.0f;
    static constexpr float ACCELERATION_DEFENSE_SLOW = 1.0f;
    static constexpr float TOUCHABLE_DISTANCE = 2.0f;
    static constexpr float THRESHOULD_DIFF_ALLOW_ADVANCE = 60.0f;
    static constexpr float THRESHOULD_DIFF_ALLOW_ADVANCE_SAME_TARGET_BASE = 75.0f;
    static constexpr float THRESHOULD_ALLOW_RETURN = 50.0f;
    static constexpr int CHECK_FRAME_IS_FRONTAL_BALL = 60;
    static constexpr float THRESHOULD_DISTANCE_IS_FRONTAL_BALL_SQR = 4.0f;
    static constexpr float DECELERATE_RATE_FOR_TARGET_RUN = 5.0f;
    static constexpr float DISTANCE_FOR_ENOUGH_TO_BE_CLOSE = 0.1f;
    static constexpr float PROGRESS_PER_BASE = 100.0f;
    /// 0.2 m toward the field's left of first base.
    static constexpr Engine::Vector3 FirstCoverPositionOffset = Engine::Vector3(-0.2f, 0.0f, 0.0f);
    /// 0.5 m in front of home.
    static constexpr Engine::Vector3 HomeCoverPositionOffset = Engine::Vector3(0.0f, 0.0f, 0.5f);
    static constexpr Engine::Vector3 AdditivePointForBadThrowToUp = Engine::Vector3(0.0f, 1.75f, 0.0f);

    /// Loads the tuning from the server's configuration, once per run; later calls change nothing.
    static void Setup();
    /// Back to the built-in values, as at the start of a run.
    static void RestoreDefaults();

    /// One row of the table that names a batted ball: inclusive ranges of its horizontal direction (degrees), the
    /// distance of its first fall point from home (m), its launch elevation (degrees) and horizontal speed, the lowest
    /// top of its flight, and whether it applies to bunts or to swings.
    class BattedBallPropertyConditions {
    public:
        NESTED_ENUM(ParamKind, int, None = 0, Theta = 1, Dist = 2, Phi = 3, Speed = 4, Height = 5)

        BattedBallPropertyConditions() = default;
        constexpr BattedBallPropertyConditions(float minTheta, float maxTheta, float minDist, float maxDist,
                                               float minPhi, float maxPhi, float minHSpeed, float maxHSpeed,
                                               float minHeight, bool bunt, ParamKind drawnInOffsetKind,
                                               float drawnInMinOffset, float drawnInMaxOffset)
            : MinTheta(minTheta),
              MaxTheta(maxTheta),
              MinDist(minDist),
              MaxDist(maxDist),
              MinPhi(minPhi),
              MaxPhi(maxPhi),
              MinHSpeed(minHSpeed),
              MaxHSpeed(maxHSpeed),
              MinHeight(minHeight),
              Bunt(bunt),
              DrawnInOffsetKind(drawnInOffsetKind),
              DrawnInMinOffset(drawnInMinOffset),
              DrawnInMaxOffset(drawnInMaxOffset) {}

        /// The row as it stands while the infield is drawn in.
        BattedBallPropertyConditions GetDrawnInProperty() const;
        bool Test(float theta, float dist, float phi, float hSpeed, float maxHeight, bool isBunt) const;

        float MinTheta = 0.0f;
        float MaxTheta = 0.0f;
        float MinDist = 0.0f;
        float MaxDist = 0.0f;
        float MinPhi = 0.0f;
        float MaxPhi = 0.0f;
        float MinHSpeed = 0.0f;
        float MaxHSpeed = 0.0f;
        float MinHeight = 0.0f;
        bool Bunt = false;
        ParamKind DrawnInOffsetKind = ParamKind::None;
        float DrawnInMinOffset = 0.0f;
        float DrawnInMaxOffset = 0.0f;
    };

    static constexpr float LINER_THRESHOULD_RATIO = 0.1f;
    static constexpr float LINER_THRESHOULD_MIN_VELOCITY = 30.0f;
    static constexpr float NICE_THRESHOULD_MIN_VELOCITY = 22.0f;
    static constexpr float GROUNDER_THRESHOULD_FALL_DISTANCE = 5.0f;
    static constexpr float GROUNDER_THRESHOULD_FALL_DISTANCE_SQR = 25.0f;

    /// Names a batted ball by the first row of the table it passes (`None` when it passes none), from its launch
    /// velocity, first fall point and highest point. `theta` is its signed direction from the centre line (the
    /// third-base side negative), `phi` its elevation (negative when hit downward), both in degrees.
    static BattedBallProperty CalcBattedBallProperty(const Engine::Vector3& initialVelocity,
                                                     const Engine::Vector3& fallPoint, float maxHeight,
                                                     bool isRightHanded, bool isBunt, float& theta, float& phi);
    static std::array<BattedBallPropertyConditions, 49>& BattedBallPropertyConditionsTable() {
        return m_BattedBallProperties;
    }

private:
    // Built-in defaults; the configuration replaces them once a match first starts.
    static inline float m_RunningSpeedCoeffInDefense = 0.7f;
    static inline float m_CatchableHeight = 2.0f;
    static inline float m_CatchableHeightExtensionByJump = 0.5f;
    static inline float m_CatchableHorizontalDistanceExtensionByDiving = 1.0f;
    static inline float m_CatchableHorizotalDistance = 0.75f;
    static inline float m_MinThrowingForce = 22.0f;
    static inline bool m_DoneSetup = false;
    static inline float m_CatchPointSearchOffsetHorizontalDistance = 0.1f;
    static inline float m_DistanceAimNextBaseBefore = 60.0f;
    static inline float m_DistanceAimNextBaseAfter = 60.0f;
    static inline std::array<float, 4> m_DistanceAimTaggingUp = {60.0f, 60.0f, 60.0f, 60.0f};
    static inline float m_DistanceThreshouldRateForOutfielderDecideTarget = 0.25f;
    static inline float m_DistanceThreshouldForRelay = 60.0f;
    static inline float m_DistanceThreshouldForRelayLaserBeam = 100.0f;
    static std::array<BattedBallPropertyConditions, 49> m_BattedBallProperties;
};

}  // namespace Korvex
