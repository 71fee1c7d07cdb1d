#pragma once

#include <filesystem>
#include <memory>

namespace Engine {

/// Keeps a folder to one program for as long as it lives, so that two copies of a program never write the same files.
/// The lock is the kernel's, on a file in the folder: a program that is killed holds it no longer.
class FolderLock {
public:
    /// The lock, or null when another program holds the folder. Makes the folder. Throws std::system_error when the
    /// lock file cannot be opened.
    static std::unique_ptr<FolderLock> Take(const std::filesystem::path& folder);

    explicit FolderLock(int handle) : m_Handle(handle) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_Handle;
};

}  // namespace Engine
