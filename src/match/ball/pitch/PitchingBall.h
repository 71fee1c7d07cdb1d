#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Collider;
}

namespace Korvex {

/// The flight of a pitch, computed ahead in one call before the release: the ball leaves the hand with the release
/// velocity, slows toward its terminal velocity on the way to the strike-zone plane, and the path is then bent so that
/// it passes exactly through the target, and carried on straight to the catcher's hand plane.
///
/// There is no gravity, drag or spin here. The step table is made once and reused by every pitch.
class PitchingBall final : public Component {
public:
    struct FrameBallParam {
        Vector3 pos;
        Vector3 rot;
        Vector3 pos2;
        Vector3 v;
        Ref<Engine::Collider> col;
        Ref<Engine::SceneObject> ball;
        Ref<Engine::SceneObject> ball2;
    };

    struct HistoryData {
        Vector3 pos;
        Vector3 rot;
        Vector3 v;
    };

    static constexpr float CatcherHandPointZ = -0.95f;
    static constexpr float DELTA_TIME = 1.0f / 30.0f;
    static constexpr int POS_FRAME_MAX = 1000000;
    static constexpr int INVALID_FRAME = -1;

    /// One whole pitch. `u0` is the launch direction scaled to the release speed: (0, 0, -speed) flies straight at
    /// the aim, a tilted one tilts the launch by as much. The path ends on `strikeZonePoint` moved by the break, which
    /// is mirrored, with the launch, for a left-hander. The spin is not used.
    void Simulate(const Vector3& startPos, const Vector3& u0, const Vector3& angularVelocity,
                  const Vector3& strikeZonePoint, const Vector2& changeOnStrikeZone, float terminalVelocityRate,
                  float breakingStrength, bool isLeftHand);
    void UpdateBall(int frameCount, float deltaTime, const Vector3& currentPos, FrameBallParam& refFrameBallParam);
    /// Bends the step records onto the target and carries them on straight behind it.
    void AdjustPaths(const Vector3& strikeZonePoint);
    void RefreshBallHistories(int frameMax);
    void AllocatePosFrame(bool init);
    void ClearBallHistories() {}
    void Stop();

    /// The catch point at or past the end of the history.
    Vector3 GetPointAt(int frame) const;
    /// 0 is the release, 1 the catch point.
    Vector3 GetPointAt(float normalizedTime) const;
    Vector3 GetRotateAt(int frame) const;
    int GetTotalFrame() const { return static_cast<int>(m_histories.size()); }
    const Vector3& GetLastPoint() const { return m_pointAtCatcherCatch; }
    const Vector3& GetPointAtCatcherCatch() const { return m_pointAtCatcherCatch; }
    const Vector3& PointOnStrikeZone() const { return m_pitchingFinalPoint; }
    bool IsValidPath() const { return true; }
    int GetOverPosZFrame(float z) const;
    float t() const { return m_t; }
    float frameCount() const { return m_frameCount; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float timeScale) { m_timeScale = timeScale; }
    bool IsPlaying() const { return m_play; }
    bool IsLeftHand() const { return m_isLeftHand; }
    /// The step records of the last run, for the flight routine and tests.
    const std::vector<FrameBallParam>& FrameBallParams() const { return m_frameBallParams; }
    int FrameBallCount() const { return m_frameBallCount; }

    bool ballHistoryEnabled = false;
    bool ballGhostEnabled = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Vector3 m_u0;
    bool m_play = false;
    Vector3 m_startPos;
    float m_t = 0.0f;
    float m_timeScale = 1.0f;
    Ref<Engine::SceneObject> m_resBallModel;
    Ref<Engine::SceneObject> m_ghostBallRoot;
    Vector3 m_v;
    Vector3 m_cachedHitPoint;
    std::vector<HistoryData> m_histories;
    Vector3 m_pointAtCatcherCatch;
    int m_posFrameMax = 1800;
    float m_frameCount = 0.0f;
    std::vector<FrameBallParam> m_frameBallParams;
    int m_frameBallCount = 0;
    float m_breakingStrength = 1.0f;
    Vector3 m_pitchingFinalPoint;
    bool m_isLeftHand = false;

    REFLECT(PitchingBall, Component, m_timeScale, m_resBallModel, m_ghostBallRoot, m_posFrameMax, ballHistoryEnabled,
            ballGhostEnabled)
};

}  // namespace Korvex
