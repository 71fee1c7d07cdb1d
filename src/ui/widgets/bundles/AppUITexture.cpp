/*
 * Shows a bundle texture in a widget by one of two routes. Names set directly are looked up each
 * frame in OnFrame until the manager has the asset. SetAssetBundleAsync instead queues a request,
 * which OnLateFrame hands to LoadRoutine once no load is running. Both routes end in SetTexture
 * and share mSetAssetBundleTexture, which stops the lookup in OnFrame. The bundle name recorded
 * after an asynchronous load marks a reference this widget must release.
 */
#include "src/ui/widgets/bundles/AppUITexture.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/AssetBundlePlugin.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/bundles/UIAssetLoading.h"

namespace Korvex {

REGISTER(AppUITexture)

void AppUITexture::SetAssetBundle(const std::string& assetBundleName, const std::string& asset) {
    mAssetBundleName = assetBundleName;
    mAssetName = asset;
    // Lets OnFrame look again; the current picture stays until the newly named asset is found.
    mSetAssetBundleTexture = false;
}

void AppUITexture::SetAssetName(const std::string& assetName) {
    mAssetName = assetName;
    mSetAssetBundleTexture = false;
}

void AppUITexture::SetAssetBundleAsync(const std::string& assetBundleName, const std::string& assetName,
                                       Action onComplete, bool timeOutRetry) {
    // The flag is set as soon as a request is queued, so repeating its names runs onComplete at
    // once even while that load is still under way.
    if (mSetAssetBundleTexture && assetBundleName == mAssetBundleName && assetName == mAssetName) {
        if (onComplete) onComplete();
        return;
    }
    mSetAssetBundleTexture = true;
    mAssetBundleName = assetBundleName;
    mAssetName = assetName;
    if (mLoadingIndicator) CreateIndicator();
    // Takes the old picture off before LoadRoutine gives back the bundle it came from.
    SetMainTexture(nullptr);
    m_requests.push_back({assetBundleName, assetName, std::move(onComplete), timeOutRetry});
}

void AppUITexture::OnLateFrame() {
    TextureWidget::OnLateFrame();
    if (m_requests.empty() || m_state != State::Idle) return;
    // Only the newest request is served; the older ones are dropped unanswered.
    const Request newest = m_requests.back();
    m_requests.clear();
    LoadRoutine(newest);
}

void AppUITexture::LoadRoutine(const Request& request) {
    ReleaseLoadedAsyncAssetBundle();
    m_state = State::Requesting;
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    if (!bundles) return;
    // The success callback is not bound to the widget: it must run even when the widget is gone,
    // to release the reference the load has taken.
    const Ref<AppUITexture> self(this);
    bundles->LoadAsync(
        request.assetBundleName, request.assetName, Engine::AssetType::Of<Engine::Texture>(),
        [self, request](Engine::AssetPtr asset) {
            if (!self) {
                if (AssetBundleManager::IsValid()) AssetBundleManager::I()->Release(request.assetBundleName, false);
                return;
            }
            self->m_state = State::Idle;
            // Recorded before the texture is used, so the bundle is released later even if the
            // asset turns out not to be a texture.
            self->mLoadedAsyncAssetBundleName = request.assetBundleName;
            self->SetTexture(Engine::AssetCast<Engine::Texture>(asset));
            if (request.onComplete) request.onComplete();
        },
        Bind(this,
             [this, request](Network::ErrorCode code) {
                 // Either way the widget serves the next request: a failure that is not retried must not leave it
                 // waiting for the rest of its life.
                 m_state = State::Idle;
                 if (AssetBundlePlugin::IsRetryable(code) && request.timeOutRetryFlag) {
                     Request retry = request;
                     // The retry returns through the queue with its flag cleared, so a second
                     // time-out ends in onComplete instead of another attempt.
                     retry.timeOutRetryFlag = false;
                     m_requests.push_back(std::move(retry));
                     return;
                 }
                 // The callback receives no result, so a caller cannot tell from the call alone
                 // whether a texture arrived.
                 if (request.onComplete) request.onComplete();
             }),
        {}, PosType::TAIL);
}

void AppUITexture::SetTexture(std::shared_ptr<Engine::Texture> texture) {
    // Set even for a null texture, which ends the lookup in OnFrame until a name is set again.
    mSetAssetBundleTexture = true;
    if (!texture) return;  // the spinner keeps turning
    HideIndicator();
    SetMainTexture(std::move(texture));
    if (!mFixedSize) FitContent();
}

void AppUITexture::OnFrame() {
    TextureWidget::OnFrame();
    if (mSetAssetBundleTexture || !AssetBundleManager::IsValid() || mAssetBundleName.empty() || mAssetName.empty()) {
        return;
    }
    Engine::AssetPtr asset;
    if (AssetBundleManager::I()->TryGetValue(mAssetBundleName, mAssetName, Engine::AssetType::Of<Engine::Texture>(),
                                             asset)) {
        SetTexture(Engine::AssetCast<Engine::Texture>(asset));
    }
}

// The spinner

void AppUITexture::CreateIndicator() {
    if (!m_assetLoading) {
        // Made at the texture's own scale, whatever the scale of the interface above it.
        m_assetLoading = UIAssetLoading::Instantiate(Ref<SceneObject>(Object()));
        if (!m_assetLoading) return;
        // The spinner takes the shorter side, so on a 200 by 120 widget its size is 120.
        m_assetLoading->SetSize(static_cast<float>(std::min(Width(), Height())));
        // The spinner's own position is saved once, at creation. Offsets are added to this saved
        // value, so showing it again does not shift it further: 10 with an offset of 5 gives 15
        // every time.
        const Vector3 position = m_assetLoading->Object().LocalPosition();
        mSavedLoadingIndicatorLocalPosition = Vector2(position.x, position.y);
    } else {
        m_assetLoading->Object().SetActive(true);
    }
    m_assetLoading->SetDepth(Depth() + 1);
    m_assetLoading->Object().SetLocalPosition(
        Vector3(mSavedLoadingIndicatorLocalPosition.x + mLoadingIndicatorLocalOffsetX,
                mSavedLoadingIndicatorLocalPosition.y + mLoadingIndicatorLocalOffsetY, 0));
}

void AppUITexture::HideIndicator() {
    if (m_assetLoading) m_assetLoading->Object().SetActive(false);
}

void AppUITexture::DestroyIndicator() {
    if (m_assetLoading) Destroy(m_assetLoading->Object());
    m_assetLoading = nullptr;
}

void AppUITexture::ReleaseLoadedAsyncAssetBundle() {
    if (!mLoadedAsyncAssetBundleName || !AssetBundleManager::IsValid()) return;
    AssetBundleManager::I()->Release(*mLoadedAsyncAssetBundleName, false);
    // Forgetting the name keeps a later load or OnDestroyed from releasing the same reference
    // twice.
    mLoadedAsyncAssetBundleName.reset();
}

void AppUITexture::OnDestroyed() {
    TextureWidget::OnDestroyed();
    ReleaseLoadedAsyncAssetBundle();
    DestroyIndicator();
}

}  // namespace Korvex
