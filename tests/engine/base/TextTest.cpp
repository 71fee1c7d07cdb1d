/*
 * Exercises the Text helpers on UTF-8 strings: UTF-16 positions, validation, splitting and
 * trimming, number parsing and Base64. Parsers and decoders report bad input through an empty
 * result, which the loops of rejected strings check.
 */
#include <gtest/gtest.h>

#include "engine/base/Text.h"

namespace Engine {
namespace {

using Pieces = std::vector<std::string>;
using namespace std::string_literals;

TEST(TextTest, CountsUtf16UnitsAndNeverSplitsACharacter) {
    const std::string text = "a野𠮷b";
    // 𠮷 takes two UTF-16 units, so the text counts 1 + 1 + 2 + 1 = 5 and b sits at index 4.
    EXPECT_EQ(Text::Length(text), 5);
    EXPECT_EQ(Text::IndexOf(text, "b"), 4);
    EXPECT_EQ(Text::Substring(text, 1, 3), "野𠮷");
    // The third unit is the first half of 𠮷, so the whole character is left out. Starting at index
    // 3, its second half, skips it likewise.
    EXPECT_EQ(Text::Substring(text, 0, 3), "a野");
    EXPECT_EQ(Text::Substring(text, 3), "b");
    EXPECT_EQ(Text::Substring(text, 9, 2), "");
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16(text)), text);
    EXPECT_EQ(Text::ToUtf16("a\xE9\x87"), u"a\uFFFD\uFFFD");
}

TEST(TextTest, TellsValidUtf8FromBytesThatAreNot) {
    // Faults at every distance from a run of ASCII, within and past a word of eight bytes.
    for (const std::string& ascii : {""s, "abc"s, "abcdefgh"s, "abcdefghijk"s, std::string(40, 'x')}) {
        EXPECT_TRUE(Text::IsValidUtf8(ascii));
        EXPECT_TRUE(Text::IsValidUtf8(ascii + "野球𠮷" + ascii));
        // In order: a stray continuation byte, an overlong form, an encoded surrogate, a sequence
        // cut short, and a byte UTF-8 never uses.
        for (const std::string& bad : {"\x80"s, "\xc0\xaf"s, "\xed\xa0\x80"s, "\xe3\x81"s, "\xff"s}) {
            EXPECT_FALSE(Text::IsValidUtf8(ascii + bad)) << ascii.size();
            EXPECT_FALSE(Text::IsValidUtf8(ascii + bad + "abcdefgh")) << ascii.size();
            EXPECT_FALSE(Text::IsValidUtf8("野" + ascii + bad)) << ascii.size();
        }
    }
}

TEST(TextTest, SplitsReplacesAndTrims) {
    EXPECT_EQ(Text::Split("a,,b,", ','), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(Text::SplitAny("a;,b", ",;", true), (Pieces{"a", "b"}));
    // Replaced text is not searched again, or this would never end. An empty search string changes
    // nothing.
    EXPECT_EQ(Text::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Text::Trim("\u3000 野 球\n"), "野 球");
}

TEST(TextTest, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseInt("ff", 16), 255);
    EXPECT_EQ(Text::ParseFloat("-1.5e1"), -15.0f);
    // The last one is INT32_MAX + 1, which must fail rather than wrap.
    for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"}) {
        EXPECT_FALSE(Text::ParseInt(text)) << text;
    }
}

TEST(TextTest, EncodesBase64) {
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}}) {
        EXPECT_EQ(Text::ToBase64(plain), coded);
        EXPECT_EQ(Text::FromBase64(coded), Text::ToBytes(plain));
    }
    // Rejected for a length that is no multiple of four, a lone digit holding only six bits, data
    // after padding, and a character outside the alphabet.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9?"}) {
        EXPECT_FALSE(Text::FromBase64(text)) << text;
    }
}

}  // namespace
}  // namespace Engine
