/*
 * Follows a player's values from his card through the soul duel and the skills, then does the same
 * for whole teams. The duel lowers the side with less soul by a share of its shortfall, the skills
 * add to the lowered values, and the parameter helpers keep a copy of each stage for comparison.
 * Every new pitch starts from the card again, so bonuses do not pile up. Situational skills read
 * inning, score, bases and count from the score book. The cards are built in the tests, and the
 * expected numbers depend on them.
 */
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/skills/BatterSkillHelper.h"
#include "src/match/teams/skills/PitcherSkillHelper.h"
#include "src/match/teams/skills/SkillHelper.h"
#include "src/match/teams/skills/SoulHelper.h"
#include "src/match/teams/skills/TeamAbilityHelper.h"
#include "src/match/teams/skills/TeamSoulHelper.h"
#include "src/match/teams/skills/UserCharaParamHelper.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

using Baseball::Position;
using SoulAndSkillTest = TeamTest;

// Types and values are separate lists and need not be of equal length: a skill may raise two
// abilities with one value, or have neither list filled.
UserCharaSkillModel Skill(uint32_t id, std::vector<HexMap::HexType> types, std::vector<int> values) {
    UserCharaSkillModel skill;
    skill.id = id;
    for (const HexMap::HexType type : types) skill.enhanceTypes.push_back(static_cast<uint32_t>(type));
    skill.enhanceValues = std::move(values);
    return skill;
}

TEST_F(SoulAndSkillTest, TheSoulFormulaLowersByAShareOfTheShortfallAtMostByHalf) {
    struct Case {
        int value;
        float c;
        float k;
        int result;
    };
    // Up to c = 1 the factor is 1 - (1 - c) x k, and the fraction is dropped: 150 with c = 0.8 and
    // k = 0.25 gives 150 x 0.95 = 142.5, so 142. With k = 0.5 and c = 0 the factor is 0.5, the
    // lowest here. Above 1 the value is simply multiplied by c: 50 x 1.1 = 55, where the first
    // formula would give 52.
    const Case cases[] = {{150, 0.8f, 0.25f, 142}, {60, 0.8f, 0.5f, 54}, {3, 0.8f, 0.5f, 2},   {80, 0.6f, 0.5f, 64},
                          {70, 0.75f, 0.5f, 61},   {70, 0.0f, 0.5f, 35}, {50, 1.0f, 0.5f, 50}, {50, 1.1f, 0.5f, 55}};
    for (const Case& test : cases) {
        EXPECT_EQ(SoulHelper::GetValueWithSoul(test.value, test.c, test.k), test.result) << test.value << " " << test.c;
    }
}

TEST_F(SoulAndSkillTest, TheWeakerSoulPlaysBelowHisCardForThePitch) {
    CardPtr pitcherCard = MakeCard(1, Position::STARTER_1);
    pitcherCard->p->soul = 80;
    pitcherCard->p->speed = 150;
    pitcherCard->p->control = 60;
    pitcherCard->p->breakings = {{.breaking = 4, .level = 3}};
    PlayerInfo pitcher(pitcherCard);
    PlayerInfo batter(MakeCard(2, Position::LEFT, 1));  // soul 100
    pitcher.SetSpeed(10);                               // the pitch set-up starts from the card
    // Soul 80 against 100: c = 0.8.
    SoulHelper::I()->InitInGamePlayerInfoWithSoul(batter, pitcher);
    // Speed is lowered with k = 0.25 and control with k = 0.5: 150 x 0.95 = 142.5 becomes 142, and
    // 60 x 0.9 = 54. The 10 set above is gone, as the values came from the card.
    EXPECT_EQ(pitcher.Speed(), 142);
    EXPECT_EQ(pitcher.Control(), 54);
    EXPECT_EQ(batter.Meet(), 50);
    // Only the weaker side has two differing copies; the batter has more soul and keeps his card's
    // values.
    EXPECT_TRUE(PitcherCharaParamHelper::I()->param.IsDifferenceNormalAndSoul());
    EXPECT_FALSE(BatterCharaParamHelper::I()->param.IsDifferenceNormalAndSoul());
    EXPECT_EQ(PitcherCharaParamHelper::I()->param.param()->speed, 150);
    EXPECT_EQ(PitcherCharaParamHelper::I()->param.paramWithSoul()->speed, 142);
    // The card lists one breaking ball, but the copy has a slot for each of six.
    EXPECT_EQ(PitcherCharaParamHelper::I()->param.paramWithSoul()->breakings.size(), 6U);

    pitcher.ResetPitching();
    pitcher.UserCharaBraking()[2].level = 3;
    // Unlike the full set-up, this call works on the values the player has now and not on the
    // card: level 3 x 0.9 = 2.7 becomes 2.
    SoulHelper::I()->RunPitcher(pitcher, 0.8f);
    EXPECT_EQ(pitcher.UserCharaBraking()[2].level, 2);
    EXPECT_EQ(pitcher.UserCharaBraking()[0].level, 0);  // every slot: floor(1 x 0.9)
    // A speed is never lowered below 120.
    pitcher.SetSpeed(118);
    // The limit does not raise a slower pitcher: 118 is already below 120 and stays, though the
    // formula would give 118 x 0.875 = 103.
    SoulHelper::I()->RunPitcher(pitcher, 0.5f);
    EXPECT_EQ(pitcher.Speed(), 118);
    pitcher.SetSpeed(130);
    // The formula alone gives 130 x 0.775 = 100, so here the limit decides.
    SoulHelper::I()->RunPitcher(pitcher, 0.1f);
    EXPECT_EQ(pitcher.Speed(), 120);
}

TEST_F(SoulAndSkillTest, SkillsAddTheirFirstValueOnTopOfTheSoulDuel) {
    CardPtr batterCard = MakeCard(2, Position::LEFT, 1);
    batterCard->p->soul = 60;
    batterCard->p->meet = 80;
    batterCard->p->power = 70;
    // The cases are chosen for their edges: one skill with two types and two values, one for an
    // ability that is not raised here, and a repeated id with nothing in it.
    batterCard->s = {Skill(11, {HexMap::HexType::P_MEET, HexMap::HexType::P_POWER}, {5, 8}),
                     Skill(12, {HexMap::HexType::R_RUNNING}, {9}), Skill(11, {}, {})};
    PlayerInfo batter(batterCard);
    PlayerInfo pitcher(MakeCard(1, Position::STARTER_1));  // soul 100
    SoulHelper::I()->InitInGamePlayerInfoWithSoul(batter, pitcher);
    // c = 0.6, factor 1 - 0.4 x 0.5 = 0.8: meet 80 -> 64, power 70 -> 56.
    EXPECT_EQ(batter.Meet(), 64);
    EXPECT_EQ(batter.Power(), 56);
    EXPECT_EQ(BatterCharaParamHelper::I()->param.paramWithSoul()->meet, 64);
    EXPECT_TRUE(BatterCharaParamHelper::I()->param.IsDifferenceNormalAndSoul());

    std::deque<int> ids = {99};
    // Each type takes the first value of its skill, so meet and power both get 5 and the 8 is not
    // used. The total also counts the 9 for running, although running itself stays as it was.
    EXPECT_EQ(SkillHelper::I()->Run(batter, ids), 5 + 5 + 9);
    // The list is refilled, not extended: the old 99 is gone, and id 11 stands there once although
    // two skills carry it.
    EXPECT_EQ(ids, (std::deque<int>{11, 12}));
    EXPECT_EQ(batter.Meet(), 69);
    EXPECT_EQ(batter.Power(), 61);
    EXPECT_EQ(batter.Running(), 50);  // running is not raised here
    // The copy with skills is taken from the player as he is now, so this must come after the
    // skills have run. The card's copy keeps its 80.
    BatterCharaParamHelper::I()->param.SetParamWithSoulAndSkill(batter);
    EXPECT_EQ(BatterCharaParamHelper::I()->param.paramWithSoulAndSkill()->meet, 69);
    EXPECT_EQ(BatterCharaParamHelper::I()->param.param()->meet, 80);

    // The next pitch starts again from the card.
    SoulHelper::I()->InitInGamePlayerInfoWithSoul(batter, pitcher);
    EXPECT_EQ(batter.Meet(), 64);
}

TEST_F(SoulAndSkillTest, TheLastSituationalSkillDecidesWhetherTheBonusesApply) {
    using Category = UserCharaSkillModel::SkillCategory;
    // In this situation a chance fires, a left-handed pitcher is not faced and the style skills never fire; the
    // infield hitter is no situational skill of the batter.
    const auto condition = [](Category category) -> std::optional<bool> {
        // Three answers are possible: true and false both replace the outcome so far, while an
        // empty one leaves it alone. So a chance followed by a style skill ends as false, but a
        // chance followed by the infield hitter stays true. Without any answer the outcome is
        // false.
        switch (category) {
            case Category::B_Chance: return true;
            case Category::B_VersusLefty:
            case Category::B_AverageHitter: return false;
            default: return std::nullopt;
        }
    };
    const struct {
        const char* name;
        std::vector<Category> skills;
        bool fires;
    } cases[] = {
        {"no skills", {}, false},
        {"a chance", {Category::B_Chance}, true},
        {"a chance, then a pitcher not faced", {Category::B_Chance, Category::B_VersusLefty}, false},
        {"a pitcher not faced, then a chance", {Category::B_VersusLefty, Category::B_Chance}, true},
        {"a chance, then a style", {Category::B_Chance, Category::B_AverageHitter}, false},
        {"a chance, then a passive skill", {Category::B_Chance, Category::B_InfieldHitter}, true},
        {"a passive skill alone", {Category::B_InfieldHitter}, false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CardPtr card = MakeCard(7, Position::LEFT, 1);
        for (const Category category : item.skills) card->s.push_back({.category = static_cast<uint32_t>(category)});
        const Ref<GameCharacterController> body = SceneObject::Create("Body")->AddComponent<GameCharacterController>();
        body->Setup(std::make_shared<PlayerInfo>(card), RoleType::Batter, HomeAway::AWAY);
        EXPECT_EQ(SkillHelper::EvaluateSkills(*body, condition), item.fires);
    }
}

TEST_F(SoulAndSkillTest, SituationalSkillsReadTheCountTheBasesAndTheScore) {
    const Ref<SceneObject> managers = SceneObject::Create("InGameManagers");
    managers->AddComponent<InGameManager>();
    const Ref<InGameScoreManager> book = managers->AddComponent<InGameScoreManager>();
    CardPtr pitcherCard = MakeCard(1, Position::STARTER_1);
    const Ref<PitcherControllerSkelton> pitcher = SceneObject::Create("P")->AddComponent<PitcherControllerSkelton>();
    // The qualified name calls the base class's set-up directly, so nothing that the pitcher's own
    // class may add to it runs here.
    pitcher->GameCharacterController::Setup(std::make_shared<PlayerInfo>(pitcherCard), RoleType::Pitcher,
                                            HomeAway::HOME);
    const Ref<BatterControllerSkelton> batter = SceneObject::Create("B")->AddComponent<BatterControllerSkelton>();
    batter->GameCharacterController::Setup(std::make_shared<PlayerInfo>(MakeCard(2, Position::LEFT, 1)),
                                           RoleType::Batter, HomeAway::AWAY);
    // Innings count from 0, so 6 is the seventh. The rows mark the borders: a runner on first
    // alone is no chance, a tie is a close battle but 1-2 is not, and the slow starter is off in
    // innings 0 and 3 and on in 6 and 8.
    const struct {
        const char* name;
        int inning;
        int away, home;
        DiamondCountData bases;
        int strikes;
        bool chance, basesLoaded, adversity, closeBattle, tenacious, firstPitch, chanceMaker, strikeouts, slowStarter;
    } cases[] = {
        {"the first, nobody on, no count", 0, 0, 0, {}, 0, false, false, false, true, false, true, true, false, false},
        {"the seventh, 1-2, a runner on second, two strikes",
         6,
         1,
         2,
         {false, true, false},
         2,
         true,
         false,
         true,
         false,
         true,
         false,
         false,
         true,
         true},
        {"the bases full, the visitors ahead, one strike",
         3,
         4,
         1,
         {true, true, true},
         1,
         true,
         true,
         false,
         false,
         false,
         false,
         false,
         false,
         false},
        {"a runner on first only",
         8,
         2,
         2,
         {true, false, false},
         0,
         false,
         false,
         false,
         true,
         false,
         true,
         false,
         false,
         true},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // The visitors bat in the top half.
        book->SetInningParamters(item.inning, true);
        // The whole score is put into the first inning whatever the current one is, replacing the
        // entry of the row before. The totals are then recalculated from the innings, so the
        // skills see this row's score and not a sum over the rows.
        book->SetScoreCount(0, ScoreCountData(item.away, item.home));
        book->RecalcScore();
        book->UpdateDiamondData(item.bases);
        book->SetBallCountParameters(item.strikes, 0, 0);
        EXPECT_EQ(BatterSkillHelper::RunChance(*pitcher, *batter), item.chance);
        EXPECT_EQ(BatterSkillHelper::RunBasesLoaded(*pitcher, *batter), item.basesLoaded);
        EXPECT_EQ(BatterSkillHelper::RunAdversity(*pitcher, *batter), item.adversity);
        EXPECT_EQ(BatterSkillHelper::RunCloseBattle(*pitcher, *batter), item.closeBattle);
        EXPECT_EQ(BatterSkillHelper::RunTenaciousBatting(*pitcher, *batter), item.tenacious);
        EXPECT_EQ(BatterSkillHelper::RunFirstPitch(*pitcher, *batter), item.firstPitch);
        EXPECT_EQ(BatterSkillHelper::RunChanceMaker(*pitcher, *batter), item.chanceMaker);
        // The pitcher's pinch is the batter's chance seen from the other side, so both are checked
        // against the same column.
        EXPECT_EQ(PitcherSkillHelper::RunPinch(*pitcher, *batter), item.chance);
        EXPECT_EQ(PitcherSkillHelper::RunStrikeouts(*pitcher, *batter), item.strikeouts);
        EXPECT_EQ(PitcherSkillHelper::RunCloseBattle(*pitcher, *batter), item.closeBattle);
        EXPECT_EQ(PitcherSkillHelper::RunSlowStarter(*pitcher, *batter), item.slowStarter);
    }
}

// At most four players, as each takes the next of the four positions listed; the batting order
// follows the same index.
CardList SoulDeck(uint64_t firstId, int players, int running) {
    CardList deck;
    const Position positions[] = {Position::CATCHER, Position::FIRST, Position::SECOND, Position::THIRD};
    for (int i = 0; i < players; ++i) {
        deck.push_back(MakeCard(firstId + i, positions[i], i + 1));
        deck.back()->p->running = running;
    }
    return deck;
}

TEST_F(SoulAndSkillTest, TheSideWithLessSoulRunsFieldsAndThrowsBelowItsCards) {
    SetupMatch(SoulDeck(100, 3, 70), SoulDeck(200, 4, 70));  // 300 against 400
    TeamSoulHelper& helper = *TeamSoulHelper::I();
    helper.InitTeamSoul(false);
    EXPECT_EQ(helper.GetTeamSoul(HomeAway::AWAY), 300);
    EXPECT_EQ(helper.GetTeamSoul(HomeAway::HOME), 400);
    EXPECT_EQ(helper.GetResultType(HomeAway::AWAY), TeamSoulHelper::ResultType::Lose);
    EXPECT_EQ(helper.GetResultType(HomeAway::HOME), TeamSoulHelper::ResultType::Win);
    // The weaker side's value is its share of the stronger one's soul, 300 / 400 = 0.75; the
    // stronger side gets 1 and not 400 / 300.
    EXPECT_EQ(helper.GetCorrectionValue(HomeAway::AWAY), 0.75f);
    EXPECT_EQ(helper.GetCorrectionValue(HomeAway::HOME), 1.0f);
    EXPECT_EQ(helper.GetTeamComboBonus(HomeAway::AWAY), 0);
    helper.UpdateTeamSoul();
    // The duel's formula with k = 0.5 gives the factor 1 - 0.25 x 0.5 = 0.875: running 70 becomes
    // 61.25, so 61. The home side, with a value of 1, keeps its 70.
    EXPECT_EQ(m_Data->GetPlayerData(100)->Running(), 61);
    EXPECT_EQ(m_Data->GetPlayerData(100)->Defense(), 43);
    EXPECT_EQ(m_Data->GetPlayerData(200)->Running(), 70);
}

TEST_F(SoulAndSkillTest, TeamAbilitiesAverageTheMembers) {
    CardList deck = SoulDeck(100, 2, 40);
    deck[0]->p->speed = 150;
    deck[0]->p->control = 60;
    deck[1]->p->speed = 170;
    deck[1]->p->control = 60;
    SetupMatch(deck, SoulDeck(200, 1, 40));
    const TeamAbilityHelper& helper = *TeamAbilityHelper::I();
    // (93 + 60) / 2 = 76 and (100 + 60) / 2 = 80.
    EXPECT_EQ(helper.GetAverageAbilityValue(HomeAway::AWAY, TeamAbilityHelper::Type::Pitching), 78);
    // The members' 76 and 80 average to 78, and the normalized value is that over 100.
    EXPECT_FLOAT_EQ(helper.GetNormalizedAbilityValue(HomeAway::AWAY, TeamAbilityHelper::Type::Pitching), 0.78f);
    // This is not the amount divided by the two members: the amount checked below is 40 + 40 = 80,
    // yet the average is 20. Neither can be worked out from the other by the size of the team.
    EXPECT_EQ(helper.GetAverageAbilityValue(HomeAway::AWAY, TeamAbilityHelper::Type::Running), 20);
    EXPECT_EQ(helper.GetAverageAbilityValue(HomeAway::AWAY, TeamAbilityHelper::Type::BreakingBall), 4);
    // Breaking balls are normalized over 20 and not over 100: 4 / 20 = 0.2.
    EXPECT_FLOAT_EQ(helper.GetNormalizedAbilityValue(HomeAway::AWAY, TeamAbilityHelper::Type::BreakingBall), 0.2f);
    EXPECT_EQ(helper.GetAmountAbilityValue(HomeAway::AWAY, TeamAbilityHelper::Type::Running), 80);
    EXPECT_EQ(helper.GetAmountAbilityValue(HomeAway::AWAY, TeamAbilityHelper::Type::Batting), 0);
    EXPECT_EQ(helper.GetAverageAbilityValue(HomeAway::AWAY, TeamAbilityHelper::Type::Defense), 0);
}

TEST_F(SoulAndSkillTest, CardParametersByKind) {
    const CardPtr card = MakeCard(1, Position::LEFT, 1);
    EXPECT_EQ(CharaParamUtil::GetParam(*card, ParamType::MaxSpeed), 145);
    EXPECT_EQ(CharaParamUtil::GetParam(*card, ParamType::Breaking), 0);
    // The card does have a top speed, but for a fielder's position it gets no rank.
    EXPECT_EQ(CharaParamUtil::GetParamRank(*card, ParamType::MaxSpeed, Position::LEFT), Baseball::Rank::DISABLE);
    EXPECT_EQ(CharaParamUtil::GetAdditionalValue(ParamType::MaxSpeed, 3), 3);
    // A step of breaking counts 15 points, so 3 steps are 45, while speed is added one to one.
    EXPECT_EQ(CharaParamUtil::GetAdditionalValue(ParamType::Breaking, 3), 45);
    // The result points into the card itself and is no copy, so it is valid only as long as the
    // card and its list stay unchanged. A deck without an entry gives null, which callers must
    // check for.
    EXPECT_EQ(CharaParamUtil::GetUserCharaDeck(*card, Baseball::Deck::Default1), &card->d.front());
    EXPECT_EQ(CharaParamUtil::GetUserCharaDeck(*card, Baseball::Deck::Default2), nullptr);
}

}  // namespace
}  // namespace Korvex::Testing
