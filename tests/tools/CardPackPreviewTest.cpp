/*
 * Checks how LoginBonusScene::SampleDraw turns a deck into a gacha draw, for a long deck, a deck
 * of one card and an empty one.
 */
#include <gtest/gtest.h>

#include "src/data/records/CardRecords.h"
#include "src/tools/viewers/LoginBonusScene.h"

namespace Korvex::Testing {
namespace {

CardPtr Card(uint64_t id, bool withPlayer = true) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = id;
    if (withPlayer) card->c = std::make_shared<CharaModel>();
    return card;
}

TEST(CardPackPreview, SampleDrawTakesTheFirstThreePlayersOfTheDeckAsCopies) {
    // The null entry and card 2, which has no player, are passed over, so the picks are 1, 3 and
    // 4, and card 5 is one too many.
    const CardList deck{Card(1), nullptr, Card(2, false), Card(3), Card(4), Card(5)};
    const DrawCharaGachaModel draw = LoginBonusScene::SampleDraw(deck);
    ASSERT_EQ(draw.ucdms.size(), 3u);
    EXPECT_EQ(draw.ucdms[0]->id, 1u);
    EXPECT_EQ(draw.ucdms[1]->id, 3u);
    EXPECT_EQ(draw.ucdms[2]->id, 4u);
    EXPECT_TRUE(draw.ucdms[0]->isNew);
    EXPECT_FALSE(draw.ucdms[1]->isNew);
    EXPECT_TRUE(draw.uprs.empty()) << "the sample sends nobody to the present box";
    // Writing through the drawn card shows up in the deck if both hold the same object.
    draw.ucdms[0]->level = 99;
    EXPECT_NE(deck[0]->level, 99) << "the deck's own card was handed to the sequence";
}

TEST(CardPackPreview, SampleDrawOfAShortDeckHoldsWhatThereIs) {
    EXPECT_EQ(LoginBonusScene::SampleDraw({Card(7)}).ucdms.size(), 1u);
    EXPECT_TRUE(LoginBonusScene::SampleDraw({}).ucdms.empty());
}

}  // namespace
}  // namespace Korvex::Testing
