/*
 * Checks the rules of a gacha draw that need no packed content. The first group calls static
 * functions with plain values: reading bonus items, finding pages, choosing a role, building keys
 * and sprite names. The second group runs inside the engine, with a manager made by the test, and
 * covers the tap that lasts one frame, the order of the digit anchors and the look of a model as a
 * silhouette and back. Cards come from small helpers that fill in just what those rules read.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/outgame/gacha/draw/GachaManager.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"
#include "src/outgame/gacha/draw/effects/UIGachaEffect.h"
#include "src/outgame/gacha/draw/ui/UIGachaMain.h"
#include "src/outgame/gacha/draw/ui/UIGachaResultOnce.h"
#include "src/outgame/gacha/draw/ui/UIGachaResultSet.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
using Position = Baseball::Position;
using Rank = Baseball::Rank;

// Makes one fielding place with its rank; lists of these decide the role in the dressing test.
UserCharaParamModel::UserCharaFielder Place(Position position, Rank rank) {
    UserCharaParamModel::UserCharaFielder fielder;
    fielder.position = position;
    fielder.rank = rank;
    return fielder;
}

/// Counts the frames in which a tap is seen by the frame's updates.
class TapWatch final : public Component {
public:
    int taps = 0;
    void OnFrame() override {
        if (GachaManager::I() && GachaManager::I()->isTap()) ++taps;
    }
    REFLECT(TapWatch, Component)
};
REGISTER(TapWatch)

CardPtr Card(std::vector<UserCharaParamModel::UserCharaFielder> fielders, bool pitcher = false) {
    // Each card is the same character of the same club, so the tests differ only in the places and
    // the pitching role. Both records are always made, even for an empty list of places.
    auto card = std::make_shared<UserCharaDataModel>();
    card->c = std::make_shared<CharaModel>();
    card->c->id = 10001;
    card->c->teamId = Baseball::Team::ORCAS;
    card->p = std::make_shared<UserCharaParamModel>();
    card->p->fielders = std::move(fielders);
    // One role is enough to make the card a pitcher; its kind and rank are fixed, as no test here
    // depends on them.
    if (pitcher) {
        UserCharaParamModel::UserCharaPitcher role;
        role.pitcher = Baseball::Pitcher::STARTER;
        role.rank = Rank::B;
        card->p->pitchers.push_back(role);
    }
    return card;
}

TEST(GachaDrawRules, BonusItemsAreReadIndexForIndexAndAnythingButIdColonCountIsNone) {
    struct Case {
        std::string entry;
        // Empty when the entry has to be refused; the count is then not compared.
        std::optional<int> id;
        int count;
    };
    // Parts after the count are ignored, so "101:12:x" still gives 12 of item 101. An id or a
    // count that is empty, or an id that is not a number, refuses the whole entry.
    for (const Case& c :
         {Case{"105:1", 105, 1}, Case{"101:12:x", 101, 12}, Case{"", std::nullopt, 0}, Case{"105", std::nullopt, 0},
          Case{":1", std::nullopt, 0}, Case{"a:1", std::nullopt, 0}, Case{"7:", std::nullopt, 0}}) {
        const std::optional<GachaManager::ItemList> item = GachaManager::ParseItem(c.entry);
        EXPECT_EQ(item.has_value(), c.id.has_value()) << c.entry;
        // Reached with both values present, so a wrongly accepted or refused entry is reported
        // above and not read here.
        if (item && c.id) {
            EXPECT_EQ(item->m_itemId, *c.id) << c.entry;
            EXPECT_EQ(item->m_num, c.count) << c.entry;
        }
    }
}

// Positions run to the negative side as the pages move on. The values fit pages 960 wide, rounded
// to the nearest: -1439 / 960 is just under 1.5 and gives page 1, while -1440 is exactly 1.5 and
// gives page 2.
TEST(GachaDrawRules, PagesAreFoundByTheirNearestOrLaterPosition) {
    EXPECT_EQ(UIGachaMain::PageAt(0), 0);
    EXPECT_EQ(UIGachaMain::PageAt(-1439), 1);
    EXPECT_EQ(UIGachaMain::PageAt(-1440), 2);
    EXPECT_EQ(UIGachaResultSetDetail::PageAt(0), 0);
    EXPECT_EQ(UIGachaResultSetDetail::PageAt(-479), 0);
    EXPECT_EQ(UIGachaResultSetDetail::PageAt(-480), 1) << "halfway counts as the later page";
    EXPECT_EQ(UIGachaResultSetDetail::PageAt(-3840), 4);
}

TEST(GachaDrawRules, APlayerIsDressedForHisAptitudeAndHisBestFieldingPlace) {
    struct Case {
        const char* what;
        CardPtr card;
        // 1 stands for a pitcher, 2 for a catcher and 0 for anyone else.
        int role;
    };
    // Pitching is decided first, so even rank S as a catcher does not change role 1. Otherwise the
    // place with the best rank wins wherever it stands in the list: B as a catcher beats the
    // earlier D at first base. Only a strictly better rank replaces an earlier one, and rank G
    // does not count as being able to play there.
    const Case cases[] = {
        {"a pitcher who can catch", Card({Place(Position::CATCHER, Rank::S)}, true), 1},
        {"a catcher", Card({Place(Position::FIRST, Rank::D), Place(Position::CATCHER, Rank::B)}), 2},
        {"a tie keeps the first", Card({Place(Position::SECOND, Rank::B), Place(Position::CATCHER, Rank::B)}), 0},
        {"nothing above G", Card({Place(Position::CATCHER, Rank::G)}), 0},
        {"no places", Card({}), 0},
    };
    for (const Case& c : cases) {
        const PlayerInfo player(c.card);
        EXPECT_EQ(GachaUIManager::RoleOf(player), c.role) << c.what;
    }
}

TEST(GachaDrawRules, TheResultCardNamesEveryPlaceAndShowsBattingForFieldersAndTheDesignatedHitter) {
    struct Case {
        Position position;
        const char* key;
        bool batter;
    };
    // Pitching kinds such as starter and closer use the prefix "PITCHER_" with their own number,
    // 100 or 121, while the plain pitcher stays with "POSITION_1". None of the three shows
    // batting.
    for (const Case& c : {Case{Position::CATCHER, "POSITION_2", true}, Case{Position::DH, "POSITION_10", true},
                          Case{Position::PITCHER, "POSITION_1", false}, Case{Position::STARTER, "PITCHER_100", false},
                          Case{Position::CLOSER, "PITCHER_121", false}}) {
        const int p = static_cast<int>(c.position);
        EXPECT_EQ(UIGachaResultOnce::PositionKey(p), c.key);
        EXPECT_EQ(UIGachaResultOnce::IsBatterPosition(p), c.batter) << c.key;
    }
    EXPECT_EQ(UIGachaResultOnce::RankSprite(Rank::SS), "common_icon_capability_SS");
    // The variant is the rarity less two and does not go below zero: 4 gives 2, 3 gives 1, and
    // both 2 and 0 give 0.
    EXPECT_EQ(GachaRarityVariant(4), 2);
    EXPECT_EQ(GachaRarityVariant(3), 1);
    EXPECT_EQ(GachaRarityVariant(2), 0);
    EXPECT_EQ(GachaRarityVariant(0), 0);
    // The shader's name decides how a renderer is treated when a model is turned into a
    // silhouette. The metallic toon shader has to count as a character's too, or those parts would
    // keep their colours.
    EXPECT_TRUE(GachaUIManager::IsCharacterToonShader("Toon/KORVEX_chr"));
    EXPECT_TRUE(GachaUIManager::IsCharacterToonShader("Toon/KORVEX_chr_metallic"));
    EXPECT_FALSE(GachaUIManager::IsCharacterToonShader("Lit/Opaque"));
    EXPECT_TRUE(GachaUIManager::IsTransparentShader("Unlit/Transparent"));
    EXPECT_TRUE(GachaUIManager::IsTransparentShader("Lit/Transparent"));
}

// The tests from here on create scene objects and run frames, so they need the engine, unlike the
// rule tests above.
class GachaDrawTest : public Testing::EngineTest {};

TEST_F(GachaDrawTest, ADrawOfElevenKeepsItsItemsBesideItsPlayersAndATapLastsOneFrame) {
    const Ref<GachaManager> manager = SceneObject::Create("Gacha")->AddComponent<GachaManager>();
    CardList cards;
    for (int i = 0; i < 11; ++i) cards.push_back(Card({}));
    // One entry for each card, with an empty string where a player brings no item. The empty ones
    // must keep their place, or the item would move to another player.
    std::vector<std::string> items(11, "");
    items[2] = "105:1";
    manager->CreateDrawCharaGachaPlayerInfo(cards, items);
    ASSERT_EQ(manager->drawCharaGachaPlayerInfos().size(), 11U);
    ASSERT_EQ(manager->itemList().size(), 11U);
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(manager->ItemAt(i).has_value(), i == 2) << i;
    EXPECT_EQ(manager->ItemAt(2)->m_itemId, 105);
    EXPECT_EQ(manager->ItemAt(2)->m_num, 1);
    // An index past the end gives no item instead of an error.
    EXPECT_FALSE(manager->ItemAt(11));
    // The club comes from the card's own team id, which the helper sets.
    EXPECT_EQ(manager->drawCharaGachaPlayerInfos().front()->Team()->RealTeamId(),
              static_cast<int>(Baseball::Team::ORCAS))
        << "each player in his own club";

    // Taps are heard from Setup until Shutdown; the last part of this test checks the other end.
    manager->Setup();
    const Ref<TapWatch> watch = SceneObject::Create("Watcher")->AddComponent<TapWatch>();
    // A release with no press before it is no tap.
    Engine::Input::Release({100, 100});
    RunFrames(3);
    EXPECT_EQ(watch->taps, 0);
    // Down and up between two frames: a tap, seen in one frame only.
    Engine::Input::Press({100, 100});
    Engine::Input::Release({100, 100});
    // More frames are run than the tap may last, so a flag that is not cleared would be counted
    // several times.
    RunFrames(4);
    EXPECT_EQ(watch->taps, 1);
    EXPECT_FALSE(manager->isTap());
    // The watcher goes on counting after this, so an unchanged total shows that the second tap was
    // not heard.
    manager->Shutdown();
    Engine::Input::Press({100, 100});
    Engine::Input::Release({100, 100});
    RunFrames(4);
    EXPECT_EQ(watch->taps, 1) << "no longer listening";
}

TEST_F(GachaDrawTest, DigitAnchorsGoToTheSlotsThatTheirNamesGive) {
    const Ref<SceneObject> manager = SceneObject::Create("Gacha");
    const Ref<GachaManager> gacha = manager->AddComponent<GachaManager>();
    ASSERT_TRUE(gacha->effectMapping());
    const Ref<SceneObject> row = SceneObject::Create("ga_num_locator_2keta");
    // Created in the wrong order on purpose: the slot has to come from the number in the name, so
    // "locator01" goes to slot 0 although it is the second child.
    SceneObject::Create("locator02", row);
    SceneObject::Create("locator01", row);
    SceneObject::Create("plate", row);
    const std::vector<Ref<SceneObject>> anchors = GachaNumberRoots(row);
    ASSERT_EQ(anchors.size(), 3U) << "a slot a child";
    EXPECT_EQ(anchors[0]->Name(), "locator01");
    EXPECT_EQ(anchors[1]->Name(), "locator02");
    // The list has as many slots as the row has children, so a child without a slot number leaves
    // a null entry that users of the list have to expect.
    EXPECT_FALSE(anchors[2]) << "a child of another name is not placed";
}

TEST_F(GachaDrawTest, AModelGoesDarkWithACyanRimAndComesBackToTheDefaultLookOrFadesItsGlassIn) {
    const Ref<GachaUIManager> ui = SceneObject::Create("GachaUI")->AddComponent<GachaUIManager>();
    const Ref<SceneObject> body = SceneObject::Create("Body");
    const Ref<GameCharacterAvatar> model = body->AddComponent<GameCharacterAvatar>();
    const Ref<Engine::MeshRenderer> skin = SceneObject::Create("Skin", body)->AddComponent<Engine::MeshRenderer>();
    // The shared asset is kept at hand to show later that the silhouette did not write into it.
    const auto skinAsset = std::make_shared<Engine::Material>("Toon/KORVEX_chr");
    skin->SetMaterial(skinAsset);
    const Ref<Engine::MeshRenderer> glass = SceneObject::Create("Glass", body)->AddComponent<Engine::MeshRenderer>();
    glass->SetMaterial(std::make_shared<Engine::Material>("Unlit/Transparent"));
    // A part that is switched off must change as well, or it would appear in full colour when it
    // is shown later.
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden", body);
    hidden->SetActive(false);
    const Ref<Engine::MeshRenderer> sleeve = hidden->AddComponent<Engine::MeshRenderer>();
    sleeve->SetMaterial(std::make_shared<Engine::Material>("Toon/KORVEX_chr_metallic"));

    ui->ShowAvatarEffect(model, true);
    for (const Ref<Engine::MeshRenderer>& toon : {skin, sleeve}) {
        const Engine::Material& look = *toon->OwnMaterial();
        // Colours are compared as bytes, so the rounding of the float channels does not matter.
        EXPECT_EQ(Color32(look.GetColor("_Color")), Color32(0, 0, 0, 255));
        EXPECT_EQ(Color32(look.GetColor("_RimColor")), Color32(32, 186, 227, 255));
        EXPECT_NEAR(look.GetFloat("_RampThreshold"), 0.4f, 1e-6f);
        EXPECT_NEAR(look.GetFloat("_RimMin"), 0.2f, 1e-6f);
    }
    // The renderer is disabled and its object is left alone; a see-through part would otherwise
    // show over the dark body.
    EXPECT_FALSE(glass->IsEnabled()) << "the glass is hidden in the silhouette";
    EXPECT_EQ(Color32(skinAsset->GetColor("_Color")), Color32(255, 255, 255, 255))
        << "the renderer's own copy changes, not the shared asset";

    // Without a saved look a fade changes no toon material, and the glass shows from half way.
    ui->ResetAnimAvatarEffect(model, 0.49f);
    // Half way is included: 0.49 leaves the glass hidden and 0.5 shows it.
    EXPECT_FALSE(glass->IsEnabled());
    EXPECT_EQ(Color32(skin->OwnMaterial()->GetColor("_Color")), Color32(0, 0, 0, 255));
    ui->ResetAnimAvatarEffect(model, 0.5f);
    EXPECT_TRUE(glass->IsEnabled());

    ui->ShowAvatarEffect(model, false);
    // The material is fetched anew after the change. No look was saved for this model, so the
    // values are the defaults and not those of the skin asset.
    const Engine::Material& back = *skin->OwnMaterial();
    EXPECT_EQ(Color32(back.GetColor("_HColor")), Color32(203, 203, 203, 255)) << "the default column";
    EXPECT_EQ(Color32(back.GetColor("_SColor")), Color32(186, 159, 139, 255));
    EXPECT_EQ(Color32(back.GetColor("_RimColor")), Color32(81, 81, 81, 255));
    EXPECT_NEAR(back.GetFloat("_RampSmooth"), 0.12f, 1e-6f);
    EXPECT_NEAR(back.GetFloat("_RimMin"), 0.6f, 1e-6f);
    EXPECT_TRUE(glass->IsEnabled());
}

}  // namespace
}  // namespace Korvex
