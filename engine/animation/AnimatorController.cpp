/*
 * Builds a playable controller from its definition and answers lookups by name hash. The order of
 * building matters: states refer to parameters and clips by name, and transitions refer to states
 * and to the types of parameters. Names become indices and pointers on the way, so playing needs
 * no text. A name that cannot be resolved, or another fault found on the way, throws
 * std::invalid_argument and ends the build.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/NameHash.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"

namespace Engine {
namespace {

template <class... Args>
[[noreturn]] void Reject(std::string_view pattern, const Args&... arguments) {
    throw std::invalid_argument(Format(pattern, arguments...));
}

class RejectingContext final : public ReadContext {
public:
    RejectingContext() : ReadContext(Style::Content) {}

private:
    // Makes a reported problem in a behaviour's fields end the build like any other fault.
    void Report(const Value&, const std::string& message) override { throw std::invalid_argument(message); }
};

/// The full path, and then each shorter tail of it.
std::vector<std::string_view> NamesOf(std::string_view path) {
    // "Base.Move.Run" gives itself, "Move.Run" and "Run". The views point into the given path,
    // which must outlive them.
    std::vector<std::string_view> names{path};
    for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', dot + 1)) {
        names.push_back(path.substr(dot + 1));
    }
    return names;
}

}  // namespace

REGISTER(AnimatorController, StateBehaviour, RootMotionBehaviour)

AnimatorController::AnimatorController(ControllerDefinition definition)
    : m_Parameters(std::move(definition.parameters)),
      m_Clips(std::move(definition.clips)),
      m_States(std::move(definition.states)),
      m_Transitions(std::move(definition.transitions)) {
    OnLoaded();
}

void AnimatorController::OnLoaded() {
    // The constructor builds at once, so a later call must do nothing; a second pass would find
    // each parameter there twice.
    if (!m_BuiltStates.empty()) {
        return;
    }
    if (m_States.empty()) {
        Reject("a controller needs a state");
    }
    for (const ParameterDefinition& parameter : m_Parameters) {
        // The size before the push is the index that the parameter is about to get. Two names with
        // the same hash are refused as well, since lookups know only the hash.
        if (!m_ParameterByHash.emplace(NameHash(parameter.name), m_BuiltParameters.size()).second) {
            Reject("parameter '{0}' is there twice", parameter.name);
        }
        m_BuiltParameters.push_back({parameter.type, parameter.value});
    }
    for (const ClipDefinition& clip : m_Clips) {
        m_BuiltClips.push_back(AnimationClip::Built(clip));
    }
    // Sized once and not grown afterwards: the index and the transitions hold pointers to these
    // elements, which a reallocation would leave dangling.
    m_BuiltStates.resize(m_States.size());
    for (size_t i = 0; i < m_States.size(); ++i) {
        BuildState(m_States[i], m_BuiltStates[i]);
    }
    IndexStates();
    for (const TransitionDefinition& transition : m_Transitions) {
        AddTransition(transition);
    }
}

void AnimatorController::BuildState(const StateDefinition& definition, State& state) const {
    if (!Math::IsFinite(definition.speed)) {
        Reject("the speed of state '{0}' is not finite", definition.name);
    }
    const auto optionalParameter = [&](const std::string& name) { return name.empty() ? -1 : RequireParameter(name); };
    state.path = definition.name;
    state.fullPathHash = NameHash(state.path);
    state.shortNameHash = NameHash(NamesOf(state.path).back());
    state.speed = definition.speed;
    state.speedParameter = optionalParameter(definition.speedParameter);
    state.blendX = optionalParameter(definition.blendX);
    state.blendY = optionalParameter(definition.blendY);
    state.readsParameters = state.speedParameter >= 0 || state.blendX >= 0 || state.blendY >= 0;

    for (const BlendPoint& point : definition.blend) {
        state.motions.push_back({RequireClip(point.clip), {point.x, point.y}});
    }
    // Blend points take precedence, and a single clip is read only without them. A state with
    // neither is allowed and has no motions.
    if (state.motions.empty() && !definition.clip.empty()) {
        state.motions.push_back({RequireClip(definition.clip)});
    }
    for (const Motion& motion : state.motions) {
        // One looping clip is enough to make the whole state loop.
        state.loop |= motion.clip->IsLooping();
        state.hasEvents |= !motion.clip->Events().empty();
        state.hasRootMotion |= motion.clip->HasRootMotion();
    }

    RejectingContext context;
    for (const Value& written : definition.behaviours) {
        std::unique_ptr<StateBehaviour>& behaviour = state.behaviours.emplace_back();
        ReadValue(written, behaviour, context);
        if (!behaviour) {
            Reject("state '{0}' has an empty behaviour", state.path);
        }
        if (const auto* taker = dynamic_cast<RootMotionBehaviour*>(behaviour.get())) {
            // With several such behaviours, the last one takes the motion.
            state.motionTaker = taker;
        }
    }
}

void AnimatorController::IndexStates() {
    for (State& state : m_BuiltStates) {
        if (!m_StateByHash.emplace(state.fullPathHash, &state).second) {
            Reject("state '{0}' is there twice", state.path);
        }
    }
    // Tails come after all the full paths, and emplace keeps what is there. With states "Base.Run"
    // and "Run", the name "Run" thus means the second; a tail shared by two longer paths goes to
    // the state defined first.
    for (State& state : m_BuiltStates) {
        for (const std::string_view name : NamesOf(state.path)) {
            m_StateByHash.emplace(NameHash(name), &state);
        }
    }
}

void AnimatorController::AddTransition(const TransitionDefinition& definition) {
    using Timing = Transition::Timing;
    Transition transition{.target = &RequireState(definition.to),
                          .exitTime = definition.exitTime.value_or(0.0f),
                          .fade = definition.fade,
                          .offset = definition.offset};
    // One infinite or NaN part makes the sum non-finite, so a single test covers all three.
    if (!Math::IsFinite(transition.exitTime + transition.fade + transition.offset) || transition.fade < 0.0f) {
        Reject("a transition to '{0}' has a bad time", definition.to);
    }
    // An exit time wins over `atEnd`. A transition with neither a time nor conditions has nothing
    // to wait for, so it waits for the end.
    if (definition.exitTime) {
        transition.timing = Timing::ExitTime;
    } else if (definition.atEnd || definition.when.empty()) {
        transition.timing = Timing::AtEnd;
    }
    for (const std::string& text : definition.when) {
        transition.conditions.push_back(ParseCondition(text));
        transition.usesTrigger |= transition.conditions.back().consumes;
    }

    if (definition.from.empty()) {
        m_AnyStateTransitions.push_back(transition);
    }
    for (const std::string& source : definition.from) {
        if (!source.ends_with('*')) {
            RequireState(source).transitions.push_back(transition);
            continue;
        }
        // Tests the text before the star against the path and its tails: "Move.*" finds
        // "Base.Move.Run" through "Move.Run", and a lone "*" finds every state.
        const auto matches = [&](std::string_view name) {
            return name.starts_with(source.substr(0, source.size() - 1));
        };
        bool found = false;
        for (State& state : m_BuiltStates) {
            // A pattern does not lead a state into itself, though a source named in full can. If
            // the target is the only match, the pattern counts as unmatched.
            if (&state != transition.target && std::ranges::any_of(NamesOf(state.path), matches)) {
                state.transitions.push_back(transition);
                found = true;
            }
        }
        if (!found) {
            Reject("no state matches '{0}'", source);
        }
    }
}

AnimatorController::Condition AnimatorController::ParseCondition(const std::string& text) const {
    const std::vector<std::string> words = Text::Split(text, ' ', /*skipEmpty=*/true);
    if (words.size() == 1) {
        const bool negated = words[0].starts_with('!');
        const int parameter = RequireParameter(words[0].substr(negated ? 1 : 0));
        const bool isTrigger = m_BuiltParameters[parameter].type == ParameterType::Trigger;
        // A bare name holds for any value but zero, on either side, and "!name" only for zero.
        // Only the bare form consumes a trigger. Text without spaces, such as "speed>1", also
        // comes here and is looked up whole as a parameter name.
        return {parameter, 0.0, !negated, negated, !negated, isTrigger && !negated};
    }
    constexpr std::string_view kComparisons[] = {"<", "<=", ">", ">=", "==", "!="};
    const std::optional<double> operand = words.size() == 3 ? Text::ParseDouble(words[2]) : std::nullopt;
    if (!operand || std::ranges::find(kComparisons, words[1]) == std::end(kComparisons)) {
        Reject("cannot read the condition '{0}'", text);
    }
    const int parameter = RequireParameter(words[0]);
    const bool isFloat = m_BuiltParameters[parameter].type == ParameterType::Float;
    const char sign = words[1].front();
    // Each operator becomes the set of outcomes that satisfy it: ">=" sets equal and greater, "!="
    // sets less and greater. The operand of a float parameter is rounded to float, because 0.1 as
    // a double differs from 0.1f, and "== 0.1" would fail for a parameter set to 0.1f.
    return {.parameter = parameter,
            .operand = isFloat ? static_cast<float>(*operand) : *operand,
            .whenLess = sign == '<' || sign == '!',
            .whenEqual = sign != '!' && words[1].back() == '=',
            .whenGreater = sign == '>' || sign == '!'};
}

const AnimatorController::State* AnimatorController::FindState(int hash) const {
    const auto found = m_StateByHash.find(hash);
    return found == m_StateByHash.end() ? nullptr : found->second;
}

int AnimatorController::FindParameter(int hash) const {
    const auto found = m_ParameterByHash.find(hash);
    return found == m_ParameterByHash.end() ? -1 : found->second;
}

int AnimatorController::RequireParameter(const std::string& name) const {
    const int index = FindParameter(NameHash(name));
    if (index < 0) {
        Reject("unknown parameter '{0}'", name);
    }
    return index;
}

AnimatorController::State& AnimatorController::RequireState(const std::string& name) {
    const auto found = m_StateByHash.find(NameHash(name));
    if (found == m_StateByHash.end()) {
        Reject("unknown state '{0}'", name);
    }
    const auto isNamed = [&](const State& state) { return StateInfo{.path = state.path}.IsName(name); };
    // A full path is always clear. A tail such as "Run" is refused when both "Ground.Run" and
    // "Air.Run" exist, whereas FindState has only the hash and returns the indexed state.
    if (found->second->path != name && std::ranges::count_if(m_BuiltStates, isNamed) > 1) {
        Reject("several states are named '{0}'", name);
    }
    return *found->second;
}

const AnimationClip* AnimatorController::RequireClip(const std::string& name) const {
    const auto found = std::ranges::find_if(m_BuiltClips, [&](const auto& clip) { return clip->Name() == name; });
    if (found == m_BuiltClips.end()) {
        Reject("unknown clip '{0}'", name);
    }
    // The clip stays owned by m_BuiltClips, so the pointer is good for as long as that list keeps
    // it.
    return found->get();
}

}  // namespace Engine
