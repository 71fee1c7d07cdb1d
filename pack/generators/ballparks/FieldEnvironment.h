#pragma once

#include <string>

namespace Pack::Ballpark {

/// The environment that every stage takes: the bases and their zones, the defensive layouts, the coaches' and
/// umpires' places, the sky and the strike, swing and lock zones.
std::string FieldEnvironmentYaml();

}  // namespace Pack::Ballpark
