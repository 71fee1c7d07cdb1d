#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/net/HttpMessage.h"

namespace Engine {

/// Answers to GET requests, one file each, kept with the entity tag that revalidates them. Safe on any thread.
class HttpCache {
public:
    struct Entry {
        std::string entityTag;
        Bytes body;
    };

    /// The cache of HttpClient: ".network" in the cache directory. Main thread only.
    static HttpCache Default();
    explicit HttpCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// A hit counts as a use, which keeps the entry from ageing.
    std::optional<Entry> Find(const std::string& url) const;
    void Store(const std::string& url, const Entry& entry) const;

    void Clear() const;
    /// Drops entries unused for `maxAge`, then the longest unused until at most `maxSize` bytes remain.
    void Maintain(std::chrono::days maxAge, uintmax_t maxSize) const;

private:
    std::filesystem::path PathOf(const std::string& url) const;

    std::filesystem::path m_Folder;
};

}  // namespace Engine
