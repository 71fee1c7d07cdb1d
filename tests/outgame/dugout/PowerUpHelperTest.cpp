/*
 * Checks the arithmetic of evolve experience: which level a card reaches with chosen materials,
 * how full its gauge is and how much each material gives. The fixture fills the evolution table
 * with running totals, so a level's span is the difference between two neighbouring rows. The
 * cards are built with the few fields these sums read, and the expected values follow from the
 * table by hand.
 */
#include <cmath>
#include <limits>

#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/outgame/dugout/powerup/PowerUpHelper.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {
namespace {

// Takes the profile and rarity that decide whether two cards are the same player, then the level
// and experience a target has reached. The evolve value is what the card gives when used as a
// material, and may be left out for a target.
CardPtr Card(uint32_t profile, int rarity, int evolveLevel, int evolveExp, int maxEvolveLevel, int evolveValue = 0) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->c = std::make_shared<CharaModel>();
    card->c->profileId = profile;
    card->c->rarity = rarity;
    card->c->maxEvolveLevel = static_cast<uint8_t>(maxEvolveLevel);
    card->c->evolveValue = evolveValue;
    card->evolveLevel = evolveLevel;
    card->evolveExp = evolveExp;
    return card;
}

/// A material of another person that gives exactly `experience`.
CardPtr Material(int experience) {
    // Profile 999 belongs to none of the targets, so the minimum for the same player never raises
    // the value.
    return Card(999, 1, 0, 0, 0, experience);
}

/// Rarity 3 begins its evolve levels 1, 2 and 3 at 100, 300 and 600; a second row for level 2 is never read.
class PowerUpHelperTest : public ::Testing::EngineTest {
protected:
    PowerUpHelperTest() {
        const Ref<SceneObject> system = SceneObject::Create("System");
        const Ref<GlobalDataManager> data = system->AddComponent<GlobalDataManager>();
        data->Masters().evolutions = {{.id = 1, .rarity = 3, .evolveLevel = 1, .experience = 100},
                                      {.id = 2, .rarity = 3, .evolveLevel = 2, .experience = 300},
                                      {.id = 3, .rarity = 3, .evolveLevel = 3, .experience = 600},
                                      {.id = 4, .rarity = 3, .evolveLevel = 2, .experience = 9999},
                                      {.id = 5, .rarity = 1, .evolveLevel = 1, .experience = 10}};
    }
};

TEST_F(PowerUpHelperTest, LevelsAndRatesFollowTheRunningTotals) {
    const CardPtr target = Card(1, 3, 1, 150, 3);
    // Level 1 runs from 100 to 300, so 150 stands at (150 - 100) / (300 - 100) = 0.25.
    EXPECT_FLOAT_EQ(PowerUpHelper::GetCurrentEvolveRate(*target), 0.25f);
    EXPECT_EQ(PowerUpHelper::GetPreEvolveExp(3, 2), 300) << "the first row of a pair is read";
    // The end of level 1 is the start of level 2, and the model read on the next line is likewise
    // the row of the next level.
    EXPECT_EQ(PowerUpHelper::GetMaxEvolveExp(3, 1), 300);
    EXPECT_EQ(PowerUpHelper::GetEvolveModel(*target)->id, 2);
    EXPECT_EQ(PowerUpHelper::GetPreEvolveExp(2, 1), 0) << "a pair without a row";
    // At level 3 there is no row for a level 4, so no model is found.
    EXPECT_FALSE(PowerUpHelper::GetEvolveModel(*Card(1, 3, 3, 600, 3)));

    struct Case {
        CardList materials;
        int level;
        float rate;
        const char* what;
    };
    // The rate is the number of levels gained plus the filled part of the level reached. With 400
    // the total is 150 + 400 = 550: one level gained, and (550 - 300) / 300 of the next. At the
    // top the part counts as full, so two gained levels give 2 + 1 = 3.0.
    const std::vector<Case> cases{
        {{}, 1, 0.25f, "nothing chosen: the stored progress"},
        {{Material(150)}, 2, 1.0f, "exactly the rest of level 1: one level, and that level full in the rate"},
        {{Material(400)}, 2, 1.0f + 250.0f / 300.0f, "one level and most of the next"},
        {{Material(100), Material(300)}, 2, 1.0f + 250.0f / 300.0f, "materials add up"},
        {{Material(1000)}, 3, 3.0f, "beyond the top the experience is dropped and the rate is whole"},
        {{nullptr, Material(50)}, 1, 0.5f, "absent materials are skipped"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PowerUpHelper::GetAddEvolveLevel(*target, test.materials), test.level) << test.what;
        EXPECT_FLOAT_EQ(PowerUpHelper::GetAddEvolveRate(*target, test.materials), test.rate) << test.what;
    }
    // The list form skips the absent material and adds 100 + 300; without a target it gives 0.
    EXPECT_EQ(PowerUpHelper::GetAddEvolveExp(target, {Material(100), nullptr, Material(300)}), 400);
    EXPECT_EQ(PowerUpHelper::GetAddEvolveExp(nullptr, {Material(100)}), 0);
}

TEST_F(PowerUpHelperTest, TheSamePlayerGivesAtLeastTheStartOfTheFirstLevel) {
    // The target is at level 2 so that the minimum can be told apart: it is 100, the start of
    // level 1, and not the 300 where the target stands.
    const CardPtr target = Card(7, 3, 2, 300, 3);
    struct Case {
        CardPtr material;
        bool same;
        int experience;
        const char* what;
    };
    // For the same player the larger of value and minimum counts: 20 is raised to 100, while 250
    // stays. For anyone else 20 remains 20.
    const std::vector<Case> cases{
        {Card(7, 3, 0, 0, 3, 20), true, 100,
         "same rarity, low value: the floor of level 1 whatever the target's level"},
        {Card(7, 4, 0, 0, 3, 250), true, 250, "higher rarity, higher value: its own value"},
        {Card(7, 2, 0, 0, 3, 20), false, 20, "lower rarity is not the same player"},
        {Card(8, 3, 0, 0, 3, 20), false, 20, "another person"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PowerUpHelper::SameChara(*target, *test.material), test.same) << test.what;
        EXPECT_EQ(PowerUpHelper::GetAddEvolveExp(*target, *test.material), test.experience) << test.what;
    }
}

TEST_F(PowerUpHelperTest, ATargetAtTheTopStaysThereAndRatesAreNotClamped) {
    const CardPtr top = Card(1, 3, 3, 600, 3);
    EXPECT_EQ(PowerUpHelper::GetAddEvolveLevel(*top, {Material(500)}), 3);
    // No level is gained and the gauge is full, 0 + 1 = 1.0, whatever the material gives.
    EXPECT_FLOAT_EQ(PowerUpHelper::GetAddEvolveRate(*top, {Material(500)}), 1.0f);
    // No row for level 4: the span is negative, which the gauges clamp, and a rarity without rows divides by zero.
    EXPECT_FLOAT_EQ(PowerUpHelper::GetCurrentEvolveRate(*top), 0.0f / -600.0f);
    // The stored 350 lies beyond the end of level 1: (350 - 100) / 200 = 1.25.
    EXPECT_FLOAT_EQ(PowerUpHelper::GetCurrentEvolveRate(*Card(1, 3, 1, 350, 3)), 1.25f);
    // Both bounds are 0 for a rarity without rows, and 0 / 0 is not a number. Such a value is
    // unequal even to itself, so it is tested with isnan.
    EXPECT_TRUE(std::isnan(PowerUpHelper::GetCurrentEvolveRate(*Card(1, 2, 0, 0, 3))));
}

}  // namespace
}  // namespace Korvex::Testing
