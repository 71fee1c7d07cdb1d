#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/reflect/Value.h"

namespace Engine {

/// Input that is malformed, cut short or beyond the limits. The message never quotes the input.
class DecodeError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a decoder accepts, so that hostile input can exhaust neither the stack nor the memory.
struct DecodeLimits {
    size_t depth = 64;
    size_t values = 2'000'000;
};

std::string EncodeMessagePack(const Value& value);
/// Reads `bytes`, which must hold one item and nothing after it. Keys that are not texts take their text form, and a
/// map may hold a key once; strings must be UTF-8, and extension types are refused. Throws `DecodeError`.
Value DecodeMessagePack(std::string_view bytes, const DecodeLimits& limits = {});
/// Reads the one item that starts at `offset` of a stream of items written one after the other, and moves `offset`
/// past it; what follows is left unread. Throws `DecodeError`, also at the end of the bytes.
Value DecodeMessagePackItem(std::string_view bytes, size_t& offset, const DecodeLimits& limits = {});

/// Bytes are written as an array of numbers, and a number that is not finite as null.
std::string EncodeJson(const Value& value);
/// Keeps 64-bit integers exact. Throws `DecodeError`.
Value DecodeJson(std::string_view text, const DecodeLimits& limits = {});

}  // namespace Engine
