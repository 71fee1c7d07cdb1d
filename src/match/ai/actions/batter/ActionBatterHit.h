#pragma once

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"

namespace Korvex::AI {

/// The follow-through of a swing, played as a root-motion move.
class ActionElementBatterImpact final : public ActionElementMotionMove<BatterControllerSkelton>,
                                        public IRunningHandler {
public:
    ActionElementBatterImpact() : ActionElementMotionMove(ActionID::BatElemImpact) {}

    void Setup(Ref<BatterControllerSkelton> owner) { SetOwner(std::move(owner)); }
    void Activate() override;
    void Terminate() override;

    BaseType TargetOccupation() const override { return BaseType::First; }
    bool IsRunning() const override { return true; }
};

/// The follow-through of a bunt.
class ActionElementBatterBuntImpact final : public ActionElementMotionMove<BatterControllerSkelton>,
                                            public IRunningHandler {
public:
    ActionElementBatterBuntImpact() : ActionElementMotionMove(ActionID::BatElemBuntImpact) {}

    void Setup(Ref<BatterControllerSkelton> owner, bool isPowerful) {
        SetOwner(std::move(owner));
        m_IsPowerful = isPowerful;
    }
    void Activate() override;
    void Terminate() override;

    BaseType TargetOccupation() const override { return BaseType::First; }
    bool IsRunning() const override { return true; }

private:
    bool m_IsPowerful = false;
};

/// After contact: the follow-through, then the run to a point just past first base.
class ActionBatterHit final : public ActionEntity<BatterControllerSkelton>, public IRunningHandler {
public:
    NESTED_ENUM(Step, int, Impact, RunTo)

    ActionBatterHit();

    void Setup(Ref<BatterControllerSkelton> owner, bool isBunt, bool isPowerful) {
        SetOwner(std::move(owner));
        m_IsBunt = isBunt;
        m_IsPowerful = isPowerful;
    }
    void Activate() override;
    GoalStatus Process(float stepTime) override;
    bool HandleMessage(const Message& msg) override;
    /// Only once the run has started.
    bool AllowTransition() const override { return m_Step == Step::RunTo; }

    BaseType TargetOccupation() const override { return BaseType::First; }
    bool IsRunning() const override { return true; }
    Step CurrentStep() const { return m_Step; }

private:
    Step m_Step = Step::Impact;
    ActionElementBatterImpact m_ActionImpact;
    ActionElementBatterBuntImpact m_ActionBuntImpact;
    /// The acceleration factor after a bunt.
    float m_BuntAcceleration = 1.0f;
    ActionElementMotionMove<BatterControllerSkelton>* m_TargetAct = nullptr;
    bool m_IsBunt = false;
    bool m_IsPowerful = false;
};

}  // namespace Korvex::AI
