#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/characters/GameCharacterController.h"

namespace Korvex {

class BaseUmpireAvatarSkelton;
class UmpireAvatarSkelton;

/// The plate umpire's body. Every judgement is made by the rules; their handlers ask this body for the signal. It has
/// no brain: each frame it watches the ball, and each fixed step it only moves and turns.
class UmpireControllerSkelton : public GameCharacterController {
public:
    /// Below this distance between the ball and a runner on third the umpire takes his ready stance, in metres.
    static constexpr float UMPIRE_DISTANCE = 7.5f;
    /// The local yaw at the end of the sidestep for a fly ball, in degrees.
    static constexpr float MOVE_LASTANGLE = -32.0f;

    void Initialize() override;
    using GameCharacterController::Setup;
    void Setup(BaseType baseType);
    void OnLayout() override;
    void Show() override;
    void Hide() override;
    void Visible() override;

    /// Idle, back at his place and shown, with every routine stopped.
    void ResetUmpire();
    void ResetPosition();

    void PlayReadyAnimation();
    void PlayStrikeAnimation();
    void PlayStrikeOutAnimation();
    void PlayOutAnimation();
    void PlayFoulAnimation();
    void PlaySafeAnimation();
    void PlayBallAnimation();
    void PlayDelicateBallAnimation();
    void PlayTouchSafeAnimation();
    void PlayTouchOutAnimation();
    void ResetReadyAnimation();
    /// A sidestep out of the way of a fly ball.
    void MoveFly();
    void SetActiveMask(bool enabled);
    void SetActiveMic(bool enabled);

    BaseType MyBaseType() const { return m_MyBaseType; }
    bool IsMoveFlyDisable() const { return m_isMoveFlyDisable; }
    Ref<UmpireAvatarSkelton> UmpireAvater() const;

protected:
    void OnFrame() override;
    void OnFixedStep() override;

private:
    void Play(int type);
    Routine WaitMove();

    BaseType m_MyBaseType = BaseType::Home;
    bool m_isMoveFlyDisable = false;
    RoutineHandle m_waitMove;

    REFLECT(UmpireControllerSkelton, GameCharacterController, m_MyBaseType)
};

/// A base umpire's body. Besides the signals the rules ask for, it watches a batted ball near a foul line and signals
/// fair when the ball lands far enough out.
class BaseUmpireControllerSkelton : public GameCharacterController {
public:
    /// The squared horizontal distance from home base from which a ground touch is signalled fair: 27.431 m.
    static constexpr float FAIR_CHECK_SQR_DISTANCE = 752.4598f;

    void Initialize() override;
    using GameCharacterController::Setup;
    void Setup(BaseType baseType);
    void OnLayout() override;
    void ResetUmpire();
    void StartCheckingWhetherBeFair();

    void PlayBaseSafeAnimation();
    void PlayBaseOutAnimation();
    void PlayBaseReadyAnimation();
    void PlayBaseReadyReturnAnimation();
    void PlayBaseFairAnimation();
    /// Stops turning toward the ball, then signals foul.
    void PlayBaseFoulAnimation();

    BaseType MyBaseType() const { return m_MyBaseType; }
    bool IsCheckingWhetherToBeFair() const { return m_CheckingWhetherToBeFair; }
    bool IsLookAtBall() const { return m_IsLookAtBall; }
    Ref<BaseUmpireAvatarSkelton> BaseUmpireAvater() const;

protected:
    void OnFrame() override;
    void OnFixedStep() override;

private:
    void Play(int type);
    void CheckWhetherToBeFair();

    BaseType m_MyBaseType = BaseType::Home;
    bool m_CheckingWhetherToBeFair = false;
    bool m_IsLookAtBall = true;

    REFLECT(BaseUmpireControllerSkelton, GameCharacterController, m_MyBaseType)
};

}  // namespace Korvex
