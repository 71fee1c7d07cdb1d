#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/match/ball/throw/ThrowballInfo.h"

namespace Korvex {

class BattingBallBehaviour;
class GameCharacterController;
class PitchingBall;
class PitchingBallBehaviour;
class SpeedGun;
struct GameParameterConfigData;

/// The balls of a play, from the ball in the pitcher's hand to the batted ball and the throws of the fielders.
///
/// The pitching side writes the chosen pitch; the shot at the release turns it into a pitch path and plays the path
/// back, a hit spawns the batted ball and launches it, and the throw solver finds the fielders' launches by trial
/// flights on the batted ball's dry-run simulator. Every random draw comes from the match stream `Default`: two a
/// pitch, the speed first.
class InGameBallShotManager final : public SingletonComponent<InGameBallShotManager> {
public:
    static constexpr float JUDGE_WAIT_SECONDS = 0.0f;
    static constexpr int TimingDivideCount = 40;
    static constexpr float MAX_THROW_ANGLE = 18.0f;
    static constexpr float MIN_THROW_ANGLE = 4.0f;
    static constexpr float MAX_THROW_ANGLE_ON_ERROR = 25.0f;
    static constexpr float SIMULATE_THROW_ANGLE = 5.0f;
    static constexpr float SYNC_WAIT_TIME_OUT = 20.0f;
    /// Below this strike-zone height rate a dropping pitch keeps its whole break.
    static constexpr float AttenuationPoint_ChangeOnStrikeZone = -0.333f;
    static constexpr float SimulateWithOutHitCheckThrowPointY = 1.5f;

    using ShotSetupHandler = Callback<void(Ref<PitchingBall>, float)>;
    using ShotUpdateHandler = Callback<void(float)>;

    InGameBallShotManager();
    ~InGameBallShotManager() override;

    virtual void Setup();
    virtual void Shutdown() {}

    // The chosen pitch

    PitchType LastSelectPitchType() const { return m_LastSelectPitchType; }
    PitchCourseDirection LastPitchCourseDirection() const { return m_LastPitchCourseDirection; }
    bool LastPitchCourseIsNearStrikeBall() const { return m_LastPitchCourseIsNearStrikeBall; }
    StrikezoneAreaAttribute LastPitchAreaAttribute() const { return m_LastPitchAreaAttribute; }
    PitchCourseDirection LastPitchAreaDirection() const { return m_LastPitchAreaDirection; }
    bool LastPitchCourseIsInnerForAreaChange() const { return m_LastPitchCourseIsInnerForAreaChange; }
    int LastShotBreakingLevel() const { return m_LastShotBreakingLevel; }
    const Ref<PitchingBall>& ball() const { return m_ball; }
    PitchDirection CurrentSelectPitchDirection() const { return m_CurrentSelectPitchDirection; }
    void SetCurrentSelectPitchDirection(PitchDirection value) { m_CurrentSelectPitchDirection = value; }
    PitchType CurrentSelectPitchType() const { return m_CurrentSelectPitchType; }
    void SetCurrentSelectPitchType(PitchType value) { m_CurrentSelectPitchType = value; }
    PitchingTimingResult CurrentSelectPitchTiming() const { return m_CurrentSelectPitchTiming; }
    void SetCurrentSelectPitchTiming(PitchingTimingResult value) { m_CurrentSelectPitchTiming = value; }
    int CurrentSelectPitchLevel() const { return m_CurrentSelectPitchLevel; }
    void SetCurrentSelectPitchLevel(int value) { m_CurrentSelectPitchLevel = value; }
    /// km/h.
    float PitchingSpeed() const { return m_PitchingSpeed; }
    void SetPitchingSpeed(float speed) { m_PitchingSpeed = speed; }
    /// Degrees of a knuckleball's turned break.
    float KnuckleRot() const { return m_KnuckleRot; }
    void SetKnuckleRot(float value) { m_KnuckleRot = value; }
    bool IsMiss() const { return m_IsMiss; }
    void SetIsMiss(bool value) { m_IsMiss = value; }
    SpeedGun& Gun() const { return *m_SpeedGun; }
    float BallSpeedCoefficient() const { return m_BallSpeedCoefficient; }
    float BallSpeedCoefficientStraight() const { return m_BallSpeedCoefficientStraight; }
    float BallSpeedCoefficientBreakingBall() const { return m_BallSpeedCoefficientBreakingBall; }
    float KnuckleWaver() const { return m_KnuckleWaver; }
    float ConfigStikezoneAttrRange() const { return m_ConfigStikezoneAttrRange; }
    int ConfigLockFrame() const { return m_configLockFrame; }
    const Vector3& ShotBallPointOnStrikezone() const { return m_ShotBallPointOnStrikeZone; }
    float ReleasePointAdjustY() const;
    float CatchPointAdjustY() const;
    float ReleasePointAdjustZ() const;
    /// Where the current path crosses the strike-zone plane.
    Vector3 LastStrikePoint() const;

    const Action& OnShotStart() const { return m_OnShotStart; }
    void SetOnShotStart(Action value) { m_OnShotStart = std::move(value); }
    const ShotSetupHandler& OnShotSetup() const { return m_OnShotSetup; }
    void SetOnShotSetup(ShotSetupHandler value) { m_OnShotSetup = std::move(value); }
    const ShotUpdateHandler& OnShotUpdate() const { return m_OnShotUpdate; }
    void SetOnShotUpdate(ShotUpdateHandler value) { m_OnShotUpdate = std::move(value); }
    const Action& OnShotFinish() const { return m_OnShotFinish; }
    void SetOnShotFinish(Action value) { m_OnShotFinish = std::move(value); }

    /// Draws the speed and then the knuckle rotation of the chosen pitch.
    void DecidePitchingParam();
    /// The truncated speed plus `min` plus a draw of 0 to `max - min`.
    float GetPitchSpeed(float speed, int min, int max);
    static float ConvertSpeedToSpeedMSec(float ballSpeed, PitchType pitchType);
    static float GetReleaseFirstPoint() { return 60.0f; }
    /// Called when a new batter's controller is spawned.
    void ResetLastPitch() { m_LastPitchCourseIsInnerForAreaChange = false; }
    /// Classifies where the coming pitch will cross the strike zone, for the batter's area attributes.
    void PreShotSetup();

    // The break at the strike zone, 2D offsets on its plane

    Vector3 GetPositionOnStrikeZone(const Vector3& strikeZonePoint, PitchType pitchType, int level,
                                    bool isLeftHand) const;
    PitchCourseDirection GetAreaDirection(const Vector2& positionRate) const;
    StrikezoneAreaAttribute GetAreaAttribute(PitchCourseDirection direction) const;
    Vector2 GetChangeOnStrikeZone(PitchType pitchType, int level, bool isLeftHand) const;
    /// A dropping pitch that ends high keeps less of its break, half of it at the top of the zone.
    Vector2 GetChangeOnStrikeZoneWithEndPoint(const Vector3& endStrikeZonePoint, PitchType pitchType, int level,
                                              bool isLeftHand) const;
    Vector2 GetChangeOnStrikeZoneWithStartPoint(const Vector3& startStrikeZonePoint, PitchType pitchType, int level,
                                                bool isLeftHand) const;
    /// The break in units of the batting screen's strike area.
    Vector2 GetGapOfStrikeZoneForPitchType(const Vector2& endStrikeZonePoint, PitchType pitch, int level,
                                           bool isLeftHand) const;
    PitchCourseDirection CalcCourseDirection(const Vector3& pointOnStrikeZone) const;
    bool CalcNearStrikeBall(const Vector3& strikePoint) const;

    // The release

    /// Releases the ball in hand as the pitch and returns the pitched ball; `timing` is not used.
    Ref<SceneObject> Shot(float timing, bool isSharp);
    void BuildPitchPath(const Vector3& releasePoint, const Vector3& strikeZonePoint, PitchType pitchType, int level,
                        bool isLeftHand, bool isSharp);
    /// Plays the release sound once a pitch.
    void PlayBallShotSe(bool reset);
    const std::vector<TimingType>& TestTiming();
    TimingType GetSwingTimingTypeFromLastTested(int index) const;
    /// The commentator's line on the type of the last pitch, called a strike or a ball.
    void OnPlayLiveLastSelectPitchType() const;
    void OnPlayLiveLastSelectPitchTypeBall() const;
    void SaveReplayShotData(bool isSharp);
    void LoadReplayShotData(bool& isSharp);
    static float Speed2Time(float speed) { return 132.768f / speed; }
    static std::vector<int> CalcPointTimingLevel(int) { return {}; }

    // The ball objects

    /// The pitched ball; none once it has been caught.
    Ref<SceneObject> Ball() const;
    Ref<Korvex::PitchingBallBehaviour> PitchingBallBehaviour() const;
    /// A pitched ball exists, caught or not.
    bool IsExistPitchingBall() const { return static_cast<bool>(m_ShotPitchingBall); }
    const Ref<SceneObject>& Ballet() const { return m_Ballet; }
    const Ref<SceneObject>& BattingBall() const { return m_BattingBall; }
    const Vector3& LastHitForce() const { return m_LastHitForce; }
    const Ref<SceneObject>& EventBall() const { return m_EventBall; }
    void SetEventBall(Ref<SceneObject> value) { m_EventBall = std::move(value); }
    bool IsThrow() const { return m_IsThrow; }
    void SetIsThrow(bool value) { m_IsThrow = value; }

    /// Places the ball in hand at the ball bone of the pitcher's throwing hand.
    void PutBallet(Ref<SceneObject> root);
    Ref<BattingBallBehaviour> BallSpawn();
    Ref<BattingBallBehaviour> BallSpawn(const Vector3& position);
    /// Spawns the batted ball and launches it with the bat's velocity.
    Ref<SceneObject> Hit(const Vector3& impactPoint, const Vector3& force, bool bunt, bool powerful);
    /// One throw-away hit at load, so that the first real one finds everything ready.
    void WarmUp();
    /// Returns every ball of the play to its pool and stops the pitch routine. Safe at any time.
    void DestroyBall();
    void PutEventBall(Ref<SceneObject> root, Ref<GameCharacterController> charaRoot);
    void ResetEventBallRoot() { m_eventBallRoot = nullptr; }

    // The throws, solved by trial flights of the dry-run simulator

    /// Solves and launches a real throw of the current batted ball.
    bool Throw(Vector3& outVelocity, float shoulder, const Vector3& startPoint, const Vector3& targetPoint,
               int minFrame, ThrowErrorType throwErrorType, bool isLaserBeam);
    /// Fixed steps a throw would need to pass the target.
    int CalculateFrameOfThrowingFor(float shoulder, const Vector3& start, const Vector3& target, bool isLaserBeam,
                                    bool isWithOutHitCheck);
    bool CanThrowOnTarget(float shoulder, Vector3& outVelocity, const Vector3& startPoint, const Vector3& targetPoint,
                          float angle, bool isLaserBeam);
    bool CanThrowOnTargetWithOutHitCheck(float shoulder, Vector3& outVelocity, Vector3& startPoint,
                                         const Vector3& targetPoint, float& distSqr, float angle, bool isLaserBeam,
                                         bool isEstimate);
    void CalculateThrowingVelocityWithDegree(Vector3& velocity, float shoulder, const Vector3& startPoint,
                                             const Vector3& targetPoint, float maxThrowAngle, bool isLaserBeam);
    void CalculateThrowingVelocityWithDegreeWithOutHitCheck(Vector3& velocity, float shoulder,
                                                            const Vector3& startPoint, const Vector3& targetPoint,
                                                            float maxThrowAngle, bool isLaserBeam);
    void CalculateThrowingVelocityWithDegreeWithOutHitCheckLowAngle(Vector3& velocity, float shoulder,
                                                                    const Vector3& startPoint,
                                                                    const Vector3& targetPoint, float minThrowAngle,
                                                                    float maxThrowAngle, bool isLaserBeam);
    /// The throw has not yet reached the target at `minFrame`.
    bool CalculateThrowingVelocityWithFrame(const Vector3& velocity, bool isLaserBeam, const Vector3& startPoint,
                                            const Vector3& targetPoint, int minFrame);
    void DecideThrowVelocityOnError(float shoulder, Vector3& outVelocity, const Vector3& startPoint,
                                    const Vector3& targetPoint, bool isLaserBeam);
    bool CheckThrowWithinAnAllowance(float shoulder, const Vector3& start, const Vector3& target, int minFrame) const;
    /// The launch velocity at `angle` degrees toward the target's horizontal direction.
    static Vector3 ThrowVelocity(float shoulder, const Vector3& startPoint, const Vector3& targetPoint, float angle);

    // The pitch flight

    /// Moves the pitched ball along its path once a frame until the catch.
    Routine Co_BallAnimation(Ref<SceneObject> objBall, Baseball::Hand pitchingHand, PitchType pitchtype,
                             float ballSpeed);
    Vector3 GetPredictionPoint(int predictionFrame, float nowValue, float ballSpeed, float deltaTime) const;
    Vector3 GetPositionOnPitchPath(float t) const;
    Vector3 GetBatterStepEndMotionStartPoint(int preFrame) const;
    /// Progress 0 to 1 of the ball-cursor animation.
    float GetAnimationRate() const;
    void OnPreCatcherCatch();
    void OnCatcherCatch();
    /// A real-time match: the peer's batter did not hit and its catcher caught.
    void ReceivePreCatcherCatch();
    /// A real-time match: the peer's batter hit.
    void ReceiveHit() { m_IsAlreadyReceiveHit = true; }
    /// The largest float once the ball is caught.
    float PitchProgress() const {
        return m_PitchingBallIsCatched ? std::numeric_limits<float>::max() : m_PitchProgress;
    }
    /// Seconds that the pitched ball takes from its release to `progress` (0 to 1) of its path, at its speed.
    float PitchFlightSeconds(float progress) const;
    /// The point of the pitch's path that the pitched ball reaches `seconds` of flight after the point it was last
    /// moved to, at its speed: the catch point beyond the path's end, the zero vector with no path.
    Vector3 PitchPointAhead(float seconds) const;
    /// Whether the pitch's flight still goes on once the pitched ball has flown `seconds` beyond the point it was last
    /// moved to: the flight ends, and the catcher takes the ball, in the frame that moves it to the end of its path or
    /// past the catcher's hand. False with no path.
    bool IsPitchFlyingAhead(float seconds) const;
    /// Whether the flight has placed the lock zone by the time the pitched ball has flown `seconds` beyond the point it
    /// was last moved to: it places it in the frame in which the point `ConfigLockFrame` entries ahead of the ball
    /// reaches the swing zone's centre. False with no path.
    bool IsLockZonePlacedAhead(float seconds) const;
    int CurrentTimingIndex() const { return m_CurrentTimingIndex; }
    /// The timing index of the pitched ball once it has flown `seconds` beyond the point it was last moved to; the
    /// current index for no time ahead, after the catch or with no path.
    int TimingIndexAhead(float seconds) const;
    float PredictionSwingTimingBallPositionAditionalZ() const { return m_PredictionSwingTimingBallPositionAdditionalZ; }
    Vector3 PointOnCatcherCatch() const;
    bool IsPitchingBallCatched() const { return m_PitchingBallIsCatched; }

protected:
    void Initialize() override;
    void OnFrame() override;

private:
    /// The field manager's current batted ball, whose dry-run simulator the throw trials use.
    static Ref<BattingBallBehaviour> CurrentBall();
    bool IsLeftHandPitcher() const;
    const GameParameterConfigData* SpeedRecordOf(PitchingTimingResult timing) const;

    float m_KnuckleWaver = 10.0f;
    int m_LastShotBreakingLevel = 0;
    PitchType m_LastSelectPitchType = PitchType::Unknown;
    PitchCourseDirection m_LastPitchCourseDirection = PitchCourseDirection::TopInner;
    bool m_LastPitchCourseIsNearStrikeBall = false;
    StrikezoneAreaAttribute m_LastPitchAreaAttribute = StrikezoneAreaAttribute::None;
    PitchCourseDirection m_LastPitchAreaDirection = PitchCourseDirection::TopInner;
    bool m_LastPitchCourseIsInnerForAreaChange = false;
    float m_PitchProgress = 0.0f;
    float m_LastPathLength = 0.0f;
    Ref<SceneObject> m_ShotPitchingBall;
    Ref<PitchingBall> m_ball;
    bool m_PitchingBallIsCatched = false;
    Ref<SceneObject> m_Ballet;
    Ref<SceneObject> m_BattingBall;
    Vector3 m_LastHitForce;
    PitchDirection m_CurrentSelectPitchDirection = PitchDirection::Up;
    PitchType m_CurrentSelectPitchType = PitchType::Straight;
    PitchingTimingResult m_CurrentSelectPitchTiming = PitchingTimingResult::Perfect;
    int m_CurrentSelectPitchLevel = 1;
    float m_PredictionSwingTimingBallPositionAdditionalZ = 0.0f;
    /// Empty until the first test.
    std::vector<TimingType> m_TimingCalcValues;
    int m_CurrentTimingIndex = 0;
    std::unique_ptr<SpeedGun> m_SpeedGun;
    bool m_IsThrow = false;
    bool m_IsAlreadyReceiveCatch = false;
    bool m_IsAlreadyReceiveHit = false;
    float m_ConfigStikezoneAttrRange = 0.0f;
    int m_configLockFrame = 0;
    float m_BallSpeedCoefficient = 0.0f;
    float m_BallSpeedCoefficientStraight = 0.0f;
    float m_BallSpeedCoefficientBreakingBall = 0.0f;
    const GameParameterConfigData* m_BallCursorAnimationCoefficient = nullptr;
    Vector3 m_ShotBallPointOnStrikeZone;
    const GameParameterConfigData* m_ConfigPitchingVisual = nullptr;
    const GameParameterConfigData* m_ConfigPitchingBallSpeedCoefficient = nullptr;
    const GameParameterConfigData* m_ConfigPitchinActionBallSpeed1 = nullptr;
    const GameParameterConfigData* m_ConfigPitchinActionBallSpeed2 = nullptr;
    const GameParameterConfigData* m_ConfigPitchinActionBallSpeed3 = nullptr;
    const GameParameterConfigData* m_ConfigPitchinActionBallSpeed4 = nullptr;
    const GameParameterConfigData* m_ConfigPitchinActionBallCursorMoveStart = nullptr;
    const GameParameterConfigData* m_ConfigPitchinActionBreakingBallLevel = nullptr;
    Ref<SceneObject> m_EventBall;
    Ref<GameCharacterController> m_eventBallRoot;
    bool m_IsPlayBallShotSe = false;
    Vector3 m_tmpVelocity;
    RoutineHandle m_CoBallAnimation;
    float m_PitchingSpeed = 0.0f;
    float m_KnuckleRot = 0.0f;
    bool m_IsMiss = false;
    Action m_OnShotStart;
    ShotSetupHandler m_OnShotSetup;
    ShotUpdateHandler m_OnShotUpdate;
    Action m_OnShotFinish;

    REFLECT(InGameBallShotManager, Engine::Component)
};

}  // namespace Korvex
