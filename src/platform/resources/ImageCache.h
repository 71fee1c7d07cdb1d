#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"

namespace Korvex {

/// Downloaded images kept as files, each under a name made from its address: the raw bytes, stored once.
class ImageCache {
public:
    /// The folder, made on first use.
    static std::filesystem::path IMAGECACHE_PATH();

    /// The SHA-1 of the address, as 40 upper-case hexadecimal digits.
    static std::string URLToFileName(const std::string& url);
    static std::string GetCachePath4FileIO(const std::string& imgName);
    /// For the engine's web loader.
    static std::string GetCachePath(const std::string& imgName);
    static std::string GetCachePathFromURL(const std::string& url);

    static bool ExistsImage(const std::string& imgName);
    static bool ExistsURLImage(const std::string& url) { return ExistsImage(URLToFileName(url)); }
    /// Nothing when there is no such file.
    static std::optional<Engine::Bytes> GetCachedData(const std::string& filename);
    static std::optional<Engine::Bytes> GetCachedDataFromURL(const std::string& url) {
        return GetCachedData(URLToFileName(url));
    }

    /// Stores a finished download unless it is empty, no image, or already there. `action` is not called.
    static void write2CacheImage(const std::string& url, const Engine::Bytes& download, const Engine::Action& action);
    static void DeleteImageCacheAtPath(const std::string& imgName);
};

}  // namespace Korvex
