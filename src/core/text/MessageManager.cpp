/*
 * Finds texts by key and words durations and dates with them. The public templates turn an id or
 * an error code into a key, let Lookup fetch the raw text and only then fill in the arguments. The
 * static time helpers split their seconds with Duration and fetch the unit words through the
 * singleton, so those words come from the same table and fall back to their keys in the same way.
 */
#include "src/core/text/MessageManager.h"

#include "engine/base/Text.h"
#include "generated/MessageId.h"
#include "src/core/base/Debug.h"
#include "src/core/text/MessageData.h"

namespace Korvex {

REGISTER(MessageManager)

namespace {

// Splits seconds into parts that each leave out what the larger ones hold: 90061 gives 1 day, 1
// hour, 1 minute and 1 second.
struct Duration {
    explicit Duration(int total)
        : days(total / 86400), hours(total % 86400 / 3600), minutes(total % 3600 / 60), seconds(total % 60) {}

    int days;
    int hours;
    int minutes;
    int seconds;
};

std::string WithUnit(int number, MessageId unit) {
    return std::to_string(number) + MessageManager::I()->GetMessage(unit);
}

// Negative parts vanish as well as zero ones.
std::string UnlessZero(int number, MessageId unit) {
    return number > 0 ? WithUnit(number, unit) : std::string();
}

// The space belongs to the small part, so nothing trails when that part is left out.
std::string TwoUnits(int large, MessageId largeUnit, int small, MessageId smallUnit) {
    return WithUnit(large, largeUnit) + (small > 0 ? " " + WithUnit(small, smallUnit) : std::string());
}

}  // namespace

std::string MessageManager::ErrorKey(Network::ErrorCode code) {
    return "ERROR_" + std::to_string(static_cast<int>(code));
}

// Also false while no table is set, which lets a caller test for a text before a lookup would log
// an error.
bool MessageManager::HasMessage(std::string_view key) const {
    return m_messageData && m_messageData->map().contains(key);
}

// A missing table and a missing key both give back the key itself, which the caller then formats
// like any text. Line breaks are replaced here, before the arguments are filled in, so a backslash
// and "n" inside an argument stay as they are.
std::string MessageManager::Lookup(std::string_view key, Field field) const {
    if (!m_messageData) {
        Debug::LogError("message data is null");
        return std::string(key);
    }
    const MessageData::Map& texts = m_messageData->map();
    const auto found = texts.find(key);
    if (found == texts.end()) {
        Debug::LogError("message data is null:" + std::string(key));
        return std::string(key);
    }
    return ReplaceNewLine(field == Field::Title ? found->second.title : found->second.description);
}

// The finished message becomes the first argument of the ERROR_MESSAGE text and the number the
// second, so the table decides how the two are laid out.
std::string MessageManager::WithErrorCode(std::string message, Network::ErrorCode code) const {
    if (!Network::ErrorCodeData::IsDispErrorCode(code)) return message;
    return GetMessage(MessageId::ERROR_MESSAGE, message, static_cast<int>(code));
}

std::string MessageManager::ReplaceNewLine(std::string_view text) {
    return Engine::Text::Replace(text, "\\n", "\n");
}

// Only the unit directly below the largest is considered: 3725 seconds give 1 hour and 2 minutes,
// while 86460 give just 1 day, because the hours are 0 and the leftover minute is dropped.
std::string MessageManager::FormatTime(int seconds) {
    const Duration time(seconds);
    if (time.days >= 1) return TwoUnits(time.days, MessageId::UNIT_DAY, time.hours, MessageId::UNIT_HOUR);
    if (time.hours >= 1) return TwoUnits(time.hours, MessageId::UNIT_HOUR, time.minutes, MessageId::UNIT_MINUTE);
    if (time.minutes >= 1) return TwoUnits(time.minutes, MessageId::UNIT_MINUTE, time.seconds, MessageId::UNIT_SECOND);
    return WithUnit(time.seconds, MessageId::UNIT_SECOND);
}

std::string MessageManager::FormatTimeExt(int seconds, std::string_view format) {
    const Duration time(seconds);
    return Format(format, UnlessZero(time.days, MessageId::UNIT_DAY), UnlessZero(time.hours, MessageId::UNIT_HOUR),
                  UnlessZero(time.minutes, MessageId::UNIT_MINUTE), UnlessZero(time.seconds, MessageId::UNIT_SECOND));
}

std::string MessageManager::LoginTime(int seconds) {
    const Duration time(seconds);
    if (time.days >= 1) return WithUnit(time.days, MessageId::UNIT_LOGIN_TIME_DAYS);
    if (time.hours >= 1) return WithUnit(time.hours, MessageId::UNIT_LOGIN_TIME_HOURS);
    if (time.minutes >= 1) return WithUnit(time.minutes, MessageId::UNIT_LOGIN_TIME_MIN);
    return WithUnit(time.seconds, MessageId::UNIT_LOGIN_TIME_SEC);
}

// 86400 seconds give 1 day, 86399 give 23:59:59 and 3725 give 01:02:05.
std::string MessageManager::RestTime(int seconds) {
    const Duration time(seconds);
    if (time.days > 0) return WithUnit(time.days, MessageId::UNIT_DAY);
    return Format(RestTimeFormat, time.hours, time.minutes, time.seconds);
}

std::string MessageManager::DayOfTheMonth(Engine::DateTime time) {
    return WithUnit(time.Month(), MessageId::UNIT_MONTH) + WithUnit(time.Day(), MessageId::UNIT_DAY);
}

std::string MessageManager::HourAndMinute(Engine::DateTime time) {
    return Format(HourAndMinuteFormat, time.Hour(), time.Minute());
}

}  // namespace Korvex
