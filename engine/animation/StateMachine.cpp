/*
 * Plays an animator's states without touching the scene: a step moves the clock, takes
 * transitions, and collects notices and root motion for its caller. Two playbacks hold the whole
 * position; the second has a state only during a cross-fade, and becomes the first when the fade
 * ends. Each step refreshes what depends on parameters, applies a pending request, then repeatedly
 * finds the next event, advances to it and acts on it, and lastly plays out the time that is left.
 * Blend weights, rate and clip length are worked out by Refresh and merely read elsewhere, so it
 * must run whenever a playback gets a state.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// The wait for an exit that is not reached at this rate. It fails the comparison in
// FindTransition, whose limit is finite.
constexpr double kNever = std::numeric_limits<double>::infinity();
/// Seconds. What is due this soon after the end of a step belongs to that step: times are written as floats, and
/// 24 steps of 1/60 s must reach 0.4 s.
constexpr double kSlack = 1e-6;
/// Ends a step through a ring of states that take no time.
constexpr int kMaxTransitionsPerStep = 64;

/// Gradient-band weights: on a line they blend the two neighbours, and in a plane they do much the same.
void ComputeWeights(const std::vector<AnimatorController::Motion>& motions, const Vector2& point,
                    std::vector<float>& weights) {
    // With motions at 0, 1 and 3 on a line and the point at 0.25, the weights are 0.75, 0.25 and
    // 0. A point beyond the last motion gives that motion everything.
    float total = 0.0f;
    for (size_t i = 0; i < motions.size(); ++i) {
        float weight = 1.0f;
        for (const AnimatorController::Motion& other : motions) {
            const Vector2 band = other.position - motions[i].position;
            // Skips the motion itself and others at the same position, which would divide by zero.
            // Motions that share a position get equal weights.
            if (band.SqrLength() > 0.0f) {
                weight = Math::Min(weight, 1.0f - Vector2::Dot(point - motions[i].position, band) / band.SqrLength());
            }
        }
        weights[i] = Math::Max(weight, 0.0f);
        total += weights[i];
    }
    // If no motion has any weight, all count the same, so the weights of a state with motions add
    // up to 1.
    for (float& weight : weights) {
        weight = total > 0.0f ? weight / total : 1.0f / static_cast<float>(weights.size());
    }
}

}  // namespace

// Starts in the controller's first state, so there must be one. Its Entered notice waits for the
// first step, because only a step has a result to put it in.
StateMachine::StateMachine(const AnimatorController& controller) : m_Controller(&controller) {
    for (const AnimatorController::Parameter& parameter : controller.Parameters()) {
        m_Parameters.push_back(parameter.initial);
    }
    m_Current.state = &controller.States().front();
    m_Current.time = m_Current.state->StartTime();
    Refresh(m_Current);
}

// Only the last request before a step counts; it replaces one still pending.
void StateMachine::Request(const State& state, float startTime, float fade) {
    m_Request = {&state, startTime, fade};
}

void StateMachine::Step(float seconds, StepResult& result) {
    if (m_Current.state->readsParameters) {
        Refresh(m_Current);
    }
    if (m_Next.state && m_Next.state->readsParameters) {
        Refresh(m_Next);
    }
    // Comes after the refresh, since the length of the fade depends on the current state's clip
    // length.
    if (m_Request) {
        ApplyRequest(result);
    }
    // A request that entered a state has set the flag already, so the first state is then never
    // announced.
    if (!m_Started) {
        m_Started = true;
        Notify(Notice::Kind::Entered, m_Current, result);
    }

    // Only one transition a step may start at once, or two states that lead to each other would never settle.
    bool allowImmediate = true;
    // A negative or non-finite step counts as 0. It still applies a request and takes transitions
    // that are due.
    double left = seconds > 0.0f && Math::IsFinite(seconds) ? seconds : 0.0;
    for (int taken = 0; taken < kMaxTransitionsPerStep; ++taken) {
        const DueTransition due = FindTransition(left, allowImmediate);
        const bool fadeEnds = !due.transition && m_Next.state && m_FadeLeft <= left + kSlack;
        if (!due.transition && !fadeEnds) {
            break;
        }
        const double wait = fadeEnds ? m_FadeLeft : due.wait;
        // A timed event splits the step: with 0.5 s left and an exit 0.2 s away, the old state
        // plays 0.2 s and the new one gets 0.3 s. The wait may exceed the time left by the slack,
        // hence the floor at 0.
        if (fadeEnds || due.transition->timing != Transition::Timing::Immediate) {
            Advance(wait, result);
            left = std::max(left - wait, 0.0);
        } else {
            allowImmediate = false;
        }
        if (fadeEnds) {
            FinishFade(result);
        } else {
            Take(*due.transition, result);
        }
    }
    Advance(left, result);
}

void StateMachine::ApplyRequest(StepResult& result) {
    const PlayRequest request = *m_Request;
    m_Request.reset();
    const bool restart = Math::IsFinite(request.startTime);
    // Without a restart, a request for the state being faded to is dropped, and so is one for the
    // current state, unless it is being faded out and the request has a fade of its own.
    if (!restart && (request.state == m_Next.state ||
                     (request.state == m_Current.state && (request.fade <= 0.0f || !IsFading())))) {
        return;
    }
    // A fade of 0.25 from a state 2 s long takes 0.5 s. The length is that of the current state,
    // even in the middle of another fade.
    Enter(*request.state, restart ? request.startTime : request.state->StartTime(), request.fade * CurrentInfo().length,
          result);
}

// The earliest transition wins, and between equal waits the first candidate does, so any-state
// transitions go before the state's own. A null transition means that none is due in time.
StateMachine::DueTransition StateMachine::FindTransition(double within, bool allowImmediate) {
    DueTransition first{nullptr, within + kSlack};
    for (const Transition* transition : CurrentCandidates()) {
        const bool immediate = transition->timing == Transition::Timing::Immediate;
        if (immediate ? allowImmediate : !m_Next.state) {
            const double wait = immediate ? 0.0 : WaitFor(*transition);
            if (wait < first.wait) {
                first = {transition, wait};
            }
        }
    }
    return first;
}

const std::vector<const StateMachine::Transition*>& StateMachine::CurrentCandidates() {
    Candidates& known = m_Candidates;
    if (known.isKnown && known.current == m_Current.state && known.next == m_Next.state &&
        known.parameterVersion == m_ParameterVersion) {
        return known.transitions;
    }
    // Moves the old list through the new value so that its storage is used again.
    known = {m_Current.state, m_Next.state, m_ParameterVersion, true, std::move(known.transitions)};
    known.transitions.clear();
    const State* playing = m_Next.state ? m_Next.state : m_Current.state;
    for (const Transition& transition : m_Controller->AnyStateTransitions()) {
        // A lasting condition must not restart its state at every step; a trigger may do so once.
        if ((transition.target != playing || transition.usesTrigger) && ConditionsHold(transition)) {
            known.transitions.push_back(&transition);
        }
    }
    if (!m_Next.state) {
        for (const Transition& transition : m_Current.state->transitions) {
            if (ConditionsHold(transition)) {
                known.transitions.push_back(&transition);
            }
        }
    }
    return known.transitions;
}

bool StateMachine::ConditionsHold(const Transition& transition) const {
    const double* parameters = m_Parameters.data();
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (!condition.Holds(parameters[condition.parameter])) {
            return false;
        }
    }
    return true;
}

double StateMachine::WaitFor(const Transition& transition) const {
    // A state that plays backwards is measured from its end.
    const double rate = std::abs(m_Current.rate);
    const double progress = m_Current.rate < 0.0 ? 1.0 - m_Current.time : m_Current.time;
    // AtEnd starts the fade early enough to finish with the cycle: a fade of 0.25 s at 0.5 cycles
    // per second exits at 0.875.
    double exit = transition.timing == Transition::Timing::AtEnd ? std::max(1.0 - transition.fade * rate, 0.0)
                                                                 : transition.exitTime;
    // In a looping state an exit time up to 1 comes round in every cycle: at progress 2.9 an exit
    // of 0.75 becomes 3.75. One above 1 is counted from the start and stays as it is.
    if (m_Current.state->loop && exit <= 1.0 && progress > exit) {
        exit += std::ceil(progress - exit);
    }
    return progress >= exit ? 0.0 : rate > 0.0 ? (exit - progress) / rate : kNever;
}

void StateMachine::Take(const Transition& transition, StepResult& result) {
    // Triggers are reset before the state is entered, so its refresh reads the new values. The
    // change also makes the list of candidates out of date.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (condition.consumes) {
            SetParameter(condition.parameter, 0.0);
        }
    }
    const State& target = *transition.target;
    Enter(target, transition.offset != 0.0f ? transition.offset : target.StartTime(), transition.fade, result);
}

void StateMachine::Enter(const State& state, double startTime, double fadeSeconds, StepResult& result) {
    // There is room for only one fade, so a running one is cut short: its target becomes the
    // current state at once, and the new fade starts from there.
    if (IsFading()) {
        FinishFade(result);
    }
    m_Next.state = &state;
    m_Next.time = startTime;
    m_Next.fresh = true;
    Refresh(m_Next);
    m_FadeLength = m_FadeLeft = fadeSeconds;
    // With a fade, Entered comes now and Left when it ends; without one, Left comes first. Before
    // the first step has started there is nothing to fade from, so the state is entered outright.
    if (fadeSeconds > 0.0 && m_Started) {
        Notify(Notice::Kind::Entered, m_Next, result);
    } else {
        FinishFade(result);
        Notify(Notice::Kind::Entered, m_Current, result);
    }
    m_Started = true;
}

void StateMachine::FinishFade(StepResult& result) {
    if (m_Started) {
        Notify(Notice::Kind::Left, m_Current, result);
    }
    // Swapping keeps both weight buffers for reuse. The old weights stay in the second playback,
    // so its state must be checked before they are read.
    std::swap(m_Current, m_Next);
    m_Next.state = nullptr;
}

void StateMachine::Refresh(Playback& playback) const {
    const State& state = *playback.state;
    const auto read = [&](int index, float absent) {
        return index < 0 ? absent : static_cast<float>(m_Parameters[index]);
    };
    playback.weights.resize(state.motions.size());
    ComputeWeights(state.motions, {read(state.blendX, 0.0f), read(state.blendY, 0.0f)}, playback.weights);
    // A state without motions counts as 1 s long, which keeps the rate finite. Otherwise this is
    // the weighted mean: clips of 1 s and 2 s at 0.75 and 0.25 give 1.25 s.
    playback.clipLength = state.motions.empty() ? 1.0f : 0.0f;
    for (size_t i = 0; i < state.motions.size(); ++i) {
        playback.clipLength += state.motions[i].clip->Length() * playback.weights[i];
    }
    const float multiplier = read(state.speedParameter, 1.0f);
    playback.speedMultiplier = Math::IsFinite(multiplier) ? multiplier : 0.0f;
    playback.rate = static_cast<double>(state.speed) * playback.speedMultiplier / playback.clipLength;
}

void StateMachine::Advance(double seconds, StepResult& result) {
    std::optional<RootMotion> motion = Advance(m_Current, seconds, result);
    if (m_Next.state) {
        m_FadeLeft -= seconds;
        // A fade from or to a state that stays in place does not weaken the other's motion: a slide keeps its length.
        if (const std::optional<RootMotion> next = Advance(m_Next, seconds, result)) {
            // The weight is that at the end of this slice, as the fade has just been moved on.
            motion = motion ? *motion * (1.0f - FadeWeight()) + *next * FadeWeight() : *next;
        }
    }
    if (motion) {
        result.motion = result.motion.Then(*motion);
    }
}

std::optional<RootMotion> StateMachine::Advance(Playback& playback, double seconds, StepResult& result) {
    const State& state = *playback.state;
    const double from = playback.time;
    const bool fresh = playback.fresh;
    playback.time += seconds * playback.rate;
    playback.fresh = false;
    if (state.motionTaker) {
        result.motionTaker = state.motionTaker;
    }
    if (state.hasEvents) {
        // Only the clip with the most weight raises events, the first of them if several are
        // equal, so blended clips do not each raise their own.
        const auto heaviest = std::ranges::max_element(playback.weights) - playback.weights.begin();
        // Takes the sign of the rate, so the window moves ahead in the direction of play. At a
        // steady rate each window starts where the last one ended, and a fresh playback starts
        // just before its own time.
        const double slack = kSlack * playback.rate;
        state.motions[heaviest].clip->ForEachEvent(
            fresh ? from - slack : from + slack, playback.time + slack,
            [&](const AnimationEvent& event) { result.notices.push_back({Notice::Kind::Event, &state, {}, &event}); });
    }
    // No value, rather than a motion of zero, tells the caller to leave this state out of the
    // blend.
    if (!state.hasRootMotion) {
        return std::nullopt;
    }
    RootMotion motion;
    for (size_t i = 0; i < state.motions.size(); ++i) {
        motion = motion + state.motions[i].clip->RootMotionBetween(from, playback.time) * playback.weights[i];
    }
    return motion;
}

void StateMachine::Notify(Notice::Kind kind, const Playback& playback, StepResult& result) {
    if (!playback.state->behaviours.empty()) {
        result.notices.push_back({kind, playback.state, InfoOf(playback)});
    }
}

StateInfo StateMachine::InfoOf(const Playback& playback) {
    if (!playback.state) {
        return {};
    }
    const State& state = *playback.state;
    // A clip length of 3 s at speed -1.5 gives a length of 2 s. At speed 0 the clip length stands
    // undivided.
    return {.fullPathHash = state.fullPathHash,
            .shortNameHash = state.shortNameHash,
            .normalizedTime = static_cast<float>(playback.time),
            .length = state.speed == 0.0f ? playback.clipLength : playback.clipLength / Math::Abs(state.speed),
            .speed = state.speed,
            .speedMultiplier = playback.speedMultiplier,
            .loop = state.loop,
            .path = state.path};
}

void StateMachine::ClipsOf(const Playback& playback, std::vector<ClipInfo>& clips) {
    clips.clear();
    for (size_t i = 0; playback.state && i < playback.weights.size(); ++i) {
        if (playback.weights[i] > 0.0f) {
            clips.push_back({playback.state->motions[i].clip, playback.weights[i]});
        }
    }
}

// Each clip's share is its weight in the state times the state's part in the fade: 0.75 in a state
// that is 0.4 faded in gives 0.3. Clips with no share are left out.
void StateMachine::GetSamples(std::vector<ClipSample>& samples) const {
    const auto add = [&](const Playback& playback, float share) {
        for (size_t i = 0; playback.state && i < playback.weights.size(); ++i) {
            const AnimationClip* clip = playback.state->motions[i].clip;
            if (playback.weights[i] * share > 0.0f) {
                samples.push_back({clip, clip->SecondsAt(playback.time), playback.weights[i] * share});
            }
        }
    };
    samples.clear();
    add(m_Current, 1.0f - FadeWeight());
    add(m_Next, FadeWeight());
}

}  // namespace Engine
