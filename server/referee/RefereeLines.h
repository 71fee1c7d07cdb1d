#pragma once

// What the referee program writes of its match, read back: each line's object, or none where a field is missing or of
// the wrong kind, so that a line that does not read loses the referee's match rather than reading as something else.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/Value.h"
#include "server/referee/Referees.h"

namespace Korvex::Server::RefereeLines {

/// A whole number of `int`'s range under `key`.
std::optional<int> IntOf(const Engine::Value& object, std::string_view key);
/// A `play` line.
std::optional<RefereedPlay> PlayOf(const Engine::Value& object);
/// A `ruled` line: the dispute's number and the verdict that it took.
std::optional<std::pair<int, int>> RulingOf(const Engine::Value& object);
/// A `pitch` line.
std::optional<RefereedPitch> PitchOf(const Engine::Value& object);
/// A `dispute` line.
std::optional<RefereedDispute> DisputeOf(const Engine::Value& object);
/// A `wait` line's members (1 host, 2 guest).
std::optional<std::vector<uint8_t>> WaitingOf(const Engine::Value& object);

}  // namespace Korvex::Server::RefereeLines
