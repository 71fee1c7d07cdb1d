/*
 * Checks how card models share materials through their creator. Each helper is tied to one creator
 * by Init, and SetRenderTexture then gives the card a material for that texture, reusing one that
 * another card of the same creator already shows. Card backs are checked separately, by their
 * texture names alone.
 */
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "src/avatar/cards/CardModelCreator.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using CardModelCreatorTest = ::Testing::EngineTest;
using Helper = CardModelCreator::CardModelHelper;

std::shared_ptr<Engine::Material> Named(const std::string& name) {
    auto material = std::make_shared<Engine::Material>();
    material->SetName(name);
    return material;
}

Ref<Helper> Card(const Ref<CardModelCreator>& creator) {
    const Ref<SceneObject> card = SceneObject::Create("CardModel");
    // The order of the slots matters: the picture goes into slot 1, "player", and the edge and
    // back around it must stay as they are.
    card->AddComponent<Engine::MeshRenderer>()->SetMaterials({Named("edge"), Named("player"), Named("back")});
    const Ref<Helper> helper = card->AddComponent<Helper>();
    helper->Init(creator);
    return helper;
}

TEST_F(CardModelCreatorTest, CardsShowingOneTextureShareOneMaterialAndKeepTheirOtherSlots) {
    const Ref<CardModelCreator> creator = SceneObject::Create("creator")->AddComponent<CardModelCreator>();
    const Ref<Helper> first = Card(creator);
    const Ref<Helper> second = Card(creator);
    const auto picture = std::make_shared<Engine::Texture>();
    first->SetRenderTexture(picture);
    const std::shared_ptr<Engine::Material> shown = first->Player();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->MainTexture(), picture);
    const Engine::MaterialList& slots = first->Object().GetComponent<Engine::MeshRenderer>()->SharedMaterials();
    EXPECT_EQ(slots[0]->Name(), "edge");
    EXPECT_EQ(slots[1], shown);
    EXPECT_EQ(slots[2]->Name(), "back");

    second->SetRenderTexture(picture);
    EXPECT_EQ(second->Player(), shown) << "the second card reuses the first card's material";
    first->SetRenderTexture(picture);
    EXPECT_EQ(first->Player(), shown) << "the same texture again changes nothing";
    first->SetRenderTexture(std::make_shared<Engine::Texture>());
    EXPECT_NE(first->Player(), shown);
    // The name carries over to the material made for another texture, so the slot can still be
    // recognised by it after a change.
    EXPECT_EQ(first->Player()->Name(), "player") << "the new material still fills the player slot";
}

// Rarities 1 and 2 share the first back and 3 starts the second. A rarity of 5 has no back and
// gives an empty name instead of an error.
TEST_F(CardModelCreatorTest, TheBackFollowsTheRarityInPairs) {
    EXPECT_EQ(CardModelCreator::BackTextureName(1), CardModelCreator::BackTextureName(2));
    EXPECT_EQ(CardModelCreator::BackTextureName(3), "card_back_02");
    EXPECT_EQ(CardModelCreator::BackTextureName(1), "card_back_01");
    EXPECT_TRUE(CardModelCreator::BackTextureName(5).empty());
}

}  // namespace
}  // namespace Korvex
