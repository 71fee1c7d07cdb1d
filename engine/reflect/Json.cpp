/*
 * Converts a `Value` to JSON text and back with the nlohmann library. Encoding first builds a
 * document that keeps its keys in insertion order, then prints it. Decoding builds no document:
 * the parser reports each element to `Listener`, whose `ValueBuilder` assembles the result under
 * the given limits.
 */
#include <nlohmann/json.hpp>

#include "engine/reflect/Encoding.h"
#include "engine/reflect/ValueBuilder.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Nil: break;
        case Value::Kind::Bool: return *value.ToBool();
        case Value::Kind::Int: return *value.ToInt();
        case Value::Kind::UInt: return *value.ToUInt();
        case Value::Kind::Float:  // through its shortest text, so that 0.1f reads "0.1"
            // Widened directly, 0.1f would print as 0.10000000149011612. A text that gives no
            // number back becomes 0.
            return Value(value.ToText()).ToDouble().value_or(0);
        case Value::Kind::Double: return *value.ToDouble();
        case Value::Kind::String: return value.Text();
        // A vector of `uint8_t` turns into an array of numbers; JSON has no form for raw bytes.
        case Value::Kind::Bytes: return std::vector<uint8_t>(value.Text().begin(), value.Text().end());
        case Value::Kind::Array: {
            Json array = Json::array();
            for (const Value& item : value.Items()) {
                array.push_back(ToJson(item));
            }
            return array;
        }
        case Value::Kind::Map: {
            Json object = Json::object();
            for (size_t i = 0; i < value.Size(); ++i) {
                object[value.Keys()[i]] = ToJson(value.At(i));
            }
            return object;
        }
    }
    return nullptr;
}

// Receives the parser's events in document order. A handler that returns false stops the parse.
struct Listener {
    ValueBuilder builder;

    bool null() { return builder.Add(nullptr); }
    bool boolean(bool value) { return builder.Add(value); }
    bool number_integer(int64_t value) { return builder.Add(value); }
    bool number_unsigned(uint64_t value) { return builder.Add(value); }
    bool number_float(double value, const std::string&) { return builder.Add(value); }
    bool string(std::string& value) { return builder.Add(std::move(value)); }
    // Required by the parser's interface, though JSON text has no binary values.
    bool binary(Json::binary_t&) { return false; }
    bool key(std::string& value) { return builder.Add(std::move(value)); }
    bool start_object(size_t) { return builder.Begin(Value::Map()); }
    bool end_object() { return builder.End(); }
    // The size is ignored, since JSON text does not state the length of an array ahead of its
    // items.
    bool start_array(size_t) { return builder.Begin(Value::Array()); }
    bool end_array() { return builder.End(); }
    bool parse_error(size_t position, const std::string&, const Json::exception&) {
        // Gives the position alone, because the library's own message may quote the input.
        throw DecodeError("malformed JSON at byte " + std::to_string(position));
    }
};

}  // namespace

std::string EncodeJson(const Value& value) {
    // -1 puts everything on one line, and `replace` writes U+FFFD for invalid UTF-8 where the
    // default would throw.
    return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value DecodeJson(std::string_view text, const DecodeLimits& limits) {
    Listener listener{ValueBuilder(limits)};
    // A syntax error leaves this call as the exception from `parse_error`, so `TakeResult` is then
    // not reached.
    Json::sax_parse(text, &listener);
    return listener.builder.TakeResult();
}

}  // namespace Engine
