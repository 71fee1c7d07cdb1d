// The bundles of a scene: the lists its steps ask for, their loading with its progress, failures and retries, and
// their release when the scene moves on.
#include <algorithm>

#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/AssetBundlePlugin.h"
#include "src/platform/assets/BundleScreens.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {
namespace {

using Network::ErrorCode;

// The result can be empty, so callers test it: releases are then skipped, and loads fail at once
// with ASSETBUNDLE_LOAD_REQUEST_INVALID.
Ref<AssetBundleManager> Bundles() {
    return AssetBundleManager::I();
}

}  // namespace

void ResourceManager::RequestLoadingAssetBundle(std::string_view bundleName) {
    // A name already waiting for the next step is not added again, so repeated calls from several
    // places give one load.
    const bool present = std::ranges::any_of(m_requestLoadingAssetBundleNames,
                                             [&](const auto& entry) { return entry->bundleName == bundleName; });
    if (!present) {
        auto entry = std::make_shared<RequestBundleInfo>();
        entry->bundleName = std::string(bundleName);
        m_requestLoadingAssetBundleNames.push_back(std::move(entry));
    }
}

// Names are appended without the check for repeats that the single request makes; each entry is
// loaded and later released on its own.
void ResourceManager::RequestLoadingAssetBundles(const std::vector<std::string>& bundleNames) {
    for (const std::string& name : bundleNames) {
        auto entry = std::make_shared<RequestBundleInfo>();
        entry->bundleName = name;
        m_requestLoadingAssetBundleNames.push_back(std::move(entry));
    }
}

void ResourceManager::RequestAudioLoadingAssetBundle(std::string_view bundleName, bool isBgm) {
    // The extra entry waits in its own list until the current step succeeds, and then becomes the
    // start of the following step's requests. A bundle asked for as music in step 1 is thus
    // already listed when step 2 decides what to release.
    if (isBgm) {
        auto entry = std::make_shared<RequestBundleInfo>();
        entry->bundleName = std::string(bundleName);
        m_requestedBgmAssetBundles.push_back(std::move(entry));
    }
    RequestLoadingAssetBundle(bundleName);
}

// The names stay aside until a LoadAllAssetBundle with gc turns them into cache requests; a step
// without gc leaves them waiting.
void ResourceManager::RequestCacheAssetBundle(std::string_view bundleName) {
    if (std::ranges::find(m_requestCacheAssetBundleNames, bundleName) == m_requestCacheAssetBundleNames.end()) {
        m_requestCacheAssetBundleNames.emplace_back(bundleName);
    }
}

void ResourceManager::ClearRequestCacheAssetBundle() {
    m_requestCacheAssetBundleNames.clear();
}

// Sorts the last step's bundles by whether the new step wants them too, so it must run while the
// new requests are still listed. With A and B held and B and C requested, A is released here and B
// is returned. The caller releases B's old hold only after the new load has succeeded, so that B
// is not dropped in between.
std::vector<std::string> ResourceManager::ReleasePreviousStep() {
    std::vector<std::string> waitingRelease;
    const Ref<AssetBundleManager> bundles = Bundles();
    for (const std::shared_ptr<RequestBundleInfo>& previous : m_requestedLoadingAssetBundleNames) {
        const bool requestedAgain = std::ranges::any_of(m_requestLoadingAssetBundleNames,
                                                        [&](const auto& entry) { return entry->Match(*previous); });
        if (requestedAgain) {
            waitingRelease.push_back(previous->bundleName);
        } else if (bundles) {
            bundles->Release(previous->bundleName, false);
        }
    }
    m_requestedLoadingAssetBundleNames.clear();
    return waitingRelease;
}

void ResourceManager::ReleaseSingleLoads() {
    if (const Ref<AssetBundleManager> bundles = Bundles()) {
        for (const std::string& name : m_requestedLoadAsyncAssetBundleNames) {
            bundles->Release(name, false);
        }
    }
    m_requestedLoadAsyncAssetBundleNames.clear();
}

// The request list must stay filled until the wait succeeds, because only then is it recorded as
// held. Without gc nothing is released and the earlier record is kept.
void ResourceManager::LoadAllAssetBundle(Action loadedAction, Callback<void(float)> onLoadingAction, bool gc) {
    m_onLoadingAction = std::move(onLoadingAction);
    std::vector<std::string> waitingRelease;
    if (gc) {
        waitingRelease = ReleasePreviousStep();
        ReleaseSingleLoads();
        m_requestCachedAssetBundleNames.clear();
        // A bundle that is also requested as a full load needs no cache request of its own; two
        // entries would share one progress slot, which is kept by name.
        std::erase_if(m_requestCacheAssetBundleNames, [&](const std::string& name) {
            return std::ranges::any_of(m_requestLoadingAssetBundleNames,
                                       [&](const auto& entry) { return entry->bundleName == name; });
        });
        for (const std::string& name : m_requestCacheAssetBundleNames) {
            auto entry = std::make_shared<RequestBundleInfo>();
            entry->bundleName = name;
            entry->isCacheRequest = true;
            m_requestLoadingAssetBundleNames.push_back(std::move(entry));
        }
        m_requestCacheAssetBundleNames.clear();
        GC();
    }
    // Runs once the whole step is in, after a retry too, since OfferRetry passes the same action
    // on.
    const Action finish = Bind(this, [this, waitingRelease, loadedAction] {
        if (const Ref<AssetBundleManager> bundles = Bundles()) {
            for (const std::string& name : waitingRelease) {
                bundles->Release(name, false);
            }
        }
        // Cleared before the caller's action runs, so that an action which starts another step
        // with a new progress callback does not have that callback wiped.
        m_onLoadingAction = nullptr;
        loadedAction();
    });
    BeginLoadAssetBundleAsync(m_requestLoadingAssetBundleNames, finish, gc);
}

// Serves both the first attempt and a retry. The progress map is rebuilt from the given list, so
// after a failure the progress counts only the bundles being tried again.
void ResourceManager::BeginLoadAssetBundleAsync(BundleList list, Action loadedAction, bool gc) {
    m_assetBundleProgressMap.clear();
    const Ref<AssetBundleManager> bundles = Bundles();
    for (const std::shared_ptr<RequestBundleInfo>& entry : list) {
        // Gives each bundle a slot at 0 from the start, so that the average also counts those that
        // have not reported yet.
        m_assetBundleProgressMap.try_emplace(entry->bundleName);
        entry->BeginLoading();
        // Without a manager no callback would ever come; marking the entry as failed lets the wait
        // end and the error dialog appear.
        if (!bundles) {
            entry->isLoading = false;
            entry->errorCode = ErrorCode::ASSETBUNDLE_LOAD_REQUEST_INVALID;
            continue;
        }
        const auto onProgress = [this, entry](AssetBundleProgressType type, float progress) {
            AssetBundleProgressInfo& info = m_assetBundleProgressMap[entry->bundleName];
            info.type = type;
            info.progress = progress;
        };
        // Touches only the entry, which the capture keeps alive, so unlike the other callbacks it
        // is not bound to this manager.
        const auto onFailed = [entry](ErrorCode code) {
            entry->isLoading = false;
            entry->errorCode = code;
        };
        if (entry->isCacheRequest) {
            // Cache requests report success and failure through one callback, so the code has to
            // be checked before the bundle is recorded as cached.
            const auto onCached = [this, entry](ErrorCode code) {
                if (code != ErrorCode::NO_ERROR) {
                    entry->isLoading = false;
                    entry->errorCode = code;
                    return;
                }
                m_assetBundleProgressMap[entry->bundleName].progress = 1.0f;
                m_requestCachedAssetBundleNames.push_back(entry->bundleName);
                entry->isLoading = false;
            };
            bundles->CacheBundle(entry->bundleName, Bind(this, onCached), Bind(this, onProgress), PosType::TAIL);
        } else {
            const auto onLoaded = [this, entry] {
                m_assetBundleProgressMap[entry->bundleName].progress = 1.0f;
                entry->isLoading = false;
            };
            bundles->LoadAllAsync(entry->bundleName, Bind(this, onLoaded), onFailed, Bind(this, onProgress),
                                  PosType::TAIL);
        }
    }
    if (bundles) {
        bundles->Dispatch();
    }
    StartRoutine(WaitLoadingAssetBundle(std::move(loadedAction), std::move(list), gc));
}

Routine ResourceManager::WaitLoadingAssetBundle(Action loadedAction, BundleList list, bool gc) {
    // The progress is shown once a frame while the bundles load; the wait ends in the frame in which the last is in.
    co_await Until([this, &list] {
        // An empty list satisfies this at once, so a step with nothing to load still goes on to
        // its loaded action.
        if (std::ranges::none_of(list, [](const auto& entry) { return entry->isLoading; })) return true;
        BundleScreens::SetDownloadProgress(loadAssetBundleProgress());
        return false;
    });
    // Failures are gathered only after every entry has finished, so one bad bundle does not cut
    // the others short and those that succeeded are not loaded again.
    BundleList failed;
    std::ranges::copy_if(list, std::back_inserter(failed),
                         [](const auto& entry) { return entry->errorCode != ErrorCode::NO_ERROR; });
    if (!failed.empty()) {
        OfferRetry(std::move(failed), std::move(loadedAction), gc);
        co_return;
    }
    BundleScreens::SetDownloadProgress(1.0f);
    // With gc the record holds this step alone; without it the step joins the earlier ones, and
    // the next step with gc deals with them all.
    if (gc) {
        m_requestedLoadingAssetBundleNames.clear();
    }
    // Takes the whole step from the member rather than from the list, which after a retry holds
    // only the bundles that had failed.
    std::ranges::copy(m_requestLoadingAssetBundleNames, std::back_inserter(m_requestedLoadingAssetBundleNames));
    // Must come before the loaded action: requests made inside that action belong to the next step
    // and would otherwise be overwritten here.
    m_requestLoadingAssetBundleNames = std::move(m_requestedBgmAssetBundles);
    m_requestedBgmAssetBundles.clear();
    loadedAction();
}

void ResourceManager::OfferRetry(BundleList failed, Action loadedAction, bool gc) {
    BundleScreens::HideLoading();
    // One dialog for every failed bundle, whatever their codes.
    BundleScreens::ShowError(ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT, Bind(this, [this, failed, loadedAction, gc] {
                                 // A single code that cannot be retried resets the app, even if
                                 // the other bundles could be tried again.
                                 const bool retryable = std::ranges::all_of(failed, [](const auto& entry) {
                                     return AssetBundlePlugin::IsRetryable(entry->errorCode);
                                 });
                                 if (!retryable) {
                                     BundleScreens::ResetApp();
                                     return;
                                 }
                                 BundleScreens::ShowLoading();
                                 BeginLoadAssetBundleAsync(failed, loadedAction, gc);
                             }));
}

// Gives the mean over all slots: 1.0, 0.5 and 0.0 make 0.5. The test for a positive sum also
// avoids a division by zero when the map is empty.
float ResourceManager::loadAssetBundleProgress() const {
    float sum = 0.0f;
    for (const auto& [name, info] : m_assetBundleProgressMap) {
        sum += info.progress;
    }
    if (sum > 0.0f) {
        sum /= static_cast<float>(m_assetBundleProgressMap.size());
    }
    return std::min(sum, 1.0f);
}

void ResourceManager::ClearRequestAssetBundles() {
    m_onLoadingAction = nullptr;
    const Ref<AssetBundleManager> bundles = Bundles();
    for (const std::shared_ptr<RequestBundleInfo>& entry : m_requestLoadingAssetBundleNames) {
        // Requests may not have been loaded yet, so only those that the manager reports as loaded
        // are released. The recorded ones below need no such test, as they were listed after a
        // successful load.
        if (bundles && bundles->IsLoaded(*entry)) {
            bundles->Release(entry->bundleName, false);
        }
    }
    m_requestLoadingAssetBundleNames.clear();
    if (bundles) {
        for (const std::shared_ptr<RequestBundleInfo>& entry : m_requestedLoadingAssetBundleNames) {
            bundles->Release(entry->bundleName, false);
        }
    }
    m_requestedLoadingAssetBundleNames.clear();
    m_requestedBgmAssetBundles.clear();
    ReleaseSingleLoads();
    m_requestCachedAssetBundleNames.clear();
    m_requestCacheAssetBundleNames.clear();
    // Empties every category, audio included, which a plain GC() leaves alone.
    for (Cache& cache : m_resourceCacheMaps) {
        cache.clear();
    }
    m_LoadAsyncErrors.clear();
}

// Reports once a frame from LoadAllAssetBundle until its finish action clears the callback, also
// while a retry dialog is open.
void ResourceManager::OnFrame() {
    if (m_onLoadingAction) {
        m_onLoadingAction(loadAssetBundleProgress());
    }
}

}  // namespace Korvex
