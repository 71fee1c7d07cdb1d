#pragma once

#include <vector>

#include "src/data/baseball/PitchType.h"
#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex {

class PitcherAvatarSkelton;
struct AnimationEventData;
class PitchingBallBehaviour;

/// What a pitcher's stamina is spent on.
NAMED_ENUM(StaminaConsumeType, int, Pitch_Straight, Pitch_Others, Hit_One, Hit_Others, Succession2, Succession3,
           Succession4, Hit_Homerun, RunsAllowed, Fourball)

/// The pitcher in a match: a fielder who also delivers the pitch. A driver (the user's controls, the computer pitcher
/// or the peer of a real-time match) asks for the wind-up and, once the pitch is decided, for its execution; the
/// pitcher times the release from the throw clip's release event and has the ball-shot manager shoot the ball.
///
/// It never chooses a pitch: the pitch's type, course, speed and timing result are in the ball-shot manager before
/// the execution. Stamina falls with every release and with what the batters do against him.
class PitcherControllerSkelton : public DefenseControllerSkelton {
public:
    /// The ball-shot sound leads the release by this much, in seconds.
    float PRECEDE_SE_TIME = 0.13f;

    /// Below this release time the catcher is set in his ready stance at once, in seconds.
    static constexpr float QUICK_READY_RELEASE_TIME = 1.84f;
    /// The catcher's ready stance starts this far into the "Ready" state for a quick delivery.
    static constexpr float QUICK_READY_NORMALIZED_TIME = 0.55f;
    /// The catcher goes into his ready loop this long before the release, in seconds.
    static constexpr float READY_LOOP_LEAD_TIME = 0.025f;
    /// The tiredness effect shows at or below this stamina rest ratio.
    static constexpr float TIRING_EFFECT_REST = 0.5f;

    void Initialize() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void Setup(std::shared_ptr<PlayerInfo> data, RoleType type, HomeAway homeAway) override;
    void Reset() override;
    void ResetOnePlay() override;
    void Show() override;
    void ConnectAvatar(Ref<GameCharacterAvatar> avatar) override;
    void OnStartSupervised() override;
    void ResetMotion() override;

    // The delivery.

    /// Requests the wind-up. It starts once the wait has passed by which a delivery shorter than
    /// `startPitchingTimeMin` falls short of it, plus `ofsWaitTime`, and no time-out is requested.
    virtual void StartPitchingMotion(float startPitchingTimeMin, float ofsWaitTime);
    /// Drops a requested wind-up that has not started yet. A time-out taken while the wind-up waits for it ends the
    /// pitch: play resumes from a new idle, whose pitcher starts a new delivery.
    void CancelPitchingMotion();
    /// The pitch is decided: prepares the shot and arms the release. Starts the wind-up itself unless `isNotMotion`.
    virtual void ExecPitchingAction(bool isNotMotion);
    /// `ExecPitchingAction` at the end of this frame.
    void ExecPitchingActionFromNet(bool isNotMotion);
    virtual void BeginPitching();
    /// Starts the batter's pre-circle before the release; returns 0.
    virtual float PlayPreCircleAnimation();
    /// Releases the ball unless it is gone already.
    virtual void OnBallReleaseFromAnimation_Func();
    /// Freeze and resume the wind-up while the batting screen's pre-circle waits for the pitch.
    void StopAnimator();
    void PlayAnimator();
    bool CheckExecBallRelease() const { return m_isExecBallRelease; }
    void EndPitching();
    virtual void OnBatterHit();
    /// Ready for the next pitch: the ball in the hand, flags cleared.
    virtual void ResetPitching();
    /// The opponent left between his two packets: a fixed missed pitch is delivered here.
    void Disconnected();
    void ToIdle();
    void BeginMitControl();

    // Clip events. The plain forms come from the animation system, the wrapped ones through the relay.

    virtual void OnBallReleaseFromAnimation() {}
    virtual void OnBallReleaseFromAnimation_Wrapper() {}
    void OnChargeStartFromAnimation() {}
    void OnChargeStartFromAnimation_Wrapper() {}
    virtual void OnEndTakeBackSpeed() {}
    virtual void OnEndTakeBackSpeed_Wrapper() {}
    void OnTakebackStart() {}
    virtual void OnEndPitching() {}
    /// Back on his standard position, unless the camera follows a fly.
    virtual void OnEndPitching_Wrapper();
    void OnBeginPitchingReleaseMotion();

    // Presentation motions.

    void PitcherEventBallAttach() {}
    void PitcherEventBallAttach_Wrapper();
    void OnDetachCatcherBall() {}
    void OnDetachCatcherBall_Wrapper();
    void PitcherEventBallRevert();
    void PlayWinAnim();
    void PlayWinAnim2();
    void PlayWinFaceAnim();
    void OnPitcherWinMotionEnd() {}
    void OnPitcherWinMotionEnd_Wrapper() { ChangeWinAfterAnimation(); }
    void OnPitcherWin2MotionEnd() {}
    void OnPitcherWin2MotionEnd_Wrapper() { ChangeWinAfterAnimation(); }
    virtual void Play4Ball();
    virtual void PlayPitcherBack();

    // Stamina.

    int GetConsumeStamina(StaminaConsumeType type) const;
    void ConsumeStamina(StaminaConsumeType type, int num);
    void SetTiring();
    /// Scales speed and control by the stamina zone, and sets the breaking coefficient of the zone.
    void RunStaminaEffect();

    Ref<PitchingBallBehaviour> Ball() const { return m_Ball; }
    bool IsPitching() const { return m_IsPitching; }
    bool IsPlayingPrePitchingAction() const { return m_IsPlayingPrePitchingAction; }
    bool IsBallRelease() const { return m_IsBallRelease; }
    void SetIsBallRelease(bool value) { m_IsBallRelease = value; }
    const std::vector<PitchType>& MyPitchs() const { return m_MyPitchs; }
    float releaseMinTime() const { return m_releaseMinTime; }
    float pitchingWaitTime() const { return m_pitchingWaitTime; }
    int LastLostStaminaByPitch() const { return m_LastLostStaminaByPitch; }
    int LostStaminaonAtBat() const { return m_LostStaminaonAtBat; }
    bool IsPitchingMotionStarted() const { return m_isPitchingMotionStarted; }
    float ComeBackerErrorRate() const { return 0; }
    /// Logs an error and gives null when no pitcher's body is connected.
    Ref<PitcherAvatarSkelton> MyAvatarPitcher() const;
    /// The legacy course list's pitches, in order.
    std::vector<PitchType> GetMyPitchs() const;

protected:
    void OnDestroyed() override;

    void ExecBallRelease();
    void StartPitchingMotionFunc();
    /// The glove hand hidden and the throwing hand in its pitching shape.
    void ApplyPitchingHands();
    void TransToDefense();
    void ChangeWinAfterAnimation();
    void LoadStaminaTables();
    void ResetStaminaOnePlay();

    Ref<PitchingBallBehaviour> m_Ball;
    bool m_IsPitching = false;
    bool m_IsPlayingPrePitchingAction = false;
    bool m_IsBallRelease = false;
    float m_ShotCharge = 0;
    Ref<PitcherAvatarSkelton> m_Avatar;
    std::vector<PitchType> m_MyPitchs;
    std::vector<float> m_TableConsumeStaminaPitch;
    std::vector<float> m_TableConsumeStaminaHit;
    std::vector<float> m_TableConsumeStaminaBatting;
    std::vector<float> m_TableStaminaEffectBallSpeed;
    std::vector<float> m_TableStaminaEffectControl;
    std::vector<float> m_TableStaminaEffectBreaking;
    float m_releaseMinTime = 1.7f;
    float m_pitchingWaitTime = 0.4f;
    Ref<SceneObject> m_tiringEffect;
    RoutineHandle m_tiringEffectEnumrator;
    bool m_isCircleWait = false;
    float m_stopAnimatorStartTime = 0;
    float m_stopAnimatorTime = 0;
    int m_LastLostStaminaByPitch = 0;
    int m_CurrentBattingRecordId = 0;
    int m_LostStaminaonAtBat = 0;
    RoutineHandle m_waitBallRelease;
    RoutineHandle m_waitStartPitchingMotion;
    bool m_isExecBallRelease = false;
    float m_preCircleAnimTime = 0;
    RoutineHandle m_checkLiftUpMotion;
    bool m_isPitchingMotionStarted = false;

private:
    Routine WaitStartPitchingMotion(float waitTime);
    Routine waitBallRelease(float waitTime);
    Routine WaitReadyLoop(float waitTime);
    Routine CheckLiftUpMotion();
    Routine ExecPitchingActionAtEndOfFrame(bool isNotMotion);
    Routine UpdateTiringEffect();
    /// Schedules the release from the clip events of a new throw state.
    void OnThrowStateStart(const std::vector<AnimationEventData>& events);
    float StaminaEffect(const std::vector<float>& table, int zone) const;

    REFLECT(PitcherControllerSkelton, DefenseControllerSkelton, OnBallReleaseFromAnimation,
            OnBallReleaseFromAnimation_Wrapper, OnChargeStartFromAnimation, OnChargeStartFromAnimation_Wrapper,
            OnEndTakeBackSpeed, OnEndTakeBackSpeed_Wrapper, OnTakebackStart, OnEndPitching, OnEndPitching_Wrapper,
            OnBeginPitchingReleaseMotion, PitcherEventBallAttach, PitcherEventBallAttach_Wrapper, OnDetachCatcherBall,
            OnDetachCatcherBall_Wrapper, OnPitcherWinMotionEnd, OnPitcherWinMotionEnd_Wrapper, OnPitcherWin2MotionEnd,
            OnPitcherWin2MotionEnd_Wrapper)
};

/// Finds the pitcher on its own object.
class PitcherEventReciever final : public Component {
public:
    Ref<PitcherControllerSkelton> Pitcher() const { return m_Pitcher; }

protected:
    void OnCreated() override;

private:
    Ref<PitcherControllerSkelton> m_Pitcher;

    REFLECT(PitcherEventReciever, Component)
};

}  // namespace Korvex
