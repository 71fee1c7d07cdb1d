#pragma once

#include <memory>

#include "src/audio/SoundId.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/ReplayDataBatting.h"
#include "src/match/flow/manager/InGameManager.h"

namespace Korvex {

class BatterAvatarSkelton;
class BatterProtectorControllerSkelton;
struct GameParameterConfigData;

/// The body of the player at bat. The same object becomes the batter-runner when the ball is put in play, so it is a
/// runner first.
///
/// A swing never meets the ball through its animation: every sender of a swing asks for a contact judgement right
/// after it (`OnBallTouchFromEventFromLogic`), which runs at the end of the next rendered frame and asks the bat. On a
/// hit the batted ball is launched, the supervisor starts and the batter becomes a runner.
class BatterControllerSkelton : public RunnerControllerSkelton {
public:
    static constexpr int DefaultTimingZ = -1;
    /// Depth at which the step-end motion starts for a pitch of the default speed.
    static constexpr float STEP_END_START_DEFAULT_Z = 11.27f;
    /// The default pitch speed, in km/h.
    static constexpr float STEP_END_START_DEFAULT_SPEED = 68.64f;
    static constexpr float ADDPOINT_PITCHER_CAMERA_POSZ = 5.0f;

    void Initialize() override;
    void Setup(std::shared_ptr<PlayerInfo> data, RoleType role, HomeAway homeAway) override;
    void Reset() override;
    void ResetOnePlay() override;
    void OnLayout() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    bool IsCurrentLeftHandBatting() const override;

    // Stepping in and standing.

    /// The batter comes up against a pitcher throwing with that hand.
    void Spawn(Baseball::Hand pitchingHand);
    /// Back in the box for a pitch.
    void ResetBatting();
    /// The side to bat from against the current pitcher; a switch hitter takes the side opposite his hand.
    void ResetHand();
    void AutoChangeBatterEye();
    void AttachBat(bool isForceRight);
    void DetachBat();
    void LetGoOfBat(bool isYZero);
    void AttachBatterProtector();
    void DetachBatterProtector();

    void BeginBunt();
    void EndBunt();
    void SetBuntHand(bool bunt);
    void SetBuntBlend(const Vector2& blend);
    void ChangeBuntImpact();
    void BuntLook(bool val);
    void BeginPowerful();
    void EndPowerful();
    void ChangePose2Idle();
    void ChangeIdle2Pose();
    void PoseOn();
    void PoseOff();
    void Play4BallForce();
    void SetPowerRate(float rate) { m_PowerRate = rate; }
    void SetSwingBlend(float blend);

    // The swing.

    /// The user's swing, refused in a fly view, after a swing or a call on this pitch, or outside a swingable motion.
    void ReqSwing();
    /// A bunt has no swing motion of its own.
    void ReqBuntSwing() {}
    /// Starts the swing motion unchecked.
    void ExecSwing(bool isAI);
    /// The swing starts toward the cursor, with no swing counted and no contact judged.
    void ExecPreSwing();
    void SetSwingParameters();
    /// The next contact judgement uses this place on the bat and this timing instead of the cursors.
    void ForceHitSetup(float x, float y, float timing);
    virtual void PlayBattingFailed();
    /// The missed-swing reaction of the opponent's batter in a real-time match.
    void ExecPlayBattingFailed() { PlayBattingFailed(); }
    virtual void OnEndBatting();
    /// The pitch reached the catcher without a swing being judged.
    void OnEndPitching();
    bool IsSwinging();
    bool IsSwingable();
    void ResetSwing();
    void ApplyStrikezoneAreaPractice();
    /// The peer's batter practised against `direction`: his own practice starts again and that course is one step
    /// weaker; the middle of the zone and a pitch outside it change nothing.
    void SetStrikezoneAreaPractice(PitchCourseDirection direction);
    void ChangeFlow(InGameManager::InGameCommonState state);
    void DevelopReset() {}

    // Contact and hit.

    /// Asks for a contact judgement of the swing just requested; ignored after the call or a hit on this pitch.
    void OnBallTouchFromEventFromLogic(const Vector2& direction);
    void ExecBatting(const Vector3& direction);
    BatJudgeResult OnBattingEvent(const Vector2& hDirection, BattingTimingResult& timing);
    void LateExecBattingHit();
    /// Launches the batted ball and turns the batter into the batter-runner; once a play.
    void ExecHit(const Vector3& force, const Vector3& impactPosition, bool bunt, bool powerful, ImpactRangeType type);
    void ShotBattingBall(const Vector3& force, const Vector3& impactPosition, bool bunt, bool powerful);
    void GatherHitInformation(bool bunt, const Vector3& force);
    void MakeBatterRunner(bool bunt, bool powerful, SoundId::InGame soundId);
    void ChangeImpactMotion(bool bunt, bool powerful, SoundId::InGame soundId);
    void SetImpactSlow(SoundId::InGame soundId);
    void SaveReplayHitData(const Vector3& force, const Vector3& impactPosition, bool powerful, ImpactRangeType type);
    void SaveReplaySwingData();
    void SaveReplayNoSwingData();
    void LoadReplayHitData(Vector3& force, Vector3& impactPosition, bool& powerful, ImpactRangeType& type);
    void OnEndImpactMotion() {}

    // After the hit.

    bool IsHomerunFollowSwing();
    void SetupFollowCamera();
    bool SetFollow();
    bool IsFollow();
    void SetAddScoreCamera(float waitTime, Action onFinish);
    /// The run-scored camera, 1 to 7, by the celebration's staging code and whether the pitcher stands near the
    /// plate; a random choice among the ordinary ones.
    static int ChooseAddScoreCamera(int stagingCode, bool pitcherNearPlate);

    // Clip events: the plain receivers are for the engine's own dispatch and do nothing.

    void OnSwingFromEvent() {}
    virtual void OnSwingFromEvent_Wrapper();
    void OnSwingEndFromEvent() {}
    void OnSwingEndFromEvent_Wrapper();
    void OnSwingComplete() {}
    void OnSwingComplete_Wrapper() { OnEndBatting(); }
    void EndNoBuntMotion() {}
    void EndNoBuntMotion_Wrapper();
    void OnBatDetach() {}
    void OnBatDetach_Wrapper() { LetGoOfBat(false); }
    void OnBatDetachYZero() {}
    void OnBatDetachYZero_Wrapper() { LetGoOfBat(true); }
    void OnEndWalk() {}
    void OnEndWalk_Wrapper();
    void OnEndWalkBunt() {}
    void OnEndWalkBunt_Wrapper() { FuncOnEndWalkBunt(); }
    void FuncOnEndWalkBunt();

    // State.

    Baseball::Hand CurrentBattingHands() const { return m_CurrentBattingHands; }
    const Ref<BatControllerSkelton>& BatController() const { return m_BatController; }
    Ref<BatterProtectorControllerSkelton> BatterProtectorController() const { return m_BatterProtectorController; }
    Ref<BatterAvatarSkelton> BatterAvatar();
    bool IsSetupBatting() const { return m_IsSetupBatting; }
    bool IsBunting() const { return m_IsBunting; }
    bool IsSetupSwing() const { return m_IsSetupSwing; }
    int MissType() const { return m_MissType; }
    void SetMissType(int value) { m_MissType = value; }
    int LastSwingTiming() const { return m_SwingTimingZ < 0 ? 0 : m_SwingTimingZ; }
    float LastSwingTimingRawValue() const { return m_SwingTimingRawValue; }
    const Vector2& SwingParameterOnSwing() const { return m_SwingParameterOnSwing; }
    bool LastJudgeSwingTimingSuccessForTutorial() const { return m_LastJudgeSwingTimingSuccessForTutorial; }
    void SetLastJudgeSwingTimingSuccessForTutorial(bool value) { m_LastJudgeSwingTimingSuccessForTutorial = value; }
    int m_CurrentInputMode() const;
    float PowerRate() const { return m_PowerRate; }
    const Vector3& Force() const { return m_Force; }
    bool Hit() const { return m_Hit; }
    bool DoneHit() const { return m_DoneHit; }
    bool IsPlayingHit() const { return m_IsPlayingHit; }
    bool IsEndPitching() const { return m_IsEndPitching; }
    BatHitResult LastHitResult() const { return m_LastHitResult; }
    const BatJudgeResult& HitResult() const { return m_HitResult; }

protected:
    /// Per frame while a pitched ball flies: asks for the step end once the ball is near enough.
    void ChangeStepEndMotion();

private:
    Routine BattingRoutine(Vector3 direction);
    Routine SetImpactSlowLater(float scale);
    Routine AddScoreCameraRoutine(Action onFinish);
    Routine WaitAndCall(float seconds, Action onFinish);
    /// The contact judgement, one rendered frame after its request.
    /// `ahead`: the seconds of flight beyond its last move at which the ball meets the swing.
    void JudgeContact(const Vector3& direction, float ahead);
    ReplayDataBatting MakeReplayRecord() const;

    Ref<BatControllerSkelton> m_BatController;
    Ref<BatterProtectorControllerSkelton> m_BatterProtectorController;
    bool m_IsSetupBatting = false;
    bool m_IsBunting = false;
    bool m_IsWaitExecuteBunting = false;
    bool m_IsSetupSwing = false;
    int m_MissType = 0;
    bool m_ForceHitFlag = false;
    float m_ForceHitX = 0.0f;
    float m_ForceHitY = 0.0f;
    float m_ForceTiming = 0.0f;
    Baseball::Hand m_CurrentBattingHands = Baseball::Hand::RIGHT;
    float m_PowerRate = 0.0f;
    int m_SwingTimingZ = DefaultTimingZ;
    float m_SwingTimingRawValue = 0.0f;
    bool m_IsPlayingHit = false;
    BatHitResult m_LastHitResult = BatHitResult::Miss;
    bool m_IsEndPitching = false;
    float m_poseType = 0.0f;
    float m_skySwingType = 0.0f;
    const GameParameterConfigData* m_ConfigHitPowerBunt = nullptr;
    Vector2 m_SwingParameterOnSwing;
    Vector3 m_Force;
    bool m_Hit = false;
    bool m_DoneHit = false;
    BatJudgeResult m_HitResult;
    bool m_LastJudgeSwingTimingSuccessForTutorial = false;

    REFLECT(BatterControllerSkelton, RunnerControllerSkelton, OnSwingFromEvent, OnSwingFromEvent_Wrapper,
            OnSwingEndFromEvent, OnSwingEndFromEvent_Wrapper, OnSwingComplete, OnSwingComplete_Wrapper, EndNoBuntMotion,
            EndNoBuntMotion_Wrapper, OnBatDetach, OnBatDetach_Wrapper, OnBatDetachYZero, OnBatDetachYZero_Wrapper,
            OnEndWalk, OnEndWalk_Wrapper, OnEndWalkBunt, OnEndWalkBunt_Wrapper)
};

}  // namespace Korvex
