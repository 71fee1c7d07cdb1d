/*
 * Covers what avatar loading asks for and how a loaded face blinks. The path tests build a player
 * or queue non-player requests and compare the resulting asset names, so no real assets are
 * needed. The blink test builds a head with several parts and follows the texture offset of one
 * eye's material while the component is switched off and on.
 */
#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "src/avatar/BlinkEyeAvatar.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/loading/AvatarLoadManager.h"
#include "src/match/characters/loading/AvatarNpcLoader.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using AvatarLoadingTest = Testing::TeamTest;

// The uniform number travels in the card's teamId, which is why 99 turns up in the uniform paths
// although the player himself is created for team 1. The hair numbers are narrowed to eight bits
// and have to stay below 256.
std::shared_ptr<PlayerInfo> Player(int frontHair, int backHair, int uniform) {
    const CardPtr card = Testing::MakeCard(1, Baseball::Position::FIRST);
    card->c->frontHair = static_cast<uint8_t>(frontHair);
    card->c->backHair = static_cast<uint8_t>(backHair);
    card->c->teamId = static_cast<Baseball::Team>(uniform);
    auto player = std::make_shared<PlayerInfo>(card, Baseball::Team(1));
    player->IsUseRealUniform = true;
    return player;
}

bool Has(const std::vector<std::string>& paths, std::string_view prefix) {
    return std::ranges::any_of(paths, [prefix](const std::string& path) { return path.starts_with(prefix); });
}

TEST_F(AvatarLoadingTest, APlayersPartsNameOnlyTheHairHeWearsAndTheAtlasOf99OnlyWithTheSharedParts) {
    // Front hair 0 means none, so no such path may appear, while back hair 12 is padded to three
    // digits as 012.
    const auto player = Player(0, 12, 99);
    const std::vector<std::string> common = AvatarLoadManager::PlayerPaths({player}, 1, true);
    const std::vector<std::string> own = AvatarLoadManager::PlayerPaths({player}, 1, false);
    EXPECT_FALSE(Has(common, "Prefabs/AvatarParts/hair/avt_fronthair"));
    EXPECT_TRUE(std::ranges::count(common, "Prefabs/AvatarParts/hair/avt_backhair_00_012.prefab") == 1);
    EXPECT_TRUE(std::ranges::count(common, "Textures/number/chr_num_99.png") == 1);
    EXPECT_FALSE(Has(own, "Textures/number/"));
    EXPECT_TRUE(std::ranges::count(own, "Materials/uni/chr_00_uni_99.mat") == 1);
    EXPECT_TRUE(Has(own, "Cubemap/met/cbmp_met_")) << "every player brings a helmet reflection";
    // The number atlas is the one path that the shared parts add here, so the two lists differ by
    // exactly one entry.
    EXPECT_EQ(common.size(), own.size() + 1);
}

TEST_F(AvatarLoadingTest, NonPlayerRequestsTakeTheirListsRoot) {
    const Ref<SceneObject> object = SceneObject::Create("npc");
    const Ref<AvatarNpcLoader> loader = object->AddComponent<AvatarNpcLoader>();
    // One request can stand for several assets: reporter 3 brings a body and a head, and manager 5
    // brings a uniform material, a body and a costume texture.
    loader->RequestReporterBundle(3);
    loader->RequestAnimatorBundle("Talk");
    loader->RequestManagerBundle(5);
    loader->RequestCharacterAnimatorBundle("Walk");
    AllowError("failed to load");  // no bundles are served here
    loader->LoadAssetBundle(nullptr, false);
    std::vector<std::pair<std::string, std::string>> got;
    for (const AssetLoader::AssetRequest& request : loader->Requests())
        got.emplace_back(request.assetBundleName, request.assetName);
    // The order is part of the check, and it is not the order of the calls. The manager's uniform
    // was requested after Talk, yet it comes first and Talk last.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Avatar/Materials/uni/chr_00_uni_05", "chr_00_uni_05.mat"},
        {"AvatarNpc/Reporter/Prefabs/body/avt_body_rep_03", "avt_body_rep_03.prefab"},
        {"AvatarNpc/Reporter/Prefabs/head/avt_head_rep_01", "avt_head_rep_01.prefab"},
        {"AvatarNpc/Manager/Prefabs/body/avt_body_mng", "avt_body_mng.prefab"},
        {"AvatarNpc/Manager/Textures/cos/tx_cos_mng_05", "tx_cos_mng_05.png"},
        {"AvatarNpc/Animatorcontroller/Talk", "Talk.controller"},
    };
    EXPECT_EQ(got, expected) << "the character animator waits for a batch that asks for it";
    // Passing true lets in the Walk animator held back before. It is appended behind the six
    // earlier requests, which makes seven.
    loader->LoadAssetBundle(nullptr, true);
    ASSERT_EQ(loader->Requests().size(), expected.size() + 1) << "requests are kept across batches";
    EXPECT_EQ(loader->Requests().back().assetBundleName, "Avatar/Animatorcontroller/Walk");
}

/// A body whose head carries a cap, a hair part and two faces, each with an eye.
Ref<SceneObject> Head(std::shared_ptr<Engine::Material>& eyeMaterial) {
    const Ref<SceneObject> body = SceneObject::Create("body");
    Ref<SceneObject> at = body;
    for (const char* name : {"Hips", "Spine", "Spine1", "Spine2", "Neck", "Head", "AttachRoot"})
        at = SceneObject::Create(name, at);
    // Every part has a child with the same name, eye_01, so the right eye can only be told by its
    // parent. The order counts too: a face comes first and another last, with a cap and hair
    // between them.
    for (const char* part : {"face_old", "itm_met", "avt_hair_00_001", "face_new"}) {
        const Ref<SceneObject> eye = SceneObject::Create("eye_01", SceneObject::Create(part, at));
        const auto material = std::make_shared<Engine::Material>();
        eye->AddComponent<Engine::MeshRenderer>()->SetMaterial(material);
        // Hands back the renderer's own material, and only that of the last face, so the offsets
        // read later belong to the eye that should blink.
        if (std::string_view(part) == "face_new")
            eyeMaterial = eye->GetComponent<Engine::MeshRenderer>()->OwnMaterial();
    }
    return body;
}

TEST_F(AvatarLoadingTest, TheLastFacesEyeBlinksAndReopensToTheLastOpenShape) {
    std::shared_ptr<Engine::Material> eye;
    const Ref<SceneObject> body = Head(eye);
    // Added once the whole head exists, because the eye is expected to be found before any frame
    // has run.
    const Ref<BlinkEyeAvatar> blink = body->AddComponent<BlinkEyeAvatar>();
    ASSERT_TRUE(blink->EyeBone());
    EXPECT_EQ(blink->EyeBone()->Parent()->Name(), "face_new");
    blink->ChangeEye(AvatarEyeType::Eyes_Open_Left);
    EXPECT_EQ(eye->MainTextureOffset(), Vector2(0, 0.845f));
    // Stopping at the moment the closed offset appears leaves the eye shut, which the disabling
    // below depends on.
    ASSERT_TRUE(RunUntil([&] { return eye->MainTextureOffset() == Vector2(0.625f, 0); }, 5)) << "it blinks";
    // Disabled while the eyes are closed, the first step after it is enabled again opens them to the left shape.
    blink->SetEnabled(false);
    RunSeconds(5);
    EXPECT_EQ(eye->MainTextureOffset(), Vector2(0.625f, 0)) << "no blinking while disabled";
    blink->SetEnabled(true);
    // No frame runs between enabling and this check, so the reopening step has to happen within
    // SetEnabled itself.
    EXPECT_EQ(eye->MainTextureOffset(), Vector2(0, 0.845f));
}

}  // namespace
}  // namespace Korvex
