#pragma once

// The event objects that characters queue on the match event bus during their fixed steps. Each is made for one use.

#include "src/match/rules/events/InGameEventManager.h"

namespace Korvex {

/// A runner touched a base.
class EventBaseTouch final : public IInGameEvent {
public:
    void Setup(Ref<RunnerControllerSkelton> target, BaseType targetBase);
    void Raise() override;
    std::string ToString() const override;

private:
    Ref<RunnerControllerSkelton> m_Target;
    BaseType m_TargetBase = BaseType::Home;
};

/// A fielder caught the ball cleanly.
class EventCatch final : public IInGameEvent {
public:
    void Setup(Ref<DefenseControllerSkelton> target, bool isFlyOut, BattedBallCatchType catchType);
    void Raise() override;
    std::string ToString() const override;

private:
    Ref<DefenseControllerSkelton> m_Target;
    bool m_IsFlyOut = false;
    BattedBallCatchType m_CatchType = BattedBallCatchType::Normal;
};

/// A fielder misplayed the ball: it went through him, or he fumbled it.
class EventCatchError final : public IInGameEvent {
public:
    void SetupTunnel(Ref<DefenseControllerSkelton> target);
    void SetupFumble(Ref<DefenseControllerSkelton> target, Vector3 fumblePosition, Vector3 fumbleVelocity,
                     BattedBallCatchType catchType, bool isTooHotHit);
    void Raise() override;
    std::string ToString() const override;

private:
    Ref<DefenseControllerSkelton> m_Target;
    bool m_Fumble = false;
    Vector3 m_FumblePosition{0, 0, 0};
    Vector3 m_FumbleVelocity{0, 0, 0};
    BattedBallCatchType m_CatchType = BattedBallCatchType::Normal;
    bool m_IsTooHotHit = false;
};

/// A fielder with the ball is on a base: a force out, or a safe call for the runner standing there.
class EventJudgeBaseTouchOut final : public IInGameEvent {
public:
    void Setup(BaseType baseType, bool isThrowCatch);
    void Raise() override;
    std::string ToString() const override;

private:
    /// The runner who began on the base behind, forced to advance. True when he was judged.
    bool JudgeBaseTouchOutInDefaultAdvance(BaseType type) const;
    /// The runner who began on the base itself, forced to return. True when he was judged.
    bool JudgeBaseTouchOutInDefaultBack(BaseType type) const;

    BaseType m_TargetBase = BaseType::Home;
    bool m_IsThrowCatch = false;
};

NAMED_ENUM(UmpireCallType, int, Unknown, Out, Safe, Foul, Homerun, TouchGround, Flyout, InfieldFly, BaseTouchOut,
           BaseTouchOutWithRun, BaseTouch, HomeIn, Entitled2B, BallDead)

/// A call of the umpire, reserved from his pool and acted on at the bus's next raise. It returns to the pool once
/// raised.
class EventUmpire final : public IInGameEvent {
public:
    void Clear();
    bool IsActive() const { return m_Type != UmpireCallType::Unknown; }
    void Setup(UmpireCallType type, Ref<RunnerControllerSkelton> target, BaseType baseType, bool tryTouch);
    void Raise() override;
    std::string ToString() const override;

private:
    void Execute() const;

    UmpireCallType m_Type = UmpireCallType::Unknown;
    Ref<RunnerControllerSkelton> m_Target;
    BaseType m_TargetBase = BaseType::Home;
    bool m_TryTouch = false;
};

}  // namespace Korvex
