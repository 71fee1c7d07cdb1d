#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

/// Conversions of loosely typed values, and a few number and text helpers. A conversion gives zero for nil, and throws
/// std::invalid_argument for a value that is of the wrong kind or out of range.
namespace Korvex::Utility {

using Engine::Value;
/// A list in which the elements that are not texts are absent.
using TextList = std::vector<std::optional<std::string>>;

int ConvertInt(const Value& value);
int64_t ConvertLong(const Value& value);
float ConvertFloat(const Value& value);
bool ConvertBoolean(const Value& value);
// The list conversions give nothing for a value that is not a list.
std::optional<std::vector<int>> ConvertListInt(const Value& value);
std::optional<std::vector<int64_t>> ConvertListLong(const Value& value);
std::optional<TextList> ConvertListString(const Value& value);
/// Splits at every comma and keeps empty pieces.
std::vector<std::string> ConvertArrayString(std::string_view text);

/// Empty for a missing key; nothing for a value that is not a text.
std::optional<std::string> ParseString(const Value& dic, std::string_view paramName);
/// `defaultValue` is for a missing key only; one that holds nil gives 0.
int ParseInt(const Value& dic, std::string_view paramName, int defaultValue = 0);
uint32_t ParseUint(const Value& dic, std::string_view paramName);
int64_t ParseLong(const Value& dic, std::string_view paramName);
float ParseFloat(const Value& dic, std::string_view paramName);
bool ParseBoolean(const Value& dic, std::string_view paramName);
Engine::DateTime ParseDateTime(const Value& dic, std::string_view paramName);
/// Points into `dic`; null unless the value is a record.
const Value* ParseDictionary(const Value& dic, std::string_view paramName);
std::optional<TextList> ParseListString(const Value& dic, std::string_view paramName);
std::optional<std::vector<const Value*>> ParseListDictionary(const Value& dic, std::string_view paramName);
std::optional<std::vector<int>> ParseListInt(const Value& dic, std::string_view paramName);
std::optional<std::vector<int64_t>> ParseListLong(const Value& dic, std::string_view paramName);

/// Turns the backslash escapes of regular-expression syntax into the characters they stand for.
std::string Unescape(std::string_view text);
/// With thousands separators.
std::string FormatNumber(int64_t number);

inline int64_t Min(int64_t a, int64_t b) {
    return a <= b ? a : b;
}
inline int64_t Max(int64_t a, int64_t b) {
    return a >= b ? a : b;
}
int64_t CeilToLong(double value);
int64_t FloorToLong(double value);
/// Halves go to the even neighbour.
int64_t RoundToLong(double value);
double Lerp(double from, double to, float t);

/// A deep copy of the reflected fields of a record. It shares nothing with the source.
template <class T>
std::shared_ptr<T> CloneObject(const std::shared_ptr<T>& source) {
    if (!source) return nullptr;
    auto copy = std::make_shared<T>();
    Engine::FromValue(Engine::ToValue(*source), *copy);
    return copy;
}

}  // namespace Korvex::Utility
