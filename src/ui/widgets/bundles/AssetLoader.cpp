/*
 * Loads a batch of bundle assets for a derived component and releases the loaded ones when it is
 * destroyed. StartLoading turns names into manager requests, keeps them in m_ListLoaded and starts
 * one routine for the whole batch, which ends in OnComplete or OnFailed. Derived classes usually
 * act in those two hooks and in Initialize, which OnStarted runs as a routine. ShowLoadFailure is
 * a helper that an OnFailed override can call.
 */
#include "src/ui/widgets/bundles/AssetLoader.h"

#include "engine/assets/AssetNames.h"
#include "src/platform/assets/AssetBundlePlugin.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(AssetLoader)

AssetLoader::AssetRequest::AssetRequest(std::string_view path)
    : assetBundleName(Engine::AssetNames::WithoutExtension(path)), assetName(Engine::AssetNames::FileName(path)) {}

AssetLoader::AssetRequest::AssetRequest(std::string bundleName, std::string name)
    : assetBundleName(std::move(bundleName)), assetName(std::move(name)) {}

void AssetLoader::AssetRequest::Release() const {
    // Only a request that finished loading is given back; one that never started or never finished
    // is skipped.
    if (IsLoaded() && AssetBundleManager::IsValid()) {
        AssetBundleManager::I()->Release(request->assetBundleName, false);
    }
}

void AssetLoader::Release(const std::vector<AssetRequest>& requests) {
    for (const AssetRequest& request : requests) {
        request.Release();
    }
}

void AssetLoader::StartLoading(std::string_view path, const std::vector<std::string>& files) {
    std::vector<AssetRequest> requests;
    for (const std::string& file : files) {
        requests.emplace_back(std::string(Engine::AssetNames::WithoutExtension(file)), file);
    }
    StartLoading(path, std::move(requests));
}

void AssetLoader::StartLoading(std::string_view path, std::vector<AssetRequest> assetRequests) {
    // Earlier requests are kept, not released, so a second batch does not take away assets still
    // in use. Completion state is left as it is too: call Reset first if IsLoadComplete is to
    // speak of the new batch.
    std::ranges::move(m_ListLoaded, std::back_inserter(m_cachedListLoaded));
    m_ListLoaded.clear();
    AssetBundleManager::RequestList list;
    for (AssetRequest& request : assetRequests) {
        if (!path.empty()) {
            // With path "ui", bundle "a" becomes "ui/a"; the asset name is unchanged.
            request.assetBundleName = std::string(path) + "/" + request.assetBundleName;
        }
        // The request object is shared with the manager's list, so IsLoaded and Release here look
        // at the same object the load works on.
        request.request = std::make_shared<AssetBundleManager::Request>(request.assetBundleName, request.assetName);
        list.push_back(request.request);
        m_ListLoaded.push_back(std::move(request));
    }
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    if (!bundles) {
        // Here OnFailed runs inside StartLoading itself, before it returns, so an override must be
        // ready for that.
        OnFailed(Network::ErrorCode::ASSETBUNDLE_LOAD_REQUEST_INVALID);
        return;
    }
    const auto onComplete = [this] {
        // Set before the hook, so an OnComplete override already sees IsLoadComplete as true.
        m_IsLoadComplete = true;
        OnComplete();
    };
    const auto onFailed = [this](Network::ErrorCode code) { OnFailed(code); };
    bundles->StartRoutine(
        bundles->LoadAsyncInternal(std::move(list), Bind(this, onComplete), Bind(this, onFailed), {}, PosType::TAIL));
}

// The base version only waits one frame; an override can put its loading steps here.
Routine AssetLoader::Initialize() {
    co_await NextFrame{};
}

void AssetLoader::OnFailed(Network::ErrorCode) {
    Engine::Log::Error("Absolutely OnFailed Override!!!");
}

bool AssetLoader::ShowLoadFailure(Network::ErrorCode errorCode, std::function<void()> retry,
                                  std::function<void()> giveUp) {
    // On false neither callback will run, so the caller has to handle the failure itself.
    if (!UIManager::IsValid()) return false;
    UIManager::I()->HideLoadScreen();
    // Bound to this loader, so that `retry` and `giveUp`, which may use it, never run after it is gone.
    UIManager::I()->ShowErrorDialog(
        errorCode, UIDialog::Type::Ok,
        Bind(this, [errorCode, retry = std::move(retry), giveUp = std::move(giveUp)](UIDialog::Result) {
            if (AssetBundlePlugin::IsRetryable(errorCode)) {
                retry();
                // Checked again because the button is pressed later, when the UI manager may be
                // gone.
                if (UIManager::IsValid()) UIManager::I()->ShowLoadingScreen(false);
            } else {
                giveUp();
            }
        }));
    return true;
}

void AssetLoader::OnStarted() {
    StartRoutine(Initialize());
}

void AssetLoader::OnDestroyed() {
    Release(m_ListLoaded);
    Release(m_cachedListLoaded);
}

}  // namespace Korvex
