#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bundle.h"
#include "src/core/base/SingletonComponent.h"
#include "src/platform/assets/AssetBundleTypes.h"

namespace Korvex::AssetBundleManagerInternal {

/// One caller's load of an asset, or of a whole bundle when `assetName` is empty.
struct Request {
    std::string assetBundleName;
    std::string assetName;
    Engine::AssetType type;
    AssetBundleLoadedSuccessCallback successCallback;
    AssetBundleFailedCallback failedCallback;
    AssetBundleProgressCallback progressCallback;
    PosType posType = PosType::TAIL;
    Network::ErrorCode error = Network::ErrorCode::NO_ERROR;
};
using RequestPtr = std::shared_ptr<Request>;

/// The load of a dependency that a bundle waits for.
struct DependencyRequest : Request {
    /// Also set when it failed.
    bool isLoaded = false;
    AssetBundleProgressType progressType = AssetBundleProgressType::None;
    float progress = 0.0f;
};

/// Serves loads of assets and bundles: dependencies first, each open bundle in a holder with a reference count and the
/// assets loaded from it, later loads from the holder. The last release closes the bundle and releases its
/// dependencies; the assets already handed out live on.
class AssetBundleAssetManager final : public SingletonComponent<AssetBundleAssetManager> {
public:
    static constexpr int MAX_LOAD_COUNT = 20;

    /// One held bundle.
    class AssetsHolder {
    public:
        static constexpr std::array<std::string_view, 5> LOAD_ALL_BUNDLE_NAMES = {
            "avatar__materials__", "avatar__animatorcontroller__", "avatar__textures__face__", "avatar__prefabs__",
            "charatextures__small__"};
        static constexpr std::array<std::string_view, 1> LOAD_ALL_BUNDLE_NAMES_EXCEPTS = {
            "avatar__animatorcontroller__catcher.abpack"};
        static constexpr std::array<std::string_view, 1> DONT_HOLD_BUNDLE_NAMES = {"audio__live.abpack"};

        std::string assetBundleName;
        std::vector<Engine::AssetPtr> assets;
        int refCount = 0;
        bool isLoadingAll = false;
        /// Empty when the bundle has no dependencies; an entry may be null.
        std::vector<std::shared_ptr<AssetsHolder>> dependencyHolders;
        /// Null once a load-all holder has taken every asset, and after the release.
        std::shared_ptr<Engine::Bundle> assetBundle;
        /// Tells which asset answers to a name, also once the bundle is closed.
        std::shared_ptr<Engine::Bundle> names;

        bool isLoadAll() const;
        bool dontHold() const;
        void AddRef() { ++refCount; }
        void DecRef() { refCount = std::max(0, refCount - 1); }
        bool HasReference() const { return refCount > 0; }
        void ClearAssets() {
            if (!isLoadAll()) assets.clear();
        }
    };
    using HolderPtr = std::shared_ptr<AssetsHolder>;

    /// Every request for one bundle that is not held yet.
    struct AssetRequest {
        std::string assetBundleName;
        PosType highestPos = PosType::TAIL;
        std::vector<RequestPtr> requests;
        /// Empty when the bundle has no dependencies.
        std::vector<std::shared_ptr<DependencyRequest>> depRequests;

        bool IsLoadedAllDependencies() const;
        Network::ErrorCode GetDependenciesError() const;
        void FailedCallback(Network::ErrorCode error) const;
        void ProgressCallback(AssetBundleProgressType type, float progress) const;
    };
    using AssetRequestPtr = std::shared_ptr<AssetRequest>;

    /// Answers from a holder, possibly before it returns, or queues.
    void LoadRequest(RequestPtr request);
    void AddRequest(RequestPtr request);
    bool TryAddToExitingRequest(const RequestPtr& request);
    bool Tick();
    int GetEmptyWorkerIndex() const;
    bool IsEmptyWorkerExits() const { return GetEmptyWorkerIndex() >= 0; }

    HolderPtr GetAssetHolder(std::string_view bundleName) const;
    /// A held asset, or with `forced` one loaded at once from the open bundle (and not kept).
    static Engine::AssetPtr GetAsset(std::string_view assetName, Engine::AssetType type, const HolderPtr& holder,
                                     bool forced = true);
    Engine::AssetPtr Get(std::string_view bundleName, std::string_view assetName, Engine::AssetType type) const;
    bool IsLoaded(std::string_view bundleName) const { return GetAssetHolder(bundleName) != nullptr; }
    bool IsLoading() const;

    void Release(std::string_view bundleName, bool isForce);
    void ReleaseAll();
    void ClearAssets();
    void ClearAssets(std::string_view bundleName);
    /// Abandons every request; holders stay as they are.
    void ForceStop();

    /// For tests and the debug view.
    const std::vector<HolderPtr>& Holders() const { return holders; }

private:
    using Completion = Callback<void(RequestPtr, Network::ErrorCode, Engine::AssetPtr)>;

    void LoadBundle(AssetRequestPtr request);
    void CreateHolder(AssetRequestPtr request, std::shared_ptr<Engine::Bundle> bundle);
    Routine CreateHolderRoutine(AssetRequestPtr request, std::shared_ptr<Engine::Bundle> bundle);
    Routine LoadAsset(RequestPtr request, HolderPtr holder, Completion completion);
    Routine LoadHeldAsset(RequestPtr request, HolderPtr holder);
    void FreeSlot(const AssetRequestPtr& request);

    std::vector<HolderPtr> holders;
    std::vector<AssetRequestPtr> assetRequests;
    std::array<AssetRequestPtr, MAX_LOAD_COUNT> workingRequests;
    std::vector<AssetRequestPtr> waitingDependencyRequests;

    REFLECT(AssetBundleAssetManager, Component)
};

}  // namespace Korvex::AssetBundleManagerInternal
