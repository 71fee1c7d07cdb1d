/*
 * Checks DateTime and TimeSpan against literal text and against each other: Unix time to calendar
 * fields, parsing to UTC or local moments, and subtraction to a span. FromUtc and FromLocal build
 * most of the expected values.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"

namespace Engine {
namespace {

TEST(DateTimeTest, ConvertsBetweenUnixTimeAndTheCalendar) {
    const DateTime leapDay = DateTime::FromUnixSeconds(1'456'749'296);
    EXPECT_EQ(leapDay, DateTime::FromUtc(2016, 2, 29, 12, 34, 56));
    EXPECT_EQ(leapDay.AddDays(1).ToUtcString("yy年M月d日(ddd) 'at' h:mm tt"), "16年3月1日(火) at 12:34 PM");
    EXPECT_EQ(DateTime::MinValue.ToUtcString(), "0001/01/01 00:00:00");
    EXPECT_EQ(DateTime::MaxValue.ToUtcString(), "9999/12/31 23:59:59");
    EXPECT_EQ(DateTime::FromLocal(2016, 2, 29, 23).Date(), DateTime::FromLocal(2016, 2, 29));
}

TEST(DateTimeTest, ParsesLocalAndZonedTimes) {
    EXPECT_EQ(DateTime::Parse("2017/3/9 18:05"), DateTime::FromLocal(2017, 3, 9, 18, 5));
    // The offset is subtracted to reach UTC: 18:05 at +09:00 is 09:05.
    EXPECT_EQ(DateTime::Parse("2017-03-09T18:05:00.25+09:00"), DateTime::FromUtc(2017, 3, 9, 9, 5).AddSeconds(0.25));
    EXPECT_EQ(DateTime::Parse("2017-03-09 01:00:00 -0330"), DateTime::FromUtc(2017, 3, 9, 4, 30));
    // 2017 is no leap year, hours stop at 23, and an offset needs two hour digits.
    for (const char* text : {"", "2017-02-29", "2017-03-09 24:00", "2017-03-09T10:00+9", "soon"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, SpansSplitIntoParts) {
    const TimeSpan span = DateTime::FromUtc(2017, 1, 3, 2, 3, 4) - DateTime::FromUtc(2017, 1, 1);
    EXPECT_EQ((-span).ToString(), "-2.02:03:04");
    // Shows only the minutes and seconds parts; the two days and two hours are dropped, not folded
    // into minutes.
    EXPECT_EQ(span.ToString("mm\\:ss"), "03:04");
}

}  // namespace
}  // namespace Engine
