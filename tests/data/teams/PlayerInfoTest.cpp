/*
 * Checks what a player derives from a card: breaking ball slots, speed and stamina figures, asset
 * names, strike zone areas and soul. PlayerInfo is built from a card and reads shared settings
 * through the global data, so the fixture sets the pitch table before a player exists. Several
 * tests change the player and then reset it, to show that the player works on copies and that the
 * card remains the source. The last one builds a whole match, since combos and swaps need players
 * with a team.
 */
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

using Baseball::Position;
using Breaking = PlayerInfo::Breaking;

class PlayerInfoTest : public TeamTest {
protected:
    PlayerInfoTest() {
        // Row n - 1 holds the pitch type n.
        std::vector<BreakingModel> rows(static_cast<size_t>(PitchType::NUM) - 1);
        // Only the four pitch types the tests depend on get a category; the other rows keep the
        // model's default.
        rows[static_cast<int>(PitchType::Straight) - 1].category = PitchCategory::Straight;
        rows[static_cast<int>(PitchType::Slider) - 1].category = PitchCategory::Slider;
        rows[static_cast<int>(PitchType::Curve) - 1].category = PitchCategory::Curve;
        rows[static_cast<int>(PitchType::Fork) - 1].category = PitchCategory::Fork;
        m_Data->SetPitchData(std::make_shared<PitchInfo>(rows, std::vector<BreakingPathModel>{}));
    }

    // Starts from an ordinary starter's card and replaces just the hand and the breaking balls,
    // the two inputs that decide the slots.
    static CardPtr Pitcher(Baseball::Hand hand, std::vector<Breaking> breakings) {
        CardPtr card = MakeCard(1, Position::STARTER_1);
        card->c->pitchingHand = hand;
        card->p->breakings = std::move(breakings);
        return card;
    }
};

TEST_F(PlayerInfoTest, APitcherWithoutBreakingBallsHasAStraightAndFiveEmptySlots) {
    PlayerInfo player(Pitcher(Baseball::Hand::RIGHT, {}));
    // One straight plus five directions; the slots exist even when the card lists no pitch.
    ASSERT_EQ(player.UserCharaBraking().size(), 6U);
    EXPECT_EQ(player.UserCharaBraking()[0].breaking, static_cast<uint8_t>(PitchType::Straight));
    EXPECT_EQ(player.UserCharaBraking()[0].level, 1);
    ASSERT_NE(player.GetBreaking(PitchUIDirection::Left), nullptr);
    // An unused direction gives a record with pitch 0, while Num, which is no direction, gives
    // null.
    EXPECT_EQ(player.GetBreaking(PitchUIDirection::Left)->breaking, 0);
    EXPECT_EQ(player.GetBreaking(PitchUIDirection::Num), nullptr);
    EXPECT_EQ(player.GetBreakingParam(), 100);  // 0 / 5 + 20 x 5
    // A pitch he does not throw reads as level 1, not 0.
    EXPECT_EQ(player.GetBreakingLevel(PitchType::Slider), 1);
    EXPECT_EQ(player.GetBreakingLevelRank(PitchUIDirection::Num), Baseball::Rank::DISABLE);
}

TEST_F(PlayerInfoTest, BreakingSlotsFollowTheHandAndTheCoefficient) {
    const std::vector<Breaking> pitches = {{.breaking = static_cast<uint8_t>(PitchType::Slider), .level = 5},
                                           {.breaking = static_cast<uint8_t>(PitchType::Fork), .level = 3}};
    PlayerInfo right(Pitcher(Baseball::Hand::RIGHT, pitches));
    PlayerInfo left(Pitcher(Baseball::Hand::LEFT, pitches));
    // The same slider goes to the left slot for a right-hander and is mirrored to the right slot
    // for a left-hander. In the course array, index 9 goes with the left slot and index 3 with the
    // right one.
    EXPECT_EQ(right.GetBreaking(PitchUIDirection::Left)->breaking, static_cast<uint8_t>(PitchType::Slider));
    EXPECT_EQ(left.GetBreaking(PitchUIDirection::Right)->breaking, static_cast<uint8_t>(PitchType::Slider));
    EXPECT_EQ(right.CoursesLegacy()[9], static_cast<int>(PitchType::Slider));
    EXPECT_EQ(left.CoursesLegacy()[3], static_cast<int>(PitchType::Slider));
    EXPECT_EQ(left.CoursesLegacy()[6], static_cast<int>(PitchType::Fork));
    // Integer division: 8 / 5 gives 1, so the value is 101.
    EXPECT_EQ(right.GetBreakingParam(), (5 + 3) / 5 + 100);

    right.SetBreakingCoef(0.75f);
    // The coefficient rounds down: 5 x 0.75 = 3.75 becomes 3, and the fork's 3 x 0.75 = 2.25
    // becomes 2.
    EXPECT_EQ(right.GetBreakingLevel(PitchType::Slider), 3);
    EXPECT_EQ(right.CourseLevelsLegacy()[9], 3);
    EXPECT_EQ(right.GetBreakingParam(), (3 + 2) / 5 + 100);
    // The slots are the player's own copies.
    right.UserCharaBraking()[1].level = 1;
    EXPECT_EQ(right.Data()->p->breakings[0].level, 5);
    // The reset reads the card again, so it undoes both the coefficient and the direct write to
    // the slot.
    right.ResetBreakingBall();
    EXPECT_EQ(right.GetBreakingLevel(PitchType::Slider), 5);
    EXPECT_EQ(right.BreakingCoef(), 1.0f);
}

TEST_F(PlayerInfoTest, DerivedValuesAndNames) {
    // The parameter is 20 for each unit above 147 and 0 up to there: 150 gives 3 x 20 = 60, and
    // 155 gives 8 x 20 = 160.
    const std::pair<int, int> speeds[] = {{140, 0}, {147, 0}, {148, 20}, {149, 40}, {150, 60}, {155, 160}};
    PlayerInfo player(MakeCard(12345, Position::LEFT, 1));
    for (const auto& [speed, param] : speeds) {
        player.SetSpeed(speed);
        EXPECT_EQ(player.SpeedParam(), param) << speed;
    }
    player.SetMeet(51);
    player.SetPower(50);
    EXPECT_EQ(player.DisplayPower(), 50);

    player.Data()->c->bundle = 2;
    player.Data()->c->battingHand = Baseball::Hand::BOTH;
    // The id is padded with zeros to seven digits and followed by the bundle number.
    EXPECT_EQ(player.AssetName(), "0012345_2");
    // For a batter of both hands the argument chooses the second letter, R for true and L for
    // false.
    EXPECT_EQ(player.AnimationName(true), "0012345_R_R_2");
    EXPECT_EQ(player.AnimationName(false), "0012345_R_L_2");
    player.Data()->c->bundle = 0;
    ExpectError("Bundle = 0!!!");
    // Bundle 0 is reported and then replaced by 1, so the caller still gets a usable name.
    EXPECT_EQ(player.AssetName(), "0012345_1");
}

TEST_F(PlayerInfoTest, StatisticsBackThePositionLineupAndStamina) {
    // Stamina 20 to 80 maps evenly onto 100 to 200 and is clamped outside: 35 gives 100 + 15 / 60
    // x 100 = 125, while 5 stays at 100 and 95 at 200.
    m_Data->SetConfig(ConfigInfo::ConfigParameter::PitchingStaminaRealParam, {20, 80, 100, 200});
    for (const auto& [stamina, real] : {std::pair{20, 100}, {50, 150}, {35, 125}, {80, 200}, {95, 200}, {5, 100}}) {
        EXPECT_EQ(PlayerStats::CovertRealStamina(stamina), real) << stamina;
    }
    PlayerInfo pitcher(MakeCard(3, Position::STARTER_1));
    // Under these settings 150 corresponds to a stamina of 50.
    EXPECT_EQ(pitcher.Stamina(), 150);
    EXPECT_EQ(pitcher.StaminaRest(), 1.0f);
    EXPECT_EQ(pitcher.Position(), Position::STARTER_1);
    EXPECT_EQ(pitcher.Lineup(), 0);

    PlayerInfo nobody(MakeCard(4, Position::NONE));
    nobody.Data()->p->soul = 90;
    nobody.ResetSoul();
    // A card with position NONE yields an empty optional instead of that value. Resetting the soul
    // still works and takes the card's 90.
    EXPECT_EQ(nobody.Position(), std::nullopt);
    EXPECT_EQ(nobody.PrimaryFieldRole(), RoleType::Unassigned);
    EXPECT_EQ(nobody.Soul(), 90);

    ExpectError("Invalid UserCharaDataModel in PlayerInfo");
    CardPtr broken = MakeCard(5, Position::LEFT, 3);
    // Without this part of the card the player is refused but can still be asked: there are no
    // statistics, a pitch level falls back to 1, and the breaking parameter is 0 instead of a
    // pitcher's base of 100.
    broken->p = nullptr;
    const PlayerInfo refused(broken);
    EXPECT_EQ(refused.Stats(), nullptr);
    EXPECT_EQ(refused.StaminaRest(), 100.0f);
    EXPECT_EQ(refused.GetBreakingLevel(PitchType::Slider), 1);
    EXPECT_EQ(refused.GetBreakingParam(), 0);
}

TEST_F(PlayerInfoTest, StrikeZoneAreasComeFromTheCardAndMoveOneStepAtATime) {
    CardPtr card = MakeCard(6, Position::LEFT, 1);
    card->c->zone5Level = static_cast<uint16_t>(StrikezoneAreaAttribute::Well);
    card->c->zone9Level = static_cast<uint16_t>(StrikezoneAreaAttribute::Week);
    PlayerStats stats(*card);
    EXPECT_EQ(stats.GetAreaAttribute(PitchCourseDirection::TopInner), StrikezoneAreaAttribute::Normal);
    // Zone 5 of the card is the middle centre and zone 9 the bottom outer area; the calls below
    // count from 0, so these are areas 4 and 8.
    EXPECT_EQ(stats.GetAreaAttribute(PitchCourseDirection::MiddleCenter), StrikezoneAreaAttribute::Well);
    EXPECT_EQ(stats.GetAreaAttribute(PitchCourseDirection::Out), StrikezoneAreaAttribute::None);
    stats.UpgradeAreaAttribute(4);
    EXPECT_EQ(stats.GetAreaAttribute(PitchCourseDirection::MiddleCenter), StrikezoneAreaAttribute::Well);
    // Well is the top step, so the attribute stays, yet the area is still noted as the last one
    // changed.
    EXPECT_EQ(stats.ChangedDirection(), PitchCourseDirection::MiddleCenter);
    stats.UpgradeAreaAttribute(8);
    EXPECT_EQ(stats.GetAreaAttribute(PitchCourseDirection::BottomOuter), StrikezoneAreaAttribute::Normal);
    stats.DowngradeAreaAttribute(0);
    // The first call takes Normal to Week and the second finds nothing lower.
    stats.DowngradeAreaAttribute(0);
    EXPECT_EQ(stats.GetAreaAttribute(PitchCourseDirection::TopInner), StrikezoneAreaAttribute::Week);
    // Index 9 lies past the nine areas and is recorded as Out.
    stats.DowngradeAreaAttribute(9);
    EXPECT_EQ(stats.ChangedDirection(), PitchCourseDirection::Out);

    // Outside a match no area is drawn and the card stays as it was.
    stats.InitStrikezoneArea(*card->c);
    EXPECT_EQ(card->c->zone1Level, 0);
    stats.ResetStrikezoneArea(*card->c);
    // The card's level 0 reads as Normal, so the two downgrades made above are gone.
    EXPECT_EQ(stats.GetAreaAttribute(PitchCourseDirection::TopInner), StrikezoneAreaAttribute::Normal);
    EXPECT_EQ(stats.ChangedDirection(), PitchCourseDirection::Out);
}

TEST_F(PlayerInfoTest, CombosRaiseTheSoulAndSwapsExchangePlaces) {
    CardList away = MakeDeck(100);
    CardList home = MakeDeck(200);
    ApplyCharaComboModel combo;
    combo.charaCombo = std::make_shared<CharaComboModel>();
    combo.charaCombo->addSoul = 15;
    combo.applyUserCharaIdList = {100, 109};
    m_Data->SetMyApplyCharaComboList({combo});
    SetupMatch(away, home);
    const auto center = m_Data->GetPlayerData(100);
    const auto bench = m_Data->GetPlayerData(110);
    center->ResetSoul();
    // The reset adds the combo to the card's soul: 100 + 15 = 115. Player 101 is not on the
    // combo's list and stays at 100.
    EXPECT_EQ(center->Soul(), 115);
    EXPECT_EQ(center->GetDefenseChangeSoul(Position::LEFT), 115);
    EXPECT_EQ(m_Data->GetPlayerData(101)->Soul(), 100);

    // Position and lineup are exchanged by separate calls; after this one the two still have their
    // old batting numbers.
    center->SwapFielder(*bench);
    EXPECT_EQ(center->Position(), Position::BENCH_FIELDER_2);
    EXPECT_EQ(bench->Position(), Position::CENTER);
    center->SwapLineup(*bench);
    EXPECT_EQ(center->Lineup(), 0);
    EXPECT_EQ(bench->Lineup(), 1);
}

}  // namespace
}  // namespace Korvex::Testing
