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
    Routine movePosition();
    void StoreAvatar(Ref<GameCharacterAvatar> avatar);

    Ref<CatcherAvatarSkelton> m_Avatar;
    Ref<CatcherProtectorControllerSkelton> m_CatcherProtectorController;
    Vector2 m_ReadyBallPos;
    Vector2 m_BallStrikePos;
    Vector2 m_BallCatchPos;

    REFLECT(CatcherControllerSkelton, DefenseControllerSkelton, OnAttachCatcherBall, OnAttachCatcherBall_Wrapper,
            OnThrowCatcherBallFirst, OnThrowCatcherBallFirst_Wrapper, OnThrowCatcherBallThird,
            OnThrowCatcherBallThird_Wrapper)
};

}  // namespace Korvex
