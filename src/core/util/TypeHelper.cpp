/*
 * Wraps the engine's class lookup; an empty name is looked up like any other and differs only in
 * the text of the exception.
 */
#include "src/core/util/TypeHelper.h"

#include <stdexcept>
#include <string>

namespace Korvex::TypeHelper {

const Engine::ClassInfo* GetType(std::string_view typeName, bool enforceExisting) {
    const Engine::ClassInfo* type = Engine::FindClass(typeName);
    if (type || !enforceExisting) return type;
    throw std::invalid_argument(typeName.empty() ? "typeName cannot be empty."
                                                 : "No class is named " + std::string(typeName));
}

}  // namespace Korvex::TypeHelper
