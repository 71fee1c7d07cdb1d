#pragma once

#include <array>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/match/ball/base/BallBehaviour.h"

namespace Korvex {

class PitchingBall;
struct GameParameterConfigData;

/// The pitched ball as drawn: moved along its pitch's path by the pitch animation, spinning, with two after-images and
/// a trail, hidden once it has passed the batter, and scaled for whether the local player bats or pitches.
class PitchingBallBehaviour final : public BallBehaviour {
public:
    static constexpr int TrailBallMax = 2;
    static constexpr const char* ROTATE_TWEEN_ID = "ROTATE";

    const Ref<PitchingBall>& ball() const { return m_ball; }
    /// The physics engine moves the ball, not the pitch animation.
    bool IsExternalManagement() const;
    void SetTrailUpdating(bool isTrailUpdating) { m_TrailUpdating = isTrailUpdating; }
    void SetPosition(const Vector3& pos);
    void MovePosition(const Vector3& pos);
    void OnShot(PitchingTimingResult timingResult);
    void PlayRotation(PitchBallRotationDirectionType direction, PitchBallRotationSpeedType speed);
    void LoadTrailEffect();
    /// The after-image balls, as the template gives them.
    void SetTrailEffectBallModels(std::vector<Ref<Engine::SceneObject>> models) {
        m_TrailEffectBallModels = std::move(models);
    }
    /// Progress of the match's pitched ball from where its pitch began toward a depth: 0 at the start, 1 once past.
    float GetLengthRateOnPath(const Vector3& basePoint) const;
    float GetRestLengthRate() const;
    /// Progress of the pitched ball where it is drawn toward the point of its path that it reaches `seconds` of flight
    /// later: 0 where its pitch began, 1 once there, and so at once for no time.
    float GetLengthRateToPointAhead(float seconds) const;
    float GetEarliestTimingRate() const;
    float GetLatestTimingRate() const;
    bool IsEnabledBallAnimation(float t, float& animt) const;
    /// The displacement of the last move, not per second.
    const Vector3& LastMove() const { return m_Velocity; }
    const Vector3& BattingModeScale() const { return m_BattingModeScale; }
    const Vector3& PitchingModeScale() const { return m_PitchingModeScale; }
    float AutoHideLength() const { return m_AutoHideLength; }

    /// The turns per half second and axis of the drawn spin.
    static Vector3 RotationAmount(PitchBallRotationDirectionType direction, PitchBallRotationSpeedType speed);

    void OnSpawn() override;
    void OnDespawn() override {}
    void AttachOtherTransform(Ref<Engine::SceneObject> tr) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// Progress from where the pitch began toward `basePoint`'s depth of a ball at depth `z`.
    float RateAtDepth(float z, const Vector3& basePoint) const;
    Vector3 PhaseScale() const;
    void HideTrailBalls();

    Vector3 m_BattingModeScale = Vector3::One;
    Vector3 m_PitchingModeScale = Vector3::One;
    Ref<PitchingBall> m_ball;
    float m_AutoHideLength = 0.75f;
    const GameParameterConfigData* m_ConfigBattingScale = nullptr;
    std::vector<Ref<Engine::SceneObject>> m_TrailEffectBallModels;
    Ref<Engine::SceneObject> m_NormalPerfectTrailEffect;
    int m_TrailBallCount = 0;
    std::array<Vector3, TrailBallMax> m_TrailPos{};
    int m_TrailPosCurrent = 0;
    Vector3 m_Velocity;
    bool m_TrailUpdating = true;
    float m_blurWeight = 0.3f;

    REFLECT(PitchingBallBehaviour, BallBehaviour, m_BattingModeScale, m_PitchingModeScale, m_ball, m_AutoHideLength,
            m_TrailEffectBallModels, m_NormalPerfectTrailEffect)
};

}  // namespace Korvex
