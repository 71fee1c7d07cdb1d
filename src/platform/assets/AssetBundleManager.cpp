/*
 * Turns resource paths into bundle and asset names, then hands each call to one of two layers: the
 * asset layer, which serves loads, look-ups and releases, or the file layer, which serves caching,
 * downloads and the manifest. Single loads pass their callbacks straight on. List loads and cache
 * lists run as routines: callbacks write results into shared entries, and the routine polls those
 * entries once a frame. OnFrame drives both layers through Dispatch. When the layer a call needs
 * is absent, loads fail with ASSETBUNDLE_LOAD_REQUEST_INVALID, queries give false or null, and
 * releases do nothing.
 */
#include "src/platform/assets/AssetBundleManager.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "src/platform/assets/AssetBundleAssetManager.h"
#include "src/platform/assets/AssetBundleFileManager.h"

namespace Korvex {

REGISTER(AssetBundleManager)

namespace {

using AssetBundleManagerInternal::AssetBundleAssetManager;
using AssetBundleManagerInternal::AssetBundleFileManager;
using Network::ErrorCode;

// May give null, so every use here tests the result first. The reference is fetched anew by each
// method and never kept in a field.
Ref<AssetBundleAssetManager> Assets() {
    return AssetBundleAssetManager::I();
}

Ref<AssetBundleFileManager> FileLayer() {
    return AssetBundleFileManager::I();
}

}  // namespace

// The bundle name is mapped here, but the asset name is stored as given. LoadAsync maps both again
// when the entry starts. That is harmless for the bundle name, whose mapping leaves a mapped name
// alone, but cutting an asset name twice would turn "a.b.png" into "a.b" and then "a".
AssetBundleManager::Request::Request(std::string_view bundleName, std::string name)
    : assetBundleName(ReplaceAssetBundlePath(bundleName)), assetName(std::move(name)) {}

// Names

std::string AssetBundleManager::ReplaceAssetBundlePath(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    // Bundle names are flat, so directories survive only as "__", and two paths that differ only
    // in case name the same bundle.
    std::string mapped = Engine::Text::ToLower(Engine::Text::Replace(name, "/", "__"));
    const size_t dot = mapped.rfind('.');
    // Any dot with text after it counts as an extension: "logos.abpack" stays as it is, while
    // "logos" and "logos." both get the extension added. This is what makes a second mapping of
    // the same name change nothing.
    if (dot == std::string::npos || dot + 1 >= mapped.size()) {
        mapped += AssetBundleUtil::ASSET_BUNDLE_EXT;
    }
    return mapped;
}

std::string AssetBundleManager::FixAssetName(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    std::string_view file = name.substr(name.rfind('/') + 1);
    // Only the last extension goes: "ui/a.b.png" gives "a.b". A name such as ".png" becomes empty,
    // which LoadAsync takes as a request for the whole bundle.
    if (const size_t dot = file.rfind('.'); dot != std::string_view::npos) {
        file = file.substr(0, dot);
    }
    return std::string(file);
}

// Life

void AssetBundleManager::Initialize() {
    m_config = Config::Default;
    m_ManifestVersion = 1;
    // The object has to outlive scene changes, because the frame updates that drive the loading
    // come from it.
    Object().KeepAcrossScenes();
}

void AssetBundleManager::OnFrame() {
    Dispatch();
}

void AssetBundleManager::Dispatch() {
    if (m_IsDispatching) return;
    m_IsDispatching = true;
    // A callback that throws must not leave the loading stopped for good.
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_IsDispatching};
    const Ref<AssetBundleAssetManager> assets = Assets();
    const Ref<AssetBundleFileManager> files = FileLayer();
    // The file layer ticks only when the asset layer reports nothing more to do, and any progress
    // there gives the asset layer another turn. The loop ends once both report false in the same
    // pass, so a chain of steps that are ready can finish within one frame.
    while ((assets && assets->Tick()) || (files && files->Tick())) {
    }
}

// Single loads

void AssetBundleManager::LoadAsync(std::string_view bundleName, std::string_view assetName,
                                   AssetBundleLoadedSuccessCallback success, AssetBundleFailedCallback failed,
                                   AssetBundleProgressCallback progress, PosType posType) {
    // A default AssetType stands for a load that names no type.
    LoadAsync(bundleName, assetName, Engine::AssetType(), std::move(success), std::move(failed), std::move(progress),
              posType);
}

void AssetBundleManager::LoadAsync(std::string_view bundleName, std::string_view assetName, Engine::AssetType type,
                                   AssetBundleLoadedSuccessCallback success, AssetBundleFailedCallback failed,
                                   AssetBundleProgressCallback progress, PosType posType) {
    // The request is shared and owns its callbacks, so it can outlive this call. The names are
    // copied into it as strings, and callers may let go of the text behind their views as soon as
    // this returns.
    auto request = std::make_shared<AssetBundleManagerInternal::Request>();
    request->assetBundleName = ReplaceAssetBundlePath(bundleName);
    request->assetName = FixAssetName(assetName);
    request->type = type;
    request->successCallback = std::move(success);
    request->failedCallback = std::move(failed);
    request->progressCallback = std::move(progress);
    request->posType = posType;
    const Ref<AssetBundleAssetManager> assets = Assets();
    if (!assets) {
        // Answers before the call returns, so callers must have their own state ready before they
        // start a load.
        request->failedCallback(ErrorCode::ASSETBUNDLE_LOAD_REQUEST_INVALID);
        return;
    }
    assets->LoadRequest(std::move(request));
}

void AssetBundleManager::LoadAllAsync(std::string_view bundleName, Action success, AssetBundleFailedCallback failed,
                                      AssetBundleProgressCallback progress, PosType posType) {
    LoadAsync(
        bundleName, "", [success](Engine::AssetPtr) { success(); }, std::move(failed), std::move(progress), posType);
}

void AssetBundleManager::InstantiateSceneObjectAsync(std::string_view bundleName, std::string_view assetName,
                                                     AssetBundleInstantiateSceneObjectSuccessCallback success,
                                                     AssetBundleFailedCallback failed, Ref<SceneObject> parent,
                                                     std::optional<Vector3> localPosition, PosType posType) {
    // Captures copies, since the load may end long after this call, and failed is needed twice:
    // here, for an asset that loaded but has no template root, and below, for a load that fails.
    const auto onLoaded = [success, failed, parent, localPosition](Engine::AssetPtr asset) {
        const Ref<SceneObject> root = Engine::TemplateRoot(asset);
        if (!root) {
            failed(ErrorCode::ASSETBUNDLE_NOT_INCLUDE_ASSET);
            return;
        }
        const Ref<SceneObject> instance = Instantiate(root);
        // The parent comes first because the position is local to it. Without a position, the
        // instance is left where SetParent puts it.
        instance->SetParent(parent);
        if (localPosition) {
            instance->SetLocalPosition(*localPosition);
        }
        success(instance);
    };
    LoadAsync(bundleName, assetName, Engine::AssetType::Of<SceneObject>(), onLoaded, failed, {}, posType);
}

// List loads

void AssetBundleManager::LoadAsync(RequestList requests, AssetBundleSuccessCallback allSuccess,
                                   AssetBundleFailedCallback failed, AssetBundleProgressCallback progress,
                                   PosType posType) {
    // The list moves into the routine's own parameter, which keeps the entries alive between
    // frames even if the caller drops them.
    StartRoutine(
        LoadAsyncInternal(std::move(requests), std::move(allSuccess), std::move(failed), std::move(progress), posType));
}

Routine AssetBundleManager::LoadAsyncInternal(RequestList requests, AssetBundleSuccessCallback allSuccess,
                                              AssetBundleFailedCallback failed, AssetBundleProgressCallback progress,
                                              PosType posType) {
    // Starts all entries before waiting on any. Entries must not be null, and they should be
    // fresh: isLoaded and errorCode are not reset here, so one left over from an earlier load
    // would count as finished or failed at once.
    for (const std::shared_ptr<Request>& entry : requests) {
        // The callbacks hold the entry weakly, because the routine ends at the first failure while
        // other loads may still answer. A late answer to an entry that is gone is then ignored.
        const std::weak_ptr<Request> weak = entry;
        const auto onSuccess = [weak](Engine::AssetPtr) {
            if (const auto it = weak.lock()) it->isLoaded = true;
        };
        const auto onFailed = [weak](ErrorCode error) {
            if (const auto it = weak.lock()) {
                it->isLoaded = true;
                it->errorCode = error;
            }
        };
        const auto onProgress = [weak](AssetBundleProgressType type, float value) {
            const auto it = weak.lock();
            if (!it) return;
            it->progressType = type;
            // Fetching the file fills the first half of an entry's progress, whether it comes from
            // a download or from storage, and loading the asset fills the second. A LoadResource
            // value of 0.4 gives 0.5 + 0.5 * 0.4 = 0.7.
            switch (type) {
                case AssetBundleProgressType::Download:
                case AssetBundleProgressType::LoadFromStorage: it->progress = 0.5f * value; break;
                case AssetBundleProgressType::LoadResource: it->progress = 0.5f + 0.5f * value; break;
                default: it->progress = value; break;
            }
        };
        LoadAsync(entry->assetBundleName, entry->assetName, onSuccess, onFailed, onProgress, posType);
    }
    while (true) {
        bool allLoaded = true;
        float sum = 0.0f;
        for (const std::shared_ptr<Request>& entry : requests) {
            // Failures are looked for before success is considered, in list order, so if two
            // entries fail between polls the earlier one is reported. The remaining loads are not
            // cancelled.
            if (entry->errorCode != ErrorCode::NO_ERROR) {
                failed(entry->errorCode);
                co_return;
            }
            allLoaded = allLoaded && entry->isLoaded;
            sum += entry->progress;
        }
        // Reports the plain mean: entries at 0.5 and 0.7 give 0.6. An empty list reports 1 instead
        // of dividing by zero, and succeeds on the next frame.
        progress(AssetBundleProgressType::None, requests.empty() ? 1.0f : sum / static_cast<float>(requests.size()));
        co_await NextFrame{};
        // Uses the result from before the wait, so the last progress report gets a frame of its
        // own before success is called.
        if (allLoaded) {
            allSuccess();
            co_return;
        }
    }
}

// Look-ups

Engine::AssetPtr AssetBundleManager::Get(std::string_view bundleName, std::string_view assetName,
                                         Engine::AssetType type) {
    const Ref<AssetBundleAssetManager> assets = Assets();
    return assets ? assets->Get(ReplaceAssetBundlePath(bundleName), FixAssetName(assetName), type) : nullptr;
}

bool AssetBundleManager::TryGetValue(std::string_view bundleName, std::string_view assetName, Engine::AssetPtr& value) {
    return TryGetValue(bundleName, assetName, Engine::AssetType(), value);
}

bool AssetBundleManager::TryGetValue(std::string_view bundleName, std::string_view assetName, Engine::AssetType type,
                                     Engine::AssetPtr& value) {
    // Always overwrites value, so a failed look-up leaves null there and not the caller's earlier
    // asset.
    value = Get(bundleName, assetName, type);
    return value != nullptr;
}

bool AssetBundleManager::IsLoaded(std::string_view bundleName) const {
    const Ref<AssetBundleAssetManager> assets = Assets();
    return assets && assets->IsLoaded(ReplaceAssetBundlePath(bundleName));
}

bool AssetBundleManager::IsLoaded(RequestBundleInfo& info) const {
    // Keeps the mapped name in info so that repeated polling does not build the string again. Code
    // that changes bundleName afterwards must also clear replacedName, or the old bundle is asked
    // about.
    if (info.replacedName.empty()) {
        info.replacedName = ReplaceAssetBundlePath(info.bundleName);
    }
    const Ref<AssetBundleAssetManager> assets = Assets();
    return assets && assets->IsLoaded(info.replacedName);
}

// Caching

void AssetBundleManager::CacheBundle(std::string_view bundleName, AssetBundleCacheCallback callback,
                                     AssetBundleProgressCallback progress, PosType posType) {
    const Ref<AssetBundleFileManager> files = FileLayer();
    if (!files) {
        callback(ErrorCode::ASSETBUNDLE_LOAD_REQUEST_INVALID);
        return;
    }
    const AssetBundleManagerInternal::BundleRequest request{ReplaceAssetBundlePath(bundleName), posType, true};
    files->Load(
        request, [callback](ErrorCode error, std::shared_ptr<Engine::Bundle>) { callback(error); },
        std::move(progress));
}

void AssetBundleManager::CacheBundles(std::vector<std::string> bundleNames, AssetBundleCacheCallback callback,
                                      AssetBundleProgressCallback progress, PosType posType) {
    StartRoutine(CacheBundlesInternal(std::move(bundleNames), std::move(callback), std::move(progress), posType));
}

Routine AssetBundleManager::CacheBundlesInternal(std::vector<std::string> bundleNames,
                                                 AssetBundleCacheCallback callback,
                                                 AssetBundleProgressCallback progress, PosType posType) {
    using AssetBundleManagerInternal::CacheRequest;
    // This vector owns the entries until the routine ends. The callbacks below hold them weakly,
    // as in LoadAsyncInternal.
    std::vector<std::shared_ptr<CacheRequest>> requests;
    const Ref<AssetBundleFileManager> files = FileLayer();
    for (const std::string& name : bundleNames) {
        auto request = std::make_shared<CacheRequest>();
        request->bundleRequest = {ReplaceAssetBundlePath(name), posType, true};
        requests.push_back(request);
    }
    for (const std::shared_ptr<CacheRequest>& request : requests) {
        const std::weak_ptr<CacheRequest> weak = request;
        const auto onDone = [weak](ErrorCode error, std::shared_ptr<Engine::Bundle>) {
            if (const auto it = weak.lock()) {
                it->error = error;
                it->isFinished = true;
                // Set on failure too, so a finished entry counts in full even if no progress
                // report ever came.
                it->progress = 1.0f;
            }
        };
        const auto onProgress = [weak](AssetBundleProgressType, float value) {
            if (const auto it = weak.lock()) it->progress = value;
        };
        if (!files) {
            // Uses the normal answer path, so the loop below reports a missing file layer like any
            // other failure, and calls callback once however many names there are.
            onDone(ErrorCode::ASSETBUNDLE_LOAD_REQUEST_INVALID, nullptr);
            continue;
        }
        files->Load(request->bundleRequest, onDone, onProgress);
    }
    while (true) {
        bool allFinished = true;
        float sum = 0.0f;
        for (const std::shared_ptr<CacheRequest>& request : requests) {
            if (request->isFinished && request->error != ErrorCode::NO_ERROR) {
                callback(request->error);
                co_return;
            }
            allFinished = allFinished && request->isFinished;
            // Values are added unscaled, since caching has no asset stage to share the range with:
            // 1, 0.5 and 0 make a mean of 0.5.
            sum += request->progress;
        }
        progress(AssetBundleProgressType::Download,
                 requests.empty() ? 1.0f : sum / static_cast<float>(requests.size()));
        co_await NextFrame{};
        if (allFinished) {
            callback(ErrorCode::NO_ERROR);
            co_return;
        }
    }
}

// Releasing and stopping

void AssetBundleManager::Release(std::string_view bundleName, bool force) {
    if (const Ref<AssetBundleAssetManager> assets = Assets()) {
        assets->Release(ReplaceAssetBundlePath(bundleName), force);
    }
}

void AssetBundleManager::ReleaseAll() {
    if (const Ref<AssetBundleAssetManager> assets = Assets()) {
        assets->ReleaseAll();
    }
}

void AssetBundleManager::ClearAssets() {
    if (const Ref<AssetBundleAssetManager> assets = Assets()) {
        assets->ClearAssets();
    }
}

void AssetBundleManager::ClearAssets(std::string_view bundleName) {
    if (const Ref<AssetBundleAssetManager> assets = Assets()) {
        assets->ClearAssets(ReplaceAssetBundlePath(bundleName));
    }
}

bool AssetBundleManager::IsLoading() const {
    const Ref<AssetBundleAssetManager> assets = Assets();
    return assets && assets->IsLoading();
}

bool AssetBundleManager::IsDownloading() const {
    const Ref<AssetBundleFileManager> files = FileLayer();
    return files && files->IsDownloading();
}

bool AssetBundleManager::IsManifestLoaded() const {
    const Ref<AssetBundleFileManager> files = FileLayer();
    return files && files->IsManifestLoaded();
}

void AssetBundleManager::LoadManifestAsync(Action success, AssetBundleFailedCallback failed,
                                           AssetBundleProgressCallback progress) {
    if (const Ref<AssetBundleFileManager> files = FileLayer()) {
        // The version is read at the time of the call, so SetManifestVersion only affects manifest
        // loads started after it.
        files->LoadManifest(m_ManifestVersion, std::move(success), std::move(failed), std::move(progress));
    } else {
        failed(ErrorCode::ASSETBUNDLE_LOAD_REQUEST_INVALID);
    }
}

void AssetBundleManager::SetBaseURL(const std::string& baseUrl) {
    if (const Ref<AssetBundleFileManager> files = FileLayer()) {
        files->SetBaseURL(baseUrl);
    }
}

void AssetBundleManager::AbortAllRequests(Action completion) {
    if (const Ref<AssetBundleAssetManager> assets = Assets()) {
        assets->ForceStop();
    }
    if (const Ref<AssetBundleFileManager> files = FileLayer()) {
        // The file layer, stopped second, takes over completion. Without that layer it runs right
        // here, so whoever waits for the abort still hears back.
        files->ForceStop(std::move(completion));
    } else {
        completion();
    }
}

void AssetBundleManager::CleanCache(Action completion) {
    // The order matters: requests are stopped first, bundles are released once the abort
    // completes, and only then are the cached files cleaned.
    AbortAllRequests(Bind(this, [this, completion] {
        ReleaseAll();
        if (const Ref<AssetBundleFileManager> files = FileLayer()) {
            files->CleanCacheAsync(completion);
        } else {
            completion();
        }
    }));
}

}  // namespace Korvex
