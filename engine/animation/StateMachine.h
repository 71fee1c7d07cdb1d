#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateInfo.h"

namespace Engine {

/// One run of a controller: its parameters, and where it is in its states. It touches no scene object; a step only
/// reports what happened. A step is cut at each exit time and at the end of each cross-fade, so that one long step
/// ends where many short ones would.
class StateMachine {
public:
    using State = AnimatorController::State;

    /// Something for the animator to pass on once the step is over.
    struct Notice {
        enum class Kind { Entered, Left, Event };

        Kind kind;
        const State* state;
        StateInfo info;
        const AnimationEvent* event = nullptr;
    };

    struct StepResult {
        std::vector<Notice> notices;
        RootMotion motion;
        /// Of the last state of the step that has one.
        const RootMotionBehaviour* motionTaker = nullptr;
    };

    /// The controller must outlive the machine.
    explicit StateMachine(const AnimatorController& controller);

    double Parameter(int index) const { return m_Parameters[index]; }
    void SetParameter(int index, double value) {
        double& parameter = m_Parameters[index];
        // Zero and minus zero meet the same conditions.
        if (!(parameter == value)) {
            ++m_ParameterVersion;
        }
        parameter = value;
    }

    /// Takes effect at the next step. `fade` is a fraction of the current state's length. With a start time of minus
    /// infinity, a state that is playing already goes on.
    void Request(const State& state, float startTime, float fade);
    void Step(float seconds, StepResult& result);

    bool IsFading() const { return m_Next.state != nullptr; }
    StateInfo CurrentInfo() const { return InfoOf(m_Current); }
    StateInfo NextInfo() const { return InfoOf(m_Next); }
    /// Replace `clips` with those that the state plays, keeping its storage: asked after every step.
    void GetCurrentClips(std::vector<ClipInfo>& clips) const { ClipsOf(m_Current, clips); }
    void GetNextClips(std::vector<ClipInfo>& clips) const { ClipsOf(m_Next, clips); }
    /// Replaces `samples` with what the pose is made of now.
    void GetSamples(std::vector<ClipSample>& samples) const;

private:
    using Transition = AnimatorController::Transition;

    struct Playback {
        const State* state = nullptr;
        /// Normalised.
        double time = 0.0;
        /// Normalised time per second.
        double rate = 0.0;
        /// Of the blended clips, in seconds.
        float clipLength = 0.0f;
        float speedMultiplier = 1.0f;
        /// Events at `time` itself are still to be raised.
        bool fresh = true;
        std::vector<float> weights;
    };

    struct PlayRequest {
        const State* state;
        float startTime;
        float fade;
    };

    struct DueTransition {
        const Transition* transition = nullptr;
        double wait = 0.0;
    };

    /// The transitions that could be taken from the states playing, in the order they are weighed: those whose
    /// conditions hold. That stays so while the parameters and the states do, which is most steps.
    struct Candidates {
        const State* current = nullptr;
        const State* next = nullptr;
        uint64_t parameterVersion = 0;
        bool isKnown = false;
        std::vector<const Transition*> transitions;
    };

    void ApplyRequest(StepResult& result);
    DueTransition FindTransition(double within, bool allowImmediate);
    const std::vector<const Transition*>& CurrentCandidates();
    bool ConditionsHold(const Transition& transition) const;
    double WaitFor(const Transition& transition) const;
    void Take(const Transition& transition, StepResult& result);
    void Enter(const State& state, double startTime, double fadeSeconds, StepResult& result);
    void FinishFade(StepResult& result);
    void Refresh(Playback& playback) const;
    void Advance(double seconds, StepResult& result);
    static std::optional<RootMotion> Advance(Playback& playback, double seconds, StepResult& result);
    static void Notify(Notice::Kind kind, const Playback& playback, StepResult& result);
    static StateInfo InfoOf(const Playback& playback);
    static void ClipsOf(const Playback& playback, std::vector<ClipInfo>& clips);
    float FadeWeight() const { return IsFading() ? static_cast<float>(1.0 - m_FadeLeft / m_FadeLength) : 0.0f; }

    const AnimatorController* m_Controller;
    std::vector<double> m_Parameters;
    /// Rises with every change of a parameter's value.
    uint64_t m_ParameterVersion = 0;
    Candidates m_Candidates;
    Playback m_Current;
    Playback m_Next;
    double m_FadeLength = 0.0;
    double m_FadeLeft = 0.0;
    std::optional<PlayRequest> m_Request;
    bool m_Started = false;
};

}  // namespace Engine
