/*
 * Drives animators from two engine phases and carries out what their state machines decide. A step
 * advances the machine, applies or hands over root motion, shows the pose, and only then delivers
 * notices, so behaviours and events find the object already moved. User code runs in the midst of
 * this and may swap the controller, replace the IK pass, step again or destroy the component.
 * Depth counters and lists of replaced objects keep alive what the running calls still use.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/PoseWriter.h"
#include "engine/animation/StateMachine.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

Resettable<LiveList<Animator>> g_Animators;

void StepAnimators() {
    g_Animators->ForEach([](Animator& animator) {
        const AnimatorUpdateMode mode = animator.UpdateMode();
        // StepAnimators runs in both phases; comparing the two conditions gives each animator to
        // just one of them, so none is stepped twice in a frame on account of its mode.
        if (!animator.IsPaused() && (mode == AnimatorUpdateMode::FixedStep) == Time::InFixedStep()) {
            animator.Step(mode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
        }
    });
}

const FrameStep g_FixedStep{FramePhase::FixedStep, StepAnimators};
const FrameStep g_FrameStep{FramePhase::Animation, StepAnimators};

void Deliver(Animator& animator, const StateMachine::Notice& notice) {
    using Kind = StateMachine::Notice::Kind;
    if (notice.kind == Kind::Event) {
        animator.Object().CallByName(notice.event->function, {notice.event->Parameter()});
        return;
    }
    const auto hook = notice.kind == Kind::Entered ? &StateBehaviour::OnEnter : &StateBehaviour::OnExit;
    for (const auto& behaviour : notice.state->behaviours) {
        Guarded([&] { (*behaviour.*hook)(animator, notice.info); });
    }
}

}  // namespace

REGISTER(Animator)

Animator::Animator() = default;
// Defined here because the header only declares StateMachine, and a unique_ptr needs the complete
// type to delete it.
Animator::~Animator() = default;

void Animator::OnEnabled() {
    m_IsPaused = false;
    g_Animators->Add(*this);
}

void Animator::OnDisabled() {
    g_Animators->Remove(*this);
    if (m_Writer) {
        m_Writer->Flush();
    }
    // Tells a deactivated object from a disabled component: only the first drops the machine, and
    // Machine() then makes a new one with fresh state and parameters.
    if (!Object().ActiveInHierarchy()) {
        m_Machine.reset();
    }
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller != m_Controller) {
        Rebind();
        // The machine was made on a reference to the old controller, so it goes before that
        // controller can be released.
        m_Machine.reset();
        if (m_StepDepth > 0) {
            m_Replaced.push_back(std::move(m_Controller));
        }
        m_Controller = std::move(controller);
        m_Velocity = Vector3::Zero;
    }
}

void Animator::Rebind() {
    if (m_Writer) {
        m_Writer->Unbind();
    }
    m_IsIkBound = false;
}

StateMachine* Animator::Machine() const {
    if (!m_Machine && m_Controller) {
        // Made on first use, so parameters set or states requested before the first step are not
        // lost.
        m_Machine = std::make_unique<StateMachine>(*m_Controller);
    }
    return m_Machine.get();
}

void Animator::Set(AnimationId parameter, double value) {
    if (const int index = m_Controller ? m_Controller->FindParameter(parameter.hash) : -1; index >= 0) {
        Machine()->SetParameter(index, value);
    }
}

double Animator::Get(AnimationId parameter) const {
    const int index = m_Controller ? m_Controller->FindParameter(parameter.hash) : -1;
    return index >= 0 ? Machine()->Parameter(index) : 0.0;
}

bool Animator::HasState(AnimationId state) const {
    return m_Controller && m_Controller->FindState(state.hash);
}

void Animator::CrossFade(AnimationId state, float fade, float normalizedTime) {
    if (!m_Controller) {
        return;
    }
    if (const AnimatorController::State* found = m_Controller->FindState(state.hash)) {
        Machine()->Request(*found, normalizedTime, fade);
    } else {
        const std::string name = state.name.empty() ? Format("with hash {0}", state.hash) : std::string(state.name);
        Log::Error(Format("{0}: controller '{1}' has no state {2}", Describe(), m_Controller->Name(), name));
    }
}

StateInfo Animator::CurrentState() const {
    return m_Controller ? Machine()->CurrentInfo() : StateInfo();
}

StateInfo Animator::NextState() const {
    return m_Controller ? Machine()->NextInfo() : StateInfo();
}

std::vector<ClipInfo> Animator::CurrentClips() const {
    std::vector<ClipInfo> clips;
    GetCurrentClips(clips);
    return clips;
}

std::vector<ClipInfo> Animator::NextClips() const {
    std::vector<ClipInfo> clips;
    GetNextClips(clips);
    return clips;
}

void Animator::GetCurrentClips(std::vector<ClipInfo>& clips) const {
    clips.clear();
    if (m_Controller) Machine()->GetCurrentClips(clips);
}

void Animator::GetNextClips(std::vector<ClipInfo>& clips) const {
    clips.clear();
    if (m_Controller) Machine()->GetNextClips(clips);
}

void Animator::Step(float seconds) {
    if (!m_Controller || !Object().ActiveInHierarchy()) {
        return;
    }
    // What runs below may swap the controller, which then waits in m_Replaced, or destroy this component, whose memory
    // and controller stay until the end of the frame; the step's result points into the old controller.
    const Ref<Animator> self = this;
    ++m_StepDepth;
    // Declared before the step's result, and so destroyed after it: the replaced controllers are
    // released only when nothing here points into them. Being a destructor, it also runs if
    // something below throws.
    struct StepEnd {
        Animator& animator;
        ~StepEnd() {
            if (--animator.m_StepDepth == 0) {
                animator.m_Replaced.clear();
            }
        }
    } stepEnd{*this};

    StateMachine::StepResult step;
    Machine()->Step(seconds * m_Speed, step);
    // Takes the seconds without the speed, so velocity is per second of the caller's time: at
    // speed 2, a step of 0.02 s that moves 0.1 gives 5. It must come before the object turns,
    // since the move is relative to its old facing.
    MeasureRootMotion(step.motion, seconds);
    // A motion taker is called even when the motion is zero or not applied, and the object then
    // moves only if the taker moves it.
    if (step.motionTaker || (m_ApplyRootMotion && !step.motion.IsZero())) {
        m_RootPosition = Object().Position() + m_DeltaPosition;
        m_RootRotation = Object().Rotation() * DeltaRotation();
        if (step.motionTaker) {
            Guarded([&] { step.motionTaker->OnRootMotion(*this); });
        } else {
            Object().SetPosition(m_RootPosition);
            Object().SetRotation(m_RootRotation);
        }
    }
    if (self) {
        ShowPose();
    }
    for (const StateMachine::Notice& notice : step.notices) {
        // Asked anew for each notice, since the one before may have destroyed the component.
        if (self) {
            Deliver(*this, notice);
        }
    }
}

void Animator::SetIkPass(Action pass) {
    if (m_IkPassDepth > 0) {
        // The running pass must not be destroyed under its own feet, so it is parked until the
        // outermost pass returns.
        m_ReplacedIkPasses.push_back(std::move(m_IkPass));
    }
    m_IkPass = std::move(pass);
}

void Animator::MeasureRootMotion(const RootMotion& motion, float seconds) {
    m_DeltaYaw = motion.yaw;
    m_DeltaPosition = motion.IsZero() ? Vector3::Zero : Object().TransformDirection(motion.move);
    if (seconds > 0.0f) {
        m_Velocity = m_DeltaPosition / seconds;
    }
}

void Animator::ShowPose() {
    if (!m_Writer) {
        m_Writer = std::make_unique<PoseWriter>(Object(), Bind(this, [this] { m_Ik.Solve(Object()); }));
    }
    if (m_IkPass) {
        // Binds once, until Rebind clears the flag.
        if (!std::exchange(m_IsIkBound, true)) {
            m_Ik.Bind(Object(), *m_Writer);
        }
        ++m_IkPassDepth;
        Guarded([this] { m_IkPass.CallUnchanged(); });
        if (--m_IkPassDepth == 0) {
            m_ReplacedIkPasses.clear();
        }
    }
    if (m_IsIkBound) {
        m_Ik.Commit(Object());
    }
    // The IK pass or the motion taker may have dropped the machine by swapping the controller.
    // Machine() would make a new one here; the member is read instead, and no pose is shown in
    // this step.
    if (m_Machine) {
        m_Machine->GetSamples(m_Samples);
        m_Writer->Show(m_Samples);
    }
}

}  // namespace Engine
