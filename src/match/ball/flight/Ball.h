#pragma once

#include <climits>
#include <vector>

#include "engine/math/Curve.h"
#include "src/Prelude.h"

namespace Engine {
class Collider;
}

namespace Korvex {

/// The flight of a batted or thrown ball, computed ahead in steps of 1/30 s with drag, spin lift (until the first
/// contact), gravity and bounces off the stage, then resampled into a history of one entry per fixed step.
///
/// A run allocates nothing: the step records and the history are made at creation and reused. Every run replaces the
/// results of the one before; between runs they may be queried any number of times. The same start, velocity and spin
/// over the same stage give the same history bit for bit.
class Ball final : public Component {
public:
    /// One simulation step.
    struct FrameBallParam {
        Vector3 pos;
        Vector3 rot;  ///< Euler angles in degrees
        Vector3 v;
        std::vector<Ref<Engine::Collider>> colliders;  ///< touched in this step, in the order of contact
        Ref<Engine::SceneObject> ball;
    };

    /// One fixed step of playback.
    struct HistoryData {
        Vector3 pos;
        Vector3 rot;
        Vector3 v;
        /// The record's list, or none when the entry repeats the record of the entry before.
        const std::vector<Ref<Engine::Collider>>* colliders = nullptr;
    };

    static constexpr float DELTA_TIME = 1.0f / 30.0f;
    static constexpr float POWERFUL_RATE_DELTA_TIME = 1.0f / 30.0f;
    static constexpr float ANGLE_PER_DELTA_TIME = 360.0f * DELTA_TIME;
    static constexpr float ATTENUATION_BOUNCINESS = 0.7f;
    static constexpr int POS_FRAME_MAX = 1000000;
    static constexpr int INVALID_FRAME = -1;
    /// No catchable frame.
    static constexpr int NO_FRAME = INT_MIN;
    /// Contacts allowed in one step before the step ends where it stands.
    static constexpr int MAX_CONTACTS_PER_STEP = 16;

    static constexpr int STAGE_LAYER = 13;
    static constexpr int BALL_LAYER = 15;
    static constexpr int HOMERUN_LAYER = 17;

    static const Vector3 FirstLine;
    static const Vector3 ThirdLine;
    static const Vector3 ZeroVector;

    /// A full run: casts against the stage, contacts and, when batting, the home-run and foul frames. A powerful
    /// swing starts playback at double speed and slows to normal over the first 30 entries.
    void Simulate(const Vector3& startPos, const Vector3& u0, const Vector3& angularVelocity, bool isBatting,
                  bool isPowerful);
    /// A quick run against a level ground at the ball's radius, with no casts and no rule events.
    void SimulateWithOutHitCheck(const Vector3& startPos, const Vector3& u0, const Vector3& angularVelocity);
    void Stop();
    void ClearBallHistories() {}
    void RefreshTimeScale() {}

    // Frames at or past the end answer with the last entry; a negative frame throws std::out_of_range.
    const Vector3& GetPointAt(int frame) const { return Entry(frame).pos; }
    const Vector3& GetVelocityAt(int frame) const { return Entry(frame).v; }
    const Vector3& GetRotateAt(int frame) const { return Entry(frame).rot; }
    const std::vector<Ref<Engine::Collider>>* GetCollidersAt(int frame) const { return Entry(frame).colliders; }
    const Vector3& GetLastPoint() const { return GetPointAt(m_historyCount - 1); }
    const Vector3& GetLastVelocity() const { return GetVelocityAt(m_historyCount - 1); }
    int GetTotalFrame() const { return m_histories.empty() ? 0 : m_historyCount; }

    int hitFirstFrame() const { return m_hitFirstFrame; }
    int hitStageFirstFrame() const { return m_hitStageFirstFrame; }
    int hitFenceFirstFrame() const { return m_hitFenceFirstFrame; }
    bool IsHit() const { return m_hitFirstFrame != INVALID_FRAME; }
    bool IsHitStage() const { return m_hitStageFirstFrame != INVALID_FRAME; }
    bool IsHitFence() const { return m_hitFenceFirstFrame != INVALID_FRAME; }
    /// Whether the last full run really touched a stage collider other than fence and pole. The stage frame falls
    /// back to the last record when it did not.
    bool IsTouchedStage() const { return m_isTouchedStage; }
    float homerunFrame() const { return m_homerunFrame; }
    float foulFrame() const { return m_foulFrame; }
    bool IsHitHomerunCollision() const { return m_homerunFrame != -1.0f; }
    bool IsHitFoulCollision() const { return m_foulFrame != -1.0f; }
    const Vector3& homerunHitPos() const { return m_homerunHitPos; }
    bool IsHitHomerunCollisionForEntitled2B() const { return m_IsHitHomerunCollisionForEntitled2B; }
    bool IsHitPole() const { return m_IsHitPole; }
    bool IsHitRiver() const { return m_isHitRiver; }
    float maxHeight() const { return m_maxHeight; }
    int GetHitCount() const { return m_hitCount; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float timeScale) { m_timeScale = timeScale; }
    int frameCount() const { return m_frameCount; }
    bool IsPlaying() const { return m_play; }
    /// Whether the spin still bends the flight.
    bool IsLiftForceEnabled(const Vector3& currentPos) const;

    /// The first record of the whole record array that lies below z, else the last index.
    int GetOverPosZFrame(float z) const;
    /// The entry at which the ball comes down through the height before its first contact.
    int FindBestFlyCatchFrame(float height) const;
    int FindHeightOverFrame(float height) const;
    int FindMaxHeightFrame() const;

    float ViewRadius() const { return m_viewR; }
    float BallMinY() const { return m_ballMinY; }
    /// Whether a point lies over foul ground, a radius beyond the nearer line.
    bool IsFoulPosition(const Vector3& q) const;

    bool ballHistoryEnabled = false;
    bool ballGhostEnabled = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    const HistoryData& Entry(int frame) const;
    void ResetRun(const Vector3& startPos, const Vector3& u0, const Vector3& angularVelocity);
    void ComputeWorldSpin();
    void StepFull(int k, bool isBatting);
    void StepSimple(int k);
    Vector3 VelocityAfterForces() const;
    void Bounce(const Ref<Engine::Collider>& collider, const Vector3& u, const Vector3& normal, Vector3& v);
    float Clamp(float y) const;
    bool StopTest(int k);
    void FinishRun(bool isPowerful);
    void Resample(bool isPowerful);
    float ReboundCurve(float t) const { return m_reboundCurve.Evaluate(t); }

    // Tunable in the template.
    float m_timeScale = 1.0f;
    float m_e = 0.4f;
    float m_e2 = 0.8f;
    float m_uu = 0.1f;
    int m_posFrameMax = 1800;
    float m_stopSqrMagnitude = 2.0f;
    Vector3 m_planePoint;
    Engine::Curve m_reboundCurve;

    // The ball's properties.
    float m_defaultTimeScale = 1.0f;
    float m_m = 0.1445f;
    float m_reciprocalM = 6.920415f;
    float m_d = 0.073f;
    float m_1_4_dd = 0.00133225f;
    float m_cd = 0.38f;
    float m_p = 1.205f;
    float m_a = 0.004185387f;
    float m_gravity = -9.81f;
    float m_fw = 0.0f;
    float m_fdCoeff = 0.0f;
    float m_kuttaCoeff = 0.0f;
    float m_kuttaCoeffDeltatTimeScale = 0.0f;
    float m_viewD = 0.073f;
    float m_viewR = 0.0365f;
    float m_ballMinY = 0.0f;
    float m_simpleBounciness = 0.0f;
    float m_groundBounciness = 0.0f;

    Ref<Engine::Collider> m_fenceCollider;
    Ref<Engine::Collider> m_moundCollider;
    Ref<Engine::Collider> m_poleCollider;
    Ref<Engine::Collider> m_groundCollider;

    std::vector<FrameBallParam> m_frameBallParams;
    int m_frameBallCount = 0;
    std::vector<HistoryData> m_histories;
    int m_historyCount = 0;

    Vector3 m_startPos;
    Vector3 m_u0;
    Vector3 m_angularVelocity;
    Vector3 m_n;
    Vector3 m_v;
    float m_t = 0.0f;
    bool m_play = false;
    int m_frameCount = 0;

    int m_hitFirstFrame = INVALID_FRAME;
    int m_hitStageFirstFrame = INVALID_FRAME;
    int m_hitFenceFirstFrame = INVALID_FRAME;
    float m_homerunFrame = -1.0f;
    float m_foulFrame = -1.0f;
    int m_hitCount = 0;
    bool m_IsHitPole = false;
    bool m_checkHomerunFrameValid = false;
    Vector3 m_homerunHitPos;
    bool m_IsHitHomerunCollisionForEntitled2B = false;
    float m_maxHeight = 0.0f;
    bool m_isHitRiver = false;
    bool m_isFirstHit = true;
    bool m_isTouchedStage = false;
    Vector3 m_tmpBounciness;

    Ref<Engine::SceneObject> m_ballModel;
    Ref<Engine::SceneObject> m_ghostRoot;

    REFLECT(Ball, Component, m_timeScale, m_e, m_e2, m_uu, m_posFrameMax, m_stopSqrMagnitude, m_planePoint,
            m_reboundCurve, m_ballModel, m_ghostRoot, ballHistoryEnabled, ballGhostEnabled)
};

}  // namespace Korvex
