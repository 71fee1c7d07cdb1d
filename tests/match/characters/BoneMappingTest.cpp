/*
 * Checks how named nodes of a character's tree are mapped to bones, body type parts and ball
 * points, and how a body outside the match behaves. Body builds a tree with a right arm only, a
 * ball point away from the hand and six body types; the tests build a mapping on it or on a barer
 * tree and compare what GetBone returns. Changing the type remaps the parts and switches which
 * type root is active.
 */
#include "src/avatar/CharacterAvatarBoneMapping.h"
#include "src/match/characters/OutGameCharaControllerSkelton.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using BoneMappingTest = ::Testing::EngineTest;

Ref<SceneObject> Body() {
    const Ref<SceneObject> root = SceneObject::Create("Player");
    Ref<SceneObject> at = root;
    for (const char* name :
         {"Hips", "Spine", "Spine1", "Spine2", "RightShoulder", "RightArm", "RightForeArm", "RightHand"})
        at = SceneObject::Create(name, at);
    // The inner call makes the parent first. The ball point is put outside the arm on purpose, to
    // show that it is found by name and not by place.
    SceneObject::Create("Hand_Ball_R", SceneObject::Create("Elsewhere", root));
    const Ref<SceneObject> body = SceneObject::Create("body", root);
    for (const char* type : {"A", "B", "C", "D", "E", "F"}) {
        const Ref<SceneObject> typeRoot = SceneObject::Create(Format("type{0}", type), body);
        for (const char* part : {"body", "num", "Shin_Normal"})
            SceneObject::Create(Format("{0}{1}", part, type), typeRoot);
    }
    // A decoy: two letters after the prefix do not make a body type.
    SceneObject::Create("typeAB", body);
    return root;
}

TEST_F(BoneMappingTest, ABodyTypeMapsItsPartsAndShowsOnlyItsRoot) {
    const Ref<SceneObject> root = Body();
    CharacterAvatarBoneMapping mapping(root, "C", true);
    // BodyType is the mesh node inside the type's root, not the root itself.
    EXPECT_EQ(mapping.GetBone(KorvexBodyBones::BodyType), root->Find("body/typeC/bodyC"));
    for (const char* type : {"typeA", "typeB", "typeD", "typeE", "typeF"})
        EXPECT_FALSE(root->Find(std::string("body/") + type)->ActiveSelf()) << type;
    EXPECT_TRUE(root->Find("body/typeC")->ActiveSelf());
    // An existing ball point anywhere is used, even where a hand could take a new one; without a hand there is none.
    EXPECT_EQ(mapping.GetBone(KorvexBodyBones::RightBall), root->Find("Elsewhere/Hand_Ball_R"));
    EXPECT_EQ(mapping.GetBone(KorvexBodyBones::LeftBall), nullptr);
    EXPECT_EQ(mapping.GetBone(KorvexBodyBones::Eye), nullptr);

    mapping.ChangeBodyType("B");
    EXPECT_EQ(mapping.GetBone(KorvexBodyBones::BodyType), root->Find("body/typeB/bodyB"));
    EXPECT_EQ(mapping.GetBone(KorvexBodyBones::ShinNormal), root->Find("body/typeB/Shin_NormalB"));
    // The parts follow the change, but this entry stays with the type given at construction; do
    // not use it to find the type being shown.
    EXPECT_EQ(mapping.GetBone(KorvexBodyBones::BodyTypeRoot), root->Find("body/typeC"));
    EXPECT_TRUE(root->Find("body/typeB")->ActiveSelf());
    EXPECT_FALSE(root->Find("body/typeC")->ActiveSelf());

    // Exactly one capital letter may follow the prefix; two letters, a small one or none are
    // refused.
    EXPECT_TRUE(CharacterAvatarBoneMapping::IsMatchAtoZ("typeA", "type"));
    for (const char* name : {"typeAB", "typea", "type"})
        EXPECT_FALSE(CharacterAvatarBoneMapping::IsMatchAtoZ(name, "type"));
}

TEST_F(BoneMappingTest, TheRightHandsBallPointIsMadeAlongItsFingers) {
    const Ref<SceneObject> root = SceneObject::Create("Player");
    Ref<SceneObject> at = root;
    for (const char* name :
         {"Hips", "Spine", "Spine1", "Spine2", "RightShoulder", "RightArm", "RightForeArm", "RightHand"})
        at = SceneObject::Create(name, at);
    CharacterAvatarBoneMapping mapping(root, "A", true);
    const Ref<SceneObject> ball = mapping.GetBone(KorvexBodyBones::RightBall);
    ASSERT_TRUE(ball);
    // The loop leaves at on RightHand, and with no ball point in the tree a new one is hung there
    // at a fixed local offset.
    EXPECT_EQ(ball->Parent(), at);
    EXPECT_EQ(ball->LocalPosition(), Vector3(0.127f, -0.047f, 0.036f));
    // With no bones to be found the lookup gives null instead of making a point somewhere else.
    CharacterAvatarBoneMapping withoutHands(SceneObject::Create("Bare"), "A", false);
    EXPECT_EQ(withoutHands.GetBone(KorvexBodyBones::RightBall), nullptr);
}

TEST_F(BoneMappingTest, AnOutGameBodyHasNoIdleStateAndNoFieldPosition) {
    const Ref<SceneObject> object = SceneObject::Create("Leader");
    const Ref<OutGameCharaControllerSkelton> controller = object->AddComponent<OutGameCharaControllerSkelton>();
    const Ref<OutGameAvatarSkelton> avatar = object->AddComponent<OutGameAvatarSkelton>();
    controller->ConnectAvatar(avatar);
    EXPECT_EQ(controller->BasePosition(), Vector3::Zero);
    EXPECT_EQ(controller->MyAvatarOutGame(), avatar);
    avatar->ForcePlayIdle();  // plays nothing, and needs no animator
    // The hash of no state is 0, as there is no animator to ask.
    EXPECT_EQ(avatar->FullPathHash(), 0);
}

}  // namespace
}  // namespace Korvex
