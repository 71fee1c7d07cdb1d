/*
 * Keeps one file per URL and trusts a file only if the digest at its front matches the rest. Find
 * and Store share that layout and the naming by PathOf. Find also renews a file's write time, and
 * Maintain uses that time to decide what goes first.
 */
#include "engine/net/HttpCache.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/storage/Directories.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A file is the SHA-256 of the rest, the entity tag, a line feed, and the body.
constexpr size_t kDigestSize = 32;

}  // namespace

HttpCache HttpCache::Default() {
    return HttpCache(Directories::Cache() / ".network");
}

fs::path HttpCache::PathOf(const std::string& url) const {
    // Hashing gives a name of fixed length in plain characters, whatever the URL contains.
    return m_Folder / Text::ToHex(Crypto::Sha256(AsBytes(url)));
}

std::optional<HttpCache::Entry> HttpCache::Find(const std::string& url) const {
    const fs::path path = PathOf(url);
    const auto content = Files::Read(path);
    if (!content || content->size() < kDigestSize) {
        return std::nullopt;
    }
    const ByteView rest = ByteView(*content).subspan(kDigestSize);
    const auto lineEnd = std::ranges::find(rest, '\n');
    // Both a missing line feed and a wrong digest count as a miss, so a damaged file is never
    // returned.
    if (lineEnd == rest.end() || !std::ranges::equal(Crypto::Sha256(rest), ByteView(*content).first(kDigestSize))) {
        return std::nullopt;
    }
    std::error_code ignored;
    // If this fails, the entry is still returned; it merely looks older to Maintain.
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
    return Entry{std::string(rest.begin(), lineEnd), Bytes(lineEnd + 1, rest.end())};
}

void HttpCache::Store(const std::string& url, const Entry& entry) const {
    // The tag must hold no line feed, as Find splits at the first one.
    Bytes rest = ToBytes(entry.entityTag + '\n');
    rest.insert(rest.end(), entry.body.begin(), entry.body.end());
    Bytes content = Crypto::Sha256(rest);
    content.insert(content.end(), rest.begin(), rest.end());
    // An entry that could not be stored is simply fetched again.
    std::ignore = Files::WriteAtomically(PathOf(url), content);
}

void HttpCache::Clear() const {
    std::error_code ignored;
    fs::remove_all(m_Folder, ignored);
}

void HttpCache::Maintain(std::chrono::days maxAge, uintmax_t maxSize) const {
    struct Stored {
        fs::path path;
        fs::file_time_type used;
        uintmax_t size;
    };
    std::vector<Stored> files;
    std::error_code error;
    for (fs::directory_iterator it(m_Folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code vanished;
        Stored file{it->path(), it->last_write_time(vanished), it->file_size(vanished)};
        if (!vanished) {
            files.push_back(std::move(file));
        }
    }
    // Newest first, so the running total reaches the limit at the least recently used files.
    std::ranges::stable_sort(files, std::greater(), &Stored::used);

    const auto oldestKept = fs::file_time_type::clock::now() - maxAge;
    uintmax_t total = 0;
    for (const Stored& file : files) {
        // Dropped files count too: with a limit of 100 and sizes 60, 50 and 10, the totals are 60,
        // 110 and 120, and only the first stays.
        total += file.size;
        if (file.used < oldestKept || total > maxSize) {
            fs::remove(file.path, error);
        }
    }
}

}  // namespace Engine
