/*
 * A tagged value: `m_Kind` says which of the other members hold the content, and a `UInt` shares
 * `m_Integer` with the signed kinds. A map keeps its keys in `m_Keys` at the same positions as its
 * values in `m_Items`, so whatever changes one vector has to change the other. The conversions
 * report failure as an empty optional, while lookups by reference fall back to one shared nil.
 */
#include "engine/reflect/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// A double holds 2^63 exactly but not 2^63 - 1, so the range test in `ToInt` includes the lower
// bound and excludes the upper.
constexpr double kTwoToThe63 = 9223372036854775808.0;

// The text must be used up to its end: "12" parses, while "", " 12", "+12" and "12px" give
// nothing, as does a number out of range for `T`.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The type decides the digits: 0.1f prints as "0.1", but widened to double it would print as
// 0.10000000149011612. `to_chars` writes no terminator, hence the string is built from two
// pointers.
template <class T>
std::string ShortestText(T number) {
    char buffer[32];
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), number).ptr};
}

// Lookups hand this out by reference, so it has to outlive every caller, even during exit.
const Value& NilValue() {
    [[clang::no_destroy]] static const Value nil;
    return nil;
}

}  // namespace

Value::Value() = default;
Value::Value(std::string text) : m_Kind(Kind::String), m_Text(std::move(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Copies before anything is overwritten, so `value = value.At(0)` works although the source lies
// inside the target.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    Value taken(std::move(other));  // `other` may be one of our own items
    m_Kind = taken.m_Kind;
    m_Origin = taken.m_Origin;
    m_Integer = taken.m_Integer;
    m_Real = taken.m_Real;
    // The old content moves into `taken` and is destroyed on return, after the last member has
    // been replaced.
    m_Text.swap(taken.m_Text);
    m_Items.swap(taken.m_Items);
    m_Keys.swap(taken.m_Keys);
    return *this;
}

Value Value::Bytes(std::string bytes) {
    Value value(std::move(bytes));
    value.m_Kind = Kind::Bytes;
    return value;
}

Value Value::Array(std::vector<Value> items) {
    Value value;
    value.m_Kind = Kind::Array;
    value.m_Items = std::move(items);
    return value;
}

Value Value::Map() {
    Value value;
    value.m_Kind = Kind::Map;
    return value;
}

// Goes through `Set`, so a repeated key keeps its first place and takes its last value: a:1, b:2,
// a:3 becomes a:3, b:2.
Value Value::Map(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    Value map = Map();
    for (const auto& [key, value] : entries) {
        map.Set(key, value);
    }
    return map;
}

// A text counts only in these spellings; "1" gives nothing, though the number 1 gives true.
std::optional<bool> Value::ToBool() const {
    if (IsString()) {
        const bool isTrue = m_Text == "true" || m_Text == "True";
        return isTrue || m_Text == "false" || m_Text == "False" ? std::optional(isTrue) : std::nullopt;
    }
    const std::optional<double> number = ToDouble();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<int64_t> Value::ToInt() const {
    switch (m_Kind) {
        case Kind::Bool:
        case Kind::Int: return m_Integer;
        case Kind::Float:
        case Kind::Double:
            // NaN fails both comparisons and so gives nothing. In the default rounding mode, 2.5
            // becomes 2 and 3.5 becomes 4.
            if (m_Real >= -kTwoToThe63 && m_Real < kTwoToThe63) {
                return static_cast<int64_t>(std::nearbyint(m_Real));
            }
            return std::nullopt;
        case Kind::String: return ParseWhole<int64_t>(m_Text);
        default: return std::nullopt;
    }
}

// Texts are parsed here and not by `ToInt`, which would refuse those above 2^63 - 1.
std::optional<uint64_t> Value::ToUInt() const {
    if (m_Kind == Kind::UInt) {
        return static_cast<uint64_t>(m_Integer);
    }
    if (IsString()) {
        return ParseWhole<uint64_t>(m_Text);
    }
    const std::optional<int64_t> integer = ToInt();
    return integer && *integer >= 0 ? std::optional(static_cast<uint64_t>(*integer)) : std::nullopt;
}

std::optional<double> Value::ToDouble() const {
    switch (m_Kind) {
        case Kind::Bool:
        case Kind::Int: return static_cast<double>(m_Integer);
        // Without the inner cast, 2^64 - 1 would come out as -1.
        case Kind::UInt: return static_cast<double>(static_cast<uint64_t>(m_Integer));
        case Kind::Float:
        case Kind::Double: return m_Real;
        case Kind::String: return ParseWhole<double>(m_Text);
        default: return std::nullopt;
    }
}

std::string Value::ToText() const {
    switch (m_Kind) {
        case Kind::Nil: return "null";
        case Kind::Bool: return m_Integer != 0 ? "true" : "false";
        case Kind::Int: return std::to_string(m_Integer);
        case Kind::UInt: return std::to_string(static_cast<uint64_t>(m_Integer));
        case Kind::Float: return ShortestText(static_cast<float>(m_Real));
        case Kind::Double: return ShortestText(m_Real);
        case Kind::String: return m_Text;
        case Kind::Bytes: return std::to_string(m_Text.size()) + " bytes";
        case Kind::Array: return "a list of " + std::to_string(Size());
        case Kind::Map: return "a map of " + std::to_string(Size());
    }
    return {};
}

const Value& Value::At(size_t index) const {
    return index < m_Items.size() ? m_Items[index] : NilValue();
}

const Value& Value::operator[](std::string_view key) const {
    const Value* value = Find(key);
    return value ? *value : NilValue();
}

const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Keys, key);
    return found == m_Keys.end() ? nullptr : &m_Items[static_cast<size_t>(found - m_Keys.begin())];
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(static_cast<const Value*>(this)->Find(key));
}

// A map that is pushed to keeps its values as plain items and loses its keys. The returned
// reference lasts until the vector next grows.
Value& Value::Push(Value item) {
    m_Kind = Kind::Array;
    m_Keys.clear();
    return m_Items.emplace_back(std::move(item));
}

Value& Value::Set(std::string_view key, Value value) {
    if (Value* present = Find(key)) {
        return *present = std::move(value);
    }
    return Append(std::string(key), std::move(value));
}

Value& Value::Append(std::string key, Value value) {
    if (m_Kind != Kind::Map) {
        m_Kind = Kind::Map;
        // Items of a former array have no keys; left in place, they would pair the first key with
        // the wrong item.
        m_Items.clear();
    }
    m_Keys.push_back(std::move(key));
    return m_Items.emplace_back(std::move(value));
}

void Value::Erase(std::string_view key) {
    const auto found = std::ranges::find(m_Keys, key);
    if (found != m_Keys.end()) {
        // The item goes first because `found` supplies its index, and erasing the key invalidates
        // `found`.
        m_Items.erase(m_Items.begin() + (found - m_Keys.begin()));
        m_Keys.erase(found);
    }
}

// Kinds must match, so the integer 1 differs from 1.0, and two maps with the same entries in
// another order differ too.
bool Value::operator==(const Value& other) const {
    return m_Kind == other.m_Kind && m_Integer == other.m_Integer && m_Real == other.m_Real && m_Text == other.m_Text &&
           m_Keys == other.m_Keys && m_Items == other.m_Items;
}

}  // namespace Engine
