#pragma once

#include "src/match/characters/DefenseControllerSkelton.h"

namespace Korvex {

class CatcherAvatarSkelton;
class CatcherProtectorControllerSkelton;

/// The catcher in a match: a fielder who also receives every pitch. He sets his mitt at the target course, holds the
/// ready stance just before the release, starts catching half a second before the ball arrives and moves the mitt to
/// the catch point; after a strike-out he throws the ball around the infield or walks off. He decides nothing about
/// the pitch.
class CatcherControllerSkelton : public DefenseControllerSkelton {
public:
    static inline const Vector3 BallLocalPositionInHand = {-0.145f, 0.008f, 0.0116f};
    static inline const Vector3 BallLocalPositionInHand_Left = {0.145f, 0.008f, 0.0116f};
    /// The pitch speed at which the catching motion plays at its own speed, in km/h.
    static constexpr float DEFAULT_CATCHING_BALLSPEED = 140.0f;
    /// The scales of the catch positions without a match manager.
    static constexpr float DEFAULT_CATCH_POS_SCALE = 0.8f;
    static constexpr float DEFAULT_CATCH_POS_MOVE = 0.9f;
    /// The catch starts when the pitched ball has this much of its flight left to the mitt, in seconds...
    static constexpr float kCatchStartSeconds = 0.5f;
    /// ...and the mitt moves from the strike point to the catch point, at the catch's own speed, from here on.
    static constexpr float kCatchMoveSeconds = 0.15f;

    void Setup(std::shared_ptr<PlayerInfo> data, RoleType type, HomeAway homeAway) override;
    void Reset() override;
    void ResetOnePlay() override;
    void Show() override;
    void ConnectAvatar(Ref<GameCharacterAvatar> avatar) override;
    void OnStartSupervised() override;
    void ResetMotion() override;

    const Vector2& ReadyBallPos() const { return m_ReadyBallPos; }
    void SetReadyBallPos(const Vector2& value) { m_ReadyBallPos = value; }
    const Vector2& BallStrikePos() const { return m_BallStrikePos; }
    void SetBallStrikePos(const Vector2& value) { m_BallStrikePos = value; }
    const Vector2& BallCatchPos() const { return m_BallCatchPos; }
    void SetBallCatchPos(const Vector2& value) { m_BallCatchPos = value; }

    void ChangeReadyMotion();
    void ChangeReadyLoop();
    /// Half a second before the ball arrives, at `ballSpeed` km/h.
    void StartCatching(float ballSpeed);
    /// Moves the mitt from the strike point toward the catch point, `ratio` from 0 to 1.
    void CatchingMoveStrikePosToCatchPos(float ratio);
    /// When he is in his own motion for the pitch and its catch has begun by then: plays the catch from its first
    /// frame and on in fixed steps as the pitch gives it `flightSeconds` after its release, for a pitch that reaches
    /// the mitt `totalSeconds` after it at `ballSpeed` km/h: begun `kCatchStartSeconds` before the mitt (at the
    /// release on a shorter flight), at the catch's speed up to `kCatchMoveSeconds` before the mitt and at its own
    /// speed after. His place and facing are kept. True when he was put to it.
    bool AlignCatchWithPitch(float flightSeconds, float totalSeconds, float ballSpeed);
    void OnCatchPitchingBall();
    Routine StrikeOut();
    void SetHomerun();
    void SetCatchParameter(float x, float y);
    void SetActiveCatcherMask(bool enabled);
    void AttachCatcherProtector();
    void DetachCatcherProtector();
    void TransToDefense();

    void OnAttachCatcherBall() {}
    void OnAttachCatcherBall_Wrapper();
    void OnThrowCatcherBallFirst() {}
    void OnThrowCatcherBallFirst_Wrapper() { throwCatcherBall(true); }
    void OnThrowCatcherBallThird() {}
    void OnThrowCatcherBallThird_Wrapper() { throwCatcherBall(false); }

private:
    void throwCatcherBall(bool isFirst);
    void AttachCatcherBall();
    Routine AttachCatcherBallOnceCaught();
    Routine movePosition();
    void StoreAvatar(Ref<GameCharacterAvatar> avatar);

    Ref<CatcherAvatarSkelton> m_Avatar;
    Ref<CatcherProtectorControllerSkelton> m_CatcherProtectorController;
    Vector2 m_ReadyBallPos;
    Vector2 m_BallStrikePos;
    Vector2 m_BallCatchPos;
    RoutineHandle m_waitAttachCatcherBall;

    REFLECT(CatcherControllerSkelton, DefenseControllerSkelton, OnAttachCatcherBall, OnAttachCatcherBall_Wrapper,
            OnThrowCatcherBallFirst, OnThrowCatcherBallFirst_Wrapper, OnThrowCatcherBallThird,
            OnThrowCatcherBallThird_Wrapper)
};

}  // namespace Korvex
