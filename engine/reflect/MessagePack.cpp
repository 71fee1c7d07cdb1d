/*
 * Converts a `Value` to MessagePack bytes and back with the msgpack library, which needs this
 * macro before its header to do without Boost. `Pack` walks the value recursively and appends to
 * one `Output`. For decoding, the library's parser calls a `Visitor` for each item, and its
 * `ValueBuilder` assembles the result under the given limits. Both decoders share that path and
 * differ in how they treat the bytes after the item.
 */
#define MSGPACK_NO_BOOST
#include <bit>
#include <msgpack.hpp>

#include "engine/base/Text.h"
#include "engine/reflect/Encoding.h"
#include "engine/reflect/ValueBuilder.h"

namespace Engine {
namespace {

// The stream that `msgpack::packer` writes to, which asks only for `write`. `PackReal` appends to
// the same string, so its bytes fall in order with the packer's.
struct Output {
    std::string bytes;

    void write(const char* data, size_t size) { bytes.append(data, size); }
};

// The library would write a whole number as an integer; a float must stay a float on the wire.
template <class Bits>
void PackReal(Output& output, uint8_t marker, Bits bits) {
    output.bytes.push_back(static_cast<char>(marker));
    // MessagePack is big-endian, so the highest byte goes first: 1.0f has the bits 0x3f800000 and
    // is written as ca 3f 80 00 00. `shift` must be signed for the loop to end below zero.
    for (int shift = 8 * (sizeof(Bits) - 1); shift >= 0; shift -= 8) {
        output.bytes.push_back(static_cast<char>(bits >> shift));
    }
}

void Pack(Output& output, const Value& value) {
    constexpr uint8_t kFloat32 = 0xca;
    constexpr uint8_t kFloat64 = 0xcb;
    msgpack::packer<Output> packer(output);
    // MessagePack lengths have at most 32 bits.
    const auto textSize = static_cast<uint32_t>(value.Text().size());
    switch (value.GetKind()) {
        case Value::Kind::Nil: packer.pack_nil(); break;
        case Value::Kind::Bool: packer.pack(*value.ToBool()); break;
        // Takes the shortest form that fits, so 5 fills one byte. The sign of the type is not
        // kept: a positive number comes back through `visit_positive_integer`.
        case Value::Kind::Int: packer.pack_int64(*value.ToInt()); break;
        case Value::Kind::UInt: packer.pack_uint64(*value.ToUInt()); break;
        case Value::Kind::Float:
            PackReal(output, kFloat32, std::bit_cast<uint32_t>(static_cast<float>(*value.ToDouble())));
            break;
        case Value::Kind::Double: PackReal(output, kFloat64, std::bit_cast<uint64_t>(*value.ToDouble())); break;
        // `pack_str` writes only the header with the length; the body must follow with exactly
        // that many bytes.
        case Value::Kind::String: packer.pack_str(textSize).pack_str_body(value.Text().data(), textSize); break;
        case Value::Kind::Bytes: packer.pack_bin(textSize).pack_bin_body(value.Text().data(), textSize); break;
        case Value::Kind::Array:
            packer.pack_array(static_cast<uint32_t>(value.Size()));
            for (const Value& item : value.Items()) {
                Pack(output, item);
            }
            break;
        case Value::Kind::Map:
            // The count is of pairs, and each key must be followed at once by its value.
            packer.pack_map(static_cast<uint32_t>(value.Size()));
            for (size_t i = 0; i < value.Size(); ++i) {
                packer.pack(value.Keys()[i]);
                Pack(output, value.At(i));
            }
            break;
    }
}

// The base class supplies the callbacks that are not replaced here. A callback that returns false
// stops the parse.
struct Visitor : msgpack::null_visitor {
    ValueBuilder builder;

    bool visit_nil() { return builder.Add(nullptr); }
    bool visit_boolean(bool value) { return builder.Add(value); }
    bool visit_positive_integer(uint64_t value) { return builder.Add(value); }
    bool visit_negative_integer(int64_t value) { return builder.Add(value); }
    bool visit_float32(float value) { return builder.Add(value); }
    bool visit_float64(double value) { return builder.Add(value); }
    bool visit_str(const char* data, uint32_t size) {
        const std::string_view text(data, size);
        // Map keys that are strings come through here too, so they are held to the same rule.
        if (!Text::IsValidUtf8(text)) {
            throw DecodeError("a string that is no UTF-8");
        }
        return builder.AddText(text);
    }
    bool visit_bin(const char* data, uint32_t size) {
        return builder.Add(Value::Bytes(std::string(data, data + size)));
    }
    // Nothing here writes extension types, timestamps among them: reading one as nil would change what was sent.
    bool visit_ext(const char*, uint32_t) { throw DecodeError("an extension type"); }
    // `count` is what the input declares, known before any of the items has been read.
    bool start_array(uint32_t count) { return builder.Begin(Value::Array(), count); }
    bool end_array() { return builder.End(); }
    bool start_map(uint32_t count) { return builder.Begin(Value::Map(), count); }
    bool end_map() { return builder.End(); }
};

}  // namespace

std::string EncodeMessagePack(const Value& value) {
    Output output;
    Pack(output, value);
    // A member of a local is not moved implicitly on return; without `std::move` the whole buffer
    // would be copied.
    return std::move(output.bytes);
}

Value DecodeMessagePack(std::string_view bytes, const DecodeLimits& limits) {
    // The empty braces initialize the `null_visitor` base.
    Visitor visitor{{}, ValueBuilder(limits)};
    size_t offset = 0;
    if (!msgpack::parse(bytes.data(), bytes.size(), offset, visitor)) {
        throw DecodeError("malformed or truncated MessagePack");
    }
    // The parser stops after one complete item, so the bytes 01 02 leave `offset` at 1 of 2 and
    // are refused.
    if (offset != bytes.size()) {
        throw DecodeError("bytes after the MessagePack value");
    }
    return visitor.builder.TakeResult();
}

Value DecodeMessagePackItem(std::string_view bytes, size_t& offset, const DecodeLimits& limits) {
    Visitor visitor{{}, ValueBuilder(limits)};
    // The parser advances this copy, so that the caller's `offset` stays put if anything throws.
    // An item of three bytes at offset 4 moves it to 7.
    size_t end = offset;
    // The bounds test comes first, so an offset at or past the end throws without reaching the
    // parser.
    if (offset >= bytes.size() || !msgpack::parse(bytes.data(), bytes.size(), end, visitor)) {
        throw DecodeError("malformed or truncated MessagePack");
    }
    offset = end;
    return visitor.builder.TakeResult();
}

}  // namespace Engine
