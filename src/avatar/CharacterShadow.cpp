#include "src/avatar/CharacterShadow.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "src/avatar/AvatarConstants.h"

namespace Korvex {

REGISTER(CharacterShadow)

namespace {

/// The joints in the order they are laid down: head, trunk, left arm, right arm, left leg, right leg.
constexpr std::array<std::string_view, 20> kJointPaths = {
    AvatarBonePath::Head,        AvatarBonePath::Hips,         AvatarBonePath::Spine,
    AvatarBonePath::Spine1,      AvatarBonePath::LeftShoulder, AvatarBonePath::LeftArm,
    AvatarBonePath::LeftForeArm, AvatarBonePath::LeftHand,     AvatarBonePath::RightShoulder,
    AvatarBonePath::RightArm,    AvatarBonePath::RightForeArm, AvatarBonePath::RightHand,
    AvatarBonePath::LeftUpLeg,   AvatarBonePath::LeftLeg,      AvatarBonePath::LeftFoot,
    AvatarBonePath::LeftToeBase, AvatarBonePath::RightUpLeg,   AvatarBonePath::RightLeg,
    AvatarBonePath::RightFoot,   AvatarBonePath::RightToeBase};

}  // namespace

void CharacterShadow::OnStarted() {
    m_MyAnimator = Object().GetComponent<Engine::Animator>();
    if (!m_MyAnimator) return;
    const SceneObject& root = m_MyAnimator->Object();
    for (size_t i = 0; i < kJoints; ++i) m_Joints[i] = root.Find(kJointPaths[i]);
    // Lowering a joint lowers everything under it, so a joint is laid down only after the joints above it; otherwise
    // the head, laid first, would sink below the ground with the hips.
    const auto depth = [](const Ref<SceneObject>& joint) {
        int levels = 0;
        for (Ref<SceneObject> at = joint; at; at = at->Parent()) ++levels;
        return levels;
    };
    std::ranges::stable_sort(m_Joints, {}, depth);
}

void CharacterShadow::OnLateFrame() {
    if (!m_MyAnimator) return;
    for (const Ref<SceneObject>& joint : m_Joints) {
        if (!joint) continue;
        Vector3 position = joint->Position();
        position.y = kGroundHeight;
        joint->SetPosition(position);
    }
}

}  // namespace Korvex
