#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ControllerDefinition.h"
#include "engine/animation/StateBehaviour.h"

namespace Engine {

/// A checked state machine with its clips, shared by the animators that run it. Stored with the fields of a
/// ControllerDefinition.
class AnimatorController final : public Asset {
public:
    struct State;

    struct Parameter {
        ParameterType type;
        double initial;
    };

    struct Condition {
        int parameter = 0;
        double operand = 0.0;
        /// For which outcomes of comparing the parameter with the operand it holds.
        bool whenLess = false;
        bool whenEqual = false;
        bool whenGreater = false;
        /// It tests a trigger, which taking the transition clears.
        bool consumes = false;

        ENGINE_INLINE bool Holds(double value) const {
            return value < operand ? whenLess : value > operand ? whenGreater : whenEqual;
        }
    };

    struct Transition {
        enum class Timing { Immediate, ExitTime, AtEnd };

        const State* target = nullptr;
        std::vector<Condition> conditions;
        Timing timing = Timing::Immediate;
        float exitTime = 0.0f;
        float fade = 0.0f;
        float offset = 0.0f;
        bool usesTrigger = false;
    };

    struct Motion {
        const AnimationClip* clip;
        Vector2 position;
    };

    struct State {
        std::string path;
        int fullPathHash = 0;
        int shortNameHash = 0;
        float speed = 1.0f;
        /// Indices of parameters, or -1.
        int speedParameter = -1;
        int blendX = -1;
        int blendY = -1;
        std::vector<Motion> motions;
        std::vector<Transition> transitions;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
        bool loop = false;
        bool readsParameters = false;
        bool hasEvents = false;
        bool hasRootMotion = false;
        /// The one of the behaviours that takes over root motion, if any.
        const RootMotionBehaviour* motionTaker = nullptr;

        /// A state that plays backwards starts at its end.
        double StartTime() const { return speed < 0.0f ? 1.0 : 0.0; }
    };

    AnimatorController() = default;
    /// Throws std::invalid_argument for a faulty definition.
    explicit AnimatorController(ControllerDefinition definition);

    void OnLoaded() override;

    const std::vector<Parameter>& Parameters() const { return m_BuiltParameters; }
    const std::vector<State>& States() const { return m_BuiltStates; }
    const std::vector<Transition>& AnyStateTransitions() const { return m_AnyStateTransitions; }
    const std::vector<std::unique_ptr<AnimationClip>>& Clips() const { return m_BuiltClips; }

    /// By the hash of its full path or of a tail of it. A full path wins, and then the earlier state. Null if none.
    const State* FindState(int hash) const;
    /// -1 if there is none.
    int FindParameter(int hash) const;

private:
    void BuildState(const StateDefinition& definition, State& state) const;
    void IndexStates();
    void AddTransition(const TransitionDefinition& definition);
    Condition ParseCondition(const std::string& text) const;
    int RequireParameter(const std::string& name) const;
    State& RequireState(const std::string& name);
    const AnimationClip* RequireClip(const std::string& name) const;

    std::vector<ParameterDefinition> m_Parameters;
    std::vector<ClipDefinition> m_Clips;
    std::vector<StateDefinition> m_States;
    std::vector<TransitionDefinition> m_Transitions;

    std::vector<Parameter> m_BuiltParameters;
    std::vector<std::unique_ptr<AnimationClip>> m_BuiltClips;
    std::vector<State> m_BuiltStates;
    std::vector<Transition> m_AnyStateTransitions;
    std::unordered_map<int, int> m_ParameterByHash;
    std::unordered_map<int, State*> m_StateByHash;

    REFLECT(AnimatorController, Asset, m_Parameters, m_Clips, m_States, m_Transitions)
};

}  // namespace Engine
