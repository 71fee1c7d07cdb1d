/*
 * Checks two input rules of the shop dialogs as plain function calls, without a scene: which
 * message refuses a birthday, and which characters a purchase password may hold.
 */
#include <gtest/gtest.h>

#include "generated/MessageId.h"
#include "src/ui/dialogs/shop/UIAgeDialog.h"

namespace Korvex {
namespace {

TEST(UIAgeDialogTest, TheFirstRuleThatAppliesRefusesTheBirthday) {
    // A fixed present, so the results do not depend on the clock.
    const Engine::DateTime now = Engine::DateTime::FromLocal(2026, 5, 20);
    struct Case {
        const char* year;
        const char* month;
        // Empty when the birthday is accepted.
        std::optional<MessageId> refusal;
    };
    // Missing input is reported before wrong input, and the year before the month: "199" with no
    // month is refused for its year. Years start at 1900. In the current year the month must lie
    // before the current one, so "5" is refused and "04" passes, leading zero included.
    const Case cases[] = {
        {"199", "5", MessageId::CHECK_BIRTHDAY_INPUT_YEAR},
        {"199", "", MessageId::CHECK_BIRTHDAY_INPUT_YEAR},
        {"1990", "", MessageId::CHECK_BIRTHDAY_INPUT_MONTH},
        {"19a0", "5", MessageId::CHECK_BIRTHDAY_INPUT_YEAR_CORRECTLY},
        {"1990", "x", MessageId::CHECK_BIRTHDAY_INPUT_MONTH_CORRECTLY},
        {"1899", "5", MessageId::CHECK_BIRTHDAY_INPUT_YEAR_CORRECTLY},
        {"1900", "5", std::nullopt},
        {"1990", "0", MessageId::CHECK_BIRTHDAY_INPUT_MONTH_CORRECTLY},
        {"1990", "13", MessageId::CHECK_BIRTHDAY_INPUT_MONTH_CORRECTLY},
        {"2027", "1", MessageId::CHECK_BIRTHDAY_INPUT_YEAR_CORRECTLY},
        {"2026", "5", MessageId::CHECK_BIRTHDAY_INPUT_MONTH_CORRECTLY},
        {"2026", "04", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIAgeDialog::Validate(c.year, c.month, 4, now), c.refusal) << c.year << "/" << c.month;
    }
}

TEST(UIAgeDialogTest, APurchasePasswordIsAsciiLettersAndDigitsOnly) {
    for (const char* good : {"ab12", "ZZ99", "0000"})
        EXPECT_TRUE(UIParentalPasswordSettingDialog::IsAlphanumeric(good));
    // Full-width letters are refused although they look like letters, and so is a line break at
    // the very end.
    for (const char* bad : {"ab 1", "ab-1", "ａｂ12", "ab1\n"}) {
        EXPECT_FALSE(UIParentalPasswordSettingDialog::IsAlphanumeric(bad)) << bad;
    }
}

}  // namespace
}  // namespace Korvex
