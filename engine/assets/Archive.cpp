#include "engine/assets/Archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {

/// 1980-01-01, the earliest date that a zip entry can carry.
constexpr time_t kEntryDate = 315532800;
/// The packer writes every bundle again after each change to a program: the highest level costs it a third more time
/// for archives smaller by a fifth of a percent.
constexpr zip_uint32_t kDeflateLevel = 6;

std::string ZipMessage(zip_error_t& error) {
    std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    return message;
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find('\0') != std::string_view::npos ||
        name.find(':') == 1) {
        return false;
    }
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        if (name.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

/// Opens an entry for reading after checking its declared size; `stat` receives what the archive says of it.
zip_file_t* OpenEntry(zip_t* zip, const std::string& key, zip_stat_t& stat) {
    zip_stat_init(&stat);
    if (zip_stat(zip, key.c_str(), ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        throw ArchiveError("damaged entry '" + key + "'");
    }
    if (stat.size > Archive::kMaxEntryBytes) {
        throw ArchiveError("entry '" + key + "' is too large");
    }
    zip_file_t* file = zip_fopen(zip, key.c_str(), ZIP_FL_ENC_RAW);
    if (!file) {
        throw ArchiveError("damaged entry '" + key + "'");
    }
    return file;
}

}  // namespace

struct Archive::Handle {
    /// Empty for an archive read from its file.
    Bytes bytes;
    zip_t* zip = nullptr;

    ~Handle() {
        if (zip) {
            zip_discard(zip);
        }
    }
};

Archive::Archive(std::unique_ptr<Handle> handle) : m_Handle(std::move(handle)) {}

Archive::~Archive() = default;

bool Archive::ReadsFromFile() const {
    return m_Handle->bytes.empty();
}

std::shared_ptr<Archive> Archive::FromBytes(Bytes bytes) {
    auto handle = std::make_unique<Handle>();
    handle->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(handle->bytes.data(), handle->bytes.size(), 0, &error);
    if (!source) {
        throw ArchiveError("cannot read the archive: " + ZipMessage(error));
    }
    zip_error_fini(&error);
    return Open(std::move(handle), source);
}

std::shared_ptr<Archive> Archive::FromFile(const std::filesystem::path& file) {
    // Non-blocking, so that a pipe in the file's place is refused rather than waited for.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status{};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        throw ArchiveError("cannot read " + file.string());
    }
    std::FILE* stream = ::fdopen(descriptor, "rb");
    if (!stream) {
        ::close(descriptor);
        throw ArchiveError("cannot read " + file.string());
    }
    // The zip reader reads the index and the entries in pieces of its own size: a buffer of the stream's would only
    // hold a copy of the last piece read, for each archive that is kept open.
    std::setvbuf(stream, nullptr, _IONBF, 0);
    zip_error_t error;
    zip_error_init(&error);
    // The source owns the stream from here on, and closes it when it is freed.
    zip_source_t* source = zip_source_filep_create(stream, 0, -1, &error);
    if (!source) {
        std::fclose(stream);
        throw ArchiveError("cannot read " + file.string() + ": " + ZipMessage(error));
    }
    zip_error_fini(&error);
    return Open(std::make_unique<Handle>(), source);
}

std::shared_ptr<Archive> Archive::Open(std::unique_ptr<Handle> handle, zip_source_t* source) {
    zip_error_t error;
    zip_error_init(&error);
    handle->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!handle->zip) {
        zip_source_free(source);
        throw ArchiveError("not an intact zip archive: " + ZipMessage(error));
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(handle->zip, 0);
    if (count < 0 || static_cast<size_t>(count) > kMaxEntries) {
        throw ArchiveError("the archive has too many entries");
    }
    std::shared_ptr<Archive> archive(new Archive(std::move(handle)));
    archive->m_Names.reserve(static_cast<size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive->m_Handle->zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name || !IsSafeName(name)) {
            throw ArchiveError("the archive names an entry outside itself");
        }
        archive->m_Names.emplace_back(name);
    }
    return archive;
}

bool Archive::Contains(std::string_view name) const {
    return std::ranges::find(m_Names, name) != m_Names.end();
}

Bytes Archive::Read(std::string_view name) const {
    {
        const std::lock_guard lock(m_InflatedMutex);
        // Kept to be read once: whoever reads it keeps what it makes of it, and a later reading inflates it again.
        if (const auto kept = m_Inflated.find(name); kept != m_Inflated.end()) {
            Bytes bytes = std::move(kept->second);
            m_Inflated.erase(kept);
            return bytes;
        }
    }
    if (!Contains(name)) {
        throw ArchiveError("the archive has no entry '" + std::string(name) + "'");
    }
    return Inflate(name);
}

void Archive::KeepInflated(const std::function<bool(std::string_view)>& which) {
    for (const std::string& name : m_Names) {
        if (!which(name)) {
            continue;
        }
        try {
            Bytes bytes = Inflate(name);
            const std::lock_guard lock(m_InflatedMutex);
            m_Inflated.emplace(name, std::move(bytes));
        } catch (const ArchiveError&) {
            // Left to fail where it is read, as it would have.
        }
    }
}

Bytes Archive::Inflate(std::string_view name) const {
    const std::lock_guard lock(m_Mutex);
    const std::string key(name);
    zip_stat_t stat;
    zip_file_t* file = OpenEntry(m_Handle->zip, key, stat);
    Bytes content(stat.size);
    zip_int64_t total = 0;
    while (static_cast<zip_uint64_t>(total) < stat.size) {
        const zip_int64_t read = zip_fread(file, content.data() + total, stat.size - total);
        if (read <= 0) {
            total = -1;
            break;
        }
        total += read;
    }
    // Whatever the entry holds beyond its declared size is not read: a zip bomb stops at the declared size. One more
    // byte is asked for, since the checksum is compared only at the end of the entry: an entry whose bytes are spoiled
    // but still inflate, or that holds more than it declares, is damaged.
    if (total >= 0) {
        uint8_t beyond = 0;
        if (zip_fread(file, &beyond, 1) != 0) {
            total = -1;
        }
    }
    zip_fclose(file);
    if (total < 0) {
        throw ArchiveError("damaged or truncated entry '" + key + "'");
    }
    return content;
}

Bytes Archive::ReadHead(std::string_view name, size_t count, size_t& size) const {
    {
        const std::lock_guard lock(m_InflatedMutex);
        // A kept entry stays kept for the read of all of it.
        if (const auto kept = m_Inflated.find(name); kept != m_Inflated.end()) {
            size = kept->second.size();
            return Bytes(kept->second.begin(),
                         kept->second.begin() + static_cast<std::ptrdiff_t>(std::min(count, size)));
        }
    }
    if (!Contains(name)) {
        throw ArchiveError("the archive has no entry '" + std::string(name) + "'");
    }
    const std::lock_guard lock(m_Mutex);
    const std::string key(name);
    zip_stat_t stat;
    zip_file_t* file = OpenEntry(m_Handle->zip, key, stat);
    Bytes head(std::min<zip_uint64_t>(count, stat.size));
    zip_int64_t total = 0;
    while (static_cast<size_t>(total) < head.size()) {
        const zip_int64_t read = zip_fread(file, head.data() + total, head.size() - static_cast<size_t>(total));
        if (read <= 0) {
            total = -1;
            break;
        }
        total += read;
    }
    zip_fclose(file);
    if (total < 0) {
        throw ArchiveError("damaged or truncated entry '" + key + "'");
    }
    size = static_cast<size_t>(stat.size);
    return head;
}

ArchiveWriter::ArchiveWriter() = default;
ArchiveWriter::~ArchiveWriter() = default;

void ArchiveWriter::Add(std::string name, Bytes content, bool compress) {
    m_Entries.push_back({std::move(name), std::move(content), compress});
}

Bytes ArchiveWriter::Finish() {
    const std::vector<Entry> entries = std::exchange(m_Entries, {});
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!output) {
        throw ArchiveError("cannot write an archive: " + ZipMessage(error));
    }
    zip_source_keep(output);
    zip_t* zip = zip_open_from_source(output, ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_source_free(output);
        throw ArchiveError("cannot write an archive: " + ZipMessage(error));
    }
    zip_error_fini(&error);
    const auto fail = [&](const std::string& what) {
        const std::string message = what + ": " + zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(output);
        throw ArchiveError(message);
    };
    for (const Entry& entry : entries) {
        zip_source_t* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (source) {
                zip_source_free(source);
            }
            fail("cannot add " + entry.name);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(zip, at, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, kDeflateLevel) != 0 ||
            zip_file_set_mtime(zip, at, kEntryDate, 0) != 0) {
            fail("cannot add " + entry.name);
        }
    }
    if (zip_close(zip) != 0) {
        fail("cannot write an archive");
    }
    Bytes bytes;
    if (zip_source_open(output) == 0) {
        zip_source_seek(output, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(output);
        zip_source_seek(output, 0, SEEK_SET);
        bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
        if (size > 0 && zip_source_read(output, bytes.data(), bytes.size()) != size) {
            bytes.clear();
        }
        zip_source_close(output);
    }
    zip_source_free(output);
    if (bytes.empty()) {
        throw ArchiveError("cannot write an archive");
    }
    return bytes;
}

}  // namespace Engine
