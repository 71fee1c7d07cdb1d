/*
 * Checks the arithmetic and the locks of the gold exchange through static functions, with no
 * dialog built.
 */
#include <gtest/gtest.h>

#include "src/outgame/common/shop/UIGoldExchanger.h"
#include "src/outgame/common/shop/UIGoldExchangerDialog.h"

namespace Korvex {
namespace {

// The step depends on the sum reached so far, not on the number of repeats. Five ones lead to 5,
// two twos to 9, six fives to 39, and from there it is ten.
TEST(UIGoldExchangerTest, AHoldStepsOneFiveTimesThenTwoTwiceThenFiveThenTen) {
    std::vector<int> steps;
    int sum = 0;
    for (int i = 0; i < 16; ++i) {
        const int step = UIGoldExchangerDialog::RepeatStep(sum);
        steps.push_back(step);
        sum += step;
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 5, 5, 5, 5, 5, 5, 10, 10, 10}));
}

// The result is at least 1 and at most the smaller of maxBuy and maxCount - owned: asking for 3
// with 3 of 5 owned gives 2.
TEST(UIGoldExchangerTest, TheQuantityStaysWithinTheMoneyAndTheMostThatMayBeOwned) {
    struct Case {
        int amount, maxBuy, owned, maxCount, expected;
    };
    const Case cases[] = {
        {0, 5, 0, 10, 1}, {-4, 5, 0, 10, 1}, {7, 5, 0, 10, 5},    {3, 5, 3, 5, 2},
        {2, 10, 3, 5, 2}, {9, 9, 0, 9, 9},   {20, 99, 0, 10, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIGoldExchangerDialog::ClampAmount(c.amount, c.maxBuy, c.owned, c.maxCount), c.expected)
            << c.amount << " of " << c.maxBuy << ", " << c.owned << " owned of " << c.maxCount;
    }
}

// Ticket 102 looks at the first count and 103 at the second, so {1, 0, 0} opens just 102. Ticket
// 101 is open even with an empty list.
TEST(UIGoldExchangerTest, TheHarderTicketsWaitForACareerOnTheDifficultyBelow) {
    EXPECT_FALSE(UIGoldExchanger::IsLocked(101, {}));
    EXPECT_TRUE(UIGoldExchanger::IsLocked(102, {0, 0, 0}));
    EXPECT_TRUE(UIGoldExchanger::IsLocked(103, {0, 0, 0}));
    EXPECT_FALSE(UIGoldExchanger::IsLocked(102, {1, 0, 0}));
    EXPECT_TRUE(UIGoldExchanger::IsLocked(103, {1, 0, 0}));
    EXPECT_FALSE(UIGoldExchanger::IsLocked(103, {1, 2, 0}));
}

}  // namespace
}  // namespace Korvex
