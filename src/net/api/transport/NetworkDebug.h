#pragma once

/// The tags that start the network code's log lines.
namespace Korvex::Network::NetworkDebug {

inline constexpr const char* Network = "[Network:g]";
inline constexpr const char* Http = "[Http:g]";
inline constexpr const char* Texture = "[Texture:g]";
inline constexpr const char* Realtime = "[Realtime:g]";
inline constexpr const char* WebSocket = "[WebSocket:g]";

}  // namespace Korvex::Network::NetworkDebug
