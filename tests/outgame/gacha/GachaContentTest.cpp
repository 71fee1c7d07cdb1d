/*
 * Checks that the scenes, prefabs, texts, sounds and pictures which a gacha draw asks for by name
 * can be found in the packed content. There are two routes: the first test loads by path through
 * Resources, while the second loads a list of bundles and then asks AssetBundleManager for what is
 * inside them. The effects from those bundles are made into live copies, searched for their named
 * parts, and their sound nodes are looked up in the sound table. The last test runs the icon
 * coroutine over a list with one id that cannot be fetched, and expects it to reach its end all
 * the same.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/PackedContent.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/reflect/Codec.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/TextureWidget.h"
#include "server/MasterData.h"
#include "src/audio/table/SoundTableData.h"
#include "src/core/text/MessageManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"
#include "src/outgame/gacha/draw/effects/GachaEffectSound.h"
#include "src/outgame/gacha/draw/effects/UIGachaEffect.h"
#include "src/outgame/gacha/draw/ui/UIGachaMain.h"
#include "src/outgame/gacha/draw/ui/UIGachaResultOnce.h"
#include "src/outgame/gacha/draw/ui/UIGachaResultSet.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

// The bundle that holds the effect templates. It has to be loaded before Effect is called, and the
// digit templates given to the manager further down name it too.
constexpr const char* kEffects = "Effects/ef-Gacha";

/// Everything that the gacha scene loads by name is in the packed content: since none of those loads has a way to
/// fail gracefully, a missing name would stall or blank a draw.
class GachaContentTest : public Testing::EngineTest {
protected:
    // Gets a template from the effects bundle and returns a live copy, or null if the template is
    // missing. A method that returns a value cannot use ASSERT, so the failure is only recorded
    // here and the caller has to assert on the result before using it.
    Ref<SceneObject> Effect(const char* name) {
        const Ref<SceneObject> source = AssetBundleManager::I()->Get<SceneObject>(kEffects, name);
        EXPECT_TRUE(source) << name;
        return source ? Engine::Instantiate(source) : nullptr;
    }

    // Looks for a part at an exact path of names joined by slashes, counted from the root but
    // without the root's own name. A null root counts as a failure and is printed as "none", so a
    // caller may pass on a lookup that found nothing.
    static void ExpectPath(const Ref<SceneObject>& root, const std::string& path) {
        EXPECT_TRUE(root && root->Find(path)) << (root ? root->Name() : std::string("none")) << " lacks " << path;
    }

    // Looks for a part by its bare name below the root, for parts whose depth does not matter. Use
    // ExpectPath where the exact place in the tree has to hold as well.
    static void ExpectBelow(const Ref<SceneObject>& root, const std::string& name) {
        EXPECT_TRUE(root && root->FindDescendant(name))
            << (root ? root->Name() : std::string("none")) << " lacks " << name;
    }

    /// A live copy's root animator knows the bool "skip".
    static void ExpectSkip(const Ref<SceneObject>& root) {
        // The asserts below leave this helper only, not the test that called it, so the later
        // checks of the test still run when an animator is missing.
        const Ref<Engine::Animator> animator = root ? root->GetComponent<Engine::Animator>() : nullptr;
        ASSERT_TRUE(animator);
        ASSERT_TRUE(animator->Controller());
        // The value is written and then read back, because the read is what shows that the
        // controller has the parameter.
        animator->SetBool("skip", true);
        EXPECT_TRUE(animator->GetBool("skip"));
    }
};

TEST_F(GachaContentTest, TheSceneTheTemplatesThePosesAndTheTextsAreBuiltIn) {
    EXPECT_TRUE(Engine::Resources::Load<SceneObject>("Scenes/Gacha"));
    // The loop uses EXPECT and prints the name, so one run lists all the missing templates instead
    // of stopping at the first.
    for (const char* name :
         {"UIGachaMain", "UIGachaMain3D", "UIGachaMainInfo", "UIGachaMainInfoDummy", "UIGachaOnceRareIcon",
          "UIGachaMainBg", "UIGachaMain3DBg", "UIGachaResultOnce", "UIGachaResultSet", "UIGachaResultChara",
          "UIGachaResultSetDetail", "UIGachaEffectName1", "UIGachaEffectName2", "UIDialog", "UICharaCard",
          "UICharaDetail", "UIGlobalFooter", "UIUserStatusHeader", "UIWebViewDialog"}) {
        EXPECT_TRUE(Engine::Resources::Load<SceneObject>(std::string("Prefabs/UI/") + name)) << name;
    }
    // These ask for the component type instead of the plain object: a template that exists but has
    // lost its script passes the loop above and fails here.
    EXPECT_TRUE(Engine::Resources::Load<UIGachaMain>("Prefabs/UI/UIGachaMain"));
    EXPECT_TRUE(Engine::Resources::Load<UIGachaMain3D>("Prefabs/UI/UIGachaMain3D"));
    EXPECT_TRUE(Engine::Resources::Load<UIGachaMainInfo>("Prefabs/UI/UIGachaMainInfo"));
    EXPECT_TRUE(Engine::Resources::Load<UIGachaResultOnce>("Prefabs/UI/UIGachaResultOnce"));
    EXPECT_TRUE(Engine::Resources::Load<UIGachaResultSet>("Prefabs/UI/UIGachaResultSet"));
    EXPECT_TRUE(Engine::Resources::Load<UIGachaResultChara>("Prefabs/UI/UIGachaResultChara"));
    EXPECT_TRUE(Engine::Resources::Load<UIGachaResultSetDetail>("Prefabs/UI/UIGachaResultSetDetail"));
    const Ref<SceneObject> background = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIGachaMain3DBg");
    ASSERT_TRUE(background);
    EXPECT_GT(background->ChildCount(), 0) << "the stadium stands under the first child";
    for (const char* pose : {"GachaEventBatter", "GachaEventPitcher", "GachaEventCatcher", "GachaEventBatter_L",
                             "GachaEventPitcher_L", "GachaEventCatcher_L"}) {
        EXPECT_TRUE(Engine::Resources::Load<Engine::AnimatorController>(std::string("Animations/") + pose)) << pose;
    }
    // The rank icons of the result card, by every rank's name.
    const auto hud = Engine::Resources::Load<Engine::SpriteAtlas>("Prefabs/UI/UIHudAtlas");
    ASSERT_TRUE(hud);
    // Goes through the enum itself, so a rank added later is checked without a change here. Rank
    // SS, for example, needs the sprite "common_icon_capability_SS".
    for (const Baseball::Rank rank : Engine::EnumValues<Baseball::Rank>()) {
        EXPECT_TRUE(hud->Find(UIGachaResultOnce::RankSprite(rank))) << UIGachaResultOnce::RankSprite(rank);
    }
    // The texts looked up by a key built at run time.
    const Ref<SceneObject> texts = Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
    ASSERT_TRUE(texts && MessageManager::I());
    // Reads the master tables out of the same packed content, so the keys below are built from the
    // real cards and items and not from a list kept in the test.
    const Server::MasterData master(Engine::PackedContent::Directory());
    for (const char* key : {"GACHA_TEXT_ONCE_DIA_NUM_NORMAL", "GACHA_TEXT_ONCE_DIA_NUM_TUTORIAL", "RECODE_NONE"}) {
        EXPECT_TRUE(MessageManager::I()->HasMessage(key)) << key;
    }
    for (const MasterCatalog::CardRow& row : master.Tables().cards) {
        // Only player cards have a position that is shown as text; the other categories are passed
        // over.
        if (row.chara.category != CharaModel::CharaCategory::PLAYER) continue;
        // The key is built from the number of the position: a catcher, number 2, gives
        // "POSITION_2".
        const std::string key = UIGachaResultOnce::PositionKey(static_cast<int>(row.chara.mainPosition));
        EXPECT_TRUE(MessageManager::I()->HasMessage(key)) << key << " of " << row.chara.name;
    }
    for (const ItemModel& item : master.Tables().items) {
        // Only the items 101 to 103 are checked for a comment text, item 101 under the key
        // "GACHA_TEXT_ITEM_COMMENT_101". An item outside that range is not expected to have one by
        // this test.
        if (item.id < 101 || item.id > 103) continue;
        const std::string key = Engine::Format("GACHA_TEXT_ITEM_COMMENT_{0}", item.id);
        EXPECT_TRUE(MessageManager::I()->HasMessage(key)) << key;
    }
}

TEST_F(GachaContentTest, TheBundlesTheEffectsTheirNamedPartsTheSoundsAndThePicturesArePacked) {
    Testing::PackedBundles packed;
    std::vector<std::string> bundles = {"Audio/Gacha", "Audio/Common", "Audio/OutGame1", "Effects/ef-Order", kEffects};
    // The numbers start at 1 and are padded to two digits: 3 gives
    // "Avatar/Textures/number/chr_num_03" and "Common/Logos/03/primary256".
    for (int i = 1; i <= 12; ++i) {
        bundles.push_back(Engine::Format("Avatar/Textures/number/chr_num_{0:D2}", i));
        bundles.push_back(Engine::Format("Common/Logos/{0:D2}/primary256", i));
    }
    for (const char* cubemap : {"mat", "metal", "clear_in", "clear_out"}) {
        bundles.push_back(std::string("Avatar/Cubemap/met/cbmp_met_") + cubemap);
    }
    // Fatal on failure, because everything that follows takes its assets out of these bundles and
    // would only repeat the same error.
    ASSERT_TRUE(packed.Load(bundles));
    // The bundle's name changes with the club, but the texture inside has the same name in each of
    // the twelve.
    for (int i = 1; i <= 12; ++i) {
        EXPECT_TRUE(AssetBundleManager::I()->Get<Engine::Texture>(Engine::Format("Common/Logos/{0:D2}/primary256", i),
                                                                  "Primary_Logo_256"))
            << "logo " << i;
    }

    const Ref<SceneObject> stadium = Effect("gacha_stadium_set");
    ASSERT_TRUE(stadium);
    ExpectPath(stadium, "gacha_stadium");
    ExpectPath(stadium, "gacha_stadium/gacha_stadium/ga_lights/ga_lights_base/white");
    // Inactive children are searched too, so the animator may sit on a part that is switched off
    // in the template.
    EXPECT_TRUE(stadium->GetComponentInChildren<Engine::Animator>(Inactive::Include));

    for (int d = 0; d <= 9; ++d) {
        const std::string id = std::to_string(d);
        const Ref<SceneObject> digit = Effect(("ga_num_" + id).c_str());
        ASSERT_TRUE(digit);
        // The digit's parts carry its number in their names, as "ga_num_7_frame" does for 7. The
        // frame needs a renderer because its width decides how far apart the digits of a number
        // stand.
        const Ref<SceneObject> frame = digit->Find("ga_num_" + id + "_frame");
        EXPECT_TRUE(frame && frame->GetComponent<Engine::MeshRenderer>()) << "the frame that is measured";
        const Ref<SceneObject> glow = digit->Find("ga_num_" + id + "_glow_set");
        EXPECT_TRUE(glow && glow->GetComponent<Engine::Animator>());
    }

    // The digits in a row: a one-digit number on two anchors stands alone at the middle, two stand just apart.
    const Ref<GachaManager> manager = SceneObject::Create("Gacha")->AddComponent<GachaManager>();
    // Each entry ties a type name to a bundle and an asset: "GachaNumber_7" leads to "ga_num_7" in
    // the effects bundle.
    Engine::Value templates = Engine::Value::Array({});
    for (int d = 0; d <= 9; ++d) {
        Engine::Value entry = Engine::Value::Map();
        entry.Set("m_Type", Engine::Value(Engine::Format("GachaNumber_{0}", d)));
        entry.Set("m_assetBundleName", Engine::Value(kEffects));
        entry.Set("m_assetName", Engine::Value(Engine::Format("ga_num_{0}", d)));
        templates.Push(entry);
    }
    Engine::Value fields = Engine::Value::Map();
    fields.Set("m_effectTemplates", templates);
    Engine::ReadContext reading(Engine::Style::Content);
    // The table is put into the manager through its reflected fields, in the same shape as stored
    // content, so the test needs no setter for it. The field names above must match the reflected
    // ones.
    Engine::Detail::InstanceOf(*manager).Read(fields, reading);
    // The reader counts its failures, so a wrong type or name in the table is caught here and not
    // later as a digit that does not appear.
    ASSERT_EQ(reading.FailureCount(), 0);
    const Ref<SceneObject> row = SceneObject::Create("ga_num_locator_2keta");
    const std::vector<Ref<SceneObject>> anchors = {SceneObject::Create("locator01", row),
                                                   SceneObject::Create("locator02", row)};
    // Filled by GachaSetNumber with the copies it makes, and handed in again for the second
    // number, so the second call starts from the state that the first one left.
    std::vector<Ref<SceneObject>> digits;
    GachaSetNumber("7", anchors, 1, digits, true, 0.3f);
    EXPECT_TRUE(anchors[0]->ActiveSelf());
    // The anchor without a digit is switched off. The call with "19" must switch it on again,
    // which is why both calls share the same anchors.
    EXPECT_FALSE(anchors[1]->ActiveSelf());
    EXPECT_NEAR(anchors[0]->LocalPosition().x, 0, 1e-4f);
    ASSERT_TRUE(digits[0]);
    EXPECT_TRUE(digits[0]->Find("ga_num_7_frame"));
    GachaSetNumber("19", anchors, 1, digits, false, 0.3f);
    EXPECT_TRUE(anchors[1]->ActiveSelf());
    // Each digit's frame is 10 wide, and the gap 0.3.
    EXPECT_NEAR(anchors[0]->LocalPosition().x, -5.15f, 1e-3f);
    EXPECT_NEAR(anchors[1]->LocalPosition().x, 5.15f, 1e-3f);

    const Ref<SceneObject> once = Effect("ef-gacha-once");
    ASSERT_TRUE(once);
    ExpectSkip(once);
    // Sounds are kept in numbered nodes from 2 to 4, once under the ball's stage and once under
    // the reveal card. These six nodes are part of the sum that the sound count is held against
    // below.
    for (const char* path :
         {"ef-24004", "ef-24005", "ef-24005/ga_camera_02_shake/ga_camera_02", "ef-24005/avt_body_common_new",
          "ef-24005/ga_num_locator_2keta/locator01", "ef-24005/ga_num_locator_2keta/locator02", "ef-24005/sound/2",
          "ef-24005/sound/3", "ef-24005/sound/4", "ef-24100", "ef-24100/sound/2", "ef-24100/sound/3",
          "ef-24100/sound/4"}) {
        ExpectPath(once, path);
    }
    EXPECT_TRUE(once->Find("ef-24005/ga_camera_02_shake/ga_camera_02")->GetComponent<Engine::Animator>());
    // Each rarity has its own explosion and its own ball, told apart by the end of the name alone.
    for (const char* rarity : {"rare", "hrare", "srare"}) {
        ExpectPath(once, std::string("ef-24005/explosion_") + rarity);
        ExpectPath(once, std::string("ef-24005/ga_camera_02_shake/ga_camera_02/gacha_ball_root_") + rarity);
    }

    const Ref<SceneObject> eleven = Effect("ef-gacha-eleven");
    ASSERT_TRUE(eleven);
    ExpectSkip(eleven);
    // The balls, explosions and bodies are numbered from 000 to 010, but the sound groups from 1
    // to 11. Ball 010 therefore belongs to "sound/11", hence the i + 1 below. In the ball's path
    // only the number after "root_" changes.
    for (int i = 0; i < 11; ++i) {
        const std::string ball =
            Engine::Format("ef-24004_elevengacha/ga_first_ball_000_root_{0:D3}/ga_first_ball_000_rot/", i);
        for (const char* rarity : {"rare", "hrare", "srare"}) {
            ExpectPath(eleven, ball + "gacha_ball_000_" + rarity);
            ExpectPath(eleven, Engine::Format("ef-24005_elevengacha/explosion_{0:D3}/explosion_", i) + rarity);
        }
        ExpectPath(eleven, Engine::Format("ef-24005_elevengacha/avt_body_common_new_{0:D3}", i));
        for (const char* sound : {"2", "3", "4"}) {
            ExpectPath(eleven, Engine::Format("ef-24005_elevengacha/sound/{0}/", i + 1) + sound);
        }
    }

    // Both reveal cards hold the same parts.
    for (const auto& [root, stage] : {std::pair{once, "ef-24100"}, std::pair{eleven, "ef-24100_elevengacha"}}) {
        const Ref<SceneObject> card = root->Find(stage);
        ASSERT_TRUE(card) << stage;
        // These parts are searched at any depth, since the two cards need not nest them alike.
        for (const char* name :
             {"ga_num_locator_2keta", "avt_body_common_new", "Name", "gacha_get_rare", "gacha_get_hrare",
              "gacha_get_srare", "gacha_get_bg_rare", "gacha_get_bg_hrare", "gacha_get_bg_srare",
              "gacha_get_spgear_rare", "gacha_get_spgear_hrare", "gacha_get_spgear_srare"}) {
            ExpectBelow(card, name);
        }
        for (const char* picture : {"gacha_get_player", "gacha_get_player_sub"}) {
            const Ref<SceneObject> sprite = card->FindDescendant(picture);
            EXPECT_TRUE(sprite && sprite->GetComponent<Engine::SpriteRenderer>()) << picture;
        }
        const Ref<SceneObject> names = card->FindDescendant("Name");
        // The two name slots have to be direct children of "Name". If "Name" itself is missing,
        // ExpectPath reports that instead of failing on null.
        ExpectPath(names, "Name1");
        ExpectPath(names, "Name2");
        const Ref<SceneObject> logo = card->FindDescendant("Logo");
        EXPECT_TRUE(logo && logo->Find("Texture") && logo->Find("Texture")->GetComponent<Engine::TextureWidget>());
        ExpectPath(card, "sound/2");
        EXPECT_EQ(card->FindDescendant("ga_num_locator_2keta")->Find("locator01") != nullptr, true);
    }

    // Every sound node plays a sound that the sound table knows.
    const auto table = Engine::Resources::Load<SoundTableData>("Audio/Setting/SoundTableData");
    ASSERT_TRUE(table);
    // The table is loaded as an asset and has to be initialized before the ids are looked up in
    // it.
    table->Initialize();
    int sounds = 0;
    for (const Ref<SceneObject>& root : {once, eleven}) {
        // Sound nodes that are switched off are counted as well; without them the count below
        // could fall short although the nodes are there.
        for (const Ref<GachaEffectSound>& sound : root->GetComponentsInChildren<GachaEffectSound>(Inactive::Include)) {
            ++sounds;
            EXPECT_NE(sound->Sound(), SoundId::Gacha::None) << sound->Object().Path();
            EXPECT_TRUE(table->GetSoundFileId(static_cast<int>(sound->Sound()))) << sound->Object().Path();
        }
    }
    // Three for the single ball, three for its card, 11 x 3 = 33 for the eleven balls and three
    // for their card, 42 in all. Without this lower bound the loop would also pass when it found
    // no sound node.
    EXPECT_GE(sounds, 3 + 3 + 33 + 3);

    // The players' pictures that the effects, the result cards and the set's icons load, for every card that a
    // draw can give.
    const Server::MasterData master(Engine::PackedContent::Directory());
    // The paths are gathered first and loaded in one go; the second walk over the same cards then
    // looks into the loaded bundles.
    std::vector<std::string> pictures;
    for (const MasterCatalog::CardRow& row : master.Tables().cards) {
        if (row.chara.category != CharaModel::CharaCategory::PLAYER) continue;
        pictures.push_back(row.chara.ImagePath());
        pictures.push_back(row.chara.SmallThumbnailPath());
    }
    // With no player cards both loops would check nothing and the test would pass, so an empty
    // list is a failure.
    ASSERT_FALSE(pictures.empty());
    ASSERT_TRUE(packed.Load(pictures));
    for (const MasterCatalog::CardRow& row : master.Tables().cards) {
        if (row.chara.category != CharaModel::CharaCategory::PLAYER) continue;
        // The path names the bundle and the image name the texture in it. Both come from the
        // card's own methods, so a change in how they build names is checked as well.
        EXPECT_TRUE(AssetBundleManager::I()->Get<Engine::Texture>(row.chara.ImagePath(), row.chara.ImageName()))
            << row.chara.ImagePath();
        EXPECT_TRUE(AssetBundleManager::I()->Get<Engine::Texture>(row.chara.SmallThumbnailPath(),
                                                                  row.chara.SmallThumbnailName()))
            << row.chara.SmallThumbnailPath();
    }
}

TEST_F(GachaContentTest, TheSetsIconsArriveOneAfterAnotherAndAMissingOneDoesNotStopTheRest) {
    Testing::PackedBundles packed;
    // No icon bundle is asked for in advance, so the coroutine has to fetch each one itself.
    ASSERT_TRUE(packed.Load({}));
    const Ref<GachaUIManager> ui = SceneObject::Create("GachaUI")->AddComponent<GachaUIManager>();
    // Both the character and the parameter record are filled in, even if empty, so that the
    // player's card has no null part.
    const auto player = [](uint64_t id) {
        auto card = std::make_shared<UserCharaDataModel>();
        card->c = std::make_shared<CharaModel>();
        card->c->id = id;
        card->p = std::make_shared<UserCharaParamModel>();
        return std::make_shared<PlayerInfo>(card);
    };
    // The download fails, and is tried once more.
    ExpectError("charatextures__small__99999");
    ExpectError("charatextures__small__99999");
    // The missing id stands in the middle: with 99999 last, a coroutine that gave up on the
    // failure could not be told from one that went on.
    const RoutineHandle icons = ui->StartRoutine(ui->loadCharaIcon({player(10001), player(99999), player(10002)}));
    // The frames are limited so that a coroutine which never ends fails the check below instead of
    // hanging the test run.
    for (int frame = 0; frame < 900 && icons.IsRunning(); ++frame) RunFrames(1);
    EXPECT_FALSE(icons.IsRunning()) << "the icon after the missing one was asked for too";
}

}  // namespace
}  // namespace Korvex
