/*
 * Sends a list of asset requests to the resource manager and counts the answers until all have
 * come. Load makes a new counter, keeps it for IsLoad and also returns it, so the caller can wait
 * on it. Each answer adds one to the counter through a weak reference, and the last one runs the
 * completion.
 */
#include "src/platform/assets/CacheAssetBundleLoader.h"

#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

void CacheAssetBundleLoader::LoadCountYield::AddLoadCount() {
    ++m_loadCount;
    // With three requests the first two answers only raise the count; the third makes it 3 and
    // runs the completion.
    if (m_loadCount == m_requestCount) {
        m_onComplete.CallOnce();
    }
}

std::shared_ptr<CacheAssetBundleLoader::LoadCountYield> CacheAssetBundleLoader::Load(Action onComplete) {
    m_loadCountYield =
        std::make_shared<LoadCountYield>(static_cast<int>(m_requestAssetBundleList.size()), std::move(onComplete));
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) {
        return m_loadCountYield;
    }
    // Weak, so a pending request does not keep the counter alive. A late answer to an earlier Load
    // reaches that Load's own counter or nothing, never the new one.
    const std::weak_ptr<LoadCountYield> counter = m_loadCountYield;
    const auto count = [counter] {
        if (const auto it = counter.lock()) it->AddLoadCount();
    };
    for (const Request& request : m_requestAssetBundleList) {
        if (request.assetName.empty()) {
            resources->CacheLoadAsync(request.assetBundleName, count, {}, PosType::TAIL);
        } else {
            // The asset itself is dropped here; its arrival is all that counts.
            resources->CacheLoadAsync(
                request.assetBundleName, request.assetName, request.type, [count](Engine::AssetPtr) { count(); }, {},
                PosType::TAIL);
        }
    }
    return m_loadCountYield;
}

}  // namespace Korvex
