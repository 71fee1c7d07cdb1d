/*
 * Bends a finished pose toward goals for the gaze and the hands. Bind finds the bones and claims
 * their rotations from the PoseWriter, Commit takes over the goals gathered since the last call
 * and stores them relative to the root, and Solve turns the bones. Solve changes no goals, but it
 * adds turns to the rotations it finds, so the bones need a newly written pose each time.
 */
#include "engine/animation/InverseKinematics.h"

#include <utility>

#include "engine/animation/PoseWriter.h"

namespace Engine {
namespace {

/// A figure does not try to look further round than this.
constexpr float kMaxLookDegrees = 90.0f;

void Turn(SceneObject& bone, const Quaternion& turn) {
    // Multiplying from the left applies the turn in world space, after the rotation the bone
    // already has.
    bone.SetRotation(turn * bone.Rotation());
}

}  // namespace

void InverseKinematics::SetLookAtWeight(float weight, float body, float head) {
    m_Goals.bodyWeight = Math::Clamp01(weight * body);
    m_Goals.headWeight = Math::Clamp01(weight * head);
}

void InverseKinematics::Bind(SceneObject& root, PoseWriter& writer) {
    const auto claim = [&](const std::string& name) {
        const Ref<SceneObject> bone = root.FindDescendant(name);
        if (bone) {
            writer.ClaimRotation(*bone);
        }
        return bone;
    };
    const auto claimArm = [&](const std::string& side) {
        return Arm{claim(side + "Arm"), claim(side + "ForeArm"), claim(side + "Hand")};
    };
    // The gaze is measured only when a head is first found. On a later Bind the head may be in an
    // animated pose, which would give a wrong direction.
    const bool isNewHead = !m_Head;
    m_Spine = claim("Spine");
    m_Head = claim("Head");
    m_Arms = {claimArm("Left"), claimArm("Right")};
    if (isNewHead && m_Head) {
        m_Gaze = m_Head->InverseTransformDirection(root.Forward());
    }
}

void InverseKinematics::Commit(const SceneObject& root) {
    // Leaves empty goals behind, so a goal that is not set again lapses at the next call.
    m_InForce = std::exchange(m_Goals, {});
    if (m_InForce.lookAt) {
        m_InForce.lookAt = root.InverseTransformPoint(*m_InForce.lookAt);
    }
    for (HandGoal& goal : m_InForce.hands) {
        if (goal.position) {
            goal.position = root.InverseTransformPoint(*goal.position);
        }
        if (goal.rotation) {
            goal.rotation = root.Rotation().Inverse() * *goal.rotation;
        }
    }
}

void InverseKinematics::Solve(const SceneObject& root) const {
    if (m_InForce.lookAt && m_Head) {
        const Vector3 toTarget = root.TransformPoint(*m_InForce.lookAt) - m_Head->Position();
        const Quaternion whole = Quaternion::FromToRotation(m_Head->TransformDirection(m_Gaze), toTarget);
        // A target straight behind asks for 180 degrees and gets 90.
        const Quaternion turn = Quaternion::RotateTowards(Quaternion::Identity, whole, kMaxLookDegrees);
        if (m_Spine) {
            Turn(*m_Spine, Quaternion::Slerp(Quaternion::Identity, turn, m_InForce.bodyWeight));
        }
        // The head adds to what the spine has done, so its share is capped at the remainder. With
        // body 0.3, head 1 and a turn of 60 degrees, the spine makes 18 and the head 42.
        Turn(*m_Head, Quaternion::Slerp(Quaternion::Identity, turn,
                                        Math::Min(m_InForce.headWeight, 1.0f - m_InForce.bodyWeight)));
    }
    for (size_t side = 0; side < m_Arms.size(); ++side) {
        const Arm& arm = m_Arms[side];
        const HandGoal& goal = m_InForce.hands[side];
        if (!arm.upper || !arm.lower || !arm.hand) {
            continue;
        }
        if (goal.position && goal.positionWeight > 0.0f) {
            Reach(arm, Vector3::Lerp(arm.hand->Position(), root.TransformPoint(*goal.position), goal.positionWeight));
        }
        // Comes after the reach, since turning the arm bones carries the hand's rotation along.
        if (goal.rotation && goal.rotationWeight > 0.0f) {
            arm.hand->SetRotation(
                Quaternion::Slerp(arm.hand->Rotation(), root.Rotation() * *goal.rotation, goal.rotationWeight));
        }
    }
}

void InverseKinematics::Reach(const Arm& arm, const Vector3& target) {
    const Vector3 shoulder = arm.upper->Position();
    const Vector3 toShoulder = shoulder - arm.lower->Position();
    const Vector3 toHand = arm.hand->Position() - arm.lower->Position();
    const float lengths = toShoulder.Length() * toHand.Length();
    // A bone of no length has no angle at the elbow, and would mean a division by zero below.
    if (lengths <= 0.0f) {
        return;
    }
    // Bend the elbow, in the plane it is bent in already, until the hand is as far away as the target; then aim.
    const float cosine =
        (toShoulder.SqrLength() + toHand.SqrLength() - (target - shoulder).SqrLength()) / (2.0f * lengths);
    // The law of cosines gives the elbow's angle, less the present one. With both bones 0.3 long
    // and the target 0.3 away, the cosine is 0.5 and the angle 60 degrees; from 90, the bend is
    // -30. Out of reach, the cosine falls below -1 and the clamp gives 180, a straight arm.
    const float bend =
        Math::Acos(Math::Clamp(cosine, -1.0f, 1.0f)) * Math::Rad2Deg - Vector3::Angle(toShoulder, toHand);
    const Vector3 hinge = Vector3::Cross(toShoulder, toHand);
    // A straight arm has no plane of its own, so its hinge is some perpendicular.
    Turn(*arm.lower, Quaternion::AngleAxis(bend, hinge == Vector3::Zero ? Vector3::Perpendicular(toHand) : hinge));
    // Reads the hand's position again, because the bend has just moved it.
    Turn(*arm.upper, Quaternion::FromToRotation(arm.hand->Position() - shoulder, target - shoulder));
}

}  // namespace Engine
