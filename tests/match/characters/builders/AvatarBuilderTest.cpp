/*
 * Builds small avatar bodies from named scene nodes and runs the builder's steps over them:
 * showing hands and shins, assigning skin and uniform materials, parsing hair colours, attaching
 * avatars, scaling by height and adding shadows. Node and Body lay out the tree that the bone
 * mapping is made from, so their paths have to match the ones the builder works with. The tests
 * then read renderers, active flags and scales back from that tree. The shadow test makes a tree
 * of its own, because it needs skinned meshes and no mapping.
 */
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "src/avatar/CharacterAvatarBoneMapping.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/builders/AvatarBuilder.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using AvatarBuilderTest = ::Testing::EngineTest;

// The name matters more than the look here: the tests tell materials apart by it, and it is what
// marks a uniform material.
std::shared_ptr<Engine::Material> Named(const std::string& name) {
    auto material = std::make_shared<Engine::Material>();
    material->SetName(name);
    return material;
}

// Walks the path one segment at a time and creates a node only where none is found. Paths with a
// common start, such as body/typeA/bodyA and body/typeA/Shin_NormalA, therefore share their
// parents instead of growing twin branches that a later lookup could confuse.
Ref<SceneObject> Node(const Ref<SceneObject>& root, const std::string& path) {
    Ref<SceneObject> at = root;
    size_t start = 0;
    while (start <= path.size()) {
        // Without another slash, find returns npos and min cuts it to the path's length. For "a/b"
        // the segments end at 1 and 3, then start becomes 4, which is past the length of 3 and
        // ends the loop.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        const Ref<SceneObject> next = at->Find(name);
        at = next ? next : SceneObject::Create(name, at);
        start = end + 1;
    }
    return at;
}

/// Type A's body with two skin materials around the uniform slot, shins and the twelve hand meshes.
Ref<SceneObject> Body() {
    const Ref<SceneObject> root = SceneObject::Create("avt_body");
    Node(root, std::string(AvatarBonePath::Head));
    // The slot order matters: the missing uniform test expects slot 1 to change while slots 0 and
    // 2 keep their materials.
    Node(root, "body/typeA/bodyA")
        ->AddComponent<Engine::MeshRenderer>()
        ->SetMaterials({Named("skin"), Named("mat_uni_a"), Named("mat_uni_b")});
    for (const char* shin : {"body/typeA/Shin_NormalA", "body/typeA/Shin_SocksA"})
        Node(root, shin)->AddComponent<Engine::MeshRenderer>()->SetMaterial(Named("old"));
    // Each hand mesh gets a renderer and a material, because the skin test reads the pitching
    // hand's and the glove's material back.
    for (std::string_view path :
         {AvatarBonePath::RightOpenHand, AvatarBonePath::LeftOpenHand, AvatarBonePath::BattingGloveOpenR,
          AvatarBonePath::BattingGloveOpenL, AvatarBonePath::BattingGloveHoldR, AvatarBonePath::BattingGloveHoldL,
          AvatarBonePath::BattingGloveBuntR, AvatarBonePath::BattingGloveBuntL, AvatarBonePath::RightPitchingHand,
          AvatarBonePath::LeftPitchingHand, AvatarBonePath::RightHoldHand, AvatarBonePath::LeftHoldHand})
        Node(root, std::string(path))->AddComponent<Engine::MeshRenderer>()->SetMaterial(Named("hand"));
    return root;
}

TEST_F(AvatarBuilderTest, HandsShinsAndSkinFollowTheBoneSlots) {
    const Ref<SceneObject> root = Body();
    const CharacterAvatarBoneMapping map(root, "A", false);
    // The left hand's type comes before the right's. Hide therefore switches off the left meshes,
    // and Gloves_Bunt leaves the right bunt glove on while the right open hand goes off.
    AvatarUtil::ChangeHand(&map, AvatarHandType::Hide, AvatarHandType::Gloves_Bunt);
    for (std::string_view path : {AvatarBonePath::LeftOpenHand, AvatarBonePath::BattingGloveBuntL,
                                  AvatarBonePath::LeftHoldHand, AvatarBonePath::RightOpenHand})
        EXPECT_FALSE(root->Find(path)->ActiveSelf()) << path;
    EXPECT_TRUE(root->Find(AvatarBonePath::BattingGloveBuntR)->ActiveSelf());

    AvatarBuilder builder;
    builder.ChangeShin(&map, AvatarShinType::Socks);
    EXPECT_FALSE(root->Find("body/typeA/Shin_NormalA")->ActiveSelf());
    EXPECT_TRUE(root->Find("body/typeA/Shin_SocksA")->ActiveSelf());

    // The face texture goes on every body material but the uniform's, and on the bare hands.
    const auto face = Named("face");
    face->SetMainTexture(std::make_shared<Engine::Texture>(4, 4));
    const auto body = root->Find("body/typeA/bodyA")->GetComponent<Engine::MeshRenderer>();
    // Replaces the fixture's three slots with one skin and one uniform material, the latter
    // carrying a uniform's name, so that the next call has one slot to repaint and one to leave
    // alone.
    body->SetMaterials({Named("skin"), Named("chr_00_uni_03")});
    AvatarUtil::ChangeBodySkinMaterial(map, face);
    EXPECT_EQ(body->SharedMaterials()[0]->MainTexture(), face->MainTexture());
    EXPECT_NE(body->SharedMaterials()[1]->MainTexture(), face->MainTexture());
    const auto pitching = root->Find(AvatarBonePath::LeftPitchingHand)->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(pitching->SharedMaterial()->MainTexture(), face->MainTexture());
    // A batting glove is a hand mesh too, but it covers the skin, so it has to keep its own
    // texture.
    const auto glove = root->Find(AvatarBonePath::BattingGloveOpenL)->GetComponent<Engine::MeshRenderer>();
    EXPECT_NE(glove->SharedMaterial()->MainTexture(), face->MainTexture());

    // The null map must end in a logged error, not in a crash, and the error is announced before
    // the call that logs it.
    ExpectError("boneMap is null.");
    AvatarUtil::ChangeHand(nullptr, AvatarHandType::Pitching, AvatarHandType::Pitching);
}

TEST_F(AvatarBuilderTest, AMissingUniformLeavesOnlyTheFirstUniformSlotAndTheShinsWithoutMaterial) {
    const Ref<SceneObject> root = Body();
    const CharacterAvatarBoneMapping map(root, "A", false);
    SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
    PlayerInfo player(Korvex::Testing::MakeCard(7, Baseball::Position::SECOND));
    // The test supplies no material for uniform 3. The builder writes the empty result into slot 1
    // and the shins instead of keeping what was there, so a stale uniform cannot stay visible.
    AvatarBuilder().ChangeUniform(map, 3, player, HomeAway::AWAY);
    const auto& materials = root->Find("body/typeA/bodyA")->GetComponent<Engine::MeshRenderer>()->SharedMaterials();
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[0]->Name(), "skin");
    EXPECT_EQ(materials[1], nullptr);
    EXPECT_EQ(materials[2]->Name(), "mat_uni_b");
    EXPECT_EQ(root->Find("body/typeA/Shin_SocksA")->GetComponent<Engine::MeshRenderer>()->SharedMaterial(), nullptr);
    EXPECT_EQ(AvatarBuilder::SideSuffix(HomeAway::AWAY), "_visitor");
    EXPECT_EQ(AvatarBuilder::SideSuffix(HomeAway::Neither), "");
}

TEST_F(AvatarBuilderTest, HairColoursParseOnlyFromSixDigits) {
    using KorvexTool::ModelEditUtil;
    EXPECT_EQ(ModelEditUtil::ConvertHexHairColorString(0x12AB34), "#12AB34");
    // A value above 0xFFFFFF is not cut to six digits. It comes out with seven, and the parser
    // refuses that same string below.
    EXPECT_EQ(ModelEditUtil::ConvertHexHairColorString(0x1000000), "#1000000");
    Color color = Color::Red;
    EXPECT_TRUE(ModelEditUtil::TryParseHtmlStringToColor("#12AB34", color));
    EXPECT_NEAR(color.g, 0xAB / 255.0f, 1e-6f);
    // Set back to red so that the last check proves a refused string leaves the caller's colour
    // untouched. The first string fails on its length, the second on the letter G, which is no hex
    // digit.
    color = Color::Red;
    EXPECT_FALSE(ModelEditUtil::TryParseHtmlStringToColor("#1000000", color));
    EXPECT_FALSE(ModelEditUtil::TryParseHtmlStringToColor("#12AG34", color));
    EXPECT_EQ(color, Color::Red);
}

TEST_F(AvatarBuilderTest, TheCategoryPicksTheAvatarComponentAndTheHeightScalesTheBody) {
    const Ref<SceneObject> root = Body();
    const Ref<GameCharacterAvatar> avatar = AvatarBuilder().AttachAvatar(AvatarCategory::Batter, root);
    EXPECT_TRUE(avatar && root->GetComponent<BatterAvatarSkelton>());
    // The audience avatar attaches to a bare node, without the bones that Body provides.
    EXPECT_TRUE(AvatarBuilder().AttachAvatar(AvatarCategory::Audience, SceneObject::Create("fan")));

    SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
    CardPtr card = Korvex::Testing::MakeCard(7, Baseball::Position::SECOND);
    // The expected scale of 1.1 equals 198 / 180. The head gets the inverse, 1 / 1.1, so the two
    // cancel out and a tall player's head keeps its size.
    card->c->height = 198;
    PlayerInfo player(card);
    AvatarBuilder::ApplyHeightScale(*root, player);
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(root->Find(AvatarBonePath::Head)->LocalScale().x, 1 / 1.1f);
    EXPECT_EQ(player.Height(), 198);
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

TEST_F(AvatarBuilderTest, EverySkinnedMeshOfANonPlayerGetsAFlatWideShadowBesideIt) {
    const Ref<SceneObject> body = SceneObject::Create("avt_body_rep_01");
    // The extra "mesh" node shows where the shadow goes: beside the skinned mesh under its direct
    // parent, not under the body's root.
    const Ref<SceneObject> torso = SceneObject::Create("torso", SceneObject::Create("mesh", body));
    const Ref<Engine::SkinnedMeshRenderer> mesh = torso->AddComponent<Engine::SkinnedMeshRenderer>();
    mesh->SetMaterials({Named("mt_cos"), Named("mt_skin")});
    // Bounds takes a centre and a full size, so a height of 1.8 means a half-height of 0.9. The
    // shadow uses that 0.9 as its full height, which gives the extent of 0.45 below, and its width
    // of 2 gives the extent of 1.
    mesh->SetLocalBounds(Bounds({0, 0.9f, 0}, {0.6f, 1.8f, 0.4f}));
    AvatarBuilder::GenerateMeshShadow(body);
    const Ref<SceneObject> shadow = torso->Parent()->Find("shadow_body");
    ASSERT_TRUE(shadow);
    EXPECT_TRUE(shadow->GetComponent<PlaneProjectionShadow>());
    const Ref<Engine::SkinnedMeshRenderer> copy = shadow->GetComponent<Engine::SkinnedMeshRenderer>();
    EXPECT_EQ(copy->SharedMaterials().size(), 2u);
    EXPECT_EQ(copy->LocalBounds().center, Vector3(0, 0.9f, 0));
    EXPECT_EQ(copy->LocalBounds().extents, Vector3(1, 0.45f, 1)) << "size 2 across, the old half-height up";
    // The copy is itself a skinned mesh under the same body, so it must not receive a shadow in
    // turn. The count is the original plus one copy.
    EXPECT_EQ(body->GetComponentsInChildren<Engine::SkinnedMeshRenderer>().size(), 2u) << "one shadow, not two";
}

}  // namespace
}  // namespace Korvex
