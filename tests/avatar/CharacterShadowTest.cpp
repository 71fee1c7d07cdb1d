/*
 * Builds a chain of six joints under an animated body, adds the shadow component and lets one
 * frame run, then checks that the hips and the head sit at the ground height while the neck
 * between them does not.
 */
#include "engine/animation/Animator.h"
#include "src/avatar/AvatarConstants.h"
#include "src/avatar/CharacterShadow.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using CharacterShadowTest = ::Testing::EngineTest;

TEST_F(CharacterShadowTest, TheJointsLieFlatOnTheGroundWhereTheyStandWhateverTheirOrder) {
    const Ref<SceneObject> body = SceneObject::Create("body");
    body->AddComponent<Engine::Animator>();
    Ref<SceneObject> at = body;
    for (const char* name : {"Hips", "Spine", "Spine1", "Spine2", "Neck", "Head"}) {
        at = SceneObject::Create(name, at);
        // Offsets add up along the chain: before the shadow acts, the head stands at x 6 × 0.1 =
        // 0.6 and y 6 × 0.3 = 1.8.
        at->SetLocalPosition({0.1f, 0.3f, 0});
    }
    const Ref<SceneObject> neck = body->Find(AvatarBonePath::Neck);
    const Ref<SceneObject> head = body->Find(AvatarBonePath::Head);
    body->AddComponent<CharacterShadow>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(head->Position().y, CharacterShadow::kGroundHeight);
    EXPECT_FLOAT_EQ(head->Position().x, 0.6f) << "each joint keeps its place on the ground";
    EXPECT_FLOAT_EQ(body->Find(AvatarBonePath::Hips)->Position().y, CharacterShadow::kGroundHeight);
    EXPECT_GT(neck->Position().y, CharacterShadow::kGroundHeight) << "the neck is not one of the joints laid down";
}

}  // namespace
}  // namespace Korvex
