/*
 * Checks how the team builder turns configured coach numbers into text and how it assigns players
 * to the batting or fielding team by looking them up in the two teams it was given.
 */
#include "src/match/teams/TeamBuilder.h"
#include "src/match/teams/TeamInfo.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

using TeamBuilderTest = TeamTest;

TEST_F(TeamBuilderTest, CoachesWearTheirClubsConfiguredNumbers) {
    // The fractions show that numbers are cut, not rounded: 21.9 has to give "21". Team 13 gets no
    // configuration here and is expected to yield "87" and "88".
    m_Data->SetConfig(ConfigInfo::ConfigParameter::CoacherNumber05, {21.9f, 35.2f});
    using Numbers = std::pair<std::string, std::string>;
    EXPECT_EQ(TeamBuilder::GetCoacherNumbers(5), Numbers("21", "35"));
    EXPECT_EQ(TeamBuilder::GetCoacherNumbers(13), Numbers("87", "88"));
}

TEST_F(TeamBuilderTest, APlayerBelongsToTheFieldingSideBeforeTheBattingSide) {
    // The decks' ids start 100 apart so that they cannot overlap: 200 is the first home card, and
    // 999 belongs to neither side.
    SetupMatch(MakeDeck(100), MakeDeck(200));
    TeamBuilder builder(nullptr);
    builder.SetTeams(m_Data->GetAwayTeamInfo(), m_Data->GetHomeTeamInfo());
    EXPECT_EQ(builder.GetTeamPhase(*m_Data->GetAwayTeamInfo()->GetOrder(1)), OffenseOrDefense::Offense);
    EXPECT_EQ(builder.GetTeamPhase(*m_Data->GetHomeTeamInfo()->GetOrder(1)), OffenseOrDefense::Defense);
    EXPECT_EQ(builder.GetTeamBelong(200), m_Data->GetHomeTeamInfo());
    OrderInfo stranger(MakeCard(999, Baseball::Position::LEFT, 1));
    EXPECT_EQ(builder.GetTeamPhase(stranger), OffenseOrDefense::Neither);
    EXPECT_EQ(builder.GetTeamBelong(999), nullptr);
    EXPECT_FALSE(builder.ExistInstance(*m_Data->GetPlayerData(100)));
}

}  // namespace
}  // namespace Korvex::Testing
