#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/platform/assets/AssetBundleTypes.h"

namespace Korvex {

/// The entry point for loading content from bundles. Names may be resource paths with "/" and mixed case.
///
/// A load answers exactly once unless it is aborted, possibly before the call returns. Each success holds one
/// reference to the bundle, which `Release` gives back.
class AssetBundleManager final : public SingletonComponent<AssetBundleManager> {
public:
    enum class Config { Default, Local, ExternalResource };

    /// One entry of a list load.
    struct Request {
        Request(std::string_view bundleName, std::string assetName);

        std::string assetBundleName;
        std::string assetName;
        /// Also set when the entry failed.
        bool isLoaded = false;
        Network::ErrorCode errorCode = Network::ErrorCode::NO_ERROR;
        AssetBundleProgressType progressType = AssetBundleProgressType::None;
        float progress = 0.0f;
    };
    using RequestList = std::vector<std::shared_ptr<Request>>;

    /// An empty asset name loads the whole bundle and reports null.
    void LoadAsync(std::string_view bundleName, std::string_view assetName, AssetBundleLoadedSuccessCallback success,
                   AssetBundleFailedCallback failed, AssetBundleProgressCallback progress = {},
                   PosType posType = PosType::TAIL);
    void LoadAsync(std::string_view bundleName, std::string_view assetName, Engine::AssetType type,
                   AssetBundleLoadedSuccessCallback success, AssetBundleFailedCallback failed,
                   AssetBundleProgressCallback progress = {}, PosType posType = PosType::TAIL);
    /// Reports the first failure at once, or success one frame after the last entry.
    void LoadAsync(RequestList requests, AssetBundleSuccessCallback allSuccess, AssetBundleFailedCallback failed,
                   AssetBundleProgressCallback progress = {}, PosType posType = PosType::TAIL);
    /// The list load, for the caller to run.
    Routine LoadAsyncInternal(RequestList requests, AssetBundleSuccessCallback allSuccess,
                              AssetBundleFailedCallback failed, AssetBundleProgressCallback progress, PosType posType);
    void LoadAllAsync(std::string_view bundleName, Action success, AssetBundleFailedCallback failed,
                      AssetBundleProgressCallback progress = {}, PosType posType = PosType::TAIL);
    void InstantiateSceneObjectAsync(std::string_view bundleName, std::string_view assetName,
                                     AssetBundleInstantiateSceneObjectSuccessCallback success,
                                     AssetBundleFailedCallback failed, Ref<SceneObject> parent,
                                     std::optional<Vector3> localPosition = {}, PosType posType = PosType::TAIL);

    /// Nothing unless the bundle is held; never starts a download.
    Engine::AssetPtr Get(std::string_view bundleName, std::string_view assetName, Engine::AssetType type = {});
    template <class T>
    Engine::Loaded<T> Get(std::string_view bundleName, std::string_view assetName) {
        return Engine::AssetCast<T>(Get(bundleName, assetName, Engine::AssetType::Of<T>()));
    }
    bool TryGetValue(std::string_view bundleName, std::string_view assetName, Engine::AssetPtr& value);
    bool TryGetValue(std::string_view bundleName, std::string_view assetName, Engine::AssetType type,
                     Engine::AssetPtr& value);
    bool IsLoaded(std::string_view bundleName) const;
    bool IsLoaded(RequestBundleInfo& info) const;

    /// Makes sure that the file is in the cache, without opening it.
    void CacheBundle(std::string_view bundleName, AssetBundleCacheCallback callback,
                     AssetBundleProgressCallback progress, PosType posType = PosType::BACKGROUND);
    void CacheBundles(std::vector<std::string> bundleNames, AssetBundleCacheCallback callback,
                      AssetBundleProgressCallback progress, PosType posType = PosType::BACKGROUND);

    void Release(std::string_view bundleName, bool force = false);
    void ReleaseAll();
    /// Lets go of loaded assets but keeps the bundles open.
    void ClearAssets();
    void ClearAssets(std::string_view bundleName);

    bool IsLoading() const;
    bool IsDownloading() const;
    bool IsManifestLoaded() const;
    void LoadManifestAsync(Action success, AssetBundleFailedCallback failed, AssetBundleProgressCallback progress);
    void SetBaseURL(const std::string& baseUrl);

    /// Abandons every request under way; their callbacks are never called.
    void AbortAllRequests(Action completion);
    /// Aborts, releases every bundle and deletes the file cache.
    void CleanCache(Action completion);
    /// Starts queued work now rather than at the next frame. Called while it runs (by a load that it started and that
    /// ended at once), it leaves the work to the run under way.
    void Dispatch();

    /// "Common/Logos/01" gives "common__logos__01.abpack".
    static std::string ReplaceAssetBundlePath(std::string_view name);
    /// "Textures/face01.png" gives "face01".
    static std::string FixAssetName(std::string_view name);

    static void SaftySuccessCallback(const AssetBundleLoadedSuccessCallback& callback, Engine::AssetPtr asset) {
        callback(std::move(asset));
    }
    static void SaftyFailedCallback(const AssetBundleFailedCallback& callback, Network::ErrorCode errorCode) {
        callback(errorCode);
    }
    static void SaftyProgressCallback(const AssetBundleProgressCallback& callback, AssetBundleProgressType type,
                                      float progress) {
        callback(type, progress);
    }
    /// Bundles are never pruned here.
    void AddPruningExternalResource(std::string_view) {}

    /// Describes the last failure.
    const std::string& errorText() const { return m_errorText; }
    void SetErrorText(std::string text) { m_errorText = std::move(text); }
    int ManifestVersion() const { return m_ManifestVersion; }
    void SetManifestVersion(int version) { m_ManifestVersion = version; }
    Config GetConfig() const { return m_config; }

protected:
    void Initialize() override;
    void OnFrame() override;

private:
    Routine CacheBundlesInternal(std::vector<std::string> bundleNames, AssetBundleCacheCallback callback,
                                 AssetBundleProgressCallback progress, PosType posType);

    std::string m_errorText;
    Config m_config = Config::Default;
    int m_ManifestVersion = 1;
    bool m_IsDispatching = false;

    REFLECT(AssetBundleManager, Component)
};

}  // namespace Korvex
