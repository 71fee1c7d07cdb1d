#pragma once

#include <climits>
#include <functional>

#include "src/Prelude.h"
#include "src/match/ball/base/BallBehaviour.h"
#include "src/match/rules/control/ISupervisedAfterBatting.h"

namespace Engine {
class Collider;
}

namespace Korvex {

class Ball;
class DefenseControllerSkelton;
struct GameParameterConfigData;

/// The ball of a play from the moment the bat meets it. Every launch (hit, throw, fumble) is simulated whole by the
/// ball's `Ball` ahead of time; the verdicts of a hit (home run, foul, dead ball) are decided at once, and the flight
/// is then played back one history entry per fixed step, raising the umpire's calls when their frames come.
class BattingBallBehaviour final : public BallBehaviour, public ISupervisedAfterBatting {
public:
    NESTED_ENUM(OpositeHitterType, int, None = 0, Right = 1, Left = 2)

    static constexpr int BALL_DEAD_FRAME_COUNT = 30;
    static constexpr int HIT_SKIP_FRAME = 1;
    static constexpr int THROW_SKIP_FRAME = 2;
    static constexpr float ThreshouldGrounder = 0.08166667f;
    /// Home plate to first or third base, squared.
    static constexpr float FOUL_BASE_SQR_DISTANCE = 752.4598f;

    static Vector3 THROW_ANGULAR_VELOCITY;
    static constexpr float HOMERUN_FOLLOWSWING_DISTANCE = 5.0f;
    static constexpr Vector3 HOMERUN_FOLLOWSWING_CHECKSTART_POS = Vector3(0.0f, 0.0f, 0.0f);
    static constexpr float HOMERUN_FOLLOWSWING_HEIGHT = 15.0f;
    static constexpr float HIT_OVER_POS_Z = 80.0f;

    // Launch math of a hit, from the configuration rows it reads.
    /// Maps a fast launch speed onto the configured range; the velocity is returned unchanged below the range.
    static Vector3 RemapHighSpeed(const Vector3& velocity, const GameParameterConfigData& row);
    /// The spin of a hit: backspin from the speed along the row's range, side spin from the direction.
    static Vector3 HitAngularVelocity(const Vector3& velocity, bool powerful, OpositeHitterType opositeHitterType,
                                      const GameParameterConfigData& spinRow);

    void Hit(const Vector3& startPoint, const Vector3& velocity, bool bunt, bool powerful);
    void Throw(const Vector3& startPos, const Vector3& velocity, bool isLaserBeam) override;
    void ThrowForStaging(const Vector3& startPos, const Vector3& velocity);
    void Fumble(const Vector3& fumblePosition, const Vector3& fumbleVelocity);
    void Shot(const Vector3& startPos, const Vector3& velocity, const Vector3& angularVelocity, bool doPredictFallPoint,
              bool isPowerful);
    void MakeProjectilePath(const Vector3& startPos, const Vector3& velocity, const Vector3& angularVelocity,
                            bool doPredictFallPoint, bool isPowerful);
    void SetVelocity(const Vector3& startPos, const Vector3& velocity);
    static Vector3 GetThrowAngularVelocity(bool isLaserBeam);

    void OnCatch(Ref<Engine::SceneObject> catcher) override;
    void OnPitchOut();
    void ClearStatus();
    void SkipNextFrame() { m_SkipNextFrame = true; }
    void AttachOtherTransform(Ref<Engine::SceneObject> tr) override;
    void OnSpawn() override;
    void OnDespawn() override;
    void SetEnableTrailEffect(bool v);
    void ResetLive();
    /// One playback step.
    void UpdatePhysics();

    bool IsSupervised() const override { return m_IsSupervised; }
    void SetIsSupervised(bool value) override { m_IsSupervised = value; }
    void OnStartSupervised() override { m_IsSupervised = true; }
    void UpdateMe() override { UpdatePhysics(); }
    void OnEndSupervised() override { m_IsSupervised = false; }

    Vector3 GetFuturePosition(int frame) const;
    Vector3 GetFutureVelocity(int frame) const;
    const std::vector<Ref<Engine::Collider>>* GetFutureColliders(int frame) const;
    Vector3 GetLastPosition() const;
    Vector3 GetLastVelocity() const;
    int TotalFrame() const;
    int PredictionFrame() const { return IsCatch ? 0 : TotalFrame(); }
    int AliveFrame() const { return m_AliveFrame; }
    const Vector3& PredictionFallPoint() const { return m_FallPredictionPoint; }
    float PredictionFallLength() const { return m_FallPredictionLength; }
    float MaxHeight() const;
    int BestFlyCatchFrame() const { return m_FlyCatchFrame - m_AliveFrame; }
    Vector3 BestFlyCatchPoint() const;
    bool IsExistBestFlyCatchPoint() const {
        return m_FlyCatchFrame >= 1 && m_FlyCatchFrame > m_AliveFrame && !m_IsScheduledToHomerun;
    }
    int PredictionFrameToTouchGroundFirst() const;
    int FrameTouchGround() const;
    int PredictionHomerunFrame() const;
    Vector3 HitFirstDir() const;
    Vector3 Velocity() const override { return m_Velocity; }
    bool IsScheduledToHomerun() const { return m_IsScheduledToHomerun; }
    bool IsScheduledToFoul() const { return m_IsScheduledToFoul; }
    bool IsScheduledHomerun() const { return m_IsScheduledToHomerun; }
    bool IsScheduledFoul() const { return m_IsScheduledToFoul; }
    bool IsScheduledToEntitled2B() const { return m_IsScheduledToBallDead && !m_isCatchedOnce; }
    bool IsScheduledToBallDead() const { return m_IsScheduledToBallDead && m_isCatchedOnce; }
    bool IsDeterminedFoulFly() const;
    bool IsHitFence() const;
    bool IsOutOfTheParkFoul() const;
    bool IsScheduledFoulChip() const;
    bool IsForwardVelocity() const { return m_FallPredictionPoint.z > 1.0f; }
    bool IsFallPointIsBackward() const { return JudgeNearHomebaseFoul(); }
    bool JudgeNearHomebaseFoul() const { return m_FallPredictionPoint.z < 0.2f; }
    bool IsNearHomebaseFoul() const { return m_IsNearHomebaseFoul; }
    Ref<DefenseControllerSkelton> Owner() const { return IsCatch ? m_owner : nullptr; }
    bool IsCatchedOnce() const { return m_isCatchedOnce; }
    bool TouchedGround() const { return m_TouchedGround; }
    bool IsFumble() const { return m_Fumble; }
    bool IsCallFoul() const { return m_IsCallFoul; }
    bool IsInFoulZone() const { return m_IsInFoulZone; }
    /// An umpire call of this ball is under way.
    bool IsEventRunning() const { return m_IsEventRunning; }
    float Radius() const { return m_Radius; }
    const Ref<Korvex::Ball>& GetBall() const { return m_ball; }
    const Ref<Korvex::Ball>& dryRunBall() const { return m_dryRunBall; }
    int OutOfFieldFrame() const { return m_OutOfFieldFrame; }
    const Vector3& LastAngularVelocity() const { return m_tmpAngularVelocity; }
    bool IsHomerunFollowSwing() const;
    bool IsHitOver() const { return m_FallPredictionPoint.z >= HIT_OVER_POS_Z; }
    void SetOpositeHitterType(OpositeHitterType type) { m_opositeHitterType = type; }
    void SetOnHit(std::function<void(const Ref<Engine::Collider>&)> onHit) { m_onHit = std::move(onHit); }
    /// For the shot manager to give the ball its simulators when the template does not.
    void SetBalls(Ref<Korvex::Ball> ball, Ref<Korvex::Ball> dryRunBall) {
        m_ball = std::move(ball);
        m_dryRunBall = std::move(dryRunBall);
    }

    bool IsOccurCatchError = false;
    bool IsCatch = false;
    bool IsFinishedCalculatingTrajectory = false;

protected:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// The history entry `frame` steps from now: now for a negative one, the largest for one past every entry.
    int FutureEntry(int frame) const;
    void Initialize();
    void CheckScheduledToHomerun();
    void CheckScheduledToFoul();
    void CheckScheduledToBallDead();
    void UpdateKinematics();
    void CheckEvent();
    void CheckHomerun();
    void CheckEntitled2B();
    void CheckBallDead();
    /// In the field's fair zone (foul lines included).
    bool IsInFairZone(const Vector3& position) const;
    void OnFoul();
    void OnTouchGround();
    void CheckFoul();
    void PutOnBallLayer();
    bool IsOutOfField(const Vector3& position) const;
    Routine CallFoulAfter(float seconds);
    void ReactToTouchGround();
    void ReactToOutOfTheParkFoul();
    void PlayLiveCues();

    Ref<Engine::SceneObject> m_HitTrailEffect;
    Vector3 m_FallPredictionPoint;
    float m_FallPredictionLength = 0.0f;
    int m_FlyCatchFrame = INT_MIN;
    float m_Radius = 0.05f;
    std::function<void(const Ref<Engine::Collider>&)> m_onHit;
    bool m_TouchedGround = false;
    bool m_Fumble = false;
    Vector3 m_FumblePosition;
    bool m_IsInFoulZone = false;
    bool m_IsEventRunning = false;
    bool m_DontCollideStage = false;
    bool m_IsCallFoul = false;
    bool m_isCatchedOnce = false;
    bool m_IsNearHomebaseFoul = false;
    Ref<DefenseControllerSkelton> m_owner;
    bool m_IsSkipEvent = false;
    bool m_IsScheduledToHomerun = false;
    bool m_IsScheduledToFoul = false;
    bool m_IsScheduledToBallDead = false;
    int m_OutOfFieldFrame = -1;
    bool m_SkipNextFrame = false;
    Ref<Korvex::Ball> m_ball;
    Ref<Korvex::Ball> m_dryRunBall;
    const GameParameterConfigData* m_ConfigBattingBallHighSpeedCoeff = nullptr;
    float m_battingBallHighSpeedMinBefore = 0.0f;
    float m_battingBallHighSpeedMaxBefore = 0.0f;
    float m_battingBallHighSpeedMinAfter = 0.0f;
    float m_battingBallHighSpeedMaxAfter = 0.0f;
    bool m_IsPlayedLiveForHitDirection = false;
    bool m_IsPlayedLiveForHomerun = false;
    OpositeHitterType m_opositeHitterType = OpositeHitterType::None;
    Vector3 m_tmpAngularVelocity;
    int m_AliveFrame = 0;
    Ref<Engine::Collider> m_Collider;
    Vector3 m_Velocity;
    bool m_IsSupervised = false;
    Ref<Engine::SceneObject> m_AttachedTransform;

    REFLECT(BattingBallBehaviour, BallBehaviour, m_HitTrailEffect, m_ball, m_dryRunBall)
};

}  // namespace Korvex
