#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvex {

/// The key of a text in content/text. The members are in "generated/MessageId.h", which changes with every new key:
/// include that one from .cpp files only.
enum class MessageId : int32_t;

/// The key's name; the digits of the value for an id that has no name.
std::string MessageKey(MessageId id);

/// The id of a key: h = 31 * h + character, modulo 2^32.
constexpr MessageId MessageIdOf(std::string_view key) {
    uint32_t hash = 0;
    for (const char character : key) hash = 31 * hash + static_cast<unsigned char>(character);
    return static_cast<MessageId>(static_cast<int32_t>(hash));
}

}  // namespace Korvex
