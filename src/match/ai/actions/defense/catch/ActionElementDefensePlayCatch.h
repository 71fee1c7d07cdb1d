#pragma once

#include "src/match/ai/tree/ActionEntity.h"
#include "src/match/characters/MotionDefine.h"

namespace Korvex {
class DefenseControllerSkelton;
}

namespace Korvex::AI {

/// A catch motion timed backwards from the frame at which the glove meets the ball: it sets up the body, starts the
/// motion so that the catch in it falls on that frame, and ends with the motion. It never reports the touch itself.
class ActionElementDefensePlayCatch final : public ActionElement<DefenseControllerSkelton> {
public:
    NESTED_ENUM(Step, int, WaitIn, WaitCatch, WaitComplete)

    /// How a kind of catch motion is played on the body.
    class IPlayCatchMotion {
    public:
        virtual void OnCatchActivate(const Ref<DefenseControllerSkelton>& owner) const = 0;
        virtual void OnCatchIn(const Ref<DefenseControllerSkelton>& owner) const = 0;
        virtual void OnCatchOut(const Ref<DefenseControllerSkelton>& owner) const = 0;

    protected:
        ~IPlayCatchMotion() = default;
    };
    /// Catches on the run.
    class RunCatchPlayer final : public IPlayCatchMotion {
    public:
        void OnCatchActivate(const Ref<DefenseControllerSkelton>& owner) const override;
        void OnCatchIn(const Ref<DefenseControllerSkelton>& owner) const override;
        void OnCatchOut(const Ref<DefenseControllerSkelton>&) const override {}
    };
    /// Standing catches: the ready posture at once, the catch at the motion start.
    class CatchWithStopPlayer final : public IPlayCatchMotion {
    public:
        void OnCatchActivate(const Ref<DefenseControllerSkelton>& owner) const override;
        void OnCatchIn(const Ref<DefenseControllerSkelton>& owner) const override;
        void OnCatchOut(const Ref<DefenseControllerSkelton>&) const override {}
    };

    ActionElementDefensePlayCatch() : ActionElement(ActionID::DefElemPlayCatch) {}

    void Setup(Ref<DefenseControllerSkelton> owner, int ballCatchFrame, CatchMotionKind motKind,
               CatchHeight catchHeight, CatchSide catchSide);

    void Activate() override;
    GoalStatus Process(float stepTime) override;

    Step CurrentStep() const { return m_Step; }
    int FramePlayCatchMotion() const { return m_FramePlayCatchMotion; }
    int FrameEndCatchMotion() const { return m_FrameEndCatchMotion; }
    CatchMotionKind MotionKind() const { return m_CatchMotionKind; }
    CatchSide Side() const { return m_CatchSide; }
    CatchHeight Height() const { return m_CatchHeight; }

private:
    int m_FrameBallCatch = 0;
    CatchHeight m_CatchHeight = CatchHeight::Middle;
    CatchSide m_CatchSide = CatchSide::Center;
    CatchMotionKind m_CatchMotionKind = CatchMotionKind::RunCatchCenterMiddle;
    Step m_Step = Step::WaitIn;
    int m_FramePlayCatchMotion = 0;
    int m_FrameEndCatchMotion = 0;
    const IPlayCatchMotion* m_IPlay = nullptr;
    RunCatchPlayer m_RunCatchPlayer;
    CatchWithStopPlayer m_CatchWithStopPlayer;
};

}  // namespace Korvex::AI
