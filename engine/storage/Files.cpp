/*
 * Reads whole files and replaces them in such a way that a reader finds either the old content or
 * the new, never a part. A write goes to a draft in the target's folder, which is then renamed
 * over the target. Writes made with `Flush::Later` can be forced to disk together by
 * `FlushFileSystem`, and `RemoveDrafts` clears what interrupted writes left behind.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace Engine::Files {
namespace {

constexpr mode_t kReadableByEveryone = 0644;
/// A write's draft is this and six random characters, beside the file it replaces.
constexpr std::string_view kDraftPrefix = ".draft-";

// Owns one handle and cannot be copied, so the handle is closed once. A negative handle, from a
// failed open, is held but not closed.
class Descriptor {
public:
    explicit Descriptor(int handle) : m_Handle(handle) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) {
            ::close(m_Handle);
        }
    }

    bool IsOpen() const { return m_Handle >= 0; }
    int Get() const { return m_Handle; }

private:
    int m_Handle;
};

// Call it straight after the failure, before another system call can change `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool WriteAll(int handle, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = ::write(handle, content.data(), content.size());
        if (written >= 0) {
            // A write may take only part: if 4 of 10 bytes went out, the next round offers the
            // other 6. An interrupted one is repeated.
            content = content.subspan(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Bytes> Read(const std::filesystem::path& path) {
    // Non-blocking, so that a pipe in the file's place is refused rather than waited for.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status{};
    // Asks the open handle and not the path, so the answer is about the very file that is read.
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    Bytes content(static_cast<size_t>(status.st_size));
    size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = ::read(file.Get(), content.data() + filled, content.size() - filled);
        if (count > 0) {
            filled += static_cast<size_t>(count);
        } else if (count == 0) {
            // The file became shorter after its size was taken. Cutting the buffer to what was
            // read also ends the loop.
            content.resize(filled);
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return content;
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    const auto content = Read(path);
    return content ? std::optional<std::string>(AsText(*content)) : std::nullopt;
}

std::error_code WriteAtomically(const std::filesystem::path& path, ByteView content, Access access, Flush flush) {
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            return error;
        }
    }
    // The draft starts out owner-only and takes the file's name only when it is whole.
    std::string draft = (path.parent_path() / (std::string(kDraftPrefix) + "XXXXXX")).string();
    // `mkostemp` writes the real name into `draft`, which the rename and the removal below rely
    // on. The draft is in the target's folder because a rename cannot cross file systems.
    const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));
    if (!file.IsOpen()) {
        return LastError();
    }
    // The order counts: each part runs only if those before it succeeded, and a requested flush
    // comes before the rename, so that the name never passes to content not yet on disk.
    const bool written = (access == Access::OwnerOnly || ::fchmod(file.Get(), kReadableByEveryone) == 0) &&
                         WriteAll(file.Get(), content) && (flush == Flush::Later || ::fdatasync(file.Get()) == 0) &&
                         ::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) {
        // Taken before the draft is removed, since `unlink` may overwrite `errno`.
        error = LastError();
        ::unlink(draft.c_str());
    }
    return error;
}

std::error_code FlushFileSystem(const std::filesystem::path& folder) {
    const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.IsOpen() || ::syncfs(handle.Get()) != 0) {
        return LastError();
    }
    return {};
}

// Goes by name alone and cannot tell an abandoned draft from one being written, so no write may be
// under way in this folder.
void RemoveDrafts(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Collected first and removed afterwards, so that the folders do not change while they are
    // being walked.
    std::vector<fs::path> drafts;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // ".draft-a1B2c3" matches with 7 + 6 characters; ".draft-notes.txt" is longer and stays.
        if (name.size() == kDraftPrefix.size() + 6 && name.starts_with(kDraftPrefix) && entry->is_regular_file(error)) {
            drafts.push_back(entry->path());
        }
    }
    for (const fs::path& draft : drafts) {
        fs::remove(draft, error);
    }
}

}  // namespace Engine::Files
