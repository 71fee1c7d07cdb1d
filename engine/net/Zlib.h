#pragma once

#include <optional>

#include "engine/base/Bytes.h"

/// The zlib format (RFC 1950). Safe on any thread.
namespace Engine::Zlib {

inline constexpr int kBestCompression = 9;

Bytes Compress(ByteView data, int level = kBestCompression);
/// Nothing when the stream is damaged, cut short, followed by more bytes, or would grow beyond `maxSize` bytes.
std::optional<Bytes> Decompress(ByteView data, size_t maxSize);

}  // namespace Engine::Zlib
