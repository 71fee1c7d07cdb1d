/*
 * Opens `.lock` in the folder and takes a kernel lock on it with `flock`. The lock lasts as long
 * as the open descriptor, which the returned object owns and closes.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {

std::unique_ptr<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / ".lock";
    const int handle = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (handle < 0) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        // `close` may overwrite `errno`, so the reason for the refusal is kept first. With LOCK_NB
        // a held lock is refused at once as EWOULDBLOCK.
        const int error = errno;
        ::close(handle);
        if (error == EWOULDBLOCK) {
            return nullptr;
        }
        throw std::system_error(error, std::generic_category(), file.string());
    }
    return std::make_unique<FolderLock>(handle);
}

FolderLock::~FolderLock() {
    ::close(m_Handle);
}

}  // namespace Engine
