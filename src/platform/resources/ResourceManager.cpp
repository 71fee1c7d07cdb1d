/*
 * Serves assets by category, from the built-in resources or from asset bundles, and creates scene
 * objects from them. The loaders are made on first use, and each call by category then branches on
 * the category's source. Built-in results stay in the caches until `GC` empties them, while bundle
 * requests go to the bundle manager. Bundle names are noted as loads and downloads succeed, and
 * `CacheLoadAsync` consults the noted downloads before it loads. A failed bundle load that its
 * caller does not handle ends in an error screen, from which it may be repeated.
 */
#include "src/platform/resources/ResourceManager.h"

#include <algorithm>

#include "engine/assets/AssetNames.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/AssetBundlePlugin.h"
#include "src/platform/assets/BundleScreens.h"
#include "src/platform/resources/ShaderManager.h"

namespace Korvex {

REGISTER(ResourceManager)

namespace {

namespace AssetNames = Engine::AssetNames;

/// A loader rooted at the category's folder; none for a category without one.
std::optional<SmartLoader> CreateLoader(IO::Category category, bool useAssetBundle) {
    const std::string_view directory = IO::DirectoryOf(category);
    if (directory.empty()) {
        return std::nullopt;
    }
    return SmartLoader(std::string(directory), useAssetBundle);
}
using Network::ErrorCode;

// Shuts out `Unknown` (-1) and `Num` (33) before the number is used as an index into the loaders
// and caches.
bool IsRealCategory(IO::Category category) {
    return static_cast<int>(category) >= 0 && category < IO::Category::Num;
}

Ref<AssetBundleManager> Bundles() {
    return AssetBundleManager::I();
}

}  // namespace

// Set-up

void ResourceManager::Initialize() {
    EnsureInitialized();
}

void ResourceManager::EnsureInitialized() {
    if (m_isInitialized) {
        return;
    }
    m_isInitialized = true;
    for (int i = 0; i < static_cast<int>(IO::Category::Num); ++i) {
        const auto category = static_cast<IO::Category>(i);
        // Assets that the overload of `Load` for full paths cached before this first set-up are
        // dropped here and load anew, since that overload does not pass through
        // `EnsureInitialized`.
        m_resourceCacheMaps[static_cast<size_t>(i)].clear();
        m_Loaders[static_cast<size_t>(i)] = CreateLoader(category, IsUseAssetBundle(category));
    }
}

// The number keeps equal names in different categories apart: `Title` in `UI` becomes `13__Title`.
std::string ResourceManager::GetResourceCashKey(IO::Category category, std::string_view name) {
    return std::to_string(static_cast<int>(category)) + "__" + std::string(name);
}

std::string ResourceManager::PathIn(IO::Category category, std::string_view name) {
    return GetPath(category) + "/" + std::string(name);
}

void ResourceManager::LogMissing(std::string_view path) {
    Engine::Log::Error("Cannot Load Resource: " + std::string(path));
}

// Synchronous access

Engine::AssetPtr ResourceManager::Load(IO::Category category, std::string_view name, Engine::AssetType type) {
    if (!IsRealCategory(category)) {
        return nullptr;
    }
    EnsureInitialized();
    // Bundle results bypass the caches of this class; only the built-in branch fills them.
    if (IsUseAssetBundle(category)) {
        return FromOwnBundle(PathIn(category, name), type);
    }
    return LoadBuiltIn(category, name, type);
}

Engine::AssetPtr ResourceManager::LoadBuiltIn(IO::Category category, std::string_view name, Engine::AssetType type) {
    const std::optional<SmartLoader>& loader = m_Loaders[static_cast<size_t>(category)];
    if (!loader) {
        return nullptr;
    }
    Cache& cache = CacheOf(category);
    const std::string key = GetResourceCashKey(category, name);
    if (const auto found = cache.find(key); found != cache.end()) {
        // The key does not hold the type, so a hit of another type gives null and starts no second
        // load.
        return type.Accepts(found->second) ? found->second : nullptr;
    }
    Engine::AssetPtr asset = Engine::Resources::Load(loader->PathOf(name), type);
    // Null is stored too: a name that was not found stays null, without another search, until `GC`
    // clears the category.
    cache[key] = asset;
    return asset;
}

// Needs no loader, since the path is already complete. It shares the cache of `Etc`, under keys
// such as `19__System/a`.
Engine::AssetPtr ResourceManager::Load(std::string_view path, Engine::AssetType type) {
    Cache& cache = CacheOf(IO::Category::Etc);
    const std::string key = GetResourceCashKey(IO::Category::Etc, path);
    if (const auto found = cache.find(key); found != cache.end()) {
        return type.Accepts(found->second) ? found->second : nullptr;
    }
    Engine::AssetPtr asset = Engine::Resources::Load(path, type);
    cache[key] = asset;
    return asset;
}

Engine::AssetPtr ResourceManager::FromBundle(std::string_view bundleName, std::string_view assetName,
                                             Engine::AssetType type) {
    const Ref<AssetBundleManager> bundles = Bundles();
    return bundles ? bundles->Get(bundleName, assetName, type) : nullptr;
}

Engine::AssetPtr ResourceManager::FromOwnBundle(std::string_view path, Engine::AssetType type) {
    // Each asset here has a bundle of its own, named by its path: `Card/a` asks the bundle
    // `Card/a` for the asset `a`.
    return FromBundle(AssetNames::WithoutExtension(path), AssetNames::FileName(path), type);
}

Engine::AssetPtr ResourceManager::FromCategoryBundle(IO::Category category, std::string_view bundleName,
                                                     std::string_view assetName, Engine::AssetType type) {
    if (!IsRealCategory(category)) {
        return nullptr;
    }
    EnsureInitialized();
    if (IsUseAssetBundle(category)) {
        return FromBundle(PathIn(category, bundleName), assetName, type);
    }
    // For a built-in category `bundleName` is the resource name and `assetName` goes unused. Only
    // the cache is read, so the result is null until another call has loaded that resource.
    const Cache& cache = CacheOf(category);
    const auto found = cache.find(GetResourceCashKey(category, bundleName));
    return found != cache.end() && type.Accepts(found->second) ? found->second : nullptr;
}

Engine::AssetPtr ResourceManager::LoadAssetBundleFolder(IO::Category category, std::string_view name) {
    if (!IsRealCategory(category)) {
        return nullptr;
    }
    EnsureInitialized();
    if (!IsUseAssetBundle(category)) {
        Engine::Log::Error("Only AssetBundle!!");
        return nullptr;
    }
    // Here the category's path is itself the bundle name and `name` an asset within it, unlike
    // `Load`, which takes one bundle per name.
    return FromBundle(GetPath(category), name, {});
}

// Instantiation

Ref<SceneObject> ResourceManager::Instantiate(IO::Category category, std::string_view name, Ref<SceneObject> parent) {
    const Ref<SceneObject> root = Engine::TemplateRoot(Load(category, name, Engine::AssetType::Of<SceneObject>()));
    if (!root) {
        return nullptr;
    }
    const Ref<SceneObject> instance = Engine::Instantiate(root);
    if (parent) {
        instance->SetParent(parent);
    }
    return instance;
}

Ref<SceneObject> ResourceManager::Instantiate(const Engine::AssetPtr& asset) {
    const Ref<SceneObject> root = Engine::TemplateRoot(asset);
    return root ? Engine::Instantiate(root) : Ref<SceneObject>();
}

Ref<SceneObject> ResourceManager::InstantiateSceneObject(std::string_view path, Ref<SceneObject> parent, int layer) {
    const Ref<SceneObject> root = Engine::TemplateRoot(Load(path, Engine::AssetType::Of<SceneObject>()));
    if (!root) {
        return nullptr;
    }
    const Ref<SceneObject> instance = Engine::Instantiate(root);
    ExtensionMethod::Initialize(instance, parent);
    // -1 keeps the layers of the template; another value goes to the whole tree.
    if (layer != -1) {
        instance->SetLayerRecursively(layer);
    }
    return instance;
}

Ref<SceneObject> ResourceManager::GetInstantiateSceneObject(Ref<SceneObject> source, Ref<SceneObject> parent,
                                                            std::optional<Vector3> position) {
    if (!source) {
        return nullptr;
    }
    const Ref<SceneObject> instance = Engine::Instantiate(source);
    // The parent comes first because the local position, scale and rotation set below are relative
    // to it. `position`, when given, is in world space instead.
    if (parent) {
        instance->SetParent(parent);
    }
    if (position) {
        instance->SetPosition(*position);
    } else {
        instance->SetLocalPosition(Vector3());
    }
    instance->SetLocalScale(Vector3(1, 1, 1));
    instance->SetLocalRotation(Quaternion());
    return instance;
}

void ResourceManager::RefreshShader(Ref<SceneObject> object) {
    if (!object) {
        return;
    }
    // Covers switched-off children too. The shared materials are changed in place, so other
    // renderers that use them change as well. A material whose shader name `ShaderManager` does
    // not find keeps its shader.
    for (const Ref<Engine::Renderer>& renderer : object->GetComponentsInChildren<Engine::Renderer>(Inactive::Include)) {
        for (const std::shared_ptr<Engine::Material>& material : renderer->SharedMaterials()) {
            if (!material || !material->GetShader()) {
                continue;
            }
            if (const Engine::Shader* shader = ShaderManager::Find(material->GetShader()->Name())) {
                material->SetShader(shader);
            }
        }
    }
}

void ResourceManager::SetMaterialRenderQueue(Ref<SceneObject> object, int renderQueue) {
    if (!object) {
        return;
    }
    for (const Ref<Engine::Renderer>& renderer : object->GetComponentsInChildren<Engine::Renderer>(Inactive::Include)) {
        // Unlike `RefreshShader`, this sets a single material per renderer, the one `OwnMaterial`
        // returns, and skips renderers without one.
        if (const std::shared_ptr<Engine::Material> material = renderer->OwnMaterial()) {
            material->SetRenderQueue(renderQueue);
        }
    }
}

// Asynchronous loads

void ResourceManager::LoadAsync(std::string bundleName, std::string assetName, AssetBundleLoadedSuccessCallback success,
                                AssetBundleProgressCallback progress, PosType posType,
                                AssetBundleFailedCallback failed) {
    LoadRecorded(std::move(bundleName), std::move(assetName), {}, std::move(success), std::move(progress), posType,
                 std::move(failed));
}

void ResourceManager::LoadAsync(std::string bundleName, std::string assetName, Engine::AssetType type,
                                AssetBundleLoadedSuccessCallback success, AssetBundleProgressCallback progress,
                                PosType posType) {
    LoadRecorded(std::move(bundleName), std::move(assetName), type, std::move(success), std::move(progress), posType,
                 {});
}

void ResourceManager::LoadRecorded(std::string bundleName, std::string assetName, Engine::AssetType type,
                                   AssetBundleLoadedSuccessCallback success, AssetBundleProgressCallback progress,
                                   PosType posType, AssetBundleFailedCallback failed) {
    const Ref<AssetBundleManager> bundles = Bundles();
    if (!bundles) {
        failed(ErrorCode::ASSETBUNDLE_LOAD_REQUEST_INVALID);
        return;
    }
    const auto onSuccess = [this, bundleName, success](Engine::AssetPtr asset) {
        // Noted once per successful load, so a bundle loaded twice is listed twice. The entry is
        // in place by the time `success` runs.
        m_requestedLoadAsyncAssetBundleNames.push_back(bundleName);
        success(std::move(asset));
    };
    // The retry passes an empty handler because it is used only when `failed` was empty; otherwise
    // `LoadAsyncFailedCallback` returns without keeping it. A repeated failure thus reaches the
    // error screen again.
    const auto onFailed = [this, bundleName, assetName, type, success, progress, posType, failed](ErrorCode code) {
        const Action retry = Bind(this, [this, bundleName, assetName, type, success, progress, posType] {
            LoadRecorded(bundleName, assetName, type, success, progress, posType, {});
        });
        LoadAsyncFailedCallback(code, retry, failed);
    };
    bundles->LoadAsync(bundleName, assetName, type, Bind(this, onSuccess), Bind(this, onFailed), progress, posType);
}

void ResourceManager::LoadAllAsync(std::string bundleName, Action allSuccess, AssetBundleProgressCallback progress,
                                   PosType posType) {
    const Ref<AssetBundleManager> bundles = Bundles();
    // Without a manager neither callback runs, whereas `LoadRecorded` reports an error code.
    if (!bundles) {
        return;
    }
    const auto onSuccess = [this, bundleName, allSuccess] {
        m_requestedLoadAsyncAssetBundleNames.push_back(bundleName);
        allSuccess();
    };
    const auto onFailed = [this, bundleName, allSuccess, progress, posType](ErrorCode code) {
        const Action retry = Bind(this, [this, bundleName, allSuccess, progress, posType] {
            LoadAllAsync(bundleName, allSuccess, progress, posType);
        });
        // Callers cannot pass a failure handler here, so a failure goes to the error screen, whose
        // retry repeats the whole request.
        LoadAsyncFailedCallback(code, retry, {});
    };
    bundles->LoadAllAsync(bundleName, Bind(this, onSuccess), Bind(this, onFailed), progress, posType);
}

void ResourceManager::LoadAsync(IO::Category category, std::string name, AssetBundleLoadedSuccessCallback success,
                                AssetBundleFailedCallback failed) {
    if (!IsRealCategory(category)) {
        return;
    }
    EnsureInitialized();
    if (IsUseAssetBundle(category)) {
        const Ref<AssetBundleManager> bundles = Bundles();
        if (!bundles) {
            failed(ErrorCode::ASSETBUNDLE_LOAD_REQUEST_INVALID);
            return;
        }
        const std::string path = PathIn(category, name);
        const auto onFailed = [this, category, name, success, failed](ErrorCode code) {
            const Action retry =
                Bind(this, [this, category, name, success, failed] { LoadAsync(category, name, success, failed); });
            LoadAsyncFailedCallback(code, retry, failed);
        };
        bundles->LoadAsync(AssetNames::WithoutExtension(path), AssetNames::FileName(path), success,
                           Bind(this, onFailed), {}, PosType::TAIL);
        return;
    }
    const Cache& cache = CacheOf(category);
    // A cached result, null included, is handed over before this call returns, so callers must be
    // ready for `success` to run inside the call as well as frames later.
    if (const auto found = cache.find(GetResourceCashKey(category, name)); found != cache.end()) {
        success(found->second);
        return;
    }
    StartRoutine(LoadBuiltInAsync(category, std::move(name), std::move(success)));
}

void ResourceManager::LoadAhead(IO::Category category, std::string name, AssetBundleLoadedSuccessCallback success) {
    // Loading ahead applies to built-in categories only. In contrast to `LoadAsync`, the refused
    // cases still call `success`, with null, so a caller that counts answers gets one for them
    // too.
    if (!IsRealCategory(category) || IsUseAssetBundle(category)) {
        success(nullptr);
        return;
    }
    EnsureInitialized();
    if (const auto found = CacheOf(category).find(GetResourceCashKey(category, name));
        found != CacheOf(category).end()) {
        success(found->second);
        return;
    }
    StartRoutine(LoadAheadRoutine(category, std::move(name), std::move(success)));
}

Routine ResourceManager::LoadAheadRoutine(IO::Category category, std::string name,
                                          AssetBundleLoadedSuccessCallback success) {
    const std::optional<SmartLoader>& loader = m_Loaders[static_cast<size_t>(category)];
    if (!loader) {
        success(nullptr);
        co_return;
    }
    const Engine::AssetLoad loading = Engine::Resources::LoadAhead(loader->PathOf(name));
    co_await Until([loading] { return loading->IsDone(); });
    const Engine::AssetPtr asset = loading->Result();
    // Another load may have stored the same key during the wait; `try_emplace` keeps that first
    // entry for later calls. `success` still gets the asset of this load.
    CacheOf(category).try_emplace(GetResourceCashKey(category, name), asset);
    success(asset);
}

Routine ResourceManager::LoadBuiltInAsync(IO::Category category, std::string name,
                                          AssetBundleLoadedSuccessCallback success) {
    const std::optional<SmartLoader>& loader = m_Loaders[static_cast<size_t>(category)];
    if (!loader) {
        co_return;
    }
    const Engine::AssetLoad loading = loader->LoadAcync(name);
    // A null `loading` skips the wait and counts as not found: null is cached and passed to
    // `success`.
    while (loading && !loading->IsDone()) {
        co_await NextFrame{};
    }
    const Engine::AssetPtr asset = loading ? loading->Result() : nullptr;
    CacheOf(category).try_emplace(GetResourceCashKey(category, name), asset);
    success(asset);
}

void ResourceManager::CacheRequest(std::string bundleName, Action success, AssetBundleProgressCallback progress,
                                   PosType posType) {
    const Ref<AssetBundleManager> bundles = Bundles();
    if (!bundles) {
        return;
    }
    const auto onCached = [this, bundleName, success, progress, posType](ErrorCode code) {
        // The one callback reports both outcomes. The name is noted only on `NO_ERROR`, and that
        // entry is what lets `CacheLoadAsync` load the bundle afterwards.
        if (code == ErrorCode::NO_ERROR) {
            m_requestCachedAssetBundleNames.push_back(bundleName);
            success();
            return;
        }
        BundleScreens::HideLoading();
        // Each failed request asks for its own error screen here, unlike
        // `LoadAsyncFailedCallback`, which gathers requests by error code. Whether to repeat the
        // request or reset the app is decided when the screen calls back.
        BundleScreens::ShowError(code, Bind(this, [this, code, bundleName, success, progress, posType] {
                                     if (AssetBundlePlugin::IsRetryable(code)) {
                                         BundleScreens::ShowDownload();
                                         CacheRequest(bundleName, success, progress, posType);
                                     } else {
                                         BundleScreens::ResetApp();
                                     }
                                 }));
    };
    bundles->CacheBundle(bundleName, Bind(this, onCached), std::move(progress), posType);
}

bool ResourceManager::IsCacheRequested(const std::string& bundleName) const {
    // True only after a download has succeeded; one still under way does not count.
    return std::ranges::find(m_requestCachedAssetBundleNames, bundleName) != m_requestCachedAssetBundleNames.end();
}

void ResourceManager::CacheLoadAsync(std::string bundleName, Action success, AssetBundleProgressCallback progress,
                                     PosType posType) {
    // Three cases: a bundle cached by `CacheRequest` is loaded whole, one that is already loaded
    // succeeds at once, and for another one nothing happens and `success` is not called.
    if (IsCacheRequested(bundleName)) {
        LoadAllAsync(std::move(bundleName), std::move(success), std::move(progress), posType);
    } else if (const Ref<AssetBundleManager> bundles = Bundles(); bundles && bundles->IsLoaded(bundleName)) {
        success();
    }
}

void ResourceManager::CacheLoadAsync(std::string bundleName, std::string assetName, Engine::AssetType type,
                                     AssetBundleLoadedSuccessCallback success, AssetBundleProgressCallback progress,
                                     PosType posType) {
    const Ref<AssetBundleManager> bundles = Bundles();
    if (IsCacheRequested(bundleName) || (bundles && bundles->IsLoaded(bundleName))) {
        LoadAsync(std::move(bundleName), std::move(assetName), type, std::move(success), std::move(progress), posType);
    }
}

// Ends a failed bundle load. A caller's own handler takes the failure, and the retry is dropped.
// Otherwise one error screen stands for all failures with the same code: `m_LoadAsyncErrors` has
// an entry for the code from the first failure until a retry is chosen, and the retries of later
// failures wait there.
void ResourceManager::LoadAsyncFailedCallback(ErrorCode code, Action retry, AssetBundleFailedCallback failed) {
    BundleScreens::HideLoading();
    if (failed) {
        failed(code);
        return;
    }
    const bool retryable = AssetBundlePlugin::IsRetryable(code);
    if (const auto open = m_LoadAsyncErrors.find(code); open != m_LoadAsyncErrors.end()) {
        if (retryable) {
            open->second.push_back(std::move(retry));
        }
        return;
    }
    // The first failure's retry stays with the screen's callback, and the list starts empty. With
    // three failures of one retryable code the list gets two retries, and confirming the screen
    // runs 1 + 2 = 3 loads.
    m_LoadAsyncErrors.emplace(code, std::vector<Action>());
    BundleScreens::ShowError(code, Bind(this, [this, code, retryable, retry] {
                                 if (!retryable) {
                                     BundleScreens::ResetApp();
                                     return;
                                 }
                                 BundleScreens::ShowDownload();
                                 std::vector<Action> gathered;
                                 if (const auto open = m_LoadAsyncErrors.find(code); open != m_LoadAsyncErrors.end()) {
                                     // Moved out and erased before a retry runs: one that fails at
                                     // once with the same code then opens a new screen and list,
                                     // instead of adding to the list that the loop below is
                                     // reading.
                                     gathered = std::move(open->second);
                                     m_LoadAsyncErrors.erase(open);
                                 }
                                 retry();
                                 for (const Action& each : gathered) {
                                     each();
                                 }
                             }));
}

void ResourceManager::GC(uint64_t ioCategoryMask) {
    // Assets are freed as soon as nothing holds them; emptying the caches is what lets them go.
    for (int i = 0; i < static_cast<int>(IO::Category::Num); ++i) {
        // Bit n stands for category n: to clear `UI` (13) and `Audio` (18), pass 8192 + 262144 =
        // 270336. `Card` is number 32, so a 32-bit mask would not reach it. The lists of bundle
        // names are left as they are.
        if ((ioCategoryMask >> i) & 1u) {
            m_resourceCacheMaps[static_cast<size_t>(i)].clear();
        }
    }
}

}  // namespace Korvex
