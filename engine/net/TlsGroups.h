#pragma once

namespace Engine {

/// The key-exchange groups that every TLS connection of the game and its server offers, in order of preference.
/// X25519 takes a small part of the processor time of the larger NIST curves that a system's defaults may put first,
/// and a connection is made only a handful of times a run, but each of them on the way to the first screen; P-256,
/// which every TLS 1.3 peer has, stands behind it.
inline constexpr const char* kTlsGroups = "X25519:P-256";

}  // namespace Engine
