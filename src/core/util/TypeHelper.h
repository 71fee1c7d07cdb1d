#pragma once

#include <string_view>

#include "engine/reflect/ClassInfo.h"

namespace Korvex::TypeHelper {

/// The registered class of that name. When there is none: null, or with `enforceExisting` std::invalid_argument.
const Engine::ClassInfo* GetType(std::string_view typeName, bool enforceExisting = false);

}  // namespace Korvex::TypeHelper
