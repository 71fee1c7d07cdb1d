#include "src/platform/assets/AssetBundleFileManager.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

#include "engine/assets/BundleManifest.h"
#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "src/platform/assets/AssetBundleManager.h"

namespace Korvex::AssetBundleManagerInternal {

REGISTER(AssetBundleFileManager)

namespace {

namespace fs = std::filesystem;
using Network::ErrorCode;

void SetFacadeError(const std::string& text) {
    if (const Ref<AssetBundleManager> facade = AssetBundleManager::I()) {
        facade->SetErrorText(text);
    }
}

/// Logs a failure and keeps it as the bundle manager's last error.
void LogFailure(const std::string& text) {
    Engine::Log::Error(text);
    SetFacadeError(text);
}

/// What went wrong with an exchange, as one line.
std::string ErrorTextOf(const Engine::HttpResponse& response) {
    if (response.outcome == Engine::HttpOutcome::Finished) {
        return Format("HTTP {0} {1}", response.status, response.message);
    }
    return response.message.empty() ? std::string(EnumName(response.outcome)) : response.message;
}

bool FailedDownload(const Engine::HttpResponse& response) {
    return !response.IsSuccess();
}

/// What the network's thread found of a bundle's bytes, and did with them. Under the save gate's lock.
struct Arrival {
    std::shared_ptr<AssetBundleFileManager::SaveGate> gate;
    /// The gate's page when the try began.
    uint64_t page = 0;
    /// Nobody waits for the bytes any more (the try was given up, or the download stopped): nothing is saved.
    bool abandoned = false;
    /// The bytes' digest, when the exchange succeeded.
    std::optional<std::string> md5;
    /// The save of bytes that have the hash that the download asked for.
    std::optional<AssetBundleFileManager::SavedFile> saved;
};

/// Marks the arrival abandoned once the try that waits for it ends, however it ends: a download stopped before the
/// cache is cleaned leaves nothing in the cache behind it.
struct ArrivalWatch {
    std::shared_ptr<Arrival> arrival;
    ~ArrivalWatch() {
        const std::lock_guard lock(arrival->gate->mutex);
        arrival->abandoned = true;
    }
};

}  // namespace

void AssetBundleFileManager::RequestInfo::ReportProgress(AssetBundleProgressType type, float progress) const {
    // A callback may merge another caller in, so the list is walked by index.
    for (size_t i = 0; i < progressCallback.size(); ++i) {
        const AssetBundleProgressCallback call = progressCallback[i];
        call(type, progress);
    }
}

bool AssetBundleFileManager::IsValidBundleName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos;
}

void AssetBundleFileManager::SetBaseURL(const std::string& url) {
    if (Engine::Preferences::GetString(URL_BASE_KEY) != url) {
        Engine::Preferences::SetString(URL_BASE_KEY, url);
        if (!Engine::Preferences::Save()) {
            Engine::Preferences::SetString(URL_BASE_KEY, "");
        }
    }
    baseURL = url;
}

std::string AssetBundleFileManager::FileNameOf(const std::string& bundleName) const {
    return m_Manifest ? m_Manifest->Resolve(bundleName) : bundleName;
}

std::string AssetBundleFileManager::HashOf(const std::string& bundleName) const {
    return m_Manifest ? m_Manifest->HashOf(FileNameOf(bundleName)) : std::string(32, '0');
}

std::string AssetBundleFileManager::CacheNameOf(const std::string& bundleName) const {
    // The manifest is downloaded: a name of its own becomes a path only when it is a plain bundle name.
    std::string file = FileNameOf(bundleName);
    return IsValidBundleName(file) ? file : bundleName;
}

std::string AssetBundleFileManager::BaseWithoutSlash() const {
    // The image host's base ends in "/", and the paths below it begin with one.
    std::string_view base = baseURL;
    while (base.ends_with('/')) {
        base.remove_suffix(1);
    }
    return std::string(base);
}

std::string AssetBundleFileManager::GetManifestURL(int version) {
    m_tmpStringBuilder.clear();
    m_tmpStringBuilder.reserve(1024);
    m_tmpStringBuilder += BaseWithoutSlash();
    m_tmpStringBuilder += "/assets/540/";
    m_tmpStringBuilder += AssetBundleUtil::MANIFEST_PLATFORM_DIR;
    m_tmpStringBuilder += '/';
    m_tmpStringBuilder += AssetBundleUtil::SINGLE_MANIFEST_BUNDLE_NAME;
    if (version >= 2) {
        m_tmpStringBuilder += std::to_string(version);
    }
    m_tmpStringBuilder += AssetBundleUtil::GetAssetBundleExt(true);
    return m_tmpStringBuilder;
}

std::string AssetBundleFileManager::GetURL(const std::string& bundleName, const std::string& hash) {
    m_tmpStringBuilder.clear();
    m_tmpStringBuilder.reserve(1024);
    m_tmpStringBuilder += BaseWithoutSlash();
    m_tmpStringBuilder += "/assets/540/";
    m_tmpStringBuilder += AssetBundleUtil::PLATFORM_DIR;
    m_tmpStringBuilder += '/';
    m_tmpStringBuilder += FileNameOf(bundleName);
    m_tmpStringBuilder += AssetBundleUtil::GetAssetBundleExt(false);
    m_tmpStringBuilder += "?v=";
    m_tmpStringBuilder += hash;
    return m_tmpStringBuilder;
}

// Manifest

void AssetBundleFileManager::LoadManifest(int version, Action success, AssetBundleFailedCallback failed,
                                          AssetBundleProgressCallback progress) {
    StartRoutine(ManifestRoutine(version, std::move(success), std::move(failed), std::move(progress)));
}

void AssetBundleFileManager::FailManifest(const std::string& text, const AssetBundleFailedCallback& failed) {
    LogFailure(text);
    failed(ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT);
}

Routine AssetBundleFileManager::ManifestRoutine(int version, Action success, AssetBundleFailedCallback failed,
                                                AssetBundleProgressCallback progress) {
    const std::string url = GetManifestURL(version);
    const std::shared_ptr<Engine::HttpTransfer> download = Engine::HttpClient::Get(url);

    // The stall check runs from the start, so that the progress is shown and a silent server times out.
    size_t lastBytes = 0;
    float stalled = 0.0f;
    while (!download->IsDone()) {
        const size_t bytes = download->BytesReceived();
        if (bytes > lastBytes) {
            lastBytes = bytes;
            stalled = 0.0f;
            progress(AssetBundleProgressType::Download, download->Progress());
        } else {
            stalled += Time::UnscaledDelta();
            if (stalled >= WWW_TIME_OUT) {
                download->Abort();
                FailManifest(Format("ASSETBUNDLE_DOWNLOAD_TIMEOUT\nDownload manifest timeout\n{0}", url), failed);
                co_return;
            }
        }
        co_await NextFrame{};
    }

    Engine::HttpResponse& response = download->Response();
    if (FailedDownload(response)) {
        FailManifest(Format("ASSETBUNDLE_DOWNLOAD_TIMEOUT\n{0}\n{1}", ErrorTextOf(response), url), failed);
        co_return;
    }
    if (response.body.empty()) {
        FailManifest(Format("ASSETBUNDLE_DOWNLOAD_TIMEOUT\nThe manifest came without any bytes\n{0}", url), failed);
        co_return;
    }

    std::shared_ptr<Engine::BundleManifest> manifest;
    if (const std::shared_ptr<Engine::Bundle> bundle = Engine::Bundle::Open(std::move(response.body))) {
        manifest = bundle->Load<Engine::BundleManifest>(Engine::BundleManifest::kAssetName);
        bundle->Close();
    }
    if (!manifest) {
        LogFailure("ASSETBUNDLE_DOWNLOAD_BUNDLE_INVALID\nLoad manifest failed");
        failed(ErrorCode::ASSETBUNDLE_DOWNLOAD_BUNDLE_INVALID);
        co_return;
    }
    SetManifest(std::move(manifest));
    success();
}

// Requests

bool AssetBundleFileManager::Merge(RequestInfo& into, const BundleRequest& request,
                                   const AssetBundleFileCallback& callback,
                                   const AssetBundleProgressCallback& progress) {
    // Names that share a cache file share the download and the open bundle.
    if (into.assetBundleName() != request.assetBundleName &&
        CacheNameOf(into.assetBundleName()) != CacheNameOf(request.assetBundleName)) {
        return false;
    }
    into.callback.push_back(callback);
    into.progressCallback.push_back(progress);
    into.highestPos = std::min(into.highestPos, request.posType);
    if (into.isCache && !request.isCache) {
        into.isCache = false;
        into.request.isCache = false;
    }
    return true;
}

void AssetBundleFileManager::Load(const BundleRequest& request, AssetBundleFileCallback callback,
                                  AssetBundleProgressCallback progress) {
    // The name becomes part of a path that is written and deleted, so a bad one goes no further.
    if (!IsValidBundleName(request.assetBundleName)) {
        LogFailure(Format("ASSETBUNDLE_BUNDLE_NAME_INVALID\nInvalid bundle name\n{0}", request.assetBundleName));
        callback(ErrorCode::ASSETBUNDLE_BUNDLE_NAME_INVALID, nullptr);
        return;
    }
    if (request.isCache && IsCached(request.assetBundleName, HashOf(request.assetBundleName))) {
        callback(ErrorCode::NO_ERROR, nullptr);
        return;
    }
    for (const RequestPtr& queued : requestInfos) {
        if (Merge(*queued, request, callback, progress)) {
            return;
        }
    }
    for (const RequestPtr& working : workingRequests) {
        if (working && Merge(*working, request, callback, progress)) {
            return;
        }
    }
    auto info = std::make_shared<RequestInfo>();
    info->request = request;
    info->callback.push_back(std::move(callback));
    info->progressCallback.push_back(std::move(progress));
    info->isCache = request.isCache;
    info->highestPos = request.posType;
    requestInfos.push_back(std::move(info));
}

int AssetBundleFileManager::GetEmptyWorkerIndex() const {
    for (int i = 0; i < MAX_DL_COUNT; ++i) {
        if (!workingRequests[static_cast<size_t>(i)]) {
            return i;
        }
    }
    return -1;
}

bool AssetBundleFileManager::Tick() {
    if (requestInfos.empty() || !IsEmptyWorkerExits()) {
        return false;
    }
    for (const PosType pos : {PosType::HEAD, PosType::TAIL, PosType::BACKGROUND}) {
        const auto found = std::ranges::find_if(requestInfos, [this, pos](const RequestPtr& queued) {
            return queued->highestPos == pos && !IsFetchedByAnother(*queued);
        });
        if (found == requestInfos.end()) {
            continue;
        }
        const RequestPtr info = *found;
        requestInfos.erase(found);
        workingRequests[static_cast<size_t>(GetEmptyWorkerIndex())] = info;
        LoadBundle(info);
        return true;
    }
    return false;
}

bool AssetBundleFileManager::IsFetchedByAnother(const RequestInfo& info) {
    // The file may exist and still be replaced or deleted by the working request, so its presence proves nothing.
    const std::string file = CacheNameOf(info.assetBundleName());
    return std::ranges::any_of(workingRequests, [&](const RequestPtr& working) {
        return working && CacheNameOf(working->assetBundleName()) == file;
    });
}

void AssetBundleFileManager::LoadBundle(RequestPtr info) {
    StartRoutine(BundleRoutine(std::move(info)));
}

void AssetBundleFileManager::FreeSlot(const RequestPtr& info) {
    for (RequestPtr& slot : workingRequests) {
        if (slot == info) {
            slot = nullptr;
        }
    }
}

Routine AssetBundleFileManager::BundleRoutine(RequestPtr info) {
    const std::string hash = HashOf(info->assetBundleName());
    bool served = false;
    if (IsCached(info->assetBundleName(), hash)) {
        if (info->isCache) {
            served = true;
        } else {
            co_await CacheOpenRoutine(info, hash);
        }
    }
    if (!served && !info->assetBundle) {
        co_await DownloadRoutine(info, hash);
    }
    FreeSlot(info);
    // A callback may merge another caller in, so the list is walked by index.
    for (size_t i = 0; i < info->callback.size(); ++i) {
        const AssetBundleFileCallback call = info->callback[i];
        call(info->error, info->assetBundle);
    }
    // The freed slot takes the next queued bundle now rather than at the next frame's step, so that a long list of
    // bundles does not idle a frame between one bundle and the next.
    if (const Ref<AssetBundleManager> facade = AssetBundleManager::I()) {
        facade->Dispatch();
    }
}

Routine AssetBundleFileManager::CacheOpenRoutine(RequestPtr info, std::string hash) {
    const fs::path path = GetCachePath(info->assetBundleName(), hash);
    const bool fromFile = loadedAssetBundles.size() <= MAX_LOAD_FROM_FILE_COUNT;
    // A file is checked against its hash the first time a run opens it: a bit that flipped on the disk since it was
    // stored would otherwise fail one asset of it in every launch, for good.
    const bool verify = !m_verified.contains(path.string()) && hash != std::string(32, '0');
    Engine::BundleLoad opening;
    if (fromFile) {
        opening = verify ? Engine::Bundle::OpenFileAsync(path, hash) : Engine::Bundle::OpenFileAsync(path);
    } else {
        std::optional<Engine::Bytes> bytes = Engine::Files::Read(path);
        if (!bytes) {
            Engine::Log::Error(Format("Cannot read the cached bundle {0}", path.string()));
            DeleteCache(info->assetBundleName());
            co_return;
        }
        if (verify && !HasManifestHash(info->assetBundleName(), *bytes)) {
            Engine::Log::Warning(Format("The cached bundle {0} is damaged: fetching it again", path.string()));
            DeleteCache(info->assetBundleName());
            co_return;
        }
        opening = Engine::Bundle::OpenAsync(std::move(*bytes));
    }
    info->assetBundleRequest = opening;
    while (!opening->IsDone()) {
        info->ReportProgress(AssetBundleProgressType::LoadFromStorage, opening->Progress());
        co_await NextFrame{};
    }
    info->assetBundle = opening->Result();
    info->assetBundleRequest = nullptr;
    if (info->assetBundle) {
        m_verified.insert(path.string());
        loadedAssetBundles.push_back({info->assetBundle, fromFile});
    } else {
        DeleteCache(info->assetBundleName());
    }
}

Routine AssetBundleFileManager::DownloadRoutine(RequestPtr info, std::string hash) {
    const std::string url = GetURL(info->assetBundleName(), hash);
    const SavePlace place = SavePlaceOf(info->assetBundleName(), hash);
    std::optional<Engine::Bytes> data;
    std::optional<SavedFile> savedAhead;
    for (int attempt = 0; attempt < DOWNLOAD_RETRY_COUNT && !data; ++attempt) {
        // The network's thread checks the bytes that came against the hash and saves those that have it, so that
        // the game's thread reads neither them nor the disk; what it did is taken note of here, in the same order.
        const auto arrival = std::make_shared<Arrival>();
        arrival->gate = m_SaveGate;
        {
            const std::lock_guard lock(m_SaveGate->mutex);
            arrival->page = m_SaveGate->page;
        }
        const ArrivalWatch watch{arrival};
        Engine::HttpHooks hooks{.digest = [arrival, place](Engine::HttpResponse& response) {
            if (FailedDownload(response)) {
                return;
            }
            std::string md5 = Engine::Text::ToHex(Engine::Crypto::Md5(response.body));
            const std::lock_guard lock(arrival->gate->mutex);
            if (!arrival->abandoned && arrival->page == arrival->gate->page &&
                (place.hash == std::string(32, '0') || Engine::Text::EqualsIgnoreCase(md5, place.hash))) {
                arrival->saved = WriteBundleFile(place, response.body);
            }
            arrival->md5 = std::move(md5);
        }};
        const std::shared_ptr<Engine::HttpTransfer> download = Engine::HttpClient::Send({.url = url}, std::move(hooks));
        info->isDownloading = true;
        float stalled = 0.0f;
        float lastProgress = 0.0f;
        bool isStalled = false;
        while (!download->IsDone()) {
            const float progress = download->Progress();
            info->ReportProgress(AssetBundleProgressType::Download, progress);
            if (std::abs(progress - lastProgress) > 0.01f) {
                lastProgress = progress;
                stalled = 0.0f;
            } else {
                stalled += Time::UnscaledDelta();
                if (stalled >= WWW_TIME_OUT) {
                    isStalled = true;
                    break;
                }
            }
            co_await NextFrame{};
        }
        info->isDownloading = false;
        if (isStalled) {
            download->Abort();
            // The bytes may have come and been saved in the meantime; the next try saves them again.
            const std::lock_guard lock(m_SaveGate->mutex);
            arrival->abandoned = true;
            if (arrival->saved) {
                NoteFiles(place, *arrival->saved);
            }
            continue;
        }
        Engine::HttpResponse& response = download->Response();
        // A failed attempt is retried, so it is a warning; only the download that every attempt failed is an error.
        if (FailedDownload(response)) {
            Engine::Log::Warning(Format("{0}\n[{1}]{2}", ErrorTextOf(response), attempt, url));
            co_await RealSeconds(DOWNLOAD_RETRY_SLEEPS[static_cast<size_t>(attempt)]);
            continue;
        }
        std::optional<std::string> md5;
        std::optional<SavedFile> savedThere;
        {
            const std::lock_guard lock(m_SaveGate->mutex);
            md5 = std::move(arrival->md5);
            savedThere = std::move(arrival->saved);
        }
        const std::string expected = HashOf(info->assetBundleName());
        const bool matches = md5 ? expected == std::string(32, '0') || Engine::Text::EqualsIgnoreCase(*md5, expected)
                                 : HasManifestHash(info->assetBundleName(), response.body);
        if (savedThere && (!matches || expected != place.hash)) {
            // Saved under the hash that the download asked for, which the manifest no longer gives.
            NoteFiles(place, *savedThere);
            savedThere.reset();
        }
        if (!matches) {
            Engine::Log::Warning(
                Format("The bundle came with other bytes than its manifest hash\n[{0}]{1}", attempt, url));
            co_await RealSeconds(DOWNLOAD_RETRY_SLEEPS[static_cast<size_t>(attempt)]);
            continue;
        }
        data = std::move(response.body);
        savedAhead = std::move(savedThere);
    }
    if (!data) {
        LogFailure(Format("ASSETBUNDLE_DOWNLOAD_TIMEOUT\nDownload Bundle Error\n{0}", url));
        info->error = ErrorCode::ASSETBUNDLE_DOWNLOAD_TIMEOUT;
        co_return;
    }
    const ErrorCode saved =
        savedAhead ? NoteSaved(place, *savedAhead) : SaveAssetBundle(info->assetBundleName(), hash, *data);
    if (saved != ErrorCode::NO_ERROR) {
        info->error = saved;
        co_return;
    }
    m_verified.insert(GetCachePath(info->assetBundleName(), hash).string());
    if (info->isCache) {
        co_return;
    }
    co_await CacheOpenRoutine(info, hash);
    if (!info->assetBundle) {
        LogFailure(Format("ASSETBUNDLE_DOWNLOAD_BUNDLE_INVALID\nrequest.assetBundle is null\n{0}", url));
        info->error = ErrorCode::ASSETBUNDLE_DOWNLOAD_BUNDLE_INVALID;
    }
}

void AssetBundleFileManager::Unload(const std::shared_ptr<Engine::Bundle>& bundle) {
    if (!bundle) {
        return;
    }
    std::erase_if(loadedAssetBundles, [&](const AssetBundleInfo& entry) { return entry.assetBundle == bundle; });
    bundle->Close();
}

bool AssetBundleFileManager::IsLoading() const {
    return !requestInfos.empty() || std::ranges::any_of(workingRequests, [](const RequestPtr& slot) { return !!slot; });
}

bool AssetBundleFileManager::IsDownloading() const {
    return std::ranges::any_of(workingRequests, [](const RequestPtr& slot) { return slot && slot->isDownloading; });
}

// Stopping

void AssetBundleFileManager::TurnSavePage() {
    const std::lock_guard lock(m_SaveGate->mutex);
    ++m_SaveGate->page;
}

void AssetBundleFileManager::ForceStop(Action completion) {
    TurnSavePage();
    StopAllRoutines();
    requestInfos.clear();
    std::vector<RequestPtr> stopped;
    for (RequestPtr& slot : workingRequests) {
        if (slot) {
            stopped.push_back(std::exchange(slot, nullptr));
        }
    }
    StartRoutine(FinishStop(std::move(stopped), std::move(completion)));
}

Routine AssetBundleFileManager::FinishStop(std::vector<RequestPtr> stopped, Action completion) {
    for (const RequestPtr& info : stopped) {
        info->isDownloading = false;
        if (info->assetBundle) {
            Unload(info->assetBundle);
        } else if (const Engine::BundleLoad opening = info->assetBundleRequest) {
            while (!opening->IsDone()) {
                co_await NextFrame{};
            }
            Unload(opening->Result());
        }
    }
    completion();
}

}  // namespace Korvex::AssetBundleManagerInternal
