#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "src/core/base/ErrorCode.h"
#include "src/core/base/SingletonComponent.h"
#include "src/core/text/MessageIdFwd.h"

namespace Korvex {

class MessageData;

/// Looks texts up in the text table and fills in their format arguments. A missing text never fails the caller: it is
/// logged as an error and the key comes back in its place.
class MessageManager final : public SingletonComponent<MessageManager> {
public:
    static constexpr const char* RestTimeFormat = "{0:D2}:{1:D2}:{2:D2}";
    static constexpr const char* HourAndMinuteFormat = "{0:D2}:{1:D2}";

    template <class... Args>
    std::string GetMessage(std::string_view key, const Args&... options) const {
        return Engine::Format(Lookup(key, Field::Description), options...);
    }
    template <class... Args>
    std::string GetMessage(MessageId id, const Args&... options) const {
        return GetMessage(MessageKey(id), options...);
    }
    template <class... Args>
    std::string GetTitle(std::string_view key, const Args&... options) const {
        return Engine::Format(Lookup(key, Field::Title), options...);
    }
    template <class... Args>
    std::string GetTitle(MessageId id, const Args&... options) const {
        return GetTitle(MessageKey(id), options...);
    }

    /// The text of an error, with its number if that is one of those shown.
    template <class... Args>
    std::string GetMessage(Network::ErrorCode code, const Args&... options) const {
        return WithErrorCode(GetMessage(ErrorKey(code), options...), code);
    }
    /// The same for a text that the server sent.
    template <class... Args>
    std::string GetMessage(std::string_view errorMessage, const Network::ErrorCode& code,
                           const Args&... options) const {
        return WithErrorCode(Engine::Format(errorMessage, options...), code);
    }
    template <class... Args>
    std::string GetTitle(Network::ErrorCode code, const Args&... options) const {
        return GetTitle(ErrorKey(code), options...);
    }

    /// Whether the table holds the key; nothing is logged.
    bool HasMessage(std::string_view key) const;

    /// Turns each backslash and "n" into a line break.
    static std::string ReplaceNewLine(std::string_view text);
    /// The largest unit of a duration, and the next one when it is not 0.
    static std::string FormatTime(int seconds);
    /// Fills `format` with days, hours, minutes and seconds, each with its unit and empty when it is 0.
    static std::string FormatTimeExt(int seconds, std::string_view format);
    /// The largest unit only, worded as time since the last login.
    static std::string LoginTime(int seconds);
    /// Days, or hh:mm:ss on the last one.
    static std::string RestTime(int seconds);
    static std::string DayOfTheMonth(Engine::DateTime time);
    static std::string HourAndMinute(Engine::DateTime time);

private:
    enum class Field { Title, Description };

    static std::string ErrorKey(Network::ErrorCode code);
    std::string Lookup(std::string_view key, Field field) const;
    std::string WithErrorCode(std::string message, Network::ErrorCode code) const;

    std::shared_ptr<MessageData> m_messageData;

    REFLECT(MessageManager, Component, m_messageData)
};

/// The text of `key` filled with `options`, or `fallback` where no message manager exists, as for a screen or a state
/// made on its own in a test.
template <class Key, class... Args>
std::string MessageOr(const Key& key, std::string_view fallback, const Args&... options) {
    return MessageManager::IsValid() ? MessageManager::I()->GetMessage(key, options...) : std::string(fallback);
}

}  // namespace Korvex
