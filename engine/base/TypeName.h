#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name of a type as it is written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
