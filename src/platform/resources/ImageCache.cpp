/*
 * Keeps downloaded images as files in one cache folder and finds them again by a hash of their
 * address. Reading and deleting work on the hashed file name, while storing takes the address and
 * hashes it itself. A write goes through a temporary file in the same folder and a rename, so the
 * final name appears only once the data is complete.
 */
#include "src/platform/resources/ImageCache.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/math/Random.h"
#include "engine/net/Crypto.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/storage/Directories.h"
#include "engine/storage/Files.h"

namespace Korvex {

namespace fs = std::filesystem;

fs::path ImageCache::IMAGECACHE_PATH() {
    const fs::path path = Engine::Directories::Cache() / "engine";
    std::error_code ignored;
    // An existing folder is no error. A folder that cannot be made is not reported here and shows
    // only when a file is used.
    fs::create_directories(path, ignored);
    return path;
}

// The whole address counts, query included; `abc` gives a name that begins with `A9993E36`.
std::string ImageCache::URLToFileName(const std::string& url) {
    return Engine::Text::ToUpper(Engine::Text::ToHex(Engine::Crypto::Sha1(Engine::Text::ToBytes(url))));
}

std::string ImageCache::GetCachePath4FileIO(const std::string& imgName) {
    return Engine::Format("{0}/{1}", IMAGECACHE_PATH().string(), imgName);
}

std::string ImageCache::GetCachePath(const std::string& imgName) {
    return Engine::Format("file://{0}/{1}", IMAGECACHE_PATH().string(), imgName);
}

std::string ImageCache::GetCachePathFromURL(const std::string& url) {
    return GetCachePath(URLToFileName(url));
}

bool ImageCache::ExistsImage(const std::string& imgName) {
    std::error_code ignored;
    return fs::is_regular_file(GetCachePath4FileIO(imgName), ignored);
}

std::optional<Engine::Bytes> ImageCache::GetCachedData(const std::string& filename) {
    return Engine::Files::Read(GetCachePath4FileIO(filename));
}

void ImageCache::write2CacheImage(const std::string& url, const Engine::Bytes& download, const Engine::Action&) {
    if (download.empty()) {
        return;
    }
    const fs::path finalPath = GetCachePath4FileIO(URLToFileName(url));
    if (fs::exists(finalPath)) {
        return;
    }
    // A stream of its own, so that the game's random draws stay as they were.
    const auto milliseconds = static_cast<int64_t>(Engine::Time::Unscaled() * 1000);
    // The hash normally gives two addresses stored in the same millisecond different seeds, so
    // their temporary names are unlikely to meet.
    Engine::RandomStream random(static_cast<uint64_t>(milliseconds) ^ std::hash<std::string>()(url));
    const int first = random.Range(0, 1000);
    const int second = random.Range(0, 1000);
    const std::string temporaryName = Engine::Format("{0}_{1}_{2}", milliseconds, first, second);
    const fs::path temporaryPath = GetCachePath4FileIO(temporaryName);
    try {
        // Decoded only as a test: the result is dropped and the bytes are stored as they came.
        Engine::Texture::FromEncoded(download);
    } catch (const std::exception&) {
        return;  // no image
    }
    if (const std::error_code error = Engine::Files::WriteAtomically(temporaryPath, download)) {
        throw fs::filesystem_error("Cannot store the image", temporaryPath, error);
    }
    if (!fs::exists(finalPath)) {
        fs::rename(temporaryPath, finalPath);
    } else {
        fs::remove(temporaryPath);  // another writer was first
    }
}

// Takes a file name, not an address. A name without a file is no error, but other failures throw.
void ImageCache::DeleteImageCacheAtPath(const std::string& imgName) {
    fs::remove(GetCachePath4FileIO(imgName));
}

}  // namespace Korvex
