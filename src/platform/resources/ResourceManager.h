#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/platform/assets/AssetBundleTypes.h"
#include "src/platform/resources/IO.h"
#include "src/platform/resources/SmartLoader.h"

namespace Korvex {

/// Where feature code gets its resources, by category and name or by path, and where a scene lists the bundles that
/// it needs before it starts.
///
/// `T` is an asset class (the result is a shared pointer), or `SceneObject` or a component class for a template (the
/// result is a `Ref`). A synchronous load from a bundle that is not held gives nothing.
class ResourceManager final : public SingletonComponent<ResourceManager> {
public:
    using RequestBundleInfo = Korvex::RequestBundleInfo;

    /// One load, as a log line describes it.
    struct LogInfo {
        IO::Category category = IO::Category::Unknown;
        std::string name;
        IO::Location location = IO::Location::BuildIn;
        IO::LoadResultType result = IO::LoadResultType::Wait;
    };

    /// How far one bundle of a bundle-load step has come.
    struct AssetBundleProgressInfo {
        AssetBundleProgressType type = AssetBundleProgressType::None;
        float progress = 0.0f;
    };

    static constexpr uint64_t kAllCategories = ~uint64_t{0};
    static constexpr uint64_t kAllButAudio = ~(uint64_t{1} << static_cast<int>(IO::Category::Audio));

    // Synchronous access

    Engine::AssetPtr Load(IO::Category category, std::string_view name, Engine::AssetType type = {});
    /// A built-in resource by its full path.
    Engine::AssetPtr Load(std::string_view path, Engine::AssetType type = {});
    template <class T>
    Engine::Loaded<T> Load(IO::Category category, std::string_view name) {
        return Engine::AssetCast<T>(Load(category, name, Engine::AssetType::Of<T>()));
    }
    template <class T>
    Engine::Loaded<T> Load(std::string_view path) {
        return Engine::AssetCast<T>(Load(path, Engine::AssetType::Of<T>()));
    }
    template <class T>
    Engine::Loaded<T> GetResourceFromResources(IO::Category category, std::string_view name) {
        return Load<T>(category, name);
    }

    /// From the bundle named by the path without its extension.
    template <class T>
    Engine::Loaded<T> GetResource(std::string_view path) {
        return Engine::AssetCast<T>(FromOwnBundle(path, Engine::AssetType::Of<T>()));
    }
    template <class T>
    Engine::Loaded<T> GetResource(IO::Category category, std::string_view name) {
        return GetResource<T>(PathIn(category, name));
    }
    template <class T>
    Engine::Loaded<T> GetResource(std::string_view bundleName, std::string_view assetName) {
        return Engine::AssetCast<T>(FromBundle(bundleName, assetName, Engine::AssetType::Of<T>()));
    }
    /// For a built-in category this only looks in the cache.
    template <class T>
    Engine::Loaded<T> GetResource(IO::Category category, std::string_view bundleName, std::string_view assetName) {
        return Engine::AssetCast<T>(FromCategoryBundle(category, bundleName, assetName, Engine::AssetType::Of<T>()));
    }
    /// Fills an empty `holder` from the built-in resources, logging an error if that fails.
    template <class T>
    Engine::Loaded<T> GetResource(Engine::Loaded<T>& holder, std::string_view path) {
        if (!holder) holder = Load<T>(path);
        if (!holder) LogMissing(path);
        return holder;
    }
    /// From the bundle named by the category's directory itself.
    Engine::AssetPtr LoadAssetBundleFolder(IO::Category category, std::string_view name);

    static std::string GetPath(IO::Category category) { return std::string(IO::DirectoryOf(category)); }
    static bool IsUseAssetBundle(IO::Category category) { return IO::IsBundled(category); }
    static int GetIndexFromName(IO::Category, std::string_view) { return 0; }
    /// "13__UIAgeDialog" for the name UIAgeDialog of the category UI.
    static std::string GetResourceCashKey(IO::Category category, std::string_view name);

    // Instantiation. Each gives nothing when the template is missing.

    /// Parenting keeps the world pose.
    Ref<SceneObject> Instantiate(IO::Category category, std::string_view name, Ref<SceneObject> parent = {});
    template <class T>
    Ref<T> Instantiate(IO::Category category, std::string_view name, Ref<SceneObject> parent = {}) {
        return Load<T>(category, name) ? Instantiate(category, name, parent)->template GetComponent<T>() : Ref<T>();
    }
    Ref<SceneObject> Instantiate(const Engine::AssetPtr& asset);
    /// Parenting keeps the local values; without a parent they are reset. A layer of -1 leaves the layers alone.
    Ref<SceneObject> InstantiateSceneObject(std::string_view path, Ref<SceneObject> parent = {}, int layer = -1);
    template <class T>
    Ref<T> Instantiate(std::string_view path, Ref<SceneObject> parent) {
        const Ref<SceneObject> instance = InstantiateSceneObject(path, parent);
        return instance ? instance->template GetComponent<T>() : Ref<T>();
    }
    /// Unscaled and unrotated, at a world position or else at its parent's origin.
    static Ref<SceneObject> GetInstantiateSceneObject(Ref<SceneObject> source, Ref<SceneObject> parent = {},
                                                      std::optional<Vector3> position = {});
    static void RefreshShader(Ref<SceneObject> object);
    static void SetMaterialRenderQueue(Ref<SceneObject> object, int renderQueue);

    // Asynchronous loads. Without a failed callback a failure shows a dialog, then retries or resets the app.

    void LoadAsync(std::string bundleName, std::string assetName, AssetBundleLoadedSuccessCallback success,
                   AssetBundleProgressCallback progress = {}, PosType posType = PosType::TAIL,
                   AssetBundleFailedCallback failed = {});
    void LoadAsync(std::string bundleName, std::string assetName, Engine::AssetType type,
                   AssetBundleLoadedSuccessCallback success, AssetBundleProgressCallback progress = {},
                   PosType posType = PosType::TAIL);
    void LoadAllAsync(std::string bundleName, Action allSuccess, AssetBundleProgressCallback progress = {},
                      PosType posType = PosType::TAIL);
    /// The bundle stays held: nothing is queued for release.
    /// A built-in asset that is to be loaded some frames later, decoded on the loading thread and built at the start of
    /// a later frame, and then kept as `Load` keeps it. One kept already, or of a category that bundles hold, answers
    /// at once with what is kept, or nothing.
    void LoadAhead(IO::Category category, std::string name, AssetBundleLoadedSuccessCallback success);
    void LoadAsync(IO::Category category, std::string name, AssetBundleLoadedSuccessCallback success,
                   AssetBundleFailedCallback failed = {});
    void CacheRequest(std::string bundleName, Action success, AssetBundleProgressCallback progress = {},
                      PosType posType = PosType::TAIL);
    /// These two never answer for a bundle that is neither cached on request nor held.
    void CacheLoadAsync(std::string bundleName, Action success, AssetBundleProgressCallback progress = {},
                        PosType posType = PosType::TAIL);
    void CacheLoadAsync(std::string bundleName, std::string assetName, Engine::AssetType type,
                        AssetBundleLoadedSuccessCallback success, AssetBundleProgressCallback progress = {},
                        PosType posType = PosType::TAIL);

    // The bundles of a scene

    void RequestLoadingAssetBundle(std::string_view bundleName);
    void RequestLoadingAssetBundles(const std::vector<std::string>& bundleNames);
    /// Music is asked for again by the following step, so that it plays on.
    void RequestAudioLoadingAssetBundle(std::string_view bundleName, bool isBgm = false);
    void RequestCacheAssetBundle(std::string_view bundleName);
    void ClearRequestCacheAssetBundle();
    /// Loads what was requested. With `gc`, also releases what earlier steps loaded.
    void LoadAllAssetBundle(Action loadedAction, Callback<void(float)> onLoadingAction, bool gc = true);
    float loadAssetBundleProgress() const;
    /// Drops every request and every reference held through this manager.
    void ClearRequestAssetBundles();

    /// Empties the caches of built-in resources; bit n of the mask is category n.
    void GC(uint64_t ioCategoryMask = kAllButAudio);
    void GCAll() { GC(kAllCategories); }

protected:
    void Initialize() override;
    void OnFrame() override;

private:
    using BundleList = std::vector<std::shared_ptr<RequestBundleInfo>>;
    using Cache = std::map<std::string, Engine::AssetPtr, std::less<>>;

    static std::string PathIn(IO::Category category, std::string_view name);
    static void LogMissing(std::string_view path);
    static Engine::AssetPtr FromBundle(std::string_view bundleName, std::string_view assetName, Engine::AssetType type);
    static Engine::AssetPtr FromOwnBundle(std::string_view path, Engine::AssetType type);
    Engine::AssetPtr FromCategoryBundle(IO::Category category, std::string_view bundleName, std::string_view assetName,
                                        Engine::AssetType type);
    Engine::AssetPtr LoadBuiltIn(IO::Category category, std::string_view name, Engine::AssetType type);
    Routine LoadBuiltInAsync(IO::Category category, std::string name, AssetBundleLoadedSuccessCallback success);
    Routine LoadAheadRoutine(IO::Category category, std::string name, AssetBundleLoadedSuccessCallback success);
    Cache& CacheOf(IO::Category category) { return m_resourceCacheMaps[static_cast<size_t>(category)]; }
    /// Sets up the loaders, once. Every operation that takes a category calls it first.
    void EnsureInitialized();

    void LoadRecorded(std::string bundleName, std::string assetName, Engine::AssetType type,
                      AssetBundleLoadedSuccessCallback success, AssetBundleProgressCallback progress, PosType posType,
                      AssetBundleFailedCallback failed);
    void LoadAsyncFailedCallback(Network::ErrorCode code, Action retry, AssetBundleFailedCallback failed);
    bool IsCacheRequested(const std::string& bundleName) const;

    std::vector<std::string> ReleasePreviousStep();
    void ReleaseSingleLoads();
    void BeginLoadAssetBundleAsync(BundleList list, Action loadedAction, bool gc);
    Routine WaitLoadingAssetBundle(Action loadedAction, BundleList list, bool gc);
    void OfferRetry(BundleList failed, Action loadedAction, bool gc);

    bool m_isInitialized = false;
    std::array<std::optional<SmartLoader>, static_cast<size_t>(IO::Category::Num)> m_Loaders;
    /// By category and name. A missing resource is cached too, as null.
    std::array<Cache, static_cast<size_t>(IO::Category::Num)> m_resourceCacheMaps;
    /// For the next step.
    BundleList m_requestLoadingAssetBundleNames;
    std::vector<std::string> m_requestCacheAssetBundleNames;
    BundleList m_requestedBgmAssetBundles;
    /// From the last step and since.
    BundleList m_requestedLoadingAssetBundleNames;
    std::vector<std::string> m_requestedLoadAsyncAssetBundleNames;
    std::vector<std::string> m_requestCachedAssetBundleNames;

    std::map<std::string, AssetBundleProgressInfo> m_assetBundleProgressMap;
    /// The retries gathered behind each open error dialog.
    std::map<Network::ErrorCode, std::vector<Action>> m_LoadAsyncErrors;
    Callback<void(float)> m_onLoadingAction;

    REFLECT(ResourceManager, Component)
};

}  // namespace Korvex
