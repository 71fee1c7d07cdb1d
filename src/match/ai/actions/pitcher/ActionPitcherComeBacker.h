#pragma once

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex::AI {

/// The pitcher's catch motion against a ball hit back at him, timed so that the glove meets the ball on its frame.
class ActionPitcherReactToComeBacker final : public ActionEntity<PitcherControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Wait, Play)

    ActionPitcherReactToComeBacker() : ActionEntity(ActionID::PitcherReactToComeBacker) {}

    void Setup(Ref<PitcherControllerSkelton> owner, Vector3 targetPoint, int ballCatchFrame, CatchMotionKind motKind,
               CatchErrorType errorType);
    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

private:
    Vector3 m_TargetPoint;
    int m_BallCatchFrame = 0;
    int m_StartMotionFrame = 0;
    int m_EndMotionFrame = 0;
    CatchMotionKind m_MotionKind = CatchMotionKind::CatchStopHigh;
    bool m_DoCatch = false;
    CatchErrorType m_ErrorType = CatchErrorType::None;
    Step m_Step = Step::Wait;
};

/// The pitcher turns round to watch a ball that gets past him.
class ActionPitcherTurnRound final : public ActionEntity<PitcherControllerSkelton> {
public:
    NESTED_ENUM(Step, int, Wait, Play)

    ActionPitcherTurnRound() : ActionEntity(ActionID::PitcherTurnRound) {}

    /// Also turns him to face home plate.
    void Setup(Ref<PitcherControllerSkelton> owner, CatchSide side, CatchHeight height, int ballPassedFrame);
    void Activate() override;
    void Terminate() override;
    GoalStatus Process(float stepTime) override;
    bool AllowTransition() const override { return IsCompleted(); }

private:
    Step m_Step = Step::Wait;
    CatchSide m_CatchSide = CatchSide::NonDominantHand;
    CatchHeight m_CatchHeight = CatchHeight::High;
    int m_BallPassedFrame = 0;
    int m_WaitFrame = 0;
    int m_PlayFrame = 0;
};

}  // namespace Korvex::AI
