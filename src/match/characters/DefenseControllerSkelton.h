#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/data/state/ConfigInfo.h"
#include "src/match/ball/curve/Curves.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/rules/control/ISupervisedAfterBatting.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex {

class BaseballGloveControllerSkelton;
class DefenseAvatarSkelton;
class RunnerControllerSkelton;

/// Notices that a fielder's body raises on its object from its animation events.
class IEventMotionDefense {
public:
    virtual void OnThrowRelease() = 0;
    virtual void OnTouchRunner() = 0;

protected:
    ~IEventMotionDefense() = default;
};

/// Controls a fielder: his standard position, the supervised step, the touch of the ball, the throw release, tags and
/// base touches, the ball in his hand, his glove and his ability values.
class DefenseControllerSkelton : public GameCharacterController,
                                 public IEventMotionDefense,
                                 public ISupervisedAfterBatting {
public:
    static constexpr const char* DefenseTagName = "Defense";
    static constexpr float BASE_CATCH_END_NORM_TIME = 0.6f;

    void Initialize() override;
    void SetMyRole(RoleType roleType) override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void UpdateMotion(float elapsedTime) override;
    void Setup(std::shared_ptr<PlayerInfo> data, RoleType type, HomeAway homeAway) override;
    void Reset() override;
    void ResetOnePlay() override;
    void OnLayout() override;
    float RunningSpeed() const override;

    void OnThrowRelease() override {}
    void OnTouchRunner() override;

    bool IsSupervised() const override { return m_IsSupervised; }
    void SetIsSupervised(bool value) override { m_IsSupervised = value; }
    void OnStartSupervised() override;
    void UpdateMe() override;
    void OnEndSupervised() override;
    virtual void SetAnimatorController();
    /// Walks off toward `bench` at a walk, by a run action of the computer's pool; nothing without the computer.
    void WalkToBench(const Vector3& bench);
    /// Metres a second of the walk off the field after the third out.
    static constexpr float kWalkOffSpeed = 1.5f;
    virtual void ResetMotion();

    /// Placed on his standard position, facing home base.
    void ResetDefensePosition();
    /// The fielder's place in the defence.
    Korvex::DefenseIndex DefenseIndex() const { return m_CachedDefenseIndex; }
    RoleType Role() const { return MyRole(); }
    const Vector3& BasePosition() const { return m_BasePosition; }
    /// The catch sphere, in the fielder's own coordinates.
    const Sphere& CatchArea() const { return m_CatchArea; }
    void SetBasePosition(const Vector3& position) { m_BasePosition = position; }
    /// Logs an error and gives null when no fielder's body is connected.
    Ref<DefenseAvatarSkelton> MyAvatarDefense();
    Ref<BaseballGloveControllerSkelton> GloveController() const { return m_GloveController; }

    // Play

    /// The glove reaches the ball: a catch, a tunnel or a fumble, as decided before the call.
    void OnTouchBall(CatchErrorType errorType, bool isThrowCatch, BattedBallCatchType catchType, bool isTooHotHit);
    /// The batted ball has not yet touched the ground.
    bool CheckFlyOut() const;
    void CheckEventOnCatch();
    void CheckEventOnCatchOnBase(BaseType baseType);
    void OnBaseTouch(BaseType type);
    void OnTouchRunner(const Ref<RunnerControllerSkelton>& runner);
    /// Clip event: the ball leaves the throwing hand.
    void OnThrowRelease_Wrapper();
    void OnBallPresent() {}
    /// Clip event: the ball is tossed for show.
    void OnBallPresent_Wrapper();
    void WarpDefenseBallInHand(bool grobin);
    void AttachGlove();
    void DetachGlove();
    bool IsCatched() const;
    bool IsEndBaseTouchCatch();
    /// The highest point he can catch standing at the position.
    float CatchableHeightAt(Vector3 position) const;

    // Ability values

    int ReactionRate() const;
    int ThrowReactionRate() const;
    int GetReactionRate(bool isBunt) const;
    int GetThrowReactionRate() const;
    float Throwing() const;
    float GetDivingCatchExecRate(float distance) const;
    float GetJumpingCatchExecRate(float height) const;
    float GetStopCatchErrorRate() const;
    float GetRunningCatchErrorRate() const;
    float GetDivingCatchErrorRate(float distance) const;
    float GetJumpingCatchErrorRate(float height) const;
    float CantReactErrorRate() const;

protected:
    Vector3 m_BasePosition;

private:
    void LoadBasePosition();

    Korvex::DefenseIndex m_CachedDefenseIndex = Korvex::DefenseIndex::Pitcher;
    float totalElapsedTime = 0;
    Ref<BaseballGloveControllerSkelton> m_GloveController;
    Sphere m_CatchArea;
    bool m_IsSupervised = false;

    /// The aptitude line of a four-value row of the configuration.
    float AptitudeLine(ConfigParameter id) const;
    /// A reaction delay in fixed-step frames from the infield or outfield record.
    int ReactionFrames(ConfigParameter infield, ConfigParameter outfield) const;

    REFLECT(DefenseControllerSkelton, GameCharacterController, OnThrowRelease_Wrapper, OnBallPresent,
            OnBallPresent_Wrapper)
};

}  // namespace Korvex
