// The cache of downloaded bundles: a file for each bundle and hash, in one of 256 folders chosen by the bundle's name.
#include <cerrno>
#include <filesystem>

#include "engine/assets/AssetNames.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/scene/PendingWork.h"
#include "engine/storage/Directories.h"
#include "engine/storage/Files.h"
#include "src/platform/assets/AssetBundleFileManager.h"

namespace Korvex::AssetBundleManagerInternal {
namespace {

namespace fs = std::filesystem;
using Network::ErrorCode;

}  // namespace

std::string AssetBundleFileManager::CacheDirName(std::string_view bundleName) {
    uint32_t hash = 0;
    for (const char16_t unit : Engine::Text::ToUtf16(bundleName)) {
        hash = hash * 31u + unit;
    }
    return Format("{0:X2}", hash & 0xFFu);
}

fs::path AssetBundleFileManager::cacheDir() {
    if (m_cacheDir.empty()) {
        m_cacheDir = Engine::Directories::Cache() / "assets";
    }
    return m_cacheDir;
}

fs::path AssetBundleFileManager::GetCacheDir(const std::string& bundleName) {
    return cacheDir() / CacheDirName(CacheNameOf(bundleName));
}

fs::path AssetBundleFileManager::GetCachePath(const std::string& bundleName, const std::string& hash) {
    return GetCacheDir(bundleName) / (CacheNameOf(bundleName) + "." + hash);
}

bool AssetBundleFileManager::IsCached(const std::string& bundleName, const std::string& hash) {
    const std::string path = GetCachePath(bundleName, hash).string();
    if (m_exists.contains(path)) {
        return true;
    }
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        m_exists.insert(path);
        return true;
    }
    return false;
}

void AssetBundleFileManager::DeleteCache(const std::string& bundleName) {
    if (!IsValidBundleName(bundleName)) {
        return;
    }
    const fs::path directory = GetCacheDir(bundleName);
    std::error_code error;
    if (!fs::is_directory(directory, error)) {
        return;
    }
    const std::string file = CacheNameOf(bundleName);
    std::vector<fs::path> doomed;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.path().filename().string().starts_with(file)) {
            doomed.push_back(entry.path());
        }
    }
    for (const fs::path& path : doomed) {
        fs::remove(path);
        m_exists.erase(path.string());
        m_verified.erase(path.string());
    }
}

void AssetBundleFileManager::SetManifest(std::shared_ptr<Engine::BundleManifest> manifest) {
    m_Manifest = std::move(manifest);
    if (!m_Manifest) {
        return;
    }
    // A cached file is checked against its hash the first time a run opens it. The large ones are read and hashed
    // ahead, in the frames that the game spends waiting, so that the frame that opens them does not wait for that.
    // One loading thread walks the list when the loading threads have nothing else to do: a listed bundle's file is
    // cached under its own name. With no cache yet there is nothing to check: what is fetched from now on is checked
    // as it arrives.
    std::error_code error;
    if (!fs::is_directory(cacheDir(), error)) {
        return;
    }
    Engine::PendingWork::RunInBackground(
        [manifest = std::shared_ptr<const Engine::BundleManifest>(m_Manifest), root = cacheDir()] {
            for (const Engine::BundleManifest::Entry& entry : manifest->bundles) {
                const std::string hash = Engine::AssetNames::Lower(entry.hash);
                if (IsValidBundleName(entry.name) && hash.size() == 32 && hash != std::string(32, '0') &&
                    hash.find_first_not_of("0123456789abcdef") == std::string::npos) {
                    Engine::Bundle::CheckAhead(root / CacheDirName(entry.name) / (entry.name + "." + hash), hash);
                }
            }
        });
}

bool AssetBundleFileManager::HasManifestHash(const std::string& bundleName, Engine::ByteView bytes) const {
    const std::string hash = HashOf(bundleName);
    return hash == std::string(32, '0') ||
           Engine::Text::EqualsIgnoreCase(Engine::Text::ToHex(Engine::Crypto::Md5(bytes)), hash);
}

bool AssetBundleFileManager::IsDiskFull(const std::error_code& error) {
    return error == std::errc::no_space_on_device || (error.value() & 0xFFFF) == ERROR_DISK_FULL ||
           (error.value() & 0xFFFF) == ERROR_HANDLE_DISK_FULL;
}

ErrorCode AssetBundleFileManager::SaveAssetBundle(const std::string& bundleName, const std::string& hash,
                                                  Engine::ByteView bytes) {
    const SavePlace place = SavePlaceOf(bundleName, hash);
    return NoteSaved(place, WriteBundleFile(place, bytes));
}

AssetBundleFileManager::SavePlace AssetBundleFileManager::SavePlaceOf(const std::string& bundleName,
                                                                      const std::string& hash) {
    return {.bundleName = bundleName,
            .hash = hash,
            .cacheName = CacheNameOf(bundleName),
            .directory = GetCacheDir(bundleName),
            .path = GetCachePath(bundleName, hash)};
}

AssetBundleFileManager::SavedFile AssetBundleFileManager::WriteBundleFile(const SavePlace& place,
                                                                          Engine::ByteView bytes) {
    const auto describe = [&](const std::string& message) {
        return Format("{0} : {1}({2})\n{3}", message, place.bundleName, place.hash, place.path.string());
    };
    SavedFile saved;
    // The older versions go first, as `DeleteCache` deletes them.
    try {
        std::error_code error;
        if (IsValidBundleName(place.bundleName) && fs::is_directory(place.directory, error)) {
            std::vector<fs::path> doomed;
            for (const fs::directory_entry& entry : fs::directory_iterator(place.directory)) {
                if (entry.path().filename().string().starts_with(place.cacheName)) {
                    doomed.push_back(entry.path());
                }
            }
            for (const fs::path& path : doomed) {
                fs::remove(path);
                saved.deleted.push_back(path.string());
            }
        }
    } catch (const fs::filesystem_error& failure) {
        saved.error = ErrorCode::ASSETBUNDLE_CACHE_DELETE_FAILED;
        saved.failure = describe(failure.what());
        return saved;
    }
    std::error_code error;
    if (!fs::is_directory(place.directory, error)) {
        fs::create_directories(place.directory, error);
        if (error) {
            saved.error = IsDiskFull(error) ? ErrorCode::ASSETBUNDLE_SAVE_FAILED_DISK_FULL
                                            : ErrorCode::ASSETBUNDLE_CREATE_DIRECTORY_FAILED;
            saved.failure = describe(error.message());
            return saved;
        }
    }
    // Written under a temporary name and renamed: a kill leaves no half file under the bundle's name. The write does
    // not wait for the disk: a power cut that loses the file costs no more than fetching it again.
    error =
        Engine::Files::WriteAtomically(place.path, bytes, Engine::Files::Access::Everyone, Engine::Files::Flush::Later);
    if (error) {
        saved.error =
            IsDiskFull(error) ? ErrorCode::ASSETBUNDLE_SAVE_FAILED_DISK_FULL : ErrorCode::ASSETBUNDLE_CACHE_SAVE_FAILED;
        saved.failure = describe(error.message());
    }
    return saved;
}

ErrorCode AssetBundleFileManager::NoteSaved(const SavePlace& place, const SavedFile& saved) {
    NoteFiles(place, saved);
    if (saved.error != ErrorCode::NO_ERROR) {
        Engine::Log::Error(saved.failure);
    }
    return saved.error;
}

void AssetBundleFileManager::NoteFiles(const SavePlace& place, const SavedFile& saved) {
    for (const std::string& path : saved.deleted) {
        m_exists.erase(path);
        m_verified.erase(path);
    }
    if (saved.error == ErrorCode::NO_ERROR) {
        m_exists.insert(place.path.string());
    }
}

void AssetBundleFileManager::CleanCacheAsync(Action completion) {
    StartRoutine(CleanCacheRoutine(std::move(completion)));
}

Routine AssetBundleFileManager::CleanCacheRoutine(Action completion) {
    // A download's bytes that are still on their way are not saved into the cache being emptied.
    TurnSavePage();
    m_exists.clear();
    m_verified.clear();
    std::vector<fs::path> directories;
    std::error_code error;
    // With no bundle ever saved there is no root, and nothing to delete.
    if (fs::is_directory(cacheDir(), error)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(cacheDir(), error)) {
            if (entry.is_directory(error)) {
                directories.push_back(entry.path());
            }
        }
    }
    for (size_t i = 0; i < directories.size(); ++i) {
        fs::remove_all(directories[i], error);
        if (error) {
            Engine::Log::Warning(Format("Cannot delete {0}: {1}", directories[i].string(), error.message()));
        }
        if (i % 10 == 0) {
            m_exists.clear();
            co_await NextFrame{};
        }
    }
    completion();
}

}  // namespace Korvex::AssetBundleManagerInternal
