#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "src/Prelude.h"

namespace Korvex {

/// Loads a list of assets from bundles that the scene has cached or holds. It never completes for any other bundle.
class CacheAssetBundleLoader {
public:
    struct Request {
        std::string assetBundleName;
        /// Empty for the whole bundle.
        std::string assetName;
        Engine::AssetType type;
    };

    /// Counts the answers to one `Load`.
    class LoadCountYield {
    public:
        LoadCountYield(int requestCount, Action onComplete)
            : m_requestCount(requestCount), m_onComplete(std::move(onComplete)) {}

        bool keepWaiting() const { return m_loadCount < m_requestCount; }
        void AddLoadCount();

    private:
        int m_requestCount;
        Action m_onComplete;
        int m_loadCount = 0;
    };

    CacheAssetBundleLoader() = default;
    explicit CacheAssetBundleLoader(std::vector<Request> requests) : m_requestAssetBundleList(std::move(requests)) {}

    template <class T>
    void AddRequest(std::string bundleName, std::string assetName) {
        m_requestAssetBundleList.push_back({std::move(bundleName), std::move(assetName), Engine::AssetType::Of<T>()});
    }

    std::shared_ptr<LoadCountYield> Load(Action onComplete = {});
    /// Whether the last `Load` has completed.
    bool IsLoad() const { return m_loadCountYield && !m_loadCountYield->keepWaiting(); }

private:
    std::vector<Request> m_requestAssetBundleList;
    std::shared_ptr<LoadCountYield> m_loadCountYield;
};

}  // namespace Korvex
