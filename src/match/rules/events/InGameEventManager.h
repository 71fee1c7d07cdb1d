#pragma once

// The match event bus. Each event type has at most one handler. Events that the rules raise at a known moment reach
// the handler at once; those that come from a character's or the ball's fixed step are queued and raised together,
// in the order they were queued, once per fixed step, so their effect does not depend on which character moved first.
// An event queued while the queue is being raised is reported and dropped, never raised.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/rules/control/ISupervisedAfterBatting.h"

namespace Korvex {

class DefenseControllerSkelton;
class RunnerControllerSkelton;

/// How a fielder went for the ball.
NAMED_ENUM(BattedBallCatchType, int, Normal, Diving, Jumping, Sliding)

/// An event object that waits in the bus's queue until the next fixed step.
class IInGameEvent {
public:
    virtual ~IInGameEvent() = default;
    /// Calls the bus's raising operation of its type with the values it carries.
    virtual void Raise() = 0;
    /// The text form that the bus logs when the object is dropped unraised.
    virtual std::string ToString() const = 0;
};

class InGameEventManager final : public SingletonComponent<InGameEventManager>, public ISupervisedAfterBatting {
public:
    NESTED_ENUM(EventType, int32_t, Impact, StealEtc, BaseTouch, JudgeStrike, JudgeBall, Out, Safe, TouchGround, Foul,
                InfieldFly, Homerun, Entitle2B, FlyOut, BaseTouchOut, HomeIn, NextPlay, Catch, CatchError, AddScore,
                BallDead, ExecPitchingAction, BattingSwing)
    static constexpr int kEventTypeCount = 22;

    /// Marker base of the argument records. A handler receives the record of its own type, or none.
    struct EventArgs {
        virtual ~EventArgs() = default;
    };
    struct EventArgsBaseTouch final : EventArgs {
        Ref<RunnerControllerSkelton> Runner;
        Korvex::BaseType BaseType{};
    };
    struct EventArgsOut final : EventArgs {
        Ref<RunnerControllerSkelton> Runner;
        bool InfieldFly = false;
        bool IsForceOut = false;
        bool TryTouch = false;
    };
    struct EventArgsSafe final : EventArgs {
        Ref<RunnerControllerSkelton> Runner;
        Korvex::BaseType BaseType{};
        bool TryTouch = false;
    };
    struct EventArgsHomeIn final : EventArgs {
        Ref<RunnerControllerSkelton> Runner;
    };
    struct EventArgsBaseTouchOut final : EventArgs {
        Ref<RunnerControllerSkelton> Runner;
        Korvex::BaseType BaseType{};
        bool IsThrowCatch = false;
    };
    struct EventArgsCatch final : EventArgs {
        Ref<DefenseControllerSkelton> BallCatcher;
        bool IsFlyCatch = false;
        BattedBallCatchType CatchType = BattedBallCatchType::Normal;
    };
    struct EventArgsCatchError final : EventArgs {
        Ref<DefenseControllerSkelton> BallCatcher;
        bool Fumble = false;
        Vector3 FumblePosition{0, 0, 0};
        Vector3 FumbleVelocity{0, 0, 0};
        BattedBallCatchType CatchType = BattedBallCatchType::Normal;
        bool IsTooHotHit = false;
    };
    struct EventArgsAddScore final : EventArgs {
        int32_t Count = 0;
        bool IsDispScoreUI = false;
    };

    /// A handler. The record may be kept; it is null for the types that have none.
    using EventCallback = std::function<void(const std::shared_ptr<EventArgs>&)>;

    /// Sees, in order, every event raised with its record (built for it even when the type has no handler) before the
    /// handler runs, and every throw. It only reads: the match driver keeps its log of the plays with it.
    struct Watch {
        std::function<void(EventType, const std::shared_ptr<EventArgs>&)> raised;
        std::function<void(const Ref<DefenseControllerSkelton>&)> thrown;
    };

    /// Replaces the handler of the type; an empty callable removes it.
    void SetEventCallback(EventType eventType, EventCallback action);
    /// Queues the object for the next fixed step. The bus keeps it only until it empties the queue.
    void SetEvent(std::shared_ptr<IInGameEvent> inGameEvent);
    /// Replaces the watch; an empty one removes it.
    void SetWatch(Watch watch) { m_Watch = std::move(watch); }
    /// Empties the queue without raising anything. The handlers stay.
    void Clear();
    /// Raises the queued objects in order and empties the queue.
    void UpdateMe() override;

    bool IsSupervised() const override { return m_IsSupervised; }
    void SetIsSupervised(bool value) override { m_IsSupervised = value; }
    void OnStartSupervised() override { m_IsSupervised = true; }
    void OnEndSupervised() override { m_IsSupervised = false; }

    void OnImpact();
    void OnStealEtc();
    void OnBaseTouch(Ref<RunnerControllerSkelton> runner, BaseType baseType);
    void OnJudgeStrike();
    void OnJudgeBall();
    void OnOut(Ref<RunnerControllerSkelton> target, bool infieldFly, bool isForceOut, bool tryTouch);
    void OnSafe(Ref<RunnerControllerSkelton> target, BaseType baseType, bool tryTouch);
    void OnTouchGround();
    void OnFoul();
    void OnInfieldFly();
    void OnHomerun();
    void OnEntitled2B();
    void OnFlyOut();
    void OnBaseTouchOut(Ref<RunnerControllerSkelton> target, BaseType type, bool isThrowCatch);
    void OnHomeIn(Ref<RunnerControllerSkelton> target);
    /// Lets the next pitch have its pre-pitch commentary again, then raises NextPlay.
    void OnNextPlay();
    void OnCatch(Ref<DefenseControllerSkelton> ballCatcher, bool isFlyCatch, BattedBallCatchType catchType);
    void OnCatchError(Ref<DefenseControllerSkelton> ballCatcher, bool fumble, Vector3 fumblePosition,
                      Vector3 fumbleVelocity, BattedBallCatchType catchType, bool isTooHotHit);
    void OnAddScore(int32_t count, bool isDispScoreUI);
    void OnBallDead();
    void OnExecPitchingAction();
    /// Tells the batting screen of the swing, then raises BattingSwing.
    void OnBattingSwing();

    // The notifications of a pitch, in the order a pitch goes through them, and those outside that order.

    /// The idle state of a pitch was entered: the pre-pitch commentary, at most once per pitch.
    void Idle();
    void OnBeginPitching();
    void OnBeginPitchingReleaseMotion() {}
    void OnPitcherReleaseBefore();
    void OnPitcherReleaseAfter();
    /// The release commentary; ends the double-play chance of the last pitch.
    void ReleaseBall();
    void OnPitchingBallOverStrikezone();
    void OnPitchingBallPreCatch();
    /// The catcher holds the unhit pitch: the umpire judges it and the judgement is acted on.
    void OnPitchingBallCatch();
    /// Turns a judgement of an unhit pitch into its event and ends the pitch, or starts the running that follows it.
    void OnJudge(UmpireJudgeType judge);
    /// True when the pitch ends with the next play, false when running follows it.
    bool IsNextPlay(bool is3Strike, bool is4Ball) const;
    void OnSetupBattingSwing();
    void OnThrow(Ref<DefenseControllerSkelton> thrower);
    /// Starts (`stop`) or ends a time-out. `uiControl`: the local user works the bench menu.
    void OnCallTime(HomeAway homeaway, bool stop, bool uiControl);
    /// No more time-outs can be called in this match.
    void OnCallUnableTime();
    void OnGameSet() {}

    /// A run was added in the current play.
    bool IsAddScore() const { return m_IsAddScore; }
    void SetIsAddScore(bool value) { m_IsAddScore = value; }
    /// A steal or squeeze runs on the current pitch.
    bool IsSteal() const { return m_IsSteal; }
    void SetIsSteal(bool value) { m_IsSteal = value; }
    /// The pre-pitch commentary has run for the coming pitch.
    bool IsAlreadyIdleLive() const { return isAlreadyIdleLive; }
    void SetIsAlreadyIdleLive(bool value) { isAlreadyIdleLive = value; }
    /// The fielder who caught a fly holds back his throw to a base.
    bool IsDeterrenceAssistThrow() const { return m_isDeterrenceAssistThrow; }
    void SetIsDeterrenceAssistThrow(bool value) { m_isDeterrenceAssistThrow = value; }
    /// A force throw to second opened a double-play chance on this pitch.
    bool IsDoublePlayCase() const { return isDoublePlayCase; }
    void SetIsDoublePlayCase(bool value) { isDoublePlayCase = value; }

    /// The number of objects waiting for the next fixed step.
    int QueuedCount() const { return static_cast<int>(m_ListEvent.size()); }

protected:
    void Initialize() override;
    void OnFixedStep() override;

private:
    /// Calls the type's handler with a record built by `make`, which runs only when there is a handler.
    template <class Make>
    void Raise(EventType type, Make make);
    void Raise(EventType type);

    std::vector<EventCallback> m_Callbacks;
    Watch m_Watch;
    std::vector<std::shared_ptr<IInGameEvent>> m_ListEvent;
    bool m_IsAddScore = false;
    bool m_IsSteal = false;
    bool isAlreadyIdleLive = false;
    bool m_IsSupervised = false;
    bool m_isDeterrenceAssistThrow = false;
    bool isDoublePlayCase = false;

    REFLECT(InGameEventManager, Component)
};

}  // namespace Korvex
