#pragma once

#include "engine/animation/NameHash.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"

namespace Korvex {

class RunnerControllerSkelton;

/// The body of a base coach: gestures only, each a parameter of its animation controller.
class CoacherAvatarSkelton : public GameCharacterAvatar {
public:
    static constexpr int Hash_Idle = Engine::NameHash("Idle");
    static constexpr int Hash_AddPoint6 = Engine::NameHash("AddPoint6");
    static constexpr int Hash_AddPoint7 = Engine::NameHash("AddPoint7");
    static constexpr int ParamBoo_Standby = Engine::NameHash("Standby");
    static constexpr int ParamBoo_Safe = Engine::NameHash("Safe");
    static constexpr int ParamBoo_SupportRun = Engine::NameHash("SupportRun");
    static constexpr int ParamBoo_SupportStop = Engine::NameHash("SupportStop");
    static constexpr int ParamInt_AddPoint = Engine::NameHash("AddPoint");
    static constexpr int ParamInt_Avoid = Engine::NameHash("Avoid");
    static constexpr int ParamBoo_Discourage = Engine::NameHash("Discourage");

    /// The base's, then a rotator of its own.
    void Initialize() override;
    void ForcePlayIdle() override;
    /// Faces home base.
    void ResetParameters() override;
    void PlayCoacherAnimation() {}

    REFLECT(CoacherAvatarSkelton, GameCharacterAvatar)
};

/// A base coach of the batting side, in the first- or third-base coach's box. He watches the batter or the lead
/// runner, waves a runner home or holds him at third, signals a close play, ducks away from a foul ball and shows
/// disappointment at a double play. He has no brain: each frame he decides his gestures, and each fixed step he only
/// moves and turns.
class CoacherControllerSkelton : public GameCharacterController {
public:
    static constexpr float SAFE_BASE_DIFF_DISTANCE = 2.0f;
    static constexpr float SAFE_BALL_DIFF_DISTANCE = 2.0f;
    static constexpr float SUPPORT_BASE_DIFF_DISTANCE = 5.0f;
    static constexpr float SUPPORT_WAIT = 2.0f;
    static constexpr float THIRD_DELAY_SAFE = 0.5f;
    static constexpr float THIRD_SAFE_VEC_DIFF = 0.05f;
    static constexpr float THIRD_SAFE_TIME_DIFF = 0.25f;
    static constexpr float AVOID_CHECK_LENGTH = 7.0f;
    static constexpr float AVOID_CHECK_HEIGHT = 1.7f;
    static constexpr float AVOID_HIT_LENGTH = 1.2f;
    static constexpr float LOOK_TIME = 0.75f;
    static constexpr float LOOK_WEIGHT = 0.54f;
    static inline const Vector3 ADD_POINT_ROTATE = Vector3::Zero;

    void Initialize() override;
    using GameCharacterController::Setup;
    void Setup(bool isThied);
    void OnLayout() override;
    /// Idle and shown, turning toward the ball.
    void ResetCoacher();
    /// Coaching for a ball in play begins.
    void StartCoachAnim();
    /// Clears the play's gestures and routines.
    void Reset() override;

    void SetBoolStandby(bool value);
    void SetBoolSafe(bool value);
    void SetBoolSupportRun(bool value);
    void SetBoolSupportStop(bool value);
    void SetBoolDiscourage(bool value);
    /// The celebration pose on the base when runs score.
    void SetAddPoint(bool isThird);
    void ResetAddPoint();

    /// The close-play signal for a runner at `pos` going into `baseType`.
    void PlaySafe(const Vector3& pos, BaseType baseType);
    /// The third-base coach's wave or hold.
    void PlaySupport();
    void PlaySupportByRunnnerState(Ref<RunnerControllerSkelton> runner);
    /// Ducks away from a foul ball coming at him, once a play.
    void PlayAvoid();
    /// Whether the ball's horizontal path, ahead of the ball, crosses the circle of `AVOID_HIT_LENGTH` round him.
    bool CheckCircleRay() const;
    /// The same test for given points and direction; `direction` is normalised here.
    static bool CheckCircleRay(const Vector3& coach, const Vector3& ball, const Vector3& direction);

    bool IsThied() const { return m_isThied; }
    bool IsLookAtBall() const { return m_IsLookAtBall; }
    bool IsStartCoachAnim() const { return m_isStartCoachAnim; }
    bool IsAvoid() const { return m_isAvoid; }
    Ref<CoacherAvatarSkelton> CoacherAvater() const;

protected:
    void OnFrame() override;
    void OnFixedStep() override;

private:
    bool IsBool(int id) const;
    void SetBool(int id, bool value);
    Routine UpdateLook();
    Routine SupportRun();
    Routine SupportStop();
    Routine DelaySafe();

    bool m_IsLookAtBall = true;
    bool m_isThied = false;
    RoutineHandle m_supportRun;
    RoutineHandle m_supportStop;
    RoutineHandle m_delaySafe;
    RoutineHandle m_updateLook;
    bool m_isStartCoachAnim = false;
    bool m_isAvoid = false;
    /// The delayed close-play signal starts at most once a play, however soon it ends.
    bool m_isDelaySafeStarted = false;

    REFLECT(CoacherControllerSkelton, GameCharacterController, m_isThied)
};

}  // namespace Korvex
