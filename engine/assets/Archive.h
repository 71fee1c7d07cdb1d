#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"

struct zip_source;

namespace Engine {

/// What is no intact archive, or holds what an archive must not. The message never quotes the content.
class ArchiveError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A zip archive in memory or in a file, read entry by entry. Entries larger than the limit, names that climb out of
/// the archive
/// ("..", a leading "/" or "\") and damaged data are errors, so a hostile file can neither exhaust the memory nor
/// name a place outside. Reads are safe from any thread.
class Archive : public std::enable_shared_from_this<Archive> {
public:
    static constexpr size_t kMaxEntryBytes = size_t{64} << 20;
    static constexpr size_t kMaxEntries = 100'000;

    /// Throw `ArchiveError`.
    static std::shared_ptr<Archive> FromBytes(Bytes bytes);
    /// Keeps the file open and reads each entry from it when it is asked for, so that only the entries read take
    /// memory, and only while they are used. A file put in this one's place afterwards is not seen.
    static std::shared_ptr<Archive> FromFile(const std::filesystem::path& file);

    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    /// In the order of the archive.
    const std::vector<std::string>& Names() const { return m_Names; }
    bool Contains(std::string_view name) const;
    /// Whether the entries are read from the file, and not from its bytes held in memory.
    bool ReadsFromFile() const;
    /// Throws `ArchiveError` for a missing, oversized or damaged entry.
    Bytes Read(std::string_view name) const;
    /// The first `count` bytes of an entry, or all of a shorter one, and the size of all of it in `size`. The checksum
    /// covers the whole entry, so damage past the head is found only by `Read`. Throws `ArchiveError` as `Read`.
    Bytes ReadHead(std::string_view name, size_t count, size_t& size) const;

    /// Inflates the entries whose names `which` picks and keeps their bytes, so that reading one of them later never
    /// waits for another thread's read. Each is kept until it is first read. An entry that cannot be read is left for
    /// `Read` to refuse.
    void KeepInflated(const std::function<bool(std::string_view)>& which);

private:
    struct Handle;

    explicit Archive(std::unique_ptr<Handle> handle);
    /// Opens the handle's archive from `source`, which it takes, and lists its entries.
    static std::shared_ptr<Archive> Open(std::unique_ptr<Handle> handle, ::zip_source* source);

    Bytes Inflate(std::string_view name) const;

    std::unique_ptr<Handle> m_Handle;
    std::vector<std::string> m_Names;
    mutable std::map<std::string, Bytes, std::less<>> m_Inflated;
    /// Guards `m_Inflated`, apart from the archive's own lock so that a kept entry never waits for an inflation.
    mutable std::mutex m_InflatedMutex;
    mutable std::mutex m_Mutex;
};

/// Writes a zip archive in memory, the same bytes for the same entries: every entry has the same date.
class ArchiveWriter {
public:
    ArchiveWriter();
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;
    ~ArchiveWriter();

    /// Entries are kept in the order added. Already compressed data (pictures) is better stored as it is.
    void Add(std::string name, Bytes content, bool compress = true);
    /// The archive; the writer is empty afterwards. Throws `ArchiveError`.
    Bytes Finish();

private:
    struct Entry {
        std::string name;
        Bytes content;
        bool compress;
    };
    std::vector<Entry> m_Entries;
};

}  // namespace Engine
