#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

namespace Pack {

/// Whether a variable's name or path may hold `c`.
bool IsNameChar(char c);

/// A variable by path ("color.accent", "sizes.0") in a chain of maps, innermost first; null when unknown.
const Engine::Value* Lookup(std::string_view path, const std::vector<const Engine::Value*>& chain);

/// The value of the content of a `$(...)` over the variables of `chain`, padded when it ends in "|N", with the origin
/// of `where`. A fault is reported at `where` and gives none.
std::optional<Engine::Value> EvaluateIn(std::string_view expression, const std::vector<const Engine::Value*>& chain,
                                        const Engine::Value& where);

/// Where the `(` of a `$(` at `open` is closed, just after its ")"; npos if it never is.
size_t ExpressionEnd(std::string_view text, size_t open);

/// Not false, 0, empty or null.
bool IsTrue(const Engine::Value& value);

}  // namespace Pack
