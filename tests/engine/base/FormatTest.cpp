/*
 * Runs ToText on single values with a specifier, then Format on whole patterns whose places carry
 * an index, an optional width and an optional specifier. Number cases sit in tables that print the
 * specifier on failure.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"

namespace Engine {
namespace {

NAMED_ENUM(Side, int, Home, Away = 5)

TEST(FormatTest, PrintsIntegers) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {7, "D2", "07"},         {-7, "D3", "-007"},
        {0, "D", "0"},           {0xBEEF, "X6", "00BEEF"},
        {-1, "x", "ffffffff"},   {1234567, "#,0", "1,234,567"},
        {0, "#,0", "0"},         {0, "#", ""},
        {-1000, "N0", "-1,000"}, {5, "000", "005"},
        {5, "+0;-0;±0", "+5"},   {-5, "+0;-0;±0", "-5"},
        {0, "+0;-0;±0", "±0"},   {12, "0.0km", "12.0km"},
    };
    // Up to three sections split by semicolons serve positive, negative and zero values. A bare #
    // prints nothing for zero, while 0 always prints a digit.
    for (const auto& [value, specifier, expected] : cases) {
        EXPECT_EQ(ToText(value, specifier), expected) << specifier;
    }
    EXPECT_EQ(ToText(UINT64_MAX), "18446744073709551615");
}

TEST(FormatTest, RoundsDecimalsHalfAwayFromZero) {
    // Ties are judged on the short decimal form: 2.675f is stored slightly below 2.675, yet gives
    // 2.68. A result that rounds to zero loses its minus sign, as -0.001f does.
    const std::tuple<float, const char*, const char*> cases[] = {
        {0.3125f, "#.000", ".313"}, {0, "#.000", ".000"},    {0.9996f, "#.000", "1.000"},
        {2.675f, "0.00", "2.68"},   {-2.5f, "F0", "-3"},     {0.5f, "0", "1"},
        {-0.001f, "0.00", "0.00"},  {1.5f, "0.##", "1.5"},   {0.256f, "0.0%", "25.6%"},
        {0.1f, "", "0.1"},          {100, "", "100"},        {1e10f, "", "1E+10"},
        {0.005f, "F2", "0.01"},     {0.0004f, "F2", "0.00"},
    };
    for (const auto& [value, specifier, expected] : cases) {
        EXPECT_EQ(ToText(value, specifier), expected) << specifier;
    }
}

TEST(FormatTest, FillsPlacesWithAnyKindOfValue) {
    // Doubled braces print one brace. Width counts characters, not bytes: 回 takes three bytes but
    // still gets one space to fill two places.
    EXPECT_EQ(Format("{1}{{{0,3}}}{1,-2}|", 7, "回"), "回{  7}回 |");
    EXPECT_EQ(Format("{0} {0:D2} {1} {2}", Side::Away, static_cast<Side>(9), true), "Away 05 9 True");
    EXPECT_EQ(Format("{0:M/d HH:mm}", DateTime::FromLocal(2017, 3, 9, 8, 5)), "3/9 08:05");
}

TEST(FormatTest, GivesBackWhatItCannotFill) {
    EXPECT_EQ(Format("{0} {{"), "{0} {{");
    // One bad place returns the whole pattern untouched, so even the valid {0} in the first case
    // stays unfilled.
    for (const char* pattern : {"{0} {1}", "{0", "{0} }", "{a}", "{}", "{-1}", "{0,99999999}"}) {
        EXPECT_EQ(Format(pattern, 1), pattern);
    }
}

}  // namespace
}  // namespace Engine
