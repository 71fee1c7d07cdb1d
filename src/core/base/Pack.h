#pragma once

#include "engine/reflect/Reflect.h"

namespace Korvex::Network {

/// Marks a message that travels as a map keyed by its field names, which is what any reflected record does.
struct IPackMap {};

/// Marks a record that travels as an array of its field values, in order and without keys.
struct IPackArray : Engine::Positional {};

}  // namespace Korvex::Network
