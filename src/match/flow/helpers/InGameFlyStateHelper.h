#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/math/Vector3.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/match/flow/helpers/DirectorStateHelper.h"

namespace Korvex {

class RunnerControllerSkelton;

/// The ball in play: from the hit, or a steal or squeeze on an unhit pitch, until the umpire lets the play end.
/// Prepares the panels and the characters, runs the camera works of the play, plays the add-score production when
/// runs scored, and sets the game speed for the play, which leaving restores. In a real-time match a ball that stops
/// moving for too long ends the match as invalid.
class InGameFlyStateHelper final : public DirectorStateHelper {
public:
    NESTED_ENUM(Step, int, Stay, WaitTime, AddScore, Wait, TimeOut, EndTimeOut)
    NESTED_ENUM(SituationType, int, Normal, Quest)

    static constexpr float WAIT_ADD_SCORE_TIME = 1.5F;
    static constexpr float WAIT_ADD_SCORE_AFTER_TIME = 1.0F;
    static constexpr float WAIT_ADD_SCORE_UI_TIME = 3.0F;
    static constexpr float DefaultWaitTime = 0.0F;
    /// A position that no ball reaches.
    static constexpr Engine::Vector3 CACHED_BALL_POS_INIT{0.0F, 10000.0F, 0.0F};

    /// One camera set-up of a play. Its update either stays (none) or hands over to the work it returns.
    class CameraWorkBase {
    public:
        virtual ~CameraWorkBase() = default;
        virtual void Start() {}
        virtual std::unique_ptr<CameraWorkBase> Update() { return nullptr; }
        void Activate() { Start(); }
    };

    /// The first work of every play: the impact slow motion, then the choice of the next work.
    class CameraWorkHit final : public CameraWorkBase {
    public:
        NESTED_ENUM(Step, int, Wait, End)

        /// Takes the start time scale from the scale reserved now.
        CameraWorkHit(float waitTime, float endTimeScale);
        void Start() override;
        std::unique_ptr<CameraWorkBase> Update() override;
        std::unique_ptr<CameraWorkBase> UpdateWait();

        Step CurrentStep() const { return m_Step; }

    private:
        float m_WaitTime;
        float m_Timer = 0;
        float m_startTimeScale = 1;
        float m_endTimeScale;
        Step m_Step = Step::Wait;
    };

    /// Follows the ball from the bench of one side, and breaks off for a fly-out zoom, the back screen, a runner
    /// reaching home or the batter-runner at first.
    class CameraWorkSideBase : public CameraWorkBase {
    public:
        NESTED_ENUM(State, int, WaitAI, CheckFlyOutZoom, CheckBackScreen, InterruptRunner, HomeIn, Idle, None)

        void Start() override;
        std::unique_ptr<CameraWorkBase> Update() override;
        virtual bool IsLookFromFirst() const { return true; }

        State CurrentState() const { return m_State; }

    protected:
        void CheckToFlyOutZoom();
        bool CheckToReturnFromInterruptRunner();
        bool CheckToReturnFromHomein();
        bool CheckToInterruptHomein();
        bool CheckToInterruptRunner();

        State m_State = State::WaitAI;
        float m_Timer = 0;
        bool m_IsAlreadyInterruptRunner = false;
        /// By the base on which each runner began the play.
        std::array<Ref<RunnerControllerSkelton>, 4> m_HomeInCameraTargets;
    };

    class CameraWorkSideFirst final : public CameraWorkSideBase {
    public:
        bool IsLookFromFirst() const override { return true; }
    };

    class CameraWorkSideThird final : public CameraWorkSideBase {
    public:
        bool IsLookFromFirst() const override { return false; }
    };

    /// Traces a high ball from home plate while it still rises.
    class CameraWorkChaseBall final : public CameraWorkBase {
    public:
        void Start() override;
        std::unique_ptr<CameraWorkBase> Update() override;
    };

    class CameraWorkBackScreen final : public CameraWorkBase {
    public:
        void Start() override;
        std::unique_ptr<CameraWorkBase> Update() override { return nullptr; }
    };

    /// Traces the stealing runner until a throw gets away into the outfield.
    class CameraWorkSteel final : public CameraWorkBase {
    public:
        void Start() override;
        std::unique_ptr<CameraWorkBase> Update() override;
    };

    /// Pans from the batter's box while the ball rises. No rule of the play selects it.
    class CameraWorkPanFromBatterBox final : public CameraWorkBase {
    public:
        void Start() override;
        std::unique_ptr<CameraWorkBase> Update() override;
    };

    explicit InGameFlyStateHelper(Ref<StateBase> owner) : DirectorStateHelper(owner, nullptr) {}

    float WaitTime() const { return m_WaitTime; }
    void SetWaitTime(float seconds) { m_WaitTime = seconds; }
    void SetUseFlyCamera(bool use) { m_UseFlyCamera = use; }
    void SetDelayCameraChange(float seconds) { m_DelayCameraChange = seconds; }
    SituationType Situation() const { return m_Situation; }
    void SetSituation(SituationType situation) { m_Situation = situation; }
    /// The play has ended and its scoring has been shown.
    bool CanTrans() const { return m_Step == Step::Wait; }
    Step CurrentStep() const { return m_Step; }
    int AddScorePhase() const { return m_addScorePhase; }

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

private:
    void SetupUI();
    void SetupPlayer();
    void SetupCamera();
    void ChangeCameraWork(std::unique_ptr<CameraWorkBase> next);
    void UpdateCamera();
    bool CanGoToNext() const;
    bool CheckTimeOut(float deltaTime);
    bool UpdateAddScorePhase(float deltaTime);
    /// One step of the play's end, `deltaTime` seconds of match time after the last; the camera moves only with
    /// the frames.
    void Advance(float deltaTime, bool moveCamera);
    /// After each fixed step of a real-time match's supervised play.
    void OnPlayStep();
    /// The play's fixed steps advance its end, not the frames.
    bool IsSteppedByPlay() const;
    void setAddScoreCamera();
    void ClearUI_Common();
    void ClearUI_Quest();

    bool m_UseFlyCamera = true;
    Step m_Step = Step::Stay;
    float m_WaitingTime = 0;
    int m_addScorePhase = 0;
    float m_AddScoreTimer = 0;
    /// Time the finished production has waited for a runner still on his way to a base.
    float m_RunnersStandWait = 0;
    float m_DelayCameraChange = 0;
    Engine::Vector3 m_cachedBallPos = CACHED_BALL_POS_INIT;
    float m_flyGameSpeed = 1.25F;
    float m_homerunGameSpeed = 0.8F;
    float m_normalGameSpeed = 1.0F;
    float m_timeOutTimer = 0;
    std::optional<GameParameterConfigData> m_ConfigTimeout;
    std::unique_ptr<CameraWorkBase> m_CameraWork;
    SituationType m_Situation = SituationType::Normal;
    float m_WaitTime = DefaultWaitTime;
    /// A real-time match: the play's fixed steps decide its end while it is supervised.
    bool m_SteppedByPlay = false;
};

}  // namespace Korvex
