#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/PackedContent.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteAtlas.h"
#include "server/MasterData.h"
#include "src/audio/SoundId.h"
#include "src/audio/table/SoundTableData.h"
#include "src/core/text/MessageManager.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/outgame/gacha/UICardPackNegotiation.h"
#include "src/outgame/gacha/UICardPackPresentAccept.h"
#include "src/outgame/gacha/UICardPackSpGet.h"
#include "src/outgame/gacha/packs/UICardPackItem.h"
#include "src/outgame/gacha/packs/UICardPackNegotiationItem.h"
#include "src/outgame/gacha/packs/UICardPackScoutAddDialog.h"
#include "src/outgame/gacha/packs/UICardPackScoutDetail.h"
#include "src/outgame/gacha/packs/UICardPackScoutMan.h"
#include "src/outgame/gacha/packs/UIPackImmediateConfirm.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WidgetBoxes.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

/// Everything that the scouting screen, the scout-point board and their parts load by name is in the packed content:
/// none of those loads has a way to fail gracefully, so a missing name would stall a board or blank a slot.
using ScoutContentTest = Testing::EngineTest;

template <class T>
void ExpectTemplate(const char* name) {
    EXPECT_TRUE(Engine::Resources::Load<T>(std::string("Prefabs/UI/") + name)) << name;
}

void ExpectPaths(const Ref<SceneObject>& root, const std::vector<std::string>& paths) {
    ASSERT_TRUE(root);
    for (const std::string& path : paths) EXPECT_TRUE(root->Find(path)) << root->Name() << " lacks " << path;
}

TEST_F(ScoutContentTest, TheTemplatesTheirSlotsAndPoolAndThePicturesAndTextsAreBuiltIn) {
    ExpectTemplate<UICardPackItem>(UICardPackItem::kTemplate);
    ExpectTemplate<UICardPackScoutMan>(UICardPackScoutMan::kTemplate);
    ExpectTemplate<UICardPackSpGet>("UICardPackSpGet");
    ExpectTemplate<UICardPackNegotiation>(UICardPackNegotiation::kTemplate);
    ExpectTemplate<UICardPackNegotiationItem>(UICardPackNegotiationItem::kTemplate);
    ExpectTemplate<UICardPackDropInfo>("UICardPackDropInfo");
    ExpectTemplate<UICardPackScoutAddDialog>(UICardPackScoutAddDialog::kTemplate);
    ExpectTemplate<UICardPackAddPackDialog>(UICardPackAddPackDialog::kTemplate);
    ExpectTemplate<UICardPackScoutDetail>(UICardPackScoutDetail::kTemplate);
    ExpectTemplate<UICardPackScoutDetailItem>(UICardPackScoutDetail::kItemTemplate);
    ExpectTemplate<UICardPackSetConfirmDialog>(UICardPackSetConfirmDialog::kTemplate);
    ExpectTemplate<UICardPackUseDiamondConfirmDialog>("UICardPackUseDiamondConfirmDialog");
    ExpectTemplate<UICardPackPresentAccept>(UICardPackPresentAccept::kTemplate);
    for (const char* name : {"UICardPackGet", "UIDialog", "UICharaCard", "UICharaDetail", "UIWebViewDialog"}) {
        ExpectTemplate<SceneObject>(name);
    }

    // The board's rows of 3, 4 and 5 slots, each with its gauge, item place and add-scout button, and the pool's five
    // arrangements, arrangement g with g + 1 places.
    const Ref<SceneObject> board = Engine::Resources::Load<SceneObject>(UICardPackSpGet::kTemplate);
    std::vector<std::string> paths;
    for (const auto& [row, slots] :
         {std::pair{"Window/Normal/Slots/", 3}, std::pair{"Window/Max/Four/", 4}, std::pair{"Window/Max/Five/", 5}}) {
        for (int i = 0; i < slots; ++i) {
            for (const char* part : {"/Item", "/Set/Slider", "/Set/Current", "/Set/Target", "/AddScout"}) {
                paths.push_back(Format("{0}Slot{1}{2}", row, i, part));
            }
        }
    }
    for (int g = 0; g < UICardPackSpGet::kScoutGroups; ++g) {
        for (int k = 0; k <= g; ++k) paths.push_back(Format("Window/Pool/Group{0}/Place{1}", g, k));
    }
    ExpectPaths(board, paths);
    EXPECT_FALSE(board->Find("Window/Pool/Group0/Place1"));
    // The scouting screen has a place for every slot up to five and the one that offers a sixth.
    std::vector<std::string> places;
    for (int i = 0; i < 6; ++i) {
        places.push_back(Format("Body/Main/Slots/Scroll/Place{0}/Empty", i));
        places.push_back(Format("Body/Main/Slots/Scroll/Place{0}/Arrow", i));
    }
    ExpectPaths(Engine::Resources::Load<SceneObject>(std::string("Prefabs/UI/") + UICardPackNegotiation::kTemplate),
                places);

    // The sprites that the code names.
    const auto atlas = Engine::Resources::Load<Engine::SpriteAtlas>("Prefabs/UI/UIScoutAtlas");
    ASSERT_TRUE(atlas);
    for (const char* sprite : {"cardpack_scout_scoutmanCard", "cardpack_scout_scoutmanCard_02",
                               "outgame_scout_autoBG_b", "outgame_scout_autoBG_b_orange", "outgame_scout_autoBG_blank",
                               UICardPackItem::DENKOU_DEFAULT, UICardPackItem::DENKOU_DEFAULT_LIMIT,
                               "outgame_scout_auto_txt_mugenscoutman", "outgame_scout_auto_txt_genteiscoutman",
                               "outgame_scout_auto_icon_mugenscoutman", "outgame_scout_auto_icon_genteiscoutman"}) {
        EXPECT_TRUE(atlas->Find(sprite)) << sprite;
    }

    // The texts, and the position names of every player that the carousel can show.
    const Ref<SceneObject> texts = Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
    ASSERT_TRUE(texts && MessageManager::I());
    for (const char* key :
         {"CARDPACK_SCOUT_INFO", "CARDPACK_SCOUT_ADD_DIALOG_TITLE", "CARDPACK_SCOUT_ADD_DIALOG_SUBTITLE",
          "CARDPACK_SCOUT_ADD_DIALOG_ATTENTION", "CARDPACK_SCOUTMAN_MAX", "CARDPACK_SCOUT_LIMIT",
          "CARDPACK_SCOUT_LIMIT_INFINITE", "CARDPACK_SCOUT_SET_SCOUTMAN", "CARDPACK_SCOUT_ADD_SCOUTMAN",
          "CARDPACK_SCOUT_ADD_SLOT", "CARDPACK_GOTO_SHOP"}) {
        EXPECT_TRUE(MessageManager::I()->HasMessage(key)) << key;
    }
    const Server::MasterData master(Engine::PackedContent::Directory());
    for (const MasterCatalog::CardRow& row : master.Tables().cards) {
        if (row.chara.category != CharaModel::CharaCategory::PLAYER) continue;
        const bool pitcher = row.params.EnablePitcher();
        const std::string key =
            Format(pitcher ? "PITCHER_{0}" : "POSITION_{0}", static_cast<int>(row.chara.mainPosition));
        EXPECT_TRUE(MessageManager::I()->HasMessage(key)) << key << " of " << row.chara.name;
    }
}

TEST_F(ScoutContentTest, TheEffectsPicturesAndSoundsArePackedAndTheAttachEffectRaisesOneEvent) {
    Testing::PackedBundles packed;
    const Server::MasterData master(Engine::PackedContent::Directory());
    std::vector<std::string> bundles{"Effects/ef-Scout", "Effects/ef-PvpResult", "UI/Scout/Background",
                                     "UI/Other/Scoutman", "Audio/Gacha"};
    for (const CardPackModel& kind : master.Tables().cardPacks) bundles.push_back(kind.GetBundleName());
    for (int team = 1; team <= 12; ++team) bundles.push_back(Format("Common/Logos/{0:D2}/primary256", team));
    ASSERT_TRUE(packed.Load(bundles));
    const Ref<AssetBundleManager> assets = AssetBundleManager::I();
    for (const char* effect : {"ef-01003", "ef-01004", "ef-01005"}) {
        EXPECT_TRUE(assets->Get<SceneObject>("Effects/ef-Scout", effect)) << effect;
    }
    for (const char* effect : {"ef-10044", "ef-10045"}) {
        EXPECT_TRUE(assets->Get<SceneObject>("Effects/ef-PvpResult", effect)) << effect;
    }
    EXPECT_TRUE(assets->Get<Engine::Texture>("UI/Scout/Background", "bg"));
    EXPECT_TRUE(assets->Get<Engine::Texture>("UI/Other/Scoutman", "scoutman"));
    for (const CardPackModel& kind : master.Tables().cardPacks) {
        EXPECT_TRUE(assets->Get<Engine::Texture>(kind.GetBundleName(), "pack")) << kind.GetBundleName();
    }
    for (int team = 1; team <= 12; ++team) {
        EXPECT_TRUE(assets->Get<Engine::Texture>(Format("Common/Logos/{0:D2}/primary256", team), "Primary_Logo_256"));
    }

    // A scout man's move ends on the attach effect's event, which must come exactly once.
    const Ref<SceneObject> attach = Engine::Instantiate(assets->Get<SceneObject>("Effects/ef-Scout", "ef-01005"));
    ASSERT_TRUE(attach);
    const Ref<AnimEventReceiver> receiver = attach->GetComponentInChildren<AnimEventReceiver>(Inactive::Include);
    ASSERT_TRUE(receiver);
    int events = 0;
    receiver->SetTrigger([&events](const std::string&) { ++events; });
    RunSeconds(2);
    EXPECT_EQ(events, 1);

    // The sounds that the slots and the board play.
    const auto table = Engine::Resources::Load<SoundTableData>("Audio/Setting/SoundTableData");
    ASSERT_TRUE(table);
    table->Initialize();
    for (const SoundId::Gacha sound : {SoundId::Gacha::SP_Increase, SoundId::Gacha::SP_Full, SoundId::Gacha::OpenerMove,
                                       SoundId::Gacha::OpenerAttachCardPack, SoundId::Gacha::CardPackSlideToSlot}) {
        EXPECT_TRUE(table->GetSoundFileId(static_cast<int>(sound))) << EnumName(sound);
    }
    EXPECT_TRUE(table->GetSoundFileId(static_cast<int>(SoundId::UISE::Popup2)));
    EXPECT_TRUE(table->GetSoundFileId(static_cast<int>(SoundId::Jingle::LoginBonus)));
}

/// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), by their relative luminance.
float Contrast(const Engine::Color& a, const Engine::Color& b) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const auto luminance = [&](const Engine::Color& c) {
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// After a league match the board shows the gained points without the dark frame that the present box gives them, on
// the window's light plate: their letters, or the outline around them, must stand out from it.
TEST_F(ScoutContentTest, TheGainedPointsReadOnTheWindowsLightPlate) {
    const Ref<SceneObject> board = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UICardPackSpGet"));
    ASSERT_TRUE(board);
    const Engine::Color plate = Engine::Color::FromRgb(0xe8edf7);
    for (const char* path : {"Window/Normal/Count", "Window/Max/Count"}) {
        const Ref<Engine::Label> count = board->Find(path)->GetComponent<Engine::Label>();
        ASSERT_TRUE(count) << path;
        const bool outlined = count->Effect() == Engine::TextEffect::Outline;
        const float contrast =
            std::max(Contrast(count->GetColor(), plate), outlined ? Contrast(count->EffectColor(), plate) : 1.0f);
        EXPECT_GE(contrast, 3.0f) << path;
    }
}

// Each window's OK stands on its light plate, which lies some 18 units inside the frame, and clear of the pool of
// scout men above it: the small window's OK lay over the plate's lower edge.
TEST_F(ScoutContentTest, TheOkButtonsStandOnTheirWindowsPlateBelowThePool) {
    const Ref<SceneObject> board = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UICardPackSpGet"));
    ASSERT_TRUE(board);
    constexpr float kPlateInset = 18;
    // The board puts the pool at these heights in the small and the large window.
    for (const auto& [window, poolY] : {std::pair{"Window/Normal", -210.0f}, std::pair{"Window/Max", -376.0f}}) {
        board->Find("Window/Pool")->SetLocalPosition({0, poolY, 0});
        const Engine::Rect frame = ::Testing::WidgetBox(board, std::string(window) + "/Frame");
        const Engine::Rect ok = ::Testing::WidgetBox(board, std::string(window) + "/Ok");
        const Engine::Rect pool = ::Testing::WidgetBox(board, "Window/Pool/Back");
        EXPECT_GE(ok.YMin(), frame.YMin() + kPlateInset) << window << ": " << ::Testing::Describe(ok);
        EXPECT_GE(ok.XMin(), frame.XMin() + kPlateInset) << window;
        EXPECT_LE(ok.XMax(), frame.XMax() - kPlateInset) << window;
        EXPECT_LE(ok.YMax(), pool.YMin()) << window << ": the pool " << ::Testing::Describe(pool);
    }
}

// In the small window the pool's caption keeps a small space from a slot's points above it and from the pool under
// it: it nearly touched the points.
TEST_F(ScoutContentTest, ThePoolsCaptionStandsClearOfTheSlotsPointsAndThePool) {
    const Ref<SceneObject> board = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UICardPackSpGet"));
    ASSERT_TRUE(board);
    constexpr float kSpace = 12;
    board->Find("Window/Pool")->SetLocalPosition({0, -210.0f, 0});
    board->Find("Window/Normal/Slots/Slot0/Set")->SetActive(true);
    board->Find("Window/Normal/Slots/Slot0/Set/Target")->GetComponent<Engine::Label>()->SetText("/60 sp");
    const Engine::Rect caption = ::Testing::WidgetBox(board, "Window/Pool/Label");
    const Engine::Rect pool = ::Testing::WidgetBox(board, "Window/Pool/Back");
    for (const char* points : {"Window/Normal/Slots/Slot0/Set/Current", "Window/Normal/Slots/Slot0/Set/Target"}) {
        const Engine::Rect box = ::Testing::WidgetBox(board, points);
        EXPECT_GE(box.YMin(), caption.YMax() + kSpace)
            << points << " " << ::Testing::Describe(box) << " over " << ::Testing::Describe(caption);
    }
    EXPECT_GE(caption.YMin(), pool.YMax() + kSpace) << ::Testing::Describe(caption);
}

}  // namespace
}  // namespace Korvex
