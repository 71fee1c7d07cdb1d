#pragma once

#include <array>
#include <optional>

#include "engine/scene/SceneObject.h"

namespace Engine {

class PoseWriter;

enum class IkHand { Left, Right };

/// Goals that bend a figure's pose: where it looks, and where its hands are. The figure faces +z and has the bones
/// "Spine" and "Head", and "LeftArm", "LeftForeArm" and "LeftHand" with their right twins; a goal whose bones are
/// missing is ignored. Goals are given in world space and last for one step.
class InverseKinematics {
public:
    /// `body` and `head` are the shares of the turn that the spine and the head make at full weight.
    void SetLookAtWeight(float weight, float body = 0.0f, float head = 1.0f);
    void SetLookAtPosition(const Vector3& position) { m_Goals.lookAt = position; }
    void SetHandPosition(IkHand hand, const Vector3& position) { GoalOf(hand).position = position; }
    void SetHandRotation(IkHand hand, const Quaternion& rotation) { GoalOf(hand).rotation = rotation; }
    void SetHandPositionWeight(IkHand hand, float weight) { GoalOf(hand).positionWeight = weight; }
    void SetHandRotationWeight(IkHand hand, float weight) { GoalOf(hand).rotationWeight = weight; }

private:
    friend class Animator;

    struct HandGoal {
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct Goals {
        std::optional<Vector3> lookAt;
        float bodyWeight = 0.0f;
        float headWeight = 0.0f;
        std::array<HandGoal, 2> hands;
    };
    struct Arm {
        Ref<SceneObject> upper;
        Ref<SceneObject> lower;
        Ref<SceneObject> hand;
    };

    HandGoal& GoalOf(IkHand hand) { return m_Goals.hands[static_cast<size_t>(hand)]; }
    /// Finds the bones, in the pose that the figure was built in.
    void Bind(SceneObject& root, PoseWriter& writer);
    /// Makes the goals that were set since the last call the ones in force. They are kept relative to the root, so
    /// that the pose is the same however late it is worked out.
    void Commit(const SceneObject& root);
    void Solve(const SceneObject& root) const;
    static void Reach(const Arm& arm, const Vector3& target);

    Goals m_Goals;
    Goals m_InForce;
    Ref<SceneObject> m_Spine;
    Ref<SceneObject> m_Head;
    /// The way the face points, in the head's own space.
    Vector3 m_Gaze = Vector3::Forward;
    std::array<Arm, 2> m_Arms;
};

}  // namespace Engine
