/*
 * Keeps time as whole 100 ns ticks in two small value types, a signed length and a UTC moment, so
 * that adding, subtracting and comparing are integer steps no time zone can affect. Fractional
 * amounts enter through TimeSpan::FromUnits, which the From and Add methods share. A moment is
 * split into calendar parts only on request, by Utc() or Local(), and the single-part getters go
 * through Local(), so their answers depend on the local zone.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/MathFunctions.h"

namespace Engine {

/// A length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    // The parts are simply summed and may exceed a clock's range: (0, 90, 0) equals (1, 30, 0).
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_Ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    static constexpr TimeSpan FromMilliseconds(double n) { return FromUnits(n, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double n) { return FromUnits(n, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double n) { return FromUnits(n, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double n) { return FromUnits(n, TicksPerHour); }
    static constexpr TimeSpan FromDays(double n) { return FromUnits(n, TicksPerDay); }

    constexpr int64_t Ticks() const { return m_Ticks; }
    // Days() through Milliseconds() split the span as a clock does, and Days() alone does not
    // wrap. Division truncates toward zero, so a negative span has parts that are negative or
    // zero: minus 90 minutes gives Hours() -1 and Minutes() -30.
    constexpr int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }
    // The totals express the whole span in one unit: 90 minutes gives TotalHours() 1.5, where
    // Hours() gives 1.
    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    /// Takes d, h, m, s and f; the default is "[-][d.]hh:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
        // The half takes the sign of the count, so that dropping the fraction lands on the nearest
        // tick both ways: -1.6 ticks becomes -2.1 and then -2, where adding 0.5 would give -1.
        return TimeSpan(Math::ToInt64(count * static_cast<double>(ticksPerUnit) + (count < 0 ? -0.5 : 0.5)));
    }

    int64_t m_Ticks = 0;
};

/// A moment as a calendar and a clock show it.
struct CalendarTime {
    // The defaults agree with tick 0 of DateTime: January 1 of year 1, a Monday.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    /// Sunday is 0.
    int dayOfWeek = 1;
};

/// A moment, held as UTC ticks since the start of year 1. Calendar parts and texts are local unless they say UTC.
class DateTime {
public:
    // Days from the start of year 1 to January 1, 1970: 1969 years of 365 days plus 477 leap days.
    static constexpr int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;
    // Only declared here, because the class is still incomplete and cannot hold constexpr objects
    // of itself; the values follow the class.
    static const DateTime MinValue, MaxValue, UnixEpoch;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t utcTicks) : m_Ticks(utcTicks) {}
    static constexpr DateTime FromUnixSeconds(int64_t seconds) {
        return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond);
    }
    static constexpr DateTime FromUnixMilliseconds(int64_t n) {
        return DateTime(UnixEpochTicks + n * TimeSpan::TicksPerMillisecond);
    }
    static DateTime FromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "2017-03-09", "2017/3/9 18:05" or "2017-03-09T18:05:00.25+09:00"; local unless it names an offset or Z.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return m_Ticks; }
    // Divides before subtracting, so a moment before 1970 rounds down to the earlier second: half
    // a second before the epoch gives -1, where subtracting first would truncate to 0.
    constexpr int64_t UnixSeconds() const {
        return m_Ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
    }
    constexpr int64_t UnixMilliseconds() const { return (m_Ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond; }

    CalendarTime Utc() const;
    CalendarTime Local() const;
    /// How far local time is ahead of UTC at this moment.
    TimeSpan LocalOffset() const;
    // Each getter works out the complete local calendar and keeps one field, so code that needs
    // several parts does less work by calling Local() once.
    int Year() const { return Local().year; }
    int Month() const { return Local().month; }
    int Day() const { return Local().day; }
    int Hour() const { return Local().hour; }
    int Minute() const { return Local().minute; }
    int Second() const { return Local().second; }
    int Millisecond() const { return Local().millisecond; }
    /// Sunday is 0.
    int DayOfWeek() const { return Local().dayOfWeek; }
    /// The local midnight that began this day.
    DateTime Date() const;

    // The Add methods move by elapsed time: AddDays(1) is exactly 24 hours, so the local clock
    // reading can differ if the zone's offset changes in between.
    constexpr DateTime AddMilliseconds(double n) const { return *this + TimeSpan::FromMilliseconds(n); }
    constexpr DateTime AddSeconds(double n) const { return *this + TimeSpan::FromSeconds(n); }
    constexpr DateTime AddMinutes(double n) const { return *this + TimeSpan::FromMinutes(n); }
    constexpr DateTime AddHours(double n) const { return *this + TimeSpan::FromHours(n); }
    constexpr DateTime AddDays(double n) const { return *this + TimeSpan::FromDays(n); }

    /// Takes y, M, d, ddd (the weekday), H, h, m, s, f and tt; the default is "yyyy/MM/dd HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;
    std::string ToUtcString(std::string_view pattern = {}) const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_Ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_Ticks = 0;
};

inline constexpr DateTime DateTime::MinValue{0};
// The last tick of year 9999: years 1 to 9999 hold 3,652,059 days.
inline constexpr DateTime DateTime::MaxValue{3'652'059 * TimeSpan::TicksPerDay - 1};
inline constexpr DateTime DateTime::UnixEpoch{UnixEpochTicks};

}  // namespace Engine
