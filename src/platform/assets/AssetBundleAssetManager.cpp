/*
 * Turns load requests for bundles and their assets into reference-counted holders. A request for a
 * held bundle is answered from its holder. Otherwise requests for the same bundle merge into one
 * entry, which moves from the queue to a worker slot, may wait for its dependencies, and becomes a
 * holder. Tick starts at most one queued entry a call, so it has to be called repeatedly for the
 * queue to drain. Dependencies take the same path as requests with no asset name, and the
 * reference each one takes is given back in Release.
 */
#include "src/platform/assets/AssetBundleAssetManager.h"

#include <algorithm>

#include "engine/assets/BundleManifest.h"
#include "engine/base/Text.h"
#include "src/platform/assets/AssetBundleFileManager.h"
#include "src/platform/assets/AssetBundleManager.h"

namespace Korvex::AssetBundleManagerInternal {

REGISTER(AssetBundleAssetManager)

namespace {

using Network::ErrorCode;

// The result can be null, so each caller checks it before use.
Ref<AssetBundleFileManager> Files() {
    return AssetBundleFileManager::I();
}

// The error is stored before the callback runs, so the callback can already read it from the
// request.
void Fail(const RequestPtr& request, ErrorCode error) {
    request->error = error;
    request->failedCallback(error);
}

}  // namespace

// Holders and requests

bool AssetBundleAssetManager::AssetsHolder::isLoadAll() const {
    // A prefix match is not enough: "avatar__animatorcontroller__catcher.abpack" starts with a
    // listed prefix but is an exception, so it gives false, while "avatar__prefabs__x.abpack"
    // gives true.
    const bool prefixed = std::ranges::any_of(
        LOAD_ALL_BUNDLE_NAMES, [&](std::string_view prefix) { return assetBundleName.starts_with(prefix); });
    return prefixed &&
           std::ranges::find(LOAD_ALL_BUNDLE_NAMES_EXCEPTS, assetBundleName) == LOAD_ALL_BUNDLE_NAMES_EXCEPTS.end();
}

// Matches the whole name, not a prefix. LoadAsset then hands the asset out without keeping it, so
// the next request loads it from the bundle again.
bool AssetBundleAssetManager::AssetsHolder::dontHold() const {
    return std::ranges::find(DONT_HOLD_BUNDLE_NAMES, assetBundleName) != DONT_HOLD_BUNDLE_NAMES.end();
}

// True with no dependencies. A failed dependency counts as loaded too, so a wait on this ends, and
// GetDependenciesError has to be asked afterwards.
bool AssetBundleAssetManager::AssetRequest::IsLoadedAllDependencies() const {
    return std::ranges::all_of(depRequests, [](const auto& dependency) { return dependency->isLoaded; });
}

// A timeout is reported only if no dependency failed in another way. Errors of timeout, none and X
// give X; timeout and none give timeout.
ErrorCode AssetBundleAssetManager::AssetRequest::GetDependenciesError() const {
    ErrorCode result = ErrorCode::NO_ERROR;
    for (const auto& dependency : depRequests) {
        if (dependency->error == ErrorCode::NO_ERROR) {
            continue;
        }
        if (dependency->error != ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT) {
            return dependency->error;
        }
        result = dependency->error;
    }
    return result;
}

void AssetBundleAssetManager::AssetRequest::FailedCallback(ErrorCode error) const {
    // A callback may add a request for the same bundle to this list. The index and the copied
    // pointer stay valid when the vector grows, where an iterator or reference would not.
    for (size_t i = 0; i < requests.size(); ++i) {
        const RequestPtr request = requests[i];
        Fail(request, error);
    }
}

// Reports the mean over the bundle and its dependencies, each first converted by GetProgress. With
// three dependencies the sum is divided by 4. Without dependencies the raw progress passes through
// unconverted.
void AssetBundleAssetManager::AssetRequest::ProgressCallback(AssetBundleProgressType type, float progress) const {
    float value = progress;
    if (!depRequests.empty()) {
        float sum = AssetBundleUtil::GetProgress(type, progress);
        for (const auto& dependency : depRequests) {
            sum += AssetBundleUtil::GetProgress(dependency->progressType, dependency->progress);
        }
        value = sum / static_cast<float>(depRequests.size() + 1);
    }
    for (size_t i = 0; i < requests.size(); ++i) {
        const RequestPtr request = requests[i];
        request->progressCallback(type, value);
    }
}

// Loading

void AssetBundleAssetManager::LoadRequest(RequestPtr request) {
    const HolderPtr holder = GetAssetHolder(request->assetBundleName);
    if (!holder) {
        AddRequest(std::move(request));
        return;
    }
    // An empty asset name asks for the bundle alone, so success comes with a null asset. The
    // reference is taken before the callback, which may itself call Release.
    if (request->assetName.empty()) {
        holder->AddRef();
        request->successCallback(nullptr);
        return;
    }
    // Not forced: an asset that is not held yet is loaded over several frames below, instead of
    // blocking here.
    if (const Engine::AssetPtr asset = GetAsset(request->assetName, request->type, holder, false)) {
        holder->AddRef();
        request->successCallback(asset);
        return;
    }
    StartRoutine(LoadHeldAsset(std::move(request), holder));
}

Routine AssetBundleAssetManager::LoadHeldAsset(RequestPtr request, HolderPtr holder) {
    // The reference is taken only on success, so a failed load leaves the count as it was. The
    // lambda's copy of the holder keeps it alive until then, even if it is released meanwhile.
    co_await LoadAsset(request, holder, [holder](RequestPtr done, ErrorCode error, Engine::AssetPtr asset) {
        if (error != ErrorCode::NO_ERROR) {
            Fail(done, error);
            return;
        }
        holder->AddRef();
        done->successCallback(asset);
    });
}

// Joins an entry for the same bundle at whichever stage it has reached, so a bundle is not opened
// twice. The smaller position value wins, which can move a queued entry forward in Tick.
bool AssetBundleAssetManager::TryAddToExitingRequest(const RequestPtr& request) {
    const auto sameBundle = [&](const AssetRequestPtr& pending) {
        return pending && pending->assetBundleName == request->assetBundleName;
    };
    if (const auto queued = std::ranges::find_if(assetRequests, sameBundle); queued != assetRequests.end()) {
        (*queued)->requests.push_back(request);
        (*queued)->highestPos = std::min((*queued)->highestPos, request->posType);
        return true;
    }
    // Free slots are null, which is why the predicate tests the pointer first.
    if (const auto working = std::ranges::find_if(workingRequests, sameBundle); working != workingRequests.end()) {
        (*working)->requests.push_back(request);
        (*working)->highestPos = std::min((*working)->highestPos, request->posType);
        return true;
    }
    // The bundle is already open at this stage, so the position, which Tick and LoadBundle use, no
    // longer matters and is left alone.
    if (const auto waiting = std::ranges::find_if(waitingDependencyRequests, sameBundle);
        waiting != waitingDependencyRequests.end()) {
        (*waiting)->requests.push_back(request);
        return true;
    }
    return false;
}

void AssetBundleAssetManager::AddRequest(RequestPtr request) {
    if (TryAddToExitingRequest(request)) {
        return;
    }
    auto pending = std::make_shared<AssetRequest>();
    pending->assetBundleName = request->assetBundleName;
    pending->highestPos = request->posType;
    pending->requests.push_back(request);

    // Without a file manager or a manifest the list stays empty and the bundle loads as if it had
    // no dependencies.
    std::vector<std::string> dependencies;
    if (const Ref<AssetBundleFileManager> files = Files(); files && files->Manifest()) {
        dependencies = files->Manifest()->AllDependencies(files->FileNameOf(request->assetBundleName));
    }
    // Each dependency is asked for in its own right: one that is held answers at once.
    const std::weak_ptr<AssetRequest> owner = pending;
    for (const std::string& name : dependencies) {
        auto dependency = std::make_shared<DependencyRequest>();
        // The callbacks are stored inside the dependency, and the parent owns the dependency.
        // Strong pointers to either would form a cycle that is never freed, so both are captured
        // weakly.
        const std::weak_ptr<DependencyRequest> self = dependency;
        dependency->assetBundleName = name;
        dependency->posType = request->posType;
        dependency->successCallback = [self](Engine::AssetPtr) {
            if (const auto it = self.lock()) {
                it->isLoaded = true;
                it->progress = 1.0f;
                it->progressType = AssetBundleProgressType::None;
            }
        };
        dependency->failedCallback = [self](ErrorCode error) {
            if (const auto it = self.lock()) {
                // Set on failure as well, or CreateHolderRoutine would wait for this dependency
                // forever.
                it->isLoaded = true;
                it->error = error;
            }
        };
        dependency->progressCallback = [self, owner](AssetBundleProgressType type, float progress) {
            const auto it = self.lock();
            const auto parent = owner.lock();
            if (it && parent) {
                it->progressType = type;
                it->progress = progress;
                parent->ProgressCallback(type, progress);
            }
        };
        pending->depRequests.push_back(dependency);
        // May answer before it returns, so the callbacks have to be in place by now. The asset
        // name is left empty: only the bundle is wanted, and success takes a reference on its
        // holder.
        LoadRequest(dependency);
    }
    // Queued after its dependencies, so among entries of equal position Tick starts those first.
    assetRequests.push_back(std::move(pending));
}

int AssetBundleAssetManager::GetEmptyWorkerIndex() const {
    for (int i = 0; i < MAX_LOAD_COUNT; ++i) {
        if (!workingRequests[static_cast<size_t>(i)]) {
            return i;
        }
    }
    return -1;
}

// Returns true if it started an entry. Within one position the oldest entry goes first; a
// BACKGROUND entry starts only when no HEAD or TAIL entry is queued.
bool AssetBundleAssetManager::Tick() {
    if (assetRequests.empty() || !IsEmptyWorkerExits()) {
        return false;
    }
    for (const PosType pos : {PosType::HEAD, PosType::TAIL, PosType::BACKGROUND}) {
        const auto found = std::ranges::find(assetRequests, pos, &AssetRequest::highestPos);
        if (found == assetRequests.end()) {
            continue;
        }
        // Copied before the erase, which invalidates the iterator. The slot index cannot be -1
        // here, because a free slot was checked for above.
        const AssetRequestPtr request = *found;
        workingRequests[static_cast<size_t>(GetEmptyWorkerIndex())] = request;
        assetRequests.erase(found);
        LoadBundle(request);
        return true;
    }
    return false;
}

void AssetBundleAssetManager::FreeSlot(const AssetRequestPtr& request) {
    for (AssetRequestPtr& slot : workingRequests) {
        if (slot == request) {
            slot = nullptr;
        }
    }
}

void AssetBundleAssetManager::LoadBundle(AssetRequestPtr request) {
    const Ref<AssetBundleFileManager> files = Files();
    if (!files) {
        FreeSlot(request);
        request->FailedCallback(ErrorCode::ASSETBUNDLE_LOAD_REQUEST_INVALID);
        return;
    }
    const BundleRequest bundle{request->assetBundleName, request->highestPos, false};
    const auto onProgress = [request](AssetBundleProgressType type, float progress) {
        request->ProgressCallback(type, progress);
    };
    const auto onLoaded = [this, request](ErrorCode error, std::shared_ptr<Engine::Bundle> opened) {
        // The slot is freed before the wait for dependencies. They need slots of their own, and if
        // waiting entries filled all 20, no dependency could start.
        FreeSlot(request);
        if (error != ErrorCode::NO_ERROR) {
            request->FailedCallback(error);
            return;
        }
        CreateHolder(request, std::move(opened));
    };
    files->Load(bundle, Bind(this, onLoaded), Bind(this, onProgress));
}

void AssetBundleAssetManager::CreateHolder(AssetRequestPtr request, std::shared_ptr<Engine::Bundle> bundle) {
    StartRoutine(CreateHolderRoutine(std::move(request), std::move(bundle)));
}

Routine AssetBundleAssetManager::CreateHolderRoutine(AssetRequestPtr request, std::shared_ptr<Engine::Bundle> bundle) {
    if (!request->IsLoadedAllDependencies()) {
        // Listed here, the entry can still take in new requests for the bundle, and IsLoading
        // stays true.
        waitingDependencyRequests.push_back(request);
        while (!request->IsLoadedAllDependencies()) {
            co_await NextFrame{};
        }
        std::erase(waitingDependencyRequests, request);
    }
    // The opened bundle has no holder yet that a later Release could find, so it is unloaded here.
    if (const ErrorCode error = request->GetDependenciesError(); error != ErrorCode::NO_ERROR) {
        if (const Ref<AssetBundleFileManager> files = Files()) {
            files->Unload(bundle);
        }
        request->FailedCallback(error);
        co_return;
    }

    auto holder = std::make_shared<AssetsHolder>();
    holder->assetBundleName = request->assetBundleName;
    holder->assetBundle = bundle;
    holder->names = bundle;
    for (const auto& dependency : request->depRequests) {
        // Null if the dependency's holder has gone in the meantime; Release skips such entries.
        holder->dependencyHolders.push_back(GetAssetHolder(dependency->assetBundleName));
    }
    // From here on LoadRequest finds the holder. Requests that arrive during a load-all wait in
    // LoadAsset on isLoadingAll, so that flag is set before the first suspension.
    holders.push_back(holder);

    if (holder->isLoadAll()) {
        holder->isLoadingAll = true;
        const auto loading = bundle->LoadAllAsync();
        while (!loading->IsDone()) {
            co_await NextFrame{};
        }
        holder->isLoadingAll = false;
        std::ranges::copy_if(loading->Result(), std::back_inserter(holder->assets),
                             [](const Engine::AssetPtr& asset) { return asset != nullptr; });
        if (const Ref<AssetBundleFileManager> files = Files()) {
            files->Unload(bundle);
        }
        // The assets now live in the holder alone. `names` still points to the same bundle object,
        // so look-ups by name keep working.
        holder->assetBundle = nullptr;
    }

    auto pending = std::make_shared<int>(0);
    // Requests merged while this runs join the end of the list, so it is walked by index.
    for (size_t i = 0; i < request->requests.size(); ++i) {
        const RequestPtr each = request->requests[i];
        // The reference is taken before the load and given back if it fails: three requests of
        // which one fails leave a count of 2.
        holder->AddRef();
        if (each->assetName.empty()) {
            each->successCallback(nullptr);
            continue;
        }
        // Counted before the routine starts, so that a load that completes at once still brings
        // the count back to zero.
        ++*pending;
        const auto done = [holder, pending](RequestPtr loaded, ErrorCode error, Engine::AssetPtr asset) {
            --*pending;
            if (error != ErrorCode::NO_ERROR) {
                holder->DecRef();
                Fail(loaded, error);
            } else {
                loaded->successCallback(asset);
            }
        };
        StartRoutine(LoadAsset(each, holder, done));
    }
    while (*pending > 0) {
        co_await NextFrame{};
    }
}

Routine AssetBundleAssetManager::LoadAsset(RequestPtr request, HolderPtr holder, Completion completion) {
    Engine::AssetPtr asset;
    if (holder->isLoadAll()) {
        while (holder->isLoadingAll) {
            co_await NextFrame{};
        }
        // Everything the bundle had is in the holder by now, so a miss here is final.
        asset = GetAsset(request->assetName, request->type, holder, false);
    } else if (holder->assetBundle) {
        const Engine::AssetLoad loading = holder->assetBundle->LoadAsync(request->assetName, request->type);
        while (!loading->IsDone()) {
            request->progressCallback(AssetBundleProgressType::LoadResource, loading->Progress());
            co_await NextFrame{};
        }
        asset = loading->Result();
        // An asset of the right name but the wrong type is treated as not found.
        if (asset && !request->type.Accepts(asset)) {
            asset = nullptr;
        }
        if (asset && !holder->dontHold()) {
            holder->assets.push_back(asset);
        }
    }
    // A load-all holder has dropped its bundle by this point, so this check concerns bundles that
    // are still open.
    if (!asset && holder->assetBundle && holder->assetBundle->FoundDamage()) {
        // The file was whole when it was opened and is damaged now: the next open of the bundle fetches it again.
        if (const Ref<AssetBundleFileManager> files = Files()) {
            Engine::Log::Warning(
                Format("The cached bundle {0} is damaged: it is fetched again", request->assetBundleName));
            files->DeleteCache(request->assetBundleName);
        }
    }
    if (!asset) {
        const std::string text = Format("ASSETBUNDLE_NOT_INCLUDE_ASSET\nAsset not found.\nAssetBundle:{0}\nAsset:{1}",
                                        request->assetBundleName, request->assetName);
        Engine::Log::Error(text);
        if (const Ref<AssetBundleManager> facade = AssetBundleManager::I()) {
            facade->SetErrorText(text);
        }
        completion(request, ErrorCode::ASSETBUNDLE_NOT_INCLUDE_ASSET, nullptr);
        co_return;
    }
    completion(request, ErrorCode::NO_ERROR, asset);
}

// Look-ups

AssetBundleAssetManager::HolderPtr AssetBundleAssetManager::GetAssetHolder(std::string_view bundleName) const {
    const auto found = std::ranges::find(holders, bundleName, &AssetsHolder::assetBundleName);
    return found != holders.end() ? *found : nullptr;
}

Engine::AssetPtr AssetBundleAssetManager::GetAsset(std::string_view assetName, Engine::AssetType type,
                                                   const HolderPtr& holder, bool forced) {
    if (!holder) {
        return nullptr;
    }
    // A match needs both name and type, so an asset with the right name but another type is passed
    // over and the search goes on.
    for (const Engine::AssetPtr& asset : holder->assets) {
        const bool named = holder->names ? holder->names->IsNamed(asset, assetName)
                                         : Engine::Text::EqualsIgnoreCase(asset->Name(), assetName);
        if (named && type.Accepts(asset)) {
            return asset;
        }
    }
    if (forced && holder->assetBundle) {
        return holder->assetBundle->Load(assetName, type);
    }
    return nullptr;
}

// Changes no reference count. Null means that the bundle is not held or the asset is not in it; an
// asset not yet held is loaded on the spot.
Engine::AssetPtr AssetBundleAssetManager::Get(std::string_view bundleName, std::string_view assetName,
                                              Engine::AssetType type) const {
    const HolderPtr holder = GetAssetHolder(bundleName);
    return holder ? GetAsset(assetName, type, holder, true) : nullptr;
}

// Covers queued, working and waiting entries. Loads from a bundle that already has a holder are
// not counted.
bool AssetBundleAssetManager::IsLoading() const {
    return !assetRequests.empty() || !waitingDependencyRequests.empty() ||
           std::ranges::any_of(workingRequests, [](const AssetRequestPtr& slot) { return !!slot; });
}

// Releasing

void AssetBundleAssetManager::Release(std::string_view bundleName, bool isForce) {
    const HolderPtr holder = GetAssetHolder(bundleName);
    if (!holder) {
        return;
    }
    // The count stops at zero. A forced release goes on to close the bundle whatever the count is.
    holder->DecRef();
    if (holder->HasReference() && !isForce) {
        return;
    }
    holder->assets.clear();
    if (holder->assetBundle) {
        if (const Ref<AssetBundleFileManager> files = Files()) {
            files->Unload(holder->assetBundle);
        } else {
            holder->assetBundle->Close();
        }
        holder->assetBundle = nullptr;
    }
    // Removed before the dependencies are released, so a look-up during the recursion no longer
    // finds it. The local pointer keeps the holder and its name alive until the end.
    std::erase(holders, holder);
    for (const HolderPtr& dependency : holder->dependencyHolders) {
        if (dependency) {
            // Gives back the one reference taken while loading, never by force. If A and B both
            // need C, C has a count of 2: releasing A leaves 1, and releasing B closes it.
            Release(dependency->assetBundleName, false);
        }
    }
}

void AssetBundleAssetManager::ReleaseAll() {
    // One release can remove several holders through their dependencies, so the front is read
    // afresh each round. Forcing removes at least that holder, so the loop ends.
    while (!holders.empty()) {
        Release(holders.front()->assetBundleName, true);
    }
}

// Open bundles can load their assets again on demand. Load-all holders skip the clearing, since
// their bundle is gone. Reference counts do not change.
void AssetBundleAssetManager::ClearAssets() {
    for (const HolderPtr& holder : holders) {
        holder->ClearAssets();
    }
}

void AssetBundleAssetManager::ClearAssets(std::string_view bundleName) {
    for (const HolderPtr& holder : holders) {
        if (holder->assetBundleName == bundleName) {
            holder->ClearAssets();
        }
    }
}

// Calls no callback, neither success nor failure, for the requests it drops.
void AssetBundleAssetManager::ForceStop() {
    StopAllRoutines();
    assetRequests.clear();
    waitingDependencyRequests.clear();
    workingRequests.fill(nullptr);
}

}  // namespace Korvex::AssetBundleManagerInternal
