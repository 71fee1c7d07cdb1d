#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/assets/Bundle.h"
#include "src/core/base/SingletonComponent.h"
#include "src/platform/assets/AssetBundleTypes.h"

namespace Engine {
class BundleManifest;
}

namespace Korvex::AssetBundleManagerInternal {

/// What the asset layer and the bundle manager ask of the file layer: one bundle, opened or only cached.
struct BundleRequest {
    std::string assetBundleName;
    PosType posType = PosType::TAIL;
    bool isCache = false;
};

/// One bundle of a list that is only to be cached, as its callbacks leave it.
struct CacheRequest {
    BundleRequest bundleRequest;
    float progress = 0.0f;
    Network::ErrorCode error = Network::ErrorCode::NO_ERROR;
    bool isFinished = false;
};

/// Turns a bundle name into an open bundle: the manifest, a queue with five working slots, the file cache below the
/// cache folder and the downloads into it.
///
/// Requests for one cache file are merged, be they for one bundle or for names that share its file, and their callers
/// answered in the order they came; one fetch at a time owns a file. A cached file is written whole under a temporary
/// name and then renamed, so that a kill at any moment leaves either no file or an intact one. A download, and a cached
/// file the first time a run opens it, must have the manifest's hash; a cached file that differs or does not open is
/// deleted and downloaded again, once, before the request fails. Names arrive mapped ("ui__tips.abpack"); one that
/// is empty or holds a path separator is refused before any file is touched.
class AssetBundleFileManager final : public SingletonComponent<AssetBundleFileManager> {
public:
    static constexpr int MAX_DL_COUNT = 5;
    static constexpr float WWW_TIME_OUT = 15.0f;
    static constexpr size_t MAX_LOAD_FROM_FILE_COUNT = 200;
    static constexpr int DOWNLOAD_RETRY_COUNT = 3;
    static constexpr std::array<float, DOWNLOAD_RETRY_COUNT> DOWNLOAD_RETRY_SLEEPS = {1.0f, 3.0f, 5.0f};
    static constexpr const char* URL_BASE_KEY = "AssetBundleUrlBase";
    static constexpr int ERROR_DISK_FULL = 112;
    static constexpr int ERROR_HANDLE_DISK_FULL = 39;

    /// One bundle queued or under way, with the callbacks of every caller merged into it.
    struct RequestInfo {
        BundleRequest request;
        std::vector<AssetBundleFileCallback> callback;
        std::vector<AssetBundleProgressCallback> progressCallback;
        bool isCache = false;
        PosType highestPos = PosType::TAIL;
        bool isDownloading = false;
        Network::ErrorCode error = Network::ErrorCode::NO_ERROR;
        std::shared_ptr<Engine::Bundle> assetBundle;
        Engine::BundleLoad assetBundleRequest;

        const std::string& assetBundleName() const { return request.assetBundleName; }
        void ReportProgress(AssetBundleProgressType type, float progress) const;
    };
    using RequestPtr = std::shared_ptr<RequestInfo>;

    struct AssetBundleInfo {
        std::shared_ptr<Engine::Bundle> assetBundle;
        bool isLoadFromFile = false;
    };

    /// Not empty and without "/" or "\".
    static bool IsValidBundleName(std::string_view name);

    void SetBaseURL(const std::string& url);
    const std::shared_ptr<Engine::BundleManifest>& Manifest() const { return m_Manifest; }
    bool IsManifestLoaded() const { return m_Manifest != nullptr; }
    /// Also has the large bundle files that it lists and that are cached checked against their hash ahead, while the
    /// loading threads have nothing else to do (see `Engine::Bundle::CheckAhead`).
    void SetManifest(std::shared_ptr<Engine::BundleManifest> manifest);
    /// The manifest's own name for a bundle, be it one that an alias answers for.
    std::string FileNameOf(const std::string& bundleName) const;
    /// All zeros for a bundle that the manifest does not list.
    std::string HashOf(const std::string& bundleName) const;
    /// The name a bundle's file is cached under: the manifest's own name for it, so that the names one alias answers
    /// for share one file; the bundle's name where the manifest gives no usable one.
    std::string CacheNameOf(const std::string& bundleName) const;

    void LoadManifest(int version, Action success, AssetBundleFailedCallback failed,
                      AssetBundleProgressCallback progress);
    void Load(const BundleRequest& request, AssetBundleFileCallback callback, AssetBundleProgressCallback progress);
    /// Starts one queued request, if a slot is free. False when none started. A request whose file another working
    /// request is still fetching waits for it, and then opens the cached file.
    bool Tick();
    int GetEmptyWorkerIndex() const;
    bool IsEmptyWorkerExits() const { return GetEmptyWorkerIndex() >= 0; }
    /// Forgets the bundle and closes it; what was loaded from it lives on.
    void Unload(const std::shared_ptr<Engine::Bundle>& bundle);
    bool IsLoading() const;
    bool IsDownloading() const;

    bool IsCached(const std::string& bundleName, const std::string& hash);
    /// Whether a working request is fetching the file that `info` needs.
    bool IsFetchedByAnother(const RequestInfo& info);
    std::filesystem::path cacheDir();
    std::filesystem::path GetCacheDir(const std::string& bundleName);
    std::filesystem::path GetCachePath(const std::string& bundleName, const std::string& hash);
    /// The two hexadecimal digits of a bundle's cache folder.
    static std::string CacheDirName(std::string_view bundleName);
    void DeleteCache(const std::string& bundleName);
    /// Whether the bytes have the manifest's hash for the bundle; true for a bundle that the manifest gives no hash.
    bool HasManifestHash(const std::string& bundleName, Engine::ByteView bytes) const;
    Network::ErrorCode SaveAssetBundle(const std::string& bundleName, const std::string& hash, Engine::ByteView bytes);
    static bool IsDiskFull(const std::error_code& error);

    /// What a save of a bundle did on the disk.
    struct SavedFile {
        Network::ErrorCode error = Network::ErrorCode::NO_ERROR;
        /// The log line of a failure.
        std::string failure;
        /// The files of the bundle's older versions that were deleted first.
        std::vector<std::string> deleted;
    };
    /// Where a bundle of this hash is saved, and under which name its versions go: read on the game's thread for a
    /// save on another.
    struct SavePlace {
        std::string bundleName;
        std::string hash;
        std::string cacheName;
        std::filesystem::path directory;
        std::filesystem::path path;
    };
    SavePlace SavePlaceOf(const std::string& bundleName, const std::string& hash);
    /// The disk's share of `SaveAssetBundle`, which touches nothing else of the manager: for any thread.
    static SavedFile WriteBundleFile(const SavePlace& place, Engine::ByteView bytes);
    /// Takes note of what a save did on the disk, as `SaveAssetBundle` does: logs its failure, forgets the deleted
    /// files and knows the new one.
    Network::ErrorCode NoteSaved(const SavePlace& place, const SavedFile& saved);
    /// The files that a save deleted and wrote, with nothing logged: for a save whose try was given up after it.
    void NoteFiles(const SavePlace& place, const SavedFile& saved);
    /// What the network's threads save of the downloads under way goes through here: a stop or a cleaning of the
    /// cache turns the page, and a download of an earlier page saves nothing after that.
    struct SaveGate {
        std::mutex mutex;
        uint64_t page = 0;
    };

    /// Stops everything under way; the stopped requests are never answered.
    void ForceStop(Action completion);
    void CleanCacheAsync(Action completion);

    std::string GetURL(const std::string& bundleName, const std::string& hash);
    std::string GetManifestURL(int version);

private:
    Routine ManifestRoutine(int version, Action success, AssetBundleFailedCallback failed,
                            AssetBundleProgressCallback progress);
    void FailManifest(const std::string& text, const AssetBundleFailedCallback& failed);
    bool Merge(RequestInfo& into, const BundleRequest& request, const AssetBundleFileCallback& callback,
               const AssetBundleProgressCallback& progress);
    void LoadBundle(RequestPtr info);
    Routine BundleRoutine(RequestPtr info);
    Routine CacheOpenRoutine(RequestPtr info, std::string hash);
    Routine DownloadRoutine(RequestPtr info, std::string hash);
    Routine FinishStop(std::vector<RequestPtr> stopped, Action completion);
    Routine CleanCacheRoutine(Action completion);
    void FreeSlot(const RequestPtr& info);
    void TurnSavePage();
    std::string BaseWithoutSlash() const;

    std::string baseURL;
    std::string m_tmpStringBuilder;
    std::set<std::string, std::less<>> m_exists;
    /// The cached files whose bytes this run has found to have their manifest hash.
    std::set<std::string, std::less<>> m_verified;
    std::vector<RequestPtr> requestInfos;
    std::array<RequestPtr, MAX_DL_COUNT> workingRequests;
    std::vector<AssetBundleInfo> loadedAssetBundles;
    std::filesystem::path m_cacheDir;
    std::shared_ptr<Engine::BundleManifest> m_Manifest;
    std::shared_ptr<SaveGate> m_SaveGate = std::make_shared<SaveGate>();

    REFLECT(AssetBundleFileManager, Component)
};

}  // namespace Korvex::AssetBundleManagerInternal
