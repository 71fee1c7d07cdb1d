#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"

// The story characters' body motions, as the manager's packed body plays them.
namespace Korvex::Testing {
namespace {

class StoryMotionsTest : public ::Testing::EngineTest {
protected:
    StoryMotionsTest() {
        const bool loaded =
            m_Content.Load({"AvatarNpc/Manager/Prefabs/body/avt_body_mng", "AvatarNpc/AnimatorController/AdvCoach"});
        EXPECT_TRUE(loaded);
        if (!loaded) return;
        m_Body = m_Content.Resources()->Instantiate(IO::Category::Npc, "Manager/Prefabs/body/avt_body_mng.prefab");
        if (!m_Body) return;
        m_Animator = m_Body->GetComponent<Engine::Animator>();
        if (m_Animator) {
            m_Animator->SetController(m_Content.Resources()->Load<Engine::AnimatorController>(
                IO::Category::NpcAnimatorController, "AdvCoach.controller"));
        }
    }

    /// The bone's place relative to the hips, after the state has played for the time.
    Vector3 Bone(std::string_view name) const {
        const Ref<SceneObject> bone = m_Body->FindDescendant(name);
        const Ref<SceneObject> hips = m_Body->FindDescendant("Hips");
        EXPECT_TRUE(bone && hips) << name;
        return bone && hips ? bone->Position() - hips->Position() : Vector3{};
    }

    ::Testing::PackedBundles m_Content;
    Ref<SceneObject> m_Body;
    Ref<Engine::Animator> m_Animator;
};

// Angry stands with the fists on the hips: an arm held out from the shoulder, the fists above the chest's sides, read
// as a body left in its rest pose on the digest's instruction panel.
TEST_F(StoryMotionsTest, AngryPutsTheFistsOnTheHips) {
    ASSERT_TRUE(m_Body && m_Animator && m_Animator->Controller());
    m_Animator->Play(Engine::AnimationId("Base.Angry"), 0);
    m_Animator->Step(0.5f);
    for (const char* side : {"Right", "Left"}) {
        const std::string s = side;
        const Vector3 shoulder = Bone(s + "Arm");
        const Vector3 elbow = Bone(s + "ForeArm");
        const Vector3 hand = Bone(s + "Hand");
        const Vector3 hip = Bone(s + "UpLeg");
        EXPECT_LT(std::abs(hand.y - hip.y), 0.12f) << side << " fist at the height of the hips";
        EXPECT_LT(std::abs(hand.x), std::abs(elbow.x)) << side << " forearm bent in toward the body";
        EXPECT_LT(std::abs(hand.x), std::abs(shoulder.x) + 0.08f) << side << " fist at the body's side";
    }
}

}  // namespace
}  // namespace Korvex::Testing
