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

/// Whether a write waits for the disk. `Later` suits files that can be fetched again, such as caches: a kill of the
/// program still leaves the old or the new content, but a power cut soon after may leave the file empty or torn.
enum class Flush { ToDisk, Later };

/// Replaces the file, making its folders as needed. A kill at any moment leaves the old or the new content.
/// A full disk gives std::errc::no_space_on_device.
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& path, ByteView content,
                                              Access access = Access::Everyone, Flush flush = Flush::ToDisk);

/// Waits until everything written to the file system that holds the folder is on the disk: once, after many writes
/// with `Flush::Later`, where flushing each would wait for the disk each time.
[[nodiscard]] std::error_code FlushFileSystem(const std::filesystem::path& folder);

/// Removes, in the folder and below it, the drafts of writes that a kill cut short. Only for a folder that no other
/// program is writing to, such as one that a `FolderLock` keeps.
void RemoveDrafts(const std::filesystem::path& folder);

}  // namespace Engine::Files
