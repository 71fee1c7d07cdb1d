/*
 * Pins the edge cases of the Fenra::Util helpers: rounding and wrapping of numbers, hexadecimal
 * texts and colours, text checks and seeded random draws.
 */
#include <stdexcept>

#include "src/core/fenra/Util.h"
#include "tests/support/EngineTest.h"

namespace Fenra::Util {
namespace {

using UtilTest = ::Testing::EngineTest;

TEST_F(UtilTest, NumbersAlignWrapAndClamp) {
    EXPECT_EQ(Align(8, 0), 8);
    EXPECT_EQ(Align(8, 8), 8);
    // Rounds up to the next multiple, and the step need not be a power of two, as 25 to 30 shows.
    EXPECT_EQ(Align(8, 9), 16);
    EXPECT_EQ(Align(10, 25), 30);
    EXPECT_EQ(ClampAngle(-30), 330);
    EXPECT_EQ(ClampAngle(725), 5);
    EXPECT_EQ(ClampAngle(360), 360);
    // The angle wraps before it is clamped: 370 becomes 10, which lies within 0 to 90.
    EXPECT_EQ(ClampAngle(370, 0, 90), 10);
    EXPECT_EQ(ClampAngle(200, 0, 90), 90);
    const Engine::Rect rect(0, 0, 10, 10);
    EXPECT_TRUE(Contains(rect, 10, 10));
    EXPECT_FALSE(Contains(rect, Engine::Rect(-5, -5, 20, 20)));
    EXPECT_TRUE(Contains(rect, Engine::Rect(10, 5, 3, 3)));
}

TEST_F(UtilTest, HexadecimalTextsAndColours) {
    // All 32 bits may be used, so the top half of the range reads as negative. Spaces around the
    // digits are accepted; a prefix, a sign or a ninth digit is not.
    EXPECT_EQ(HexToInt("FFFFFFFF"), -1);
    EXPECT_EQ(HexToInt(" 7fffffff "), 2147483647);
    for (const char* bad : {"", "0x10", "-1", "1FFFFFFFF", "G"})
        EXPECT_THROW(HexToInt(bad), std::invalid_argument) << bad;
    EXPECT_EQ(IntToHex(0), "00");
    EXPECT_EQ(IntToHex(5), "05");
    EXPECT_EQ(IntToHex(4095), "FFF");
    EXPECT_EQ(IntToHex(-1), "FFFFFFFF");
    // Texts put alpha last, the number further down puts it first (0x80FF0000). A text that cannot
    // be read gives white and does not throw.
    EXPECT_EQ(HexToColor("FF000080"), Engine::Color(1, 0, 0, 128 / 255.0F));
    EXPECT_EQ(HexToColor("FF0000"), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(HexToColor("#FF0000"), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(HexToColor(0x80FF0000U), Engine::Color(1, 0, 0, 128 / 255.0F));
    // Channels are cut, not rounded: 0.999 * 255 = 254.7 gives FE, and 127.5 gives 7F.
    EXPECT_EQ(ColorToHex(Engine::Color(0.999F, 0, 0, 1)), "FE0000FF");
    EXPECT_EQ(ColorToHex(Engine::Color(1, 0.5F, 0, 1)), "FF7F00FF");
}

TEST_F(UtilTest, AddressesAndDigitsOfAnyScript) {
    EXPECT_TRUE(IsValidEmail("taro.yamada@example.co.jp"));
    EXPECT_TRUE(IsValidEmail("連絡先は やまだ@例え.jp です"));
    EXPECT_FALSE(IsValidEmail("taro.example.com"));
    EXPECT_FALSE(IsValidEmail("taro@localhost"));
    // Full-width digits count as digits and are kept as they were written.
    EXPECT_EQ(OnlyNumbers("TEL ０９０-12.34"), "０９０1234");
}

TEST_F(UtilTest, SeededDrawsRepeatAndShufflesKeepTheirElements) {
    SetSeed(7);
    const int first = Rand(0, 1000);
    SetSeed(7);
    EXPECT_EQ(Rand(0, 1000), first);
    EXPECT_EQ(Rand2(3, 3), 3);
    // Both bounds belong to the range, so equal bounds give one element.
    EXPECT_EQ(ShuffledArray(3, 3), std::vector<int>{3});
    std::vector<int> numbers = ShuffledArray(1, 50);
    std::ranges::sort(numbers);
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), 50);
    // Sorting puts equal numbers side by side, so finding no such pair means that none was
    // repeated.
    EXPECT_EQ(std::ranges::adjacent_find(numbers), numbers.end());
}

}  // namespace
}  // namespace Fenra::Util
