/*
 * Formats and parses dates and time spans, and converts between ticks and calendar fields.
 * Formatting goes through `Expand`, which cuts a pattern into runs of one letter and asks a
 * callback for the text of each. A `DateTime` counts ticks in UTC. Local fields are made by adding
 * the offset of that moment and reading the sum as if it were UTC, and `FromLocal` undoes this.
 * `Parse` gives an empty result for text it does not accept.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/base/Text.h"

namespace Engine {
namespace {

constexpr std::string_view kDefaultPattern = "yyyy/MM/dd HH:mm:ss";
// Starts with Sunday, to match `dayOfWeek`, where Sunday is 0.
constexpr std::string_view kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
constexpr int kFractionDigits = 7;

std::string Digits(int64_t value, int count) {
    return Text::PadLeft(std::to_string(value), count, '0');
}

// Padded to seven digits before it is cut, so that leading zeros survive: 0.05 s is "0500000", and
// two digits of it are "05". The rest is cut off, not rounded. `ticks` must not be negative.
std::string Fraction(int64_t ticks, int count) {
    return Digits(ticks % TimeSpan::TicksPerSecond, kFractionDigits).substr(0, count);
}

/// Hands each run of one letter to `field`, and copies what it does not know and what is quoted or escaped.
template <class Field>
std::string Expand(std::string_view pattern, Field field) {
    std::string text;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // The quotes themselves are not copied. The backslash is tested before `quoted`, so it
        // escapes inside quotes too; one at the very end of the pattern is copied as it is.
        if (c == '\'') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            text += pattern[++i];
        } else if (quoted) {
            text += c;
        } else if (c != '%') {
            // For "yyyy/MM" the first run is 4 long; `i` moves on by 3, and the loop's own step
            // then lands on the slash. A run that reaches the end finds nothing, hence the `min`.
            const size_t run = std::min(pattern.find_first_not_of(c, i), pattern.size()) - i;
            text += field(c, static_cast<int>(run)).value_or(std::string(run, c));
            i += run - 1;
        }
    }
    return text;
}

// Does not check the date; `Parse` asks `ok()` for that.
std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

/// Reads "+09:00" or "-0330" as the time ahead of UTC, and "Z" as none.
std::optional<TimeSpan> ParseOffset(std::string_view text) {
    if (text == "Z") {
        return TimeSpan();
    }
    const std::string digits = Text::Replace(text, ":", "");
    const auto value = Text::ParseInt(digits);
    if (digits.size() != 5 || (digits[0] != '+' && digits[0] != '-') || !value) {
        return std::nullopt;
    }
    // Division truncates towards zero, so both parts keep the sign: -330 gives -3 hours and -30
    // minutes.
    return TimeSpan(*value / 100, *value % 100, 0);
}

}  // namespace

std::string TimeSpan::ToString(std::string_view pattern) const {
    // The fields are taken from the positive span, so that no digit group gets a sign of its own.
    // Only the default format below writes a minus in front.
    const TimeSpan span = m_Ticks < 0 ? -*this : *this;
    if (pattern.empty()) {
        return (m_Ticks < 0 ? "-" : "") + span.ToString(span.Days() > 0 ? "d.hh:mm:ss" : "hh:mm:ss");
    }
    return Expand(pattern, [&](char letter, int count) -> std::optional<std::string> {
        switch (letter) {
            case 'd': return Digits(span.Days(), count);
            case 'h': return Digits(span.Hours(), count);
            case 'm': return Digits(span.Minutes(), count);
            case 's': return Digits(span.Seconds(), count);
            case 'f': return Fraction(span.Ticks(), count);
            default: return std::nullopt;
        }
    });
}

DateTime DateTime::FromUtc(int year, int month, int day, int hour, int minute, int second) {
    // Whole days since 1970-01-01, negative before it.
    const int64_t days = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    return UnixEpoch + TimeSpan(days * TimeSpan::TicksPerDay) + TimeSpan(hour, minute, second);
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    const DateTime wallClock = FromUtc(year, month, day, hour, minute, second);
    const DateTime estimate = wallClock - wallClock.LocalOffset();  // may lie across a change of summer time
    // The second lookup corrects the first. Say the offset goes from +1 to +2 at 01:00 UTC: a wall
    // clock of 01:30 first gets +2, which puts the estimate at 23:30 the day before, where +1
    // holds, and the result is 00:30 UTC.
    return wallClock - estimate.LocalOffset();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string trimmed = Text::Trim(text);
    const size_t dateEnd = std::min(trimmed.find_first_of(" T"), trimmed.size());
    // Searched from the end of the date, so that the hyphens in "2024-05-01" are not taken for an
    // offset. Each mark that is missing falls back to the end of the text.
    const size_t timeEnd = std::min(trimmed.find_first_of("Z+-", dateEnd), trimmed.size());
    const size_t secondsEnd = std::min(trimmed.find('.', dateEnd), timeEnd);
    const std::vector<std::string> fields = Text::SplitAny(Text::TrimEnd(trimmed.substr(0, secondsEnd)), "-/ T:");

    constexpr int kLimits[] = {9999, 12, 31, 23, 59, 59};
    // Time fields that the text leaves out stay 0; the three of the date are required.
    int parts[std::size(kLimits)] = {};
    if (fields.size() < 3 || fields.size() > std::size(parts)) {
        return std::nullopt;
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        // A field that is no number becomes -1, which the range check refuses.
        parts[i] = Text::ParseInt(fields[i]).value_or(-1);
        if (parts[i] < 0 || parts[i] > kLimits[i]) {
            return std::nullopt;
        }
    }
    const auto [year, month, day, hour, minute, second] = parts;
    // The cut-out part starts with its point or is empty, so the leading zero makes "0.25" or
    // plain "0".
    const auto fraction = Text::ParseDouble("0" + trimmed.substr(secondsEnd, timeEnd - secondsEnd));
    // Refuses days such as 30 February, which pass the limits above.
    if (year == 0 || !CalendarDay(year, month, day).ok() || !fraction) {
        return std::nullopt;
    }
    // Text without an offset is taken as local time.
    if (timeEnd == trimmed.size()) {
        return FromLocal(year, month, day, hour, minute, second).AddSeconds(*fraction);
    }
    const auto offset = ParseOffset(trimmed.substr(timeEnd));
    if (!offset) {
        return std::nullopt;
    }
    // The offset is the time ahead of UTC, so it is subtracted: 09:00+09:00 is 00:00 UTC.
    return FromUtc(year, month, day, hour, minute, second).AddSeconds(*fraction) - *offset;
}

CalendarTime DateTime::Utc() const {
    // Adding the local offset near either end can leave the range, so the ticks are clamped first.
    const TimeSpan sinceStart(std::clamp(m_Ticks, MinValue.m_Ticks, MaxValue.m_Ticks));
    const std::chrono::sys_days day{std::chrono::days(sinceStart.Days() - UnixEpochTicks / TimeSpan::TicksPerDay)};
    const std::chrono::year_month_day date(day);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = sinceStart.Hours(),
            .minute = sinceStart.Minutes(),
            .second = sinceStart.Seconds(),
            .millisecond = sinceStart.Milliseconds(),
            .dayOfWeek = static_cast<int>(std::chrono::weekday(day).c_encoding())};
}

CalendarTime DateTime::Local() const {
    return (*this + LocalOffset()).Utc();
}

TimeSpan DateTime::LocalOffset() const {
    const std::time_t seconds = UnixSeconds();
    std::tm local{};
    // The offset depends on the moment, because of summer time. It counts as 0 when the system
    // cannot convert the time.
    return TimeSpan(localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0);
}

DateTime DateTime::Date() const {
    const CalendarTime local = Local();
    // Midnight is converted anew, not reached by subtracting the time of day, since the offset may
    // have changed since then.
    return FromLocal(local.year, local.month, local.day);
}

std::string DateTime::ToString(std::string_view pattern) const {
    return (*this + LocalOffset()).ToUtcString(pattern);
}

std::string DateTime::ToUtcString(std::string_view pattern) const {
    const CalendarTime time = Utc();
    return Expand(pattern.empty() ? kDefaultPattern : pattern,
                  [&](char letter, int count) -> std::optional<std::string> {
                      switch (letter) {
                          case 'y': return Digits(count <= 2 ? time.year % 100 : time.year, count);
                          case 'M': return Digits(time.month, count);
                          case 'd':
                              // One or two letters give the day of the month, more give the
                              // weekday.
                              return count <= 2 ? Digits(time.day, count) : std::string(kWeekdays[time.dayOfWeek]);
                          case 'H': return Digits(time.hour, count);
                          // Twelve-hour clock: 0 and 12 both give 12, and 13 gives 1.
                          case 'h': return Digits((time.hour + 11) % 12 + 1, count);
                          case 'm': return Digits(time.minute, count);
                          case 's': return Digits(time.second, count);
                          // `Utc` clamps its ticks but this reads the raw ones, and the remainder
                          // of a negative count would be negative.
                          case 'f': return Fraction(std::max<int64_t>(m_Ticks, 0), count);
                          case 't': return time.hour < 12 ? "AM" : "PM";
                          default: return std::nullopt;
                      }
                  });
}

}  // namespace Engine
