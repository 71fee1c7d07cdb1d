/*
 * Follows the small player icon from its template to a loaded face, using the packed bundles. A
 * card sets the background and club logo at once, while the face texture arrives some frames later
 * and belongs to the card asked for last. The tests change cards in quick succession, show a
 * material card without a face, and pass a match player instead of a card.
 */
#include "engine/render/Texture.h"
#include "engine/widgets/Sprite.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/platform/PackedBundles.h"

namespace Korvex::Testing {
namespace {

/// The small player icon from its template, with the faces of the game's own cards.
class UIOPlayerIconBaseTest : public TeamTest {
protected:
    // Starts from the team fixture's card, then overwrites the id and rarity, since the face is
    // looked up by the first and the background picked by both club and rarity.
    static CardPtr Card(uint64_t charaId, int rarity) {
        CardPtr card = MakeCard(charaId, Baseball::Position::STARTER_1);
        card->c->id = charaId;
        card->c->rarity = rarity;
        return card;
    }

    ::Testing::PackedBundles m_Bundles;
    const Ref<SceneObject> m_Root = SceneObject::Create("Row");
};

TEST_F(UIOPlayerIconBaseTest, ShowsTheCardWithItsFaceAndOnlyTheLastAskedFace) {
    const CardPtr first = Card(10001, 2);
    // Another id but the same club, so the background differs in its last digit alone: _2 becomes
    // _3.
    const CardPtr second = Card(10005, 3);
    const Ref<UIOPlayerIconBase> icon = SceneUI::InstantiatePlayerSmallIconSelf(first, m_Root);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Object().Parent(), m_Root);
    EXPECT_EQ(icon->Object().LocalPosition(), Vector3::Zero);
    EXPECT_EQ(icon->Object().Find("Back")->GetComponent<Engine::Sprite>()->SpriteName(), "common_thumb_01_2");
    EXPECT_EQ(icon->Object().Find("Back/Logo")->GetComponent<Engine::Sprite>()->SpriteName(),
              "common_thumb_teamlogo_01");
    // The id is noted as soon as the face is requested, before any texture exists, which is how a
    // late arrival can be told from the wanted one.
    EXPECT_EQ(icon->TextureCharaId(), 10001U);
    EXPECT_FALSE(icon->Texture()) << "the face is still loading";
    RunFrames(5);
    const std::shared_ptr<Engine::Texture> face = icon->Texture();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->Width(), 128);
    EXPECT_EQ(face->Name(), "10001");

    // The same card again loads nothing; a quick change to another card and back ends on the first card's face.
    icon->UpdateIcon(first, true);
    EXPECT_EQ(icon->Texture(), face);
    icon->UpdateIcon(second, true);
    EXPECT_EQ(icon->Object().Find("Back")->GetComponent<Engine::Sprite>()->SpriteName(), "common_thumb_01_3");
    icon->UpdateIcon(first, true);
    RunFrames(5);
    EXPECT_EQ(icon->TextureCharaId(), 10001U);
    ASSERT_TRUE(icon->Texture());
    // Names are compared, not pointers, because the face may have been loaded anew after the
    // detour.
    EXPECT_EQ(icon->Texture()->Name(), face->Name());
}

TEST_F(UIOPlayerIconBaseTest, AMaterialCardShowsNoFaceAndAMatchPlayerKeepsHisCard) {
    const CardPtr material = Card(10001, 1);
    // The category decides here: id 10001 does have a face, as the test above shows, but as
    // material it is never requested and the noted id stays 0.
    material->c->category = CharaModel::CharaCategory::EVOLVE_MATERIAL;
    const Ref<UIOPlayerIconBase> icon = SceneUI::InstantiatePlayerSmallIconSelf(material, m_Root);
    ASSERT_TRUE(icon);
    RunFrames(5);
    EXPECT_FALSE(icon->Texture());
    EXPECT_EQ(icon->TextureCharaId(), 0U);
    EXPECT_EQ(icon->Object().Find("Back")->GetComponent<Engine::Sprite>()->SpriteName(), "common_thumb_1");

    const auto player = std::make_shared<PlayerInfo>(Card(10002, 2));
    icon->UpdateIcon(player, true);
    // The icon takes over the very card that the player holds, so both pointers are equal.
    EXPECT_EQ(icon->UserChara(), player->Data());
    RunFrames(5);
    EXPECT_TRUE(icon->Texture());
    // A null player must leave the card in place instead of clearing it.
    icon->UpdateIcon(std::shared_ptr<PlayerInfo>(), false);
    EXPECT_EQ(icon->UserChara(), player->Data()) << "no player changes only the kind of soul";
}

}  // namespace
}  // namespace Korvex::Testing
