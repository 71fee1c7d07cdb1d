#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/base/Bytes.h"

/// Whole-file reads and writes. Safe on any thread.
namespace Engine::Files {

enum class Access { Everyone, OwnerOnly };

/// The content of a regular file, or nothing when it cannot be read.
std::optional<Bytes> Read(const std::filesystem::path& path);
std::optional<std::string> ReadText(const std::filesystem::path& path);

/// Replaces the file, making its folders as needed. A kill at any moment leaves the old or the new content.
/// A full disk gives std::errc::no_space_on_device.
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& path, ByteView content,
                                              Access access = Access::Everyone);

}  // namespace Engine::Files
