#pragma once

#include <memory>
#include <vector>

#include "engine/animation/InverseKinematics.h"
#include "engine/animation/NameHash.h"
#include "engine/animation/StateInfo.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimatorController;
class StateMachine;
struct RootMotion;

/// When the engine steps an animator: each frame, each fixed step, or each frame regardless of the time scale.
NAMED_ENUM(AnimatorUpdateMode, int, Normal, FixedStep, UnscaledTime)

/// Runs a controller's state machine on its object's tree. It does the same whether or not anything is drawn: the
/// bones are right whenever they are read, and cost nothing while they are not.
///
/// A step moves the object by root motion, sets the pose, and then runs state behaviours and calls the clips' events
/// by name on the object's components. Deactivating the object resets state and parameters; disabling only the
/// component keeps them.
class Animator final : public Component {
public:
    /// As a start time: a state that is playing already goes on, and any other starts from its beginning.
    static constexpr float kKeepTime = Math::NegativeInfinity;

    Animator();
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& Controller() const { return m_Controller; }
    /// Another controller resets state and parameters; the same one changes nothing. Null leaves the last pose.
    void SetController(std::shared_ptr<AnimatorController> controller);
    /// Looks the animated objects up again, after the tree has changed.
    void Rebind();

    // Parameters. One that the controller lacks takes no value and reads as zero, so that code can serve several.

    void SetFloat(AnimationId parameter, float value) { Set(parameter, value); }
    void SetInt(AnimationId parameter, int value) { Set(parameter, value); }
    void SetBool(AnimationId parameter, bool value) { Set(parameter, value); }
    /// It stays set until a transition consumes it.
    void SetTrigger(AnimationId parameter) { Set(parameter, 1); }
    void ResetTrigger(AnimationId parameter) { Set(parameter, 0); }
    float GetFloat(AnimationId parameter) const { return static_cast<float>(Get(parameter)); }
    int GetInt(AnimationId parameter) const { return Math::ToInt(Get(parameter)); }
    bool GetBool(AnimationId parameter) const { return Get(parameter) != 0; }

    // States, by full path or any tail of it. Playing one that the controller lacks is an error in the log.

    /// Takes effect at the next step, which may be one of 0 seconds.
    void Play(AnimationId state, float normalizedTime = kKeepTime) { CrossFade(state, 0.0f, normalizedTime); }
    /// `fade` is a fraction of the current state's length.
    void CrossFade(AnimationId state, float fade, float normalizedTime = kKeepTime);
    bool HasState(AnimationId state) const;

    StateInfo CurrentState() const;
    /// The target of the running cross-fade.
    StateInfo NextState() const;
    std::vector<ClipInfo> CurrentClips() const;
    std::vector<ClipInfo> NextClips() const;
    /// The same into `clips`, keeping its storage, for checks that run after every step.
    void GetCurrentClips(std::vector<ClipInfo>& clips) const;
    void GetNextClips(std::vector<ClipInfo>& clips) const;

    // Stepping

    /// Steps by hand, even when paused or disabled; on an inactive object it does nothing.
    void Step(float seconds);
    /// Scales every step, by hand or not.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_UpdateMode = mode; }
    /// Stops only the automatic stepping. Enabling the component anew ends the pause too.
    void SetPaused(bool isPaused) { m_IsPaused = isPaused; }
    bool IsPaused() const { return m_IsPaused; }

    // Root motion of the last step, in world space. It is worked out whether or not it is applied.

    bool ApplyRootMotion() const { return m_ApplyRootMotion; }
    void SetApplyRootMotion(bool apply) { m_ApplyRootMotion = apply; }
    const Vector3& DeltaPosition() const { return m_DeltaPosition; }
    Quaternion DeltaRotation() const { return Quaternion::Euler(0, m_DeltaYaw, 0); }
    /// Of the last step that took time.
    const Vector3& Velocity() const { return m_Velocity; }
    /// Inside RootMotionBehaviour::OnRootMotion, where the step would put the object.
    const Vector3& RootPosition() const { return m_RootPosition; }
    const Quaternion& RootRotation() const { return m_RootRotation; }

    // Look-at and hand goals

    /// `pass` runs in every step, to set the goals through Ik(). It should not read bones: that costs a whole pose.
    void SetIkPass(Action pass);
    InverseKinematics& Ik() { return m_Ik; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    StateMachine* Machine() const;
    void Set(AnimationId parameter, double value);
    double Get(AnimationId parameter) const;
    void MeasureRootMotion(const RootMotion& motion, float seconds);
    void ShowPose();

    std::shared_ptr<AnimatorController> m_Controller;
    /// Controllers replaced while a step ran, which the step's result still points into, kept until the outermost step
    /// ends: far cheaper than holding a second reference to the controller through every step.
    std::vector<std::shared_ptr<AnimatorController>> m_Replaced;
    int m_StepDepth = 0;
    float m_Speed = 1.0f;
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
    bool m_ApplyRootMotion = false;

    bool m_IsPaused = false;
    mutable std::unique_ptr<StateMachine> m_Machine;
    std::unique_ptr<PoseWriter> m_Writer;
    std::vector<ClipSample> m_Samples;
    Action m_IkPass;
    /// Passes replaced while a pass ran, kept until the outermost pass returns: the pass is called through no share of
    /// its own, which would cost two atomic steps on memory seldom in the cache at every step of every animator.
    std::vector<Action> m_ReplacedIkPasses;
    int m_IkPassDepth = 0;
    InverseKinematics m_Ik;
    bool m_IsIkBound = false;
    Vector3 m_DeltaPosition;
    float m_DeltaYaw = 0.0f;
    Vector3 m_Velocity;
    Vector3 m_RootPosition;
    Quaternion m_RootRotation;

    REFLECT(Animator, Component, m_Controller, m_Speed, m_UpdateMode, m_ApplyRootMotion)
};

}  // namespace Engine
